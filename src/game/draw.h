#pragma once
// Fair draws: numbers come from the operating system's cryptographic source,
// mapped to the range without modulo bias. The source is injected so tests
// can fix it.
#include <cstdint>
#include <functional>

namespace tallyhall {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next32() = 0;  // uniform over all 32-bit values
};

class SystemRandom final : public RandomSource {
public:
    std::uint32_t next32() override;
};

// Uniform in [0, n) by rejection, n >= 1.
std::uint32_t uniformBelow(RandomSource &rng, std::uint32_t n);

// Draws 1..maxNumber again and again until isCalled(n) is false. The caller
// guarantees that some number is still uncalled.
int drawUncalled(RandomSource &rng, int maxNumber, const std::function<bool(int)> &isCalled);

}  // namespace tallyhall
