#pragma once
// The 75-ball caller window.
#include <QImage>
#include <array>
#include <deque>

#include "caller75/board75.h"
#include "caller75/caller75.h"
#include "caller75/card_win_check.h"
#include "caller75/pattern_grid.h"
#include "caller75/pattern_picker.h"
#include "game/caller_window.h"

namespace tallyhall {

// The windows the 75-ball caller talks to, each built when first touched.
struct CallerWindow75Links {
    platform::WindowLink<Board75> board;
    platform::WindowLink<HistoryView> history;
    platform::WindowLink<PatternPicker> picker;
    platform::WindowLink<CardWinCheck> check;
};

class CallerWindow75 final : public CallerWindow,
                             public BoardOwner75,
                             public PatternPickOwner,
                             public CardCheckOwner,
                             public PatternGrid {
    Q_OBJECT
public:
    CallerWindow75(const CallerContext &context, Caller75 &game, CallerWindow75Links links);
    ~CallerWindow75() override;

    // The silent clear of a confirmed win in a session game.
    void shortreset();
    // Makes the game's pattern current on the grid and its name.
    void patternselect();
    // The pattern the grid shows now.
    PatternView currentPattern() const;

    // BoardOwner75
    bool autoCalling() const override { return CallerWindow::autoCalling(); }
    void startAutoCalling() override { CallerWindow::startAutoCalling(); }
    void stopAutoCalling() override { CallerWindow::stopAutoCalling(); }
    void callNumber() override { CallerWindow::callNumber(); }
    void reset() override { CallerWindow::reset(); }
    void checkCall() override;
    void boardClosed() override;
    void openPatternPicker() override;
    // PatternPickOwner
    void patternPicked(int index) override;
    // CardCheckOwner
    void selectPattern(int index) override;
    void showMultiLine(bool shown) override;
    // PatternGrid
    PatternSquareColours patternSquareColours() const override;
    // SessionGame
    bool hasCalls() const override { return game_.count() > 0; }
    void leaveSessionGame() override;
    void sessionFinished() override;
    void sessionClosed() override { game_.setResetAsked(false); }

protected:
    FlashBoard *boardIfShown() const override { return links_.board.ifLoaded(); }
    bool gameFull() const override { return game_.full(); }
    void beforeCall() override;
    int drawAndShow() override;
    QString voiceFile(int number) const override;
    void afterCall(int number) override;
    void callFinished() override;
    void beforeAutoCall() override;
    void afterAutoCall() override;
    void resetGame() override;
    void resetSteps() override;
    void clearForNextGame() override;
    void applySessionRow(const SessionGameSetup &setup) override;
    void refreshHistory(HistoryView &history) override;
    void openFullScreen() override;
    void activated() override;
    platform::Gate inputDuringCall(QObject *receiver, const QEvent *e) override;
    void speedChanged(int ms) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Build steps (caller75_window_build.cpp).
    void buildMenus();
    void buildBoard();
    void buildDisplays();
    void buildButtons();
    void buildPatternGrid();
    void buildTools();
    void connectHandlers();
    void connectPatternHandlers();

    // The game (caller75_window.cpp).
    void takeBack(int n);
    void boardClicked();
    void callRow(int row);
    void showGame();
    void showFreeMarkers();
    bool askToClear(bool counterAnsweredYes) override;
    void clearGame();
    void fullScreenPlay();
    void startCheck();

    // The pattern grid (caller75_patterns.cpp).
    void usePattern(int index);
    void stepPattern(bool next);
    void clearGrid();
    void squareClicked(int k);
    void chooseColour();
    bool marked(int k) const;
    void animationTick();
    const QImage &multiLineImage(int frame);

    Caller75 &game_;
    CallerWindow75Links links_;
    std::optional<int> preset_;  // the number a board click chose for the next call
    std::deque<int> rowToCall_;  // the numbers of a row declared free, still to call
    bool boardActive_ = false;   // clicks on the board call numbers and take the last back
    QPointF boardPointer_;       // where the pointer was last over the board
    int multiLineFrame_ = 0;
    QWidget *body_ = nullptr;
    std::array<QImage, 6> multiFrames_;  // the animation's frames 1..5, read once

    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *board_;
    platform::ControlArray<platform::Picture> litBalls_;
    std::array<platform::Label *, 5> freeMarkers_{};  // "FREE" on rows B..O
    platform::Label *latestLetter_, *latestNumber_;
    platform::Label *callCount_, *countCaption_;
    platform::Button *startButton_, *resetButton_;
    platform::Button *autoButton_, *pauseButton_;
    platform::Button *fullScreenButton_;
    platform::Button *checkButton_;
    platform::Button *cardPagesButton_;
    platform::Frame *printOptions_;  // "Card Print Options"
    platform::CheckBox *showPatternCheck_, *inkSaverCheck_;
    platform::Picture *boardActivePicture_;
    platform::ScrollBar *speedScroll_;
    platform::TextBox *speedSeconds_;
    platform::Timer *autoCallTimer_, *animationTimer_;
    platform::ListBox *optionList_;
    platform::Picture *scratchPicture_;                         // off the visible area
    platform::ControlArray<platform::Picture> patternSquares_;  // squares 1..24
    platform::Picture *colourSwatch_;                           // the centre
    platform::Label *patternName_;
    platform::Picture *multiLinePicture_;
    platform::Button *nextPatternButton_, *previousPatternButton_;
    platform::Button *clearGridButton_;
    platform::Button *pickerButton_;
    QMenuBar *menuBar_;
    QAction *ukStyleMenu_, *boardActiveMenu_;
};

}  // namespace tallyhall
