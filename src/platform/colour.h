#pragma once
// The program's colour values: a 32-bit number with red in the low byte,
// green next and blue above; negative numbers are system colour codes that
// follow the desktop's palette.
#include <QColor>
#include <cstdint>

namespace tallyhall::platform {

using Colour = std::int32_t;

constexpr Colour rgb(int r, int g, int b) { return Colour(r | (g << 8) | (b << 16)); }
constexpr Colour rgbHex(std::uint32_t rrggbb) {
    return rgb(int((rrggbb >> 16) & 0xFF), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF));
}

constexpr Colour kSysScrollBar = Colour(0x80000000u);
constexpr Colour kSysWindowBackground = Colour(0x80000005u);
constexpr Colour kSysWindowText = Colour(0x80000008u);
constexpr Colour kSysActiveBorder = Colour(0x8000000Au);
constexpr Colour kSysButtonFace = Colour(0x8000000Fu);
constexpr Colour kSysButtonText = Colour(0x80000012u);

// The colour to paint with; system codes take the application palette.
QColor toQColor(Colour c);

}  // namespace tallyhall::platform
