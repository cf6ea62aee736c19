#pragma once
// CallerWindow75: the 75-ball caller window.
#include <QImage>
#include <array>

#include "boards/board75.h"
#include "caller75/caller75.h"
#include "caller75/pattern_picker.h"
#include "caller90/history_view.h"
#include "checks/check_windows.h"
#include "core/app_dir.h"
#include "core/shell.h"
#include "platform/controls.h"
#include "platform/form.h"

class QMenuBar;
class QAction;

namespace tallyhall {

class HistoryWindow;
class BackdropWindow;
class SettingsWindow;

// The windows CallerWindow75 talks to, each built when first touched.
struct CallerWindow75Links {
    platform::WindowLink<Board75> board;
    platform::WindowLink<HistoryWindow> history;
    platform::WindowLink<BackdropWindow> backdrop;
    platform::WindowLink<SettingsWindow> settings;
    platform::WindowLink<PatternPicker> picker;
    platform::WindowLink<CardWinCheck> check;
};

class CallerWindow75 : public platform::Form,
                       public BoardOwner75,
                       public HistoryOwner,
                       public PatternPickOwner,
                       public CardCheckOwner {
    Q_OBJECT
public:
    CallerWindow75(SharedState &state, Caller75 &game, Shell &shell, CallerWindow75Links links, const AppDir &dir);
    ~CallerWindow75() override;

    // The call: draws (or takes the number a board click chose), shows,
    // records and (with the voice) speaks it. Ignored while a call runs.
    void callNumber() override;
    void callNumber(int preset);
    // The reset with its questions; asked for during a call, it runs as soon
    // as the call has finished.
    void reset() override;
    // The silent clear of a confirmed win in a session game.
    void shortreset();
    void setCallSpeedControl(int ms);
    // The call speed in the seconds box, as the settings file saves it.
    float callSpeedSeconds() const;
    // The show step of the history window, then shows it.
    void showHistory();
    // Applies patternIndex to the grid and its name, stepping first when an
    // arrow asked for it.
    void patternselect();
    // Moves the operator's windows off the flash board's screen.
    void moveForm75();
    // Switched to from the 90-ball window.
    void comeForward();
    // The animation frame and the remembered top (a tick of Timer2).
    void timer2Tick();

    // BoardOwner75
    bool autoCalling() const override;
    void startAutoCalling() override;
    void stopAutoCalling() override;
    void checkCall() override;
    void boardClosed() override;
    void openPatternPicker() override;
    // HistoryOwner
    QWidget *ownerWindow() override { return this; }
    void hidePopups() override;
    // PatternPickOwner
    void patternPicked(int index) override;
    // CardCheckOwner
    void selectPattern(int index) override;
    PatternView currentPattern() const override;
    void showMultiLine(bool shown) override;
    FreeLetters freeLetters() const override;

    // The pattern grid.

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
    platform::Picture *board_;                                                                  // the board
    platform::ControlArray<platform::Picture> litBalls_;                                        // lit balls 1..75
    platform::Label *freeMarkerB_, *freeMarkerI_, *freeMarkerN_, *freeMarkerG_, *freeMarkerO_;  // "FREE" markers B..O
    platform::Label *latestLetter_, *latestNumber_;  // letter and number of the latest call
    platform::Label *callCount_, *countCaption_;     // the count and its caption
    platform::Button *startButton_, *resetButton_;
    platform::Button *autoButton_, *pauseButton_;            // automatic calling on / off
    platform::Button *fullScreenButton_;                     // full screen with automatic calling
    platform::Button *checkButton_;                          // the win check
    platform::Button *cardPagesButton_;                      // card pages
    platform::Frame *printOptions_;                          // "Card Print Options"
    platform::CheckBox *showPatternCheck_, *inkSaverCheck_;  // "Show Pattern", "Ink Saver"
    platform::Picture *boardActivePicture_;                  // the board takes clicks
    platform::ScrollBar *speedScroll_;
    platform::TextBox *speedSeconds_;
    platform::Timer *autoCallTimer_, *animationTimer_;
    platform::ListBox *optionList_;
    platform::Picture *scratchPicture_;                             // scratch holder, off the visible area
    platform::ControlArray<platform::Picture> patternSquares_;      // squares 1..24
    platform::Picture *colourSwatch_;                               // the centre: the colour swatch
    platform::Label *patternName_;                                  // the pattern's name
    platform::Picture *multiLinePicture_;                           // the "Multi Line" animation
    platform::Button *nextPatternButton_, *previousPatternButton_;  // next and preceding pattern
    platform::Button *clearGridButton_;                             // clear the grid
    platform::Button *pickerButton_;                                // the picker
    QMenuBar *menuBar_;
    QAction *optionsMenu_, *sessionMenu_, *game90Menu_, *nCounterMenu_, *timerMenu_, *dotMatrixMenu_, *boardActiveMenu_,
        *helpMenu_;
    bool boardActive_ = false;
    double boardMouseX_ = 0, boardMouseY_ = 0;
    bool soundOn_ = false;
    int callDelayMs_ = 4000;
    int multiLineFrame_ = 0;

    // Build steps (caller75_window_build.cpp).
    void buildMenus();
    void buildBoard();
    void buildDisplays();
    void buildButtons();
    void buildPatternGrid();
    void buildTools();
    void connectHandlers();
    void connectPatternHandlers();
    void connectMenus();

    // The game (caller75_window.cpp).
    void call(std::optional<int> preset);
    void runCall(std::optional<int> preset);
    void voicePause(const Call75 &call);
    void takeBack(int n);
    void boardClicked();
    void callRow(int row);
    void showGame();
    void resetGame();
    bool askReset();
    void askGameCounter(bool *answeredYes);
    void clearGame();
    void refreshHistory();
    void hideTools();
    void showAuto(bool running);
    void timer1Tick();
    void listClicked(int index, const QString &text);
    void speedChanged(int v);
    void fullScreenPlay();
    void openFullScreen();
    void startCheck();

    // The pattern grid (caller75_patterns.cpp).
    void stepPattern(bool next);
    void clearGrid();
    void squareClicked(int k);
    void chooseColour();
    bool marked(int k) const;
    const QImage &multiLineImage(int frame);

    SharedState &s_;
    Caller75 &game_;
    Shell &shell_;
    CallerWindow75Links links_;
    const AppDir &dir_;
    bool calling_ = false;
    bool resetAfterCall_ = false;
    bool painted_ = false;
    QWidget *body_ = nullptr;
    QPixmap background_;
    std::array<QImage, 6> multiFrames_;  // the animation's frames 1..5, read once
};

}  // namespace tallyhall
