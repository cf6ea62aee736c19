/*
 * FlashBoard90 joins the shared full-screen board window to Board90, the interface the 90-ball
 * caller drives it through. The caller's calls arrive at the public overrides, while the base
 * window's key and blink handling reach the board through the protected ones. Some of the board's
 * state is held only in which controls are visible: whether the card shows and whether the game is
 * paused are read back from that. The board only reads the game; any change goes back through the
 * caller link.
 */
#pragma once
// The players' full-screen 90-ball flash board.
#include "boards/flash_board_window.h"
#include "boards/flash_geometry.h"
#include "caller90/board90.h"

namespace tallyhall {

class FlashBoard90 final : public FlashBoardWindow, public Board90 {
    Q_OBJECT
public:
    FlashBoard90(Settings &settings, Session &session, const BoardScreen &screen, const Caller90 &game,
                 platform::WindowLink<BoardOwner90> caller);

    // Board90
    bool showing() const override { return isShowing(); }
    void showCall(const Call90 &call, int previous) override;
    void callEnded(int number) override;
    void showGame() override;
    void clearGame() override;
    void stopBlink() override { stopBlinking(); }
    void showStage(const QString &text, const std::array<bool, 3> &lines) override;
    // The card counts as shown exactly when its picture is not hidden, so toggleCard and
    // openAutomatic both decide from this.
    bool stageCardShown() const override { return !stageCard_->isHidden(); }
    void showModeLine(bool manual) override;
    void hideAutomaticLine() override { autoKeyLine_->hide(); }
    void openManual() override;
    void openAutomatic() override;
    void focusBoard() override { setFocus(); }
    void hideBoard() override { hide(); }

    const FlashLayout90 &layout() const { return layout_; }

protected:
    BoardOwner *owner() const override { return caller_.get(); }
    // The blink always follows the game's current number, read afresh on each tick.
    int blinkingNumber() const override { return game_.current(); }
    void light(int number, bool lit) override;
    platform::Label *cell(int number) const override;
    void applyCellStyle() override;
    bool manualMode() const override { return game_.options().boardManual; }
    // Paused means that the "Game Paused" label is visible; enterPressed refuses to call while it
    // is.
    bool paused() const override { return !pausedLabel_->isHidden(); }
    void showPaused() override;
    void toggleCard() override;
    void resetPressed() override;
    void pausePressed() override;
    void startPressed() override;
    void enterPressed() override;
    void closeBoard() override;

private:
    void buildCells();
    void buildNumberPanel();
    void buildStageCard();
    void setCellFont(const QString &family);

    // The game is held by reference, so it must outlive the board.
    const Caller90 &game_;
    platform::WindowLink<BoardOwner90> caller_;
    // Worked out once, from the screen size, when the board is built.
    FlashLayout90 layout_;

    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *backgroundPicture_;           // the background, painted by the board itself
    // Indexed by number, 1 to 90, so cells_[k] is number k.
    platform::ControlArray<platform::Label> cells_;  // (0) the spare
    platform::Label *latestNumber_, *callCount_, *countCaption_, *manualKeyLine_, *callName_, *autoKeyLine_,
        *stageText_, *pausedLabel_, *cardHint_;
    platform::Picture *stageCard_;
    platform::Line *stageLine1_, *stageLine2_, *stageLine3_;
};

}  // namespace tallyhall
