/*
 * Keeps 90-ball marks locally and the count, current number and call order in SharedState; draw
 * counts first, so record files each number at its 1-based count.
 */
#include "caller90/game90.h"

namespace tallyhall {

int Game90::draw(RandomSource &rng) {
    s_.callCount90++;
    const int n = drawUncalled(rng, 90, [this](int k) { return isCalled(k); });
    s_.currentNumber90 = std::int16_t(n);
    return n;
}

void Game90::record(int n) {
    marks_[size_t(n)] = std::int16_t(n);
    s_.callOrder90[size_t(s_.callCount90)] = std::int16_t(n);
}

void Game90::restore(const std::vector<int> &numbers) {
    for (int n : numbers) {
        s_.currentNumber90 = std::int16_t(n);
        s_.callCount90++;
        record(n);
    }
}

void Game90::clear() {
    marks_.fill(0);
    s_.callCount90 = 0;
}

}  // namespace tallyhall
