#pragma once
// Button pictures.
#include <QIcon>

namespace tallyhall::art {

enum class Icon {
    Call,             // call the next number ("Start")
    Reset,            // reset the game
    AutoPlay,         // start automatic calling
    Pause,            // pause automatic calling
    FullScreen,       // full-screen automatic play
    Check,            // check a claim
    StageDown,        // win stage down (arrow)
    StageUp,          // win stage up (arrow)
    PatternNext,      // the next pattern (the upper of the pattern arrows)
    PatternPrevious,  // the preceding pattern (the lower arrow)
    ClearGrid,        // clear the pattern grid to draw a pattern of one's own
    PickPattern,      // open the pattern picker
    PrintCards,       // the card pages, for printing
    BoardActive,      // the board takes clicks (an indicator picture)
    CheckCall,        // the win checks' "CHECK CALL" button: the words, filling the whole icon rectangle
};

// A button picture drawn at whatever size the button asks for (a QIconEngine
// underneath), in normal and disabled looks. Every picture but CheckCall is
// drawn in the largest centred square of the rectangle; CheckCall fits its
// words to the whole rectangle (on one line when it is wide, else on two), so
// give its button an icon size as wide as the face.
QIcon icon(Icon which);

}  // namespace tallyhall::art
