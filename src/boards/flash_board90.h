#pragma once
// FlashBoard90: the players' full-screen 90-ball flash board.
#include "art/backgrounds.h"
#include "boards/board90.h"
#include "boards/flash_geometry.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class FlashBoard90 : public platform::Form, public Board90 {
    Q_OBJECT
public:
    FlashBoard90(SharedState &state, const Caller90 &game, platform::WindowLink<BoardOwner90> caller);

    // Board90
    bool showing() const override { return isVisible(); }
    void showCall(const Call90 &call, int previous) override;
    void callEnded(int number) override;
    void showGame() override;
    void clearGame() override;
    void stopBlink() override;
    void showStage(const QString &text, const std::array<bool, 3> &lines) override;
    bool stageCardShown() const override { return !Image3->isHidden(); }
    void showModeLine(bool manual) override;
    void hideAutomaticLine() override { Label6->hide(); }
    void openManual() override;
    void openAutomatic() override;
    void focusBoard() override { setFocus(); }
    void showGameCounter() override;
    void showCounterFrame(bool shown) { Frame2->setVisible(shown); }

    // The cells' look from the settings: back style, back colour, font.
    void applyCellStyle();
    void setCellFont(const QString &family);
    const FlashLayout90 &layout() const { return layout_; }

    platform::Picture *Image1;                       // background
    platform::ControlArray<platform::Label> Label7;  // cells, (0) the spare
    platform::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label11, *Label12;
    platform::Picture *Image3;
    platform::Line *Line1, *Line2, *Line3;
    platform::Frame *Frame1, *Frame2;
    platform::Label *Label9, *Label10;
    platform::ControlArray<platform::Label> Label13;
    platform::Timer *Timer1;

protected:
    void keyReleased(int code) override;
    void paintEvent(QPaintEvent *) override;
    void hideEvent(QHideEvent *e) override;

private:
    art::FlashBackground background_;
    void buildCells();
    void buildNumberPanel();
    void buildStageCard();
    void buildFrames();
    void placeOnScreen();
    void showBoard();
    void blinkTick();
    void showPaused();
    void toggleStageCard();
    void enterPressed();
    void closeBoard();
    void light(int number, bool lit);
    void placeCounterFrame();

    SharedState &s_;
    const Caller90 &game_;
    platform::WindowLink<BoardOwner90> caller_;
    FlashLayout90 layout_;
    QRect screen_;
};

}  // namespace tallyhall
