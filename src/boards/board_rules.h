#pragma once
// Flash-board rules shared by both boards: the blink of the newest number
// and the screen a board fills.
#include <QRect>
#include <optional>

#include "core/display.h"
#include "core/session.h"
#include "platform/colour.h"

namespace tallyhall {

// A number not yet called, on either board.
constexpr platform::Colour kUnlitNumber = platform::rgbHex(0x404040);

// The blink runs on a 200 ms timer; each tick counts up and says what the
// newest number's cell shows: lit at ticks 1, 3 and 5, dark at 2 and 4, and
// at 6 the blink ends with the number lit.
constexpr int kBlinkIntervalMs = 200;
enum class BlinkStep { Lit, Unlit, Stop };
BlinkStep blinkStep(int tick);

// A session's game on the boards' "Game No" labels: lilac not yet played,
// red being played, green played.
platform::Colour boardGameNoColour(GameMark mark);

// The players' board fills the second monitor when it is asked for and the
// backdrop is not in use (the two exclude each other), else the primary one.
BoardScreen boardScreen(const QRect &primary, const std::optional<QRect> &second, bool backdropActive,
                        bool toSecondScreen);

}  // namespace tallyhall
