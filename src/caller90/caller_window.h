#pragma once
// CallerWindow90: the 90-ball caller window, the program's start-up window.
#include "boards/board90.h"
#include "caller90/caller90.h"
#include "caller90/history_view.h"
#include "checks/check_windows.h"
#include "core/app_dir.h"
#include "core/shell.h"
#include "platform/controls.h"
#include "platform/form.h"

class QMenuBar;
class QAction;

namespace tallyhall {

namespace art {
struct WarmUp;
}

class HistoryWindow;
class BackdropWindow;
class SettingsWindow;

// The windows CallerWindow90 talks to, each built when first touched.
struct CallerWindow90Links {
    platform::WindowLink<Board90> board;
    platform::WindowLink<HistoryWindow> history;
    platform::WindowLink<BackdropWindow> backdrop;
    platform::WindowLink<SettingsWindow> settings;
    platform::WindowLink<TicketWinCheck> check;
};

class CallerWindow90 : public platform::Form, public BoardOwner90, public HistoryOwner, public TicketCheckOwner {
    Q_OBJECT
public:
    CallerWindow90(SharedState &state, Caller90 &game, Shell &shell, CallerWindow90Links links, const AppDir &dir);
    ~CallerWindow90() override;

    // The call: draws, shows, records and (with the voice) speaks the next
    // number. Ignored while another call is still running.
    void callNumber() override;
    bool callInProgress() const { return calling_; }
    // The reset, with its questions. Asked for during a call, it runs as
    // soon as the call has finished.
    void reset() override;
    // Start-up: timers and buttons as a new run has them, then the game
    // restored from its history file (throws StartupError).
    void prepareForStart();
    void restoreGame();
    // Loads the 90 lit-ball pictures of the blue set; throws StartupError.
    void loadBlueBalls();
    // Sets the speed scroll bar and runs its change steps even when the
    // value is unchanged, so the seconds box always matches.
    void setCallSpeedControl(int ms);
    // The call speed in the seconds box, as the settings file saves it.
    float callSpeedSeconds() const;
    // The Show History step of the history window, then shows it.
    void showHistory();
    // The win-stage display (a tick of Timer2).
    void winStageTick();
    // Moves the operator's windows off the flash board's screen.
    void moveForm90();
    // The 75-ball window takes over, and later hands back.
    void leaveFor75();
    void comeBack();
    // The focus on the check button, so that Space starts a check.
    void focusCheckButton() { checkButton_->setFocus(); }

    // BoardOwner90
    bool autoCalling() const override;
    void startAutoCalling() override;
    void stopAutoCalling() override;
    void checkCall() override;
    void animateStage(bool on) override;
    void boardClosed() override;

    // HistoryOwner
    QWidget *ownerWindow() override { return this; }
    void hidePopups() override;
    // TicketCheckOwner
    void showCallingPaused() override { showAuto(false); }

    // The pictures of the window's first paint, to draw ahead of time.
    static art::WarmUp firstPictures(qreal devicePixelRatio);
    static constexpr QSize kBoardTwips{10185, 4095};

protected:
    void keyReleased(int code) override;
    void onActivate() override;
    void onDeactivate() override;
    void onResized() override;
    void showEvent(QShowEvent *e) override;
    void onUnload() override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *board_;
    platform::ControlArray<platform::Picture> litBalls_;
    platform::Label *callName_;        // call name
    platform::Label *latestNumber_;    // latest number
    platform::Label *callsCaption_;    // "Calls"
    platform::Label *stageText_;       // win stage text
    platform::TextBox *callCount_;     // count
    platform::TextBox *speedSeconds_;  // call speed, seconds
    platform::Button *startButton_;
    platform::Button *resetButton_;
    platform::Button *fullScreenButton_;  // full-screen automatic play
    platform::Button *stageDownButton_;   // win stage down
    platform::Button *stageUpButton_;     // win stage up
    platform::Button *autoButton_;        // start automatic calling
    platform::Button *pauseButton_;       // pause automatic calling
    platform::Button *checkButton_;       // check a call
    platform::Picture *ticketPicture_;    // the ticket
    platform::Line *stageLine1_, *stageLine2_, *stageLine3_;
    platform::ListBox *optionList_;
    platform::ScrollBar *speedScroll_;
    platform::Timer *autoCallTimer_;
    platform::Timer *stageTimer_;
    QMenuBar *menuBar_;
    QAction *optionsMenu_, *sessionMenu_, *cardMenu_, *nCounterMenu_, *game75Menu_, *timerMenu_, *dotMatrixMenu_,
        *helpMenu_;
    bool soundOn_ = false;
    int stagePhase_ = 1;  // the phase of the win-stage animation

    // Build steps (caller_window_build.cpp).
    void buildMenus();
    void buildBoard();
    void buildDisplays();
    void buildButtons();
    void buildWinStage();
    void buildTools();
    void connectHandlers();
    void connectMenus();

    void runCall();
    void voicePause(int number);
    void showCall(const Call90 &call);
    void showGame();
    void clearGame();
    void resetGame();
    void askGameCounter();
    void showAuto(bool running);  // Command4 / Command5
    void hideTools();             // List1, VScroll1, Text3
    void listClicked(int index, const QString &text);
    void speedChanged(int v);
    void timer1Tick();
    void fullScreenPlay();
    void startCheck();
    void openFullScreen();
    void switchTo75();
    void refreshHistory();

    SharedState &s_;
    Caller90 &game_;
    Shell &shell_;
    CallerWindow90Links links_;
    const AppDir &dir_;
    bool calling_ = false;
    bool resetAfterCall_ = false;
    bool painted_ = false;  // the window has reached the screen once
    QWidget *body_ = nullptr;
    QPixmap background_;
};

}  // namespace tallyhall
