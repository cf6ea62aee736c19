#pragma once
// What the two caller windows share: the call as a row of steps on the
// clock, a reset that waits for the call in progress, automatic calling at
// the call speed, the option list and the Timer menu, full-screen play, the
// keys and the window's own events. Each game's window builds its controls
// under its own names, hands the shared ones over, and adds what its game
// alone has: its board, its displays, its stage or pattern.
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "core/app_dir.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/shell.h"
#include "game/flash_board.h"
#include "game/game_record.h"
#include "game/history_view.h"
#include "game/session_game.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input_gate.h"

class QMenuBar;
class QAction;

namespace tallyhall {

// What a caller window is given when it is built.
struct CallerContext {
    Settings &settings;
    Session &session;
    Shell &shell;
    const AppDir &dir;
};

// The controls both windows have, each made by its window under its own
// name ("Start" or "Start2").
struct CallerControls {
    platform::Button *start = nullptr;
    platform::Button *reset = nullptr;
    platform::Button *autoOn = nullptr;   // start automatic calling
    platform::Button *autoOff = nullptr;  // pause it
    platform::Button *fullScreen = nullptr;
    platform::Button *check = nullptr;
    platform::ListBox *options = nullptr;
    platform::ScrollBar *speed = nullptr;
    platform::TextBox *seconds = nullptr;
    platform::Timer *autoCall = nullptr;
    // The buttons a call in progress disables.
    std::vector<platform::Button *> busyDuringCall;
};

// What differs between the two windows that the shared steps need.
struct CallerDesign {
    Game game;
    // The seconds box stands beside the scroll bar's thumb: its top is
    // slope × seconds + offset pixels.
    int secondsSlope = 5;
    int secondsOffset = 10;
    QString switchItem;  // "Start as 75 ball", "Start as 90 ball"
};

class CallerWindow : public platform::Form, public HistoryOwner, public SessionGame {
    Q_OBJECT
public:
    ~CallerWindow() override;

    // The call: draws, shows, records and (with the voice) speaks the next
    // number, then holds the next one back for the call speed and until the
    // voice has been heard to its end. Ignored while a call is in progress.
    void callNumber();
    bool callInProgress() const { return calling_; }
    // The reset, with its questions. Asked for during a call, automatic
    // calling stops at once and the reset runs once the call is on disk.
    void reset();

    bool autoCalling() const;
    void startAutoCalling();
    void stopAutoCalling();
    // Stops automatic calling and shows the play button again.
    void pauseAutoCalling() {
        stopAutoCalling();
        showAuto(false);
    }
    // Sets the speed scroll bar and runs its change steps even when the
    // value is unchanged, so the seconds box always matches.
    void setCallSpeedControl(int ms);
    // The call speed in the seconds box, as the settings file saves it.
    float callSpeedSeconds() const;
    // The history window's show step, then it shows.
    void showHistory() override;
    // The focus on the check button, so that Space starts a check.
    void focusCheckButton();
    // Moves the operator's window off the flash board's screen, remembering
    // where it was.
    void moveOffBoardScreen();
    // The window comes back from a game switch or a closed board: exactly
    // where it was before, on the screen.
    void comeBack();

    // Start-up: timers and buttons as a new run has them, the game restored
    // from its history file and the blue balls loaded (both throw
    // StartupError).
    virtual void prepareForStart() {}
    virtual void restoreGame() {}
    virtual void loadBlueBalls() {}
    // The other game's window takes over; it hands back.
    virtual void leaveForOtherGame();
    virtual void comeForward();

    // HistoryOwner
    QWidget *ownerWindow() override { return this; }
    void hidePopups() override;

    // SessionGame
    bool gameShowing() const override { return isVisible() && !isMinimised(); }
    void resetWithQuestions() override { reset(); }
    void playSessionGame(const SessionGameSetup &setup) override;
    void endSessionGame(CallsAtEnd calls, std::function<void()> then) override;
    void leaveSessionGame() override;
    void holdForCountdown() override;

protected:
    CallerWindow(const QString &name, const CallerDesign &design, const CallerContext &context, CallerOptions &options,
                 platform::WindowLink<HistoryView> history);

    // The window's build steps are done: the shared controls are handed over
    // and wired.
    void setControls(const CallerControls &controls, QMenuBar *menuBar);

    // ---- What each game does
    virtual FlashBoard *boardIfShown() const = 0;  // the board, when it has been built
    virtual bool gameFull() const = 0;
    // Before the call: what the previous call leaves lit, and the pop-ups.
    virtual void beforeCall() = 0;
    // The call itself: drawn, recorded and shown; returns the number.
    virtual int drawAndShow() = 0;
    virtual QString voiceFile(int number) const = 0;
    // The call has been heard (or needed no pause): the board's last blink,
    // the focus.
    virtual void afterCall(int number) = 0;
    // After a call has ended, its held input and waiting reset done.
    virtual void callFinished() {}
    // The reset's own steps, once no call is in progress.
    virtual void resetGame() = 0;
    // What the operator's input during a call does to this control: passed,
    // held until the call has ended, or dropped.
    virtual platform::Gate inputDuringCall(QObject *receiver, const QEvent *e);
    // A tick of automatic calling, before and after its call.
    virtual void beforeAutoCall() {}
    virtual void afterAutoCall() {}
    virtual void refreshHistory(HistoryView &history) = 0;
    // The window became active / was built: what the Part gives it.
    virtual void activated() {}
    // The option list's "Full Screen": the board for calling by Enter.
    virtual void openFullScreen() = 0;
    // The reset's steps before its game-counter question: automatic calling
    // stops, the board's blink and lines; and the clearing of the calls.
    virtual void resetSteps() = 0;
    virtual void clearForNextGame() = 0;
    // The reset's own question, after the game-counter one.
    virtual bool askToClear(bool counterAnsweredYes) = 0;
    // A session row's own choice for this game: the stage or the pattern.
    virtual void applySessionRow(const SessionGameSetup &setup) = 0;

    // The game counter question of a reset; true on Yes.
    bool askGameCounter();
    void showAuto(bool running);
    void hideTools();
    // The option list's voice item offers the other state.
    void setVoice(bool on);
    // The call speed's own steps.
    virtual void speedChanged(int ms);
    void whenIdle(std::function<void()> action);

    void keyReleased(int code) override;
    void onActivate() override;
    void onDeactivate() override;
    void onResized() override;
    void showEvent(QShowEvent *e) override;
    void onUnload() override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void moveEvent(QMoveEvent *e) override;

    const CallerDesign design_;
    Settings &settings_;
    Session &session_;
    Shell &shell_;
    const AppDir &dir_;
    CallerOptions &options_;
    platform::WindowLink<HistoryView> history_;
    CallerControls c_;

private:
    void connectShared(QMenuBar *menuBar);
    void listClicked(int index, const QString &text);
    void autoCallTick();
    void drawStep();
    void endCall();
    void leaveToolsAlone();

    bool calling_ = false;
    bool fromTimer_ = false;
    std::unique_ptr<platform::InputGate> gate_;  // the operator's input while a call runs
    std::vector<std::function<void()>> afterCall_;
    bool painted_ = false;  // the window has reached the screen once
    QPixmap background_;
    // Where the operator left the window: kept while the window is moved off
    // the board's screen, and the place it returns to.
    QPoint place_;
    bool placeKnown_ = false;
    bool movedOff_ = false;
};

}  // namespace tallyhall
