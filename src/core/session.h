#pragma once
// What the evening's programme shares with the games and the win checks: is
// a session being played, which game of it, and what the claims of the game
// in hand have found. The Session Manager plays the programme and alone
// knows where it stands; the callers, boards and checks read it here, tell
// it what happened, and ask it for its steps.
#include <QObject>

#include "core/shell.h"

namespace tallyhall {

// A game of the programme on the boards' "Game No" labels.
enum class GameMark { NotPlayed, BeingPlayed, Played };

// Where the programme stands, as the one who plays it knows it.
class SessionStanding {
public:
    virtual ~SessionStanding() = default;
    virtual bool running() const = 0;
    // The row being played, or the next one to play.
    virtual int gameIndex() const = 0;
    // A game is being played (not waiting for Start or a countdown).
    virtual bool gameInPlay() const = 0;
    virtual bool autoStart() const = 0;
    virtual bool countDown() const = 0;
    virtual GameMark gameMark(int row) const = 0;
};

class Session final : public QObject {
    Q_OBJECT
public:
    // Who plays the programme; none: no session is ever running.
    void setStanding(const SessionStanding *standing) { standing_ = standing; }
    const SessionStanding *standing() const { return standing_; }

    bool running() const { return standing_ && standing_->running(); }
    int gameIndex() const { return standing_ ? standing_->gameIndex() : 0; }
    bool gameInPlay() const { return standing_ && standing_->gameInPlay(); }
    // The Session Manager's "Auto Start": a confirmed win moves the evening on
    // without a Start.
    bool autoStart() const { return standing_ && standing_->autoStart(); }
    // Its "Count Down": the players see a countdown between games.
    bool countDown() const { return standing_ && standing_->countDown(); }
    GameMark gameMark(int row) const { return standing_ ? standing_->gameMark(row) : GameMark::NotPlayed; }
    // The programme has moved: whoever shows it looks again.
    void announceProgress() { Q_EMIT progressChanged(); }

    // ---- What the games and boards ask of the programme while it runs

    // S on a flash board without Auto Start: the next game.
    void askStart() { Q_EMIT startAsked(); }
    // R on a flash board: the game in play has been won.
    void askVerified() { Q_EMIT verifyAsked(); }
    // A caller's own Reset, R key or full game: the programme decides what
    // becomes of the calls and moves on.
    void askGameReset(Game game, bool boardShowing) { Q_EMIT gameResetAsked(game, boardShowing); }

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
    void startAsked();
    void verifyAsked();
    void gameResetAsked(tallyhall::Game game, bool boardShowing);

private:
    const SessionStanding *standing_ = nullptr;
    bool winConfirmed_ = false;
    bool winFound_ = false;
    bool resetByMouse_ = false;
};

}  // namespace tallyhall
