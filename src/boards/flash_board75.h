/*
 * Declares the 75-ball flash board, which is both a FlashBoardWindow and a Board75. The caller
 * drives it through the Board75 methods: calls, take-backs, pattern changes and opening in
 * automatic or manual mode. The base window in turn uses the protected hooks for blinking, cell
 * lookup, cell styling and key handling. The game is read through a const reference, never
 * changed, and requests go back to the caller through caller_. The board keeps no paused flag of
 * its own: the paused label's visibility is the state.
 */
#pragma once
// The players' full-screen 75-ball flash board.
#include "boards/flash_board_window.h"
#include "boards/flash_geometry.h"
#include "caller75/board75.h"

namespace tallyhall {

class FlashBoard75 final : public FlashBoardWindow, public Board75 {
    Q_OBJECT
public:
    // game is kept by reference, so the Caller75 must outlive the board.
    FlashBoard75(Settings &settings, Session &session, const BoardScreen &screen, const Caller75 &game,
                 platform::WindowLink<BoardOwner75> caller);

    // Board75
    bool showing() const override { return isShowing(); }
    void showCall(const Call75 &call, int previous) override;
    void callEnded(int number) override;
    void showTakeBack(const TakenBack &t) override;
    void showGame() override;
    void clearGame() override;
    void stopBlink() override { stopBlinking(); }
    void showModeLine(bool manual) override;
    void hidePausedAndKeyLine() override;
    void hideKeyLine() override;
    void openAutomatic(const PatternView &pattern) override;
    void openManual(const PatternView &pattern) override;
    void showPattern(const PatternView &pattern) override;
    void showMultiLineFrame(const QImage &frame) override;
    void focusBoard() override { setFocus(); }
    void hideBoard() override { hide(); }

    const FlashLayout75 &layout() const { return layout_; }

protected:
    BoardOwner *owner() const override { return caller_.get(); }
    // The cell that blinks is always the game's current number, read at each blink.
    int blinkingNumber() const override { return game_.current(); }
    void light(int number, bool lit) override;
    platform::Label *cell(int number) const override;
    void applyCellStyle() override;
    // Read from the game's options each time, so a change of mode applies at once.
    bool manualMode() const override { return game_.options().boardManual; }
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
    void buildCallPanel();
    void buildPatternCard();
    void setCellFont(const QString &family);
    void showLatest(int number);
    void cardClicked();

    // A reference: the board only reads the game.
    const Caller75 &game_;
    platform::WindowLink<BoardOwner75> caller_;
    FlashLayout75 layout_;

    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *backgroundPicture_;           // the background, painted by the board itself
    platform::ControlArray<platform::Label> cells_;  // 1..75; (0) the key line of automatic calling
    platform::Label *manualKeyLine_;                 // the Enter key line
    platform::Label *latestLetter_, *latestNumber_;
    platform::Label *callCount_, *countCaption_;  // "Numbers Called"
    platform::Label *pausedLabel_;                // "Game Paused"
    platform::Picture *letterColumn_;
    platform::Frame *patternCard_;
    platform::ControlArray<platform::Label> cardSquares_;  // (k - 1) for mark k
    platform::Label *cardCentre_;                          // "*" in the free centre
    platform::Picture *multiLinePicture_;
    platform::Label *cardHint_;
};

}  // namespace tallyhall
