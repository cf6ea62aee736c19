/*
 * Checks the board rules on their own, with no window involved. The first test covers the blink a
 * newly called number goes through, tick by tick. The second covers which screen the flash board
 * lands on, given the backdrop, the second-screen choice and whether a second screen exists. The
 * third covers how the backdrop and the two second-screen choices constrain each other in the
 * screen options.
 */
#include <gtest/gtest.h>

#include "boards/board_rules.h"
#include "options/screen_options.h"

using namespace tallyhall;

TEST(BoardRules, TheNewestNumberBlinksThreeTimesThenStaysLit) {
    // Ticks count from 1: odd ticks up to five light the cell and even ones darken it. Tick 6
    // stops the blink, which leaves the number lit after three flashes.
    const BlinkStep want[] = {BlinkStep::Lit,   BlinkStep::Unlit, BlinkStep::Lit,
                              BlinkStep::Unlit, BlinkStep::Lit,   BlinkStep::Stop};
    for (int tick = 1; tick <= 6; ++tick) EXPECT_EQ(blinkStep(tick), want[tick - 1]) << tick;
}

TEST(BoardRules, TheSecondScreenOnlyWhenAskedForAndTheBackdropIsNotInUse) {
    const QRect primary(0, 0, 1920, 1080), second(1920, 0, 1280, 720);
    struct Case {
        bool backdrop, toSecond, hasSecond;
        QRect rect;
    };
    // Only the first row should give the second screen. Each other row drops one of its three
    // conditions and must fall back to the primary rect, and the returned second flag must agree
    // with which rect came back.
    const Case cases[] = {
        {false, true, true, second},
        {true, true, true, primary},
        {false, false, true, primary},
        {false, true, false, primary},
    };
    for (const Case &c : cases) {
        const BoardScreen got =
            boardScreen(primary, c.hasSecond ? std::optional(second) : std::nullopt, c.backdrop, c.toSecond);
        EXPECT_EQ(got.rect, c.rect);
        EXPECT_EQ(got.second, c.rect == second);
    }
}

TEST(ScreenOptions, TheBackdropAndTheSecondScreenExcludeEachOther) {
    struct Case {
        bool backdrop;
        std::int16_t board, check;
        ScreenOptions want;
    };
    // With the backdrop on, both choices are cleared and both boxes disabled. Without it the board
    // box stays enabled, and the check box is enabled only while the board goes to the second
    // screen. The check is forced to 0 when the board is 0.
    const Case cases[] = {
        {true, 1, 1, {0, 0, false, false}},
        {false, 1, 1, {1, 1, true, true}},
        {false, 0, 1, {0, 0, true, false}},  // the check follows the board, or stays
        {false, 1, 0, {1, 0, true, true}},
    };
    for (const Case &c : cases) {
        const ScreenOptions got = screenOptions(c.backdrop, c.board, c.check);
        EXPECT_EQ(got.flashBoardToSecondScreen, c.want.flashBoardToSecondScreen);
        EXPECT_EQ(got.winCheckToSecondScreen, c.want.winCheckToSecondScreen);
        EXPECT_EQ(got.flashBoardBoxEnabled, c.want.flashBoardBoxEnabled);
        EXPECT_EQ(got.winCheckBoxEnabled, c.want.winCheckBoxEnabled);
    }
}
