#pragma once
// The 90-ball game's bookkeeping, without windows: which numbers are called,
// in what order, and how a history file's numbers rebuild a game.
#include <array>
#include <cstdint>
#include <vector>

#include "caller90/draw.h"
#include "core/shared_state.h"

namespace tallyhall {

class Game90 {
public:
    explicit Game90(SharedState &s) : s_(s) {}

    // No call is left: the next press ends the game instead.
    bool full() const { return s_.callCount90 >= 90; }
    // Counts the call and draws a number not yet called, which becomes the
    // current number. It is marked only by record(), when the call ends.
    int draw(RandomSource &rng);
    void record(int n);
    // The game as a history file holds it (numbers 0..90, at most 90).
    void restore(const std::vector<int> &numbers);
    // An empty game. The current number and the old order stay, meaningless.
    void clear();
    bool isCalled(int n) const { return marks_[size_t(n)] != 0; }

private:
    SharedState &s_;
    std::array<std::int16_t, 92> marks_{};   // marks_[n] == n while n is called
};

}  // namespace tallyhall
