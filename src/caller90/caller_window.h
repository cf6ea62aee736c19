#pragma once
// The 90-ball caller window, the program's start-up window.
#include "caller90/board90.h"
#include "caller90/caller90.h"
#include "caller90/ticket_win_check.h"
#include "game/caller_window.h"

namespace tallyhall {

namespace art {
struct WarmUp;
}

// The windows the 90-ball caller talks to, each built when first touched.
struct CallerWindow90Links {
    platform::WindowLink<Board90> board;
    platform::WindowLink<HistoryView> history;
    platform::WindowLink<TicketWinCheck> check;
};

class CallerWindow90 final : public CallerWindow, public BoardOwner90, public TicketCheckOwner {
    Q_OBJECT
public:
    CallerWindow90(const CallerContext &context, Caller90 &game, CallerWindow90Links links);
    ~CallerWindow90() override;

    void prepareForStart() override;
    void restoreGame() override;
    void loadBlueBalls() override;
    void leaveForOtherGame() override;
    void comeForward() override;

    // BoardOwner90
    bool autoCalling() const override { return CallerWindow::autoCalling(); }
    void startAutoCalling() override { CallerWindow::startAutoCalling(); }
    void stopAutoCalling() override { CallerWindow::stopAutoCalling(); }
    void callNumber() override { CallerWindow::callNumber(); }
    void reset() override { CallerWindow::reset(); }
    void checkCall() override;
    void animateStage(bool on) override;
    void stageCardClicked() override;
    void boardClosed() override;
    // TicketCheckOwner
    void showCallingPaused() override { showAuto(false); }
    // SessionGame
    bool hasCalls() const override { return game_.count() > 0; }
    void sessionFinished() override;

    // The pictures of the window's first paint, to draw ahead of time.
    static art::WarmUp firstPictures(qreal devicePixelRatio);
    static constexpr QSize kBoardTwips{10185, 4095};

protected:
    FlashBoard *boardIfShown() const override { return links_.board.ifLoaded(); }
    bool gameFull() const override { return game_.full(); }
    void beforeCall() override;
    int drawAndShow() override;
    QString voiceFile(int number) const override;
    void afterCall(int number) override;
    void afterAutoCall() override;
    void resetGame() override;
    void resetSteps() override;
    void clearForNextGame() override { clearGame(); }
    bool askToClear(bool counterAnsweredYes) override;
    void applySessionRow(const SessionGameSetup &setup) override;
    void refreshHistory(HistoryView &history) override;
    void openFullScreen() override;

private:
    // Build steps (caller_window_build.cpp).
    void buildMenus();
    void buildBoard();
    void buildDisplays();
    void buildButtons();
    void buildWinStage();
    void buildTools();
    void connectHandlers();

    void showCall(const Call90 &call);
    void showGame();
    void clearGame();
    void fullScreenPlay();
    void startCheck();
    void stageTick();
    void switchTo75();

    Caller90 &game_;
    CallerWindow90Links links_;
    int previous_ = 0;    // the number before the call in progress
    int stagePhase_ = 1;  // the phase of the win-stage animation
    QWidget *body_ = nullptr;

    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *board_;
    platform::ControlArray<platform::Picture> litBalls_;
    platform::Label *callName_;
    platform::Label *latestNumber_;
    platform::Label *callsCaption_;  // "Calls"
    platform::Label *stageText_;
    platform::TextBox *callCount_;
    platform::TextBox *speedSeconds_;
    platform::Button *startButton_;
    platform::Button *resetButton_;
    platform::Button *fullScreenButton_;  // full-screen automatic play
    platform::Button *stageDownButton_;
    platform::Button *stageUpButton_;
    platform::Button *autoButton_;   // start automatic calling
    platform::Button *pauseButton_;  // pause automatic calling
    platform::Button *checkButton_;
    platform::Picture *ticketPicture_;  // under the stage lines
    platform::Line *stageLine1_, *stageLine2_, *stageLine3_;
    platform::ListBox *optionList_;
    platform::ScrollBar *speedScroll_;
    platform::Timer *autoCallTimer_;
    platform::Timer *stageTimer_;
    QMenuBar *menuBar_;
    QAction *sevenTfiveMenu_, *cardMenu_;
};

}  // namespace tallyhall
