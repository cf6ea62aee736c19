#pragma once
// What the evening's programme shares with the games and the win checks: is
// a session being played, which game of it, and what the claims of the game
// in hand have found. The Session Manager runs the programme; the callers,
// boards and checks read this and tell it what happened.
#include <QObject>

namespace tallyhall {

class Session final : public QObject {
    Q_OBJECT
public:
    bool running() const { return running_; }
    // The row of the programme being played, from 0.
    int gameIndex() const { return gameIndex_; }
    void setProgress(bool running, int gameIndex);

    // The Session Manager's "Auto Start": a confirmed win moves the evening on
    // without a Start.
    bool autoStart() const { return autoStart_; }
    void setAutoStart(bool on) { autoStart_ = on; }

    // ---- The claims of the game in hand

    // A win has been confirmed in this game: leaving a check window then
    // runs the Session Manager's Verified step.
    bool winConfirmed() const { return winConfirmed_; }
    // A win has been found (a winning check, or a confirmed win left).
    bool winFound() const { return winFound_; }
    // A new game, or the 75-ball check opened: nothing confirmed yet.
    void clearWinConfirmed() { winConfirmed_ = false; }
    void clearWinFound() { winFound_ = false; }

    // A winning ticket's display has ended: the first win of a game is
    // confirmed.
    void ticketWinShown();
    // A card check has shown its steps: a win confirmed while a session
    // runs; the next check starts from no win found.
    void cardCheckShown(bool anyWin);
    // A check window has been left (Esc, its close box, or another window
    // taken over). `outOfSight`: it is hidden, or being hidden.
    void checkLeft(bool outOfSight);

    // The 90-ball Reset was pressed with the mouse (before its click); the
    // Session Manager clears it.
    bool resetByMouse() const { return resetByMouse_; }
    void setResetByMouse(bool on) { resetByMouse_ = on; }

Q_SIGNALS:
    // The session started, moved on or ended: the boards' "Game No" labels.
    void progressChanged();
    // While a session runs: a card check gave its verdict.
    void checkEnded(bool won);
    // While a session runs: a check window was left on a confirmed win.
    void winVerified();
    // While a session runs: a check window has gone out of sight.
    void checkClosed();

private:
    bool running_ = false;
    int gameIndex_ = 0;
    bool autoStart_ = false;
    bool winConfirmed_ = false;
    bool winFound_ = false;
    bool resetByMouse_ = false;
};

}  // namespace tallyhall
