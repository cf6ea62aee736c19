/*
 * Tests the text form of the history file and the start-up failure codes its content can raise. It
 * also covers the unbiased draw and its skipping of called numbers, and the spread of the system
 * random source. The last tests check the 90-ball call names and the six-digit game counter with
 * its wrap.
 */
#include <gtest/gtest.h>

#include <array>

#include "caller90/call_names.h"
#include "core/game_counter.h"
#include "game/draw.h"
#include "game/history_file.h"
#include "support/startup_failure.h"

using namespace tallyhall;
using tallyhall::testing::startupFailureOf;

namespace {

class Sequence final : public RandomSource {
public:
    explicit Sequence(std::vector<std::uint32_t> v) : v_(std::move(v)) {}
    // Hands back the scripted values in order; at() throws past the end, so a draw that asks for
    // more values than scripted fails the test.
    std::uint32_t next32() override { return v_.at(i_++); }
    size_t used() const { return i_; }

private:
    std::vector<std::uint32_t> v_;
    size_t i_ = 0;
};

// The code startupFailureOf reports while reading bytes for a board of maxNumber numbers; 0 means
// it read.
int failureOf(const QByteArray &bytes, int maxNumber) {
    return startupFailureOf([&] { readHistory(bytes, maxNumber); });
}

QByteArray linesOf(int from, int to) {
    QByteArray bytes;
    for (int n = from; n <= to; ++n) bytes += historyLine(n);
    return bytes;
}

}  // namespace

TEST(HistoryFile, LinesAndWhatReadsBack) {
    EXPECT_EQ(historyLine(7), " 7 \r\n");
    EXPECT_EQ(historyLine(90), " 90 \r\n");
    EXPECT_EQ(readHistory(" 5 \r\n 17 \r\n 80 \r\n", 90), (std::vector<int>{5, 17, 80}));
    EXPECT_EQ(readHistory("", 90), std::vector<int>{});
}

// Both games read their files alike: each number of the board at most once.
TEST(HistoryFile, WhatTheCallNeverWritesFails) {
    struct Case {
        const char *what;
        int maxNumber;
        QByteArray bytes;
        int error;
    };
    // Error 9 is a number off the board, a repeat or more numbers than the board has; 13 is a line
    // that is not a whole number.
    const Case cases[] = {
        {"every number once", 90, linesOf(1, 90), 0},
        {"every number once", 75, linesOf(1, 75), 0},
        {"above 90", 90, " 91 \r\n", 9},
        {"above 75", 75, " 5 \r\n 76 \r\n", 9},
        {"zero", 90, " 5 \r\n 0 \r\n", 9},
        {"zero", 75, " 0 \r\n", 9},
        {"below 0", 90, "-1 \r\n", 9},
        {"a repeat", 90, " 9 \r\n 17 \r\n 9 \r\n", 9},
        {"a repeat", 75, " 5 \r\n 5 \r\n", 9},
        {"91 numbers", 90, linesOf(1, 90) + historyLine(1), 9},
        {"76 numbers", 75, linesOf(1, 75) + historyLine(75), 9},
        {"a word", 90, " 5 \r\nfive\r\n", 13},
        {"a fraction", 90, " 5.5 \r\n", 13},
        {"a fraction", 75, " 5 \r\n 7.25 \r\n", 13},
    };
    for (const auto &c : cases) EXPECT_EQ(failureOf(c.bytes, c.maxNumber), c.error) << c.what << " of " << c.maxNumber;
}

TEST(Draw, RejectsTheBiasedTailAndSkipsCalledNumbers) {
    // For 90 numbers the first 76 raw values would favour the low residues.
    Sequence seq({10, 75, 900 + 4});
    // 2^32 % 90 is 76, so raw values below 76 are redrawn: both 10 and 75 are, and 904 gives 904 %
    // 90 = 4 on the third draw.
    EXPECT_EQ(uniformBelow(seq, 90), 4u);
    EXPECT_EQ(seq.used(), 3u);

    std::array<bool, 91> called{};
    // With every number but 42 called, the draw must end on 42 whatever the system source gives.
    for (int n = 1; n <= 90; ++n) called[size_t(n)] = n != 42;
    SystemRandom system;
    EXPECT_EQ(drawUncalled(system, 90, [&](int n) { return called[size_t(n)]; }), 42);
}

TEST(Draw, SystemSourceIsUniform) {
    SystemRandom rng;
    // One standard deviation is sqrt(180000 × 1/90 × 89/90), about 44.5 per number.
    constexpr int kDraws = 180000;
    std::array<int, 90> counts{};
    for (int i = 0; i < kDraws; ++i) counts[uniformBelow(rng, 90)]++;
    // Expected 2000 each; 8 standard deviations (about 356) is far outside chance.
    for (int c : counts) EXPECT_NEAR(c, 2000, 356);
}

TEST(CallNames, KnownNamesAndTheSharedOne) {
    EXPECT_EQ(callName90(1), "Kelly's Eye");
    EXPECT_EQ(callName90(88), "Two Fat Ladies");
    EXPECT_EQ(callName90(90), "Top of the Shop");
    // 29 and 49 share one name; numbers outside 1 to 90 have none.
    EXPECT_EQ(callName90(29), callName90(49));
    EXPECT_EQ(callName90(29), "Rise and Shine");
    EXPECT_TRUE(callName90(0).isEmpty());
    EXPECT_TRUE(callName90(91).isEmpty());
    for (int n = 1; n <= 90; ++n) EXPECT_FALSE(callName90(n).isEmpty()) << n;
}

TEST(GameCounter, SixCharactersAndTheWrap) {
    struct Case {
        std::int32_t n;
        const char *shown;
    };
    for (auto c :
         {Case{0, "000000"}, Case{7, "000007"}, Case{42, "000042"}, Case{99999, "099999"}, Case{123456, "123456"}})
        EXPECT_EQ(formatGameCounter(c.n), c.shown);
    // The counter wraps from 99999 to 1 and moves 0 to 1, so nextGameCounter never gives 0, while
    // formatting still shows six digits of larger values.
    EXPECT_EQ(nextGameCounter(9), 10);
    EXPECT_EQ(nextGameCounter(99998), 99999);
    EXPECT_EQ(nextGameCounter(99999), 1);
    EXPECT_EQ(nextGameCounter(0), 1);
}
