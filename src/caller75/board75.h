#pragma once
// The 75-ball flash board and its caller, as each sees the other.
#include <QImage>

#include "caller75/caller75.h"
#include "caller75/patterns.h"
#include "game/flash_board.h"

namespace tallyhall {

// The pattern as the caller's grid shows it: the marked squares (the grid
// can hold a pattern drawn by hand) and whether the "Multi Line" animation
// covers the grid.
struct PatternView {
    PatternMarks marks;
    bool multiLine = false;
};

// What the 75-ball caller (CallerWindow75) asks of the players' board.
class Board75 : public FlashBoard {
public:
    // A call: the previous number ends its blink lit; the new number, its
    // letter and the count show, and on a showing board the number blinks.
    virtual void showCall(const Call75 &call, int previous) = 0;
    // The call has ended: its number lit.
    virtual void callEnded(int number) = 0;
    // The last call taken back: its number dark again, count and latest
    // number as they now stand (the letter kept when none is left).
    virtual void showTakeBack(const TakenBack &t) = 0;
    // The game as it stands (a restore); a cleared game.
    virtual void showGame() = 0;
    virtual void clearGame() = 0;
    // Automatic calling ticks: "Game Paused" and the key line go before the
    // call, and the key line once a number is called.
    virtual void hidePausedAndKeyLine() = 0;
    virtual void hideKeyLine() = 0;
    // Full screen with automatic calling, or for calling by Enter.
    virtual void openAutomatic(const PatternView &pattern) = 0;
    virtual void openManual(const PatternView &pattern) = 0;
    // The pattern card follows the caller's grid; the animation its frames.
    virtual void showPattern(const PatternView &pattern) = 0;
    virtual void showMultiLineFrame(const QImage &frame) = 0;
};

// What the board asks of the 75-ball caller window.
class BoardOwner75 : public BoardOwner {
public:
    // A click on the pattern card: the pattern picker opens.
    virtual void openPatternPicker() = 0;
};

}  // namespace tallyhall
