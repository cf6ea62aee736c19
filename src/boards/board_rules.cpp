#include "boards/board_rules.h"

namespace tallyhall {

BlinkStep blinkStep(int tick) {
    if (tick >= 6) return BlinkStep::Stop;
    return tick % 2 == 1 ? BlinkStep::Lit : BlinkStep::Unlit;
}

BoardScreen boardScreen(const QRect &primary, const std::optional<QRect> &second, bool backdropActive,
                        bool toSecondScreen) {
    if (!backdropActive && toSecondScreen && second) return {*second, true};
    return {primary, false};
}

}  // namespace tallyhall
