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
    bool stageCardShown() const override { return !stageCard_->isHidden(); }
    void showModeLine(bool manual) override;
    void hideAutomaticLine() override { autoKeyLine_->hide(); }
    void openManual() override;
    void openAutomatic() override;
    void focusBoard() override { setFocus(); }
    void showGameCounter() override;
    void showCounterFrame(bool shown) { counterFrame_->setVisible(shown); }

    // The cells' look from the settings: back style, back colour, font.
    void applyCellStyle();
    void setCellFont(const QString &family);
    const FlashLayout90 &layout() const { return layout_; }

protected:
    void keyReleased(int code) override;
    void paintEvent(QPaintEvent *) override;
    void hideEvent(QHideEvent *e) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *backgroundPicture_;           // background
    platform::ControlArray<platform::Label> cells_;  // cells, (0) the spare
    platform::Label *latestNumber_, *callCount_, *countCaption_, *manualKeyLine_, *callName_, *autoKeyLine_,
        *stageText_, *pausedLabel_, *cardHint_;
    platform::Picture *stageCard_;
    platform::Line *stageLine1_, *stageLine2_, *stageLine3_;
    platform::Frame *gameNoFrame_, *counterFrame_;
    platform::Label *counterHash_, *counterNumber_;
    platform::ControlArray<platform::Label> gameNoLabels_;
    platform::Timer *blinkTimer_;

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
