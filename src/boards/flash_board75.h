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

    platform::Picture *Image1;                        // background
    platform::ControlArray<platform::Label> Label7;   // cells 1..75; (0) the key line
    platform::Label *Label5;                          // the Enter key line
    platform::Label *Label4, *Label1;                 // the latest letter and number
    platform::Label *Label2, *Label3;                 // the count, "Numbers Called"
    platform::Label *Label10;                         // "Game Paused"
    platform::Picture *Image3;                        // the letter column
    platform::Frame *Frame1;                          // the pattern card
    platform::ControlArray<platform::Label> Label11;  // its squares, (k - 1) for mark k
    platform::Label *Label6;                          // "*" in the free centre
    platform::Picture *Image4;                        // the "Multi Line" animation
    platform::Label *Label12;
    platform::Frame *Frame2;  // the game counter
    platform::Label *Label9, *Label8;
    platform::Frame *Frame3;  // the session's games
    platform::ControlArray<platform::Label> Label13;
    platform::Timer *Timer1;  // the blink

protected:
    void keyReleased(int code) override;
    void paintEvent(QPaintEvent *) override;
    void hideEvent(QHideEvent *e) override;

private:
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
