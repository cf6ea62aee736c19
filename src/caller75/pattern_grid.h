#pragma once
// The 75-ball caller window's pattern grid as the card pages shade their
// squares from it.
#include <array>

#include "caller75/patterns.h"
#include "platform/colour.h"

namespace tallyhall {

// The back colours of the grid's 24 squares, mark k as element k - 1; a
// square outside the pattern has the window background colour.
using PatternSquareColours = std::array<platform::Colour, kPatternMarks>;

class PatternGrid {
public:
    virtual ~PatternGrid() = default;
    virtual PatternSquareColours patternSquareColours() const = 0;
};

}  // namespace tallyhall
