#pragma once
// The screen the players' flash boards fill, settled once at start-up from
// the monitors and the settings, as the board took its screen when it was
// made: the boards lay themselves out on it, and the win checks follow the
// board onto a second screen.
#include <QRect>

namespace tallyhall {

struct BoardScreen {
    QRect rect;
    bool second = false;  // the board goes to the second monitor
};

}  // namespace tallyhall
