#pragma once
// Button pictures.
#include <QIcon>

namespace tallyhall::art {

enum class Icon {
    Call,        // call the next number ("Start")
    Reset,       // reset the game
    AutoPlay,    // start automatic calling
    Pause,       // pause automatic calling
    FullScreen,  // full-screen automatic play
    Check,       // check a claim
    StageDown,   // win stage down (arrow)
    StageUp,     // win stage up (arrow)
};

// A button picture drawn at whatever size the button asks for (a QIconEngine
// underneath), in normal and disabled looks, in the largest centred square
// of the rectangle.
QIcon icon(Icon which);

}  // namespace tallyhall::art
