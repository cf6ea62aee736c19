/*
 * Maps blink ticks to what the newest cell shows, picks the board's screen and colours the "Game
 * No" labels.
 */
#include "boards/board_rules.h"

namespace tallyhall {

BlinkStep blinkStep(int tick) {
    // For example, tick 3 gives Lit and tick 4 gives Unlit. Tick 0 also gives Unlit, and 6 or
    // above stops.
    if (tick >= 6) return BlinkStep::Stop;
    return tick % 2 == 1 ? BlinkStep::Lit : BlinkStep::Unlit;
}

BoardScreen boardScreen(const QRect &primary, const std::optional<QRect> &second, bool backdropActive,
                        bool toSecondScreen) {
    // All three conditions must hold. With no second monitor, the board falls back to the primary
    // one.
    if (!backdropActive && toSecondScreen && second) return {*second, true};
    return {primary, false};
}

platform::Colour boardGameNoColour(GameMark mark) {
    switch (mark) {
    case GameMark::BeingPlayed: return platform::rgbHex(0xFF0000);
    case GameMark::Played: return platform::rgbHex(0x00FF00);
    // NotPlayed, or any value outside the enum, falls through to the lilac colour.
    case GameMark::NotPlayed: break;
    }
    return platform::rgbHex(0xC0C0FF);
}

}  // namespace tallyhall
