#include <gtest/gtest.h>

#include "ncounter/roll.h"

using namespace tallyhall::ncounter;

TEST(NCounterWheels, DigitsAndWheelsThatRoll) {
    struct Case {
        int n;
        std::array<int, kWheels> digits;
        int count;
        std::vector<int> rolling;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0}, 1, {5}},
        {7, {0, 0, 0, 0, 0, 7}, 1, {5}},
        {10, {0, 0, 0, 0, 1, 0}, 2, {4, 5}},
        {99, {0, 0, 0, 0, 9, 9}, 2, {4, 5}},
        {100, {0, 0, 0, 1, 0, 0}, 3, {3, 4, 5}},
        {9999, {0, 0, 9, 9, 9, 9}, 4, {2, 3, 4, 5}},
        {10000, {0, 1, 0, 0, 0, 0}, 5, {1, 2, 3, 4, 5}},
        {100000, {1, 0, 0, 0, 0, 0}, 6, {0, 1, 2, 3, 4, 5}},
        {305060, {3, 0, 5, 0, 6, 0}, 6, {0, 1, 2, 3, 4, 5}},
        {999999, {9, 9, 9, 9, 9, 9}, 6, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(digitsOf(c.n), c.digits) << c.n;
        EXPECT_EQ(digitCount(c.n), c.count) << c.n;
        EXPECT_EQ(rollingWheels(c.n), c.rolling) << c.n;
    }
    // Out of the wheels' reach: kept in it, never a negative digit.
    EXPECT_EQ(digitsOf(-42), (std::array<int, kWheels>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(digitsOf(1234567), (std::array<int, kWheels>{9, 9, 9, 9, 9, 9}));
}

// Wheels left of the number's first digit stay at 0 at rest; the others roll
// one after another, left to right, five turns each, 10 ms a frame, and each
// stops on its digit with the chime.
TEST(NCounterWheels, TheRollStepByStep) {
    for (int n : {1, 7, 42, 305, 5060, 100000, 999999}) {
        SCOPED_TRACE(n);
        const std::vector<RollStep> steps = rollSteps(n);
        const std::vector<int> rolling = rollingWheels(n);
        const std::array<int, kWheels> digits = digitsOf(n);
        ASSERT_EQ(steps.size(), 1 + rolling.size() * 51);
        for (const WheelFace &f : steps.front().wheels) EXPECT_EQ(f, (WheelFace{0, false}));
        EXPECT_EQ(steps.front().delayMs, 0);

        size_t i = 1;
        int elapsed = 0;
        for (size_t r = 0; r < rolling.size(); ++r) {
            const int w = rolling[r];
            for (int frame = 0; frame < 50; ++frame, ++i) {
                const RollStep &s = steps[i];
                EXPECT_EQ(s.delayMs, frame == 0 ? 0 : 10);
                EXPECT_FALSE(s.chime);
                EXPECT_EQ(s.wheels[size_t(w)], (WheelFace{frame % 10, true}));
                elapsed += s.delayMs;
                // The wheels already stopped show their digits; those still
                // to come, and those left of the number, show 0 at rest.
                for (int o = 0; o < kWheels; ++o) {
                    if (o == w) continue;
                    const bool done = o < w && o >= rolling.front();
                    EXPECT_EQ(s.wheels[size_t(o)], (WheelFace{done ? digits[size_t(o)] : 0, false})) << o;
                }
            }
            const RollStep &stop = steps[i++];
            EXPECT_EQ(stop.delayMs, 10);
            EXPECT_TRUE(stop.chime);
            EXPECT_EQ(stop.wheels[size_t(w)], (WheelFace{digits[size_t(w)], false}));
            elapsed += stop.delayMs;
        }
        EXPECT_EQ(elapsed, 500 * int(rolling.size()));
        for (int w = 0; w < kWheels; ++w)
            EXPECT_EQ(steps.back().wheels[size_t(w)], (WheelFace{digits[size_t(w)], false}));
    }
}
