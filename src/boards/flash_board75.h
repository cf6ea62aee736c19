#pragma once
// FlashBoard75: the players' full-screen 75-ball flash board.
#include "art/backgrounds.h"
#include "boards/board75.h"
#include "boards/flash_geometry.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class FlashBoard75 : public platform::Form, public Board75 {
    Q_OBJECT
public:
    FlashBoard75(SharedState &state, const Caller75 &game, platform::WindowLink<BoardOwner75> caller);

    // Board75
    bool showing() const override { return isVisible(); }
    void showCall(const Call75 &call, int previous) override;
    void callEnded(int number) override;
    void showTakeBack(const TakenBack &t) override;
    void showGame() override;
    void clearGame() override;
    void stopBlink() override;
    void showModeLine(bool manual) override;
    void hidePausedAndKeyLine() override;
    void hideKeyLine() override;
    void openAutomatic(const PatternView &pattern) override;
    void openManual(const PatternView &pattern) override;
    void showPattern(const PatternView &pattern) override;
    void showMultiLineFrame(const QImage &frame) override;
    void showGameCounter() override;
    void showCounterFrame(bool shown) override;
    void focusBoard() override { setFocus(); }

    // The cells' look from the settings: back style, back colour, font.
    void applyCellStyle();
    void setCellFont(const QString &family);
    const FlashLayout75 &layout() const { return layout_; }

protected:
    void keyReleased(int code) override;
    void paintEvent(QPaintEvent *) override;
    void hideEvent(QHideEvent *e) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *backgroundPicture_;                 // background
    platform::ControlArray<platform::Label> cells_;        // cells 1..75; (0) the key line
    platform::Label *manualKeyLine_;                       // the Enter key line
    platform::Label *latestLetter_, *latestNumber_;        // the latest letter and number
    platform::Label *callCount_, *countCaption_;           // the count, "Numbers Called"
    platform::Label *pausedLabel_;                         // "Game Paused"
    platform::Picture *letterColumn_;                      // the letter column
    platform::Frame *patternCard_;                         // the pattern card
    platform::ControlArray<platform::Label> cardSquares_;  // its squares, (k - 1) for mark k
    platform::Label *cardCentre_;                          // "*" in the free centre
    platform::Picture *multiLinePicture_;                  // the "Multi Line" animation
    platform::Label *cardHint_;
    platform::Frame *counterFrame_;  // the game counter
    platform::Label *counterHash_, *counterNumber_;
    platform::Frame *gameNoFrame_;  // the session's games
    platform::ControlArray<platform::Label> gameNoLabels_;
    platform::Timer *blinkTimer_;  // the blink

    art::FlashBackground background_;
    void placeOnScreen();
    void buildCells();
    void buildCallPanel();
    void buildPatternCard();
    void buildFrames();
    void showBoard();
    void placeCounterFrame();
    void light(int number, bool lit);
    void showLatest(int number);
    void blinkTick();
    void cardClicked();
    void toggleCard();
    void showPaused();
    void resetPressed();
    void pausePressed();
    void startPressed();
    void enterPressed();
    void closeBoard();

    SharedState &s_;
    const Caller75 &game_;
    platform::WindowLink<BoardOwner75> caller_;
    FlashLayout75 layout_;
    QRect screen_;
};

}  // namespace tallyhall
