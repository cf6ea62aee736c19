/*
 * Draws fair call numbers: a 32-bit value from the system generator, reduced to a range after
 * rejecting a small low band, then drawn again while the number is already called.
 */
#include "game/draw.h"

#include <QRandomGenerator>

namespace tallyhall {

std::uint32_t SystemRandom::next32() { return QRandomGenerator::system()->generate(); }

std::uint32_t uniformBelow(RandomSource &rng, std::uint32_t n) {
    // Values below `threshold` would make the low residues more likely.
    const std::uint32_t threshold = (0u - n) % n;
    for (;;) {
        std::uint32_t x = rng.next32();
        if (x >= threshold) return x % n;
    }
}

int drawUncalled(RandomSource &rng, int maxNumber, const std::function<bool(int)> &isCalled) {
    for (;;) {
        int n = int(uniformBelow(rng, std::uint32_t(maxNumber))) + 1;
        // This loop only ends when some number in 1..maxNumber is still uncalled.
        if (!isCalled(n)) return n;
    }
}

}  // namespace tallyhall
