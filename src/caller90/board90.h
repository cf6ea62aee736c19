#pragma once
// The 90-ball flash board and its caller, as each sees the other.
#include <QString>
#include <array>

#include "caller90/caller90.h"
#include "game/flash_board.h"

namespace tallyhall {

// What the 90-ball caller asks of the players' board (FlashBoard90).
class Board90 : public FlashBoard {
public:
    // A call: the previous number ends its blink lit, the new number lights
    // with its count and name, and on a showing board it starts to blink.
    virtual void showCall(const Call90 &call, int previous) = 0;
    // The call has ended: a still-blinking number is lit again.
    virtual void callEnded(int number) = 0;
    // The game as it stands (a restore): lit numbers, the number, the count.
    virtual void showGame() = 0;
    virtual void clearGame() = 0;
    // The win-stage card: its text and which of its three lines show.
    virtual void showStage(const QString &text, const std::array<bool, 3> &lines) = 0;
    virtual bool stageCardShown() const = 0;
    virtual void hideAutomaticLine() = 0;
    // Full screen for calling by Enter ("Full Screen"), or with automatic
    // calling (the caller's full-screen button).
    virtual void openManual() = 0;
    virtual void openAutomatic() = 0;
};

// What the board asks of the 90-ball caller window (CallerWindow90).
class BoardOwner90 : public BoardOwner {
public:
    // The win-stage card's lines animate, or stand still.
    virtual void animateStage(bool on) = 0;
    // A click on the card: the game is played for the next stage.
    virtual void stageCardClicked() = 0;
};

}  // namespace tallyhall
