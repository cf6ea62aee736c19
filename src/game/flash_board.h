#pragma once
// The players' full-screen board and its caller window, as each sees the
// other: what both games' boards and callers share. Each game's own
// interfaces (caller90/board90.h, caller75/board75.h) add their differences.
namespace tallyhall {

class FlashBoard {
public:
    virtual ~FlashBoard() = default;
    virtual bool showing() const = 0;
    virtual void stopBlink() = 0;
    // The instruction line of the mode the board is in, after a reset.
    virtual void showModeLine(bool manual) = 0;
    virtual void focusBoard() = 0;
    // Out of sight: the other game takes over, or the program ends.
    virtual void hideBoard() = 0;
};

class BoardOwner {
public:
    virtual ~BoardOwner() = default;
    virtual bool autoCalling() const = 0;
    virtual void startAutoCalling() = 0;
    virtual void stopAutoCalling() = 0;
    // The next number by hand (Enter on the board).
    virtual void callNumber() = 0;
    virtual void reset() = 0;
    // The caller's check button, as a click on it.
    virtual void checkCall() = 0;
    // The board has closed (its E key): the caller window takes over.
    virtual void boardClosed() = 0;
};

}  // namespace tallyhall
