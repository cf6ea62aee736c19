// The 90-ball rules that windows paint: the win-stage card and call pacing.
#include <gtest/gtest.h>

#include "caller90/win_stage.h"
#include "game/call_timing.h"

using namespace tallyhall;

// winStageLines returns which of three lines are lit and the next phase. Stage 1 lights one line,
// moving it with the phase; stage 2 lights two lines; stage 3 lights all three and keeps phase 2;
// stage 0 lights none and keeps the phase.
TEST(WinStage, EachStageShowsItsLinesAndKeepsThePhaseWhereItShould) {
    struct Case {
        int stage, phase;
        std::array<bool, 3> lit;
        int next;
    };
    const Case cases[] = {
        {1, 1, {true, false, false}, 2}, {1, 2, {false, true, false}, 3},  {1, 3, {false, false, true}, 1},
        {2, 1, {true, true, false}, 2},  {2, 2, {false, true, true}, 3},   {2, 3, {true, false, true}, 1},
        {3, 2, {true, true, true}, 2},   {0, 2, {false, false, false}, 2},
    };
    for (const Case &c : cases) {
        const StageLines got = winStageLines(c.stage, c.phase);
        EXPECT_EQ(got.lit, c.lit) << "stage " << c.stage << " phase " << c.phase;
        EXPECT_EQ(got.nextPhase, c.next) << "stage " << c.stage << " phase " << c.phase;
    }
    // A stage with no text gives an empty string. stageDown and stageUp stop at 1 and 3, while
    // stageCycled wraps 3 back to 1.
    EXPECT_EQ(winStageText(2), "ANY TWO LINES");
    EXPECT_TRUE(winStageText(4).isEmpty());
    EXPECT_EQ(stageDown(1), 1);
    EXPECT_EQ(stageUp(3), 3);
    EXPECT_EQ(stageCycled(3), 1);
}

TEST(CallTiming, PauseSlicesAndAutomaticInterval) {
    // Every speed from 1500 to 10000 in steps of 500 splits exactly into kPauseSlices slices. A
    // half slice rounds to its even neighbour, giving 150 for 1505 and 152 for 1515.
    for (int speed = 1500; speed <= 10000; speed += 500) EXPECT_EQ(pauseSliceMs(speed) * kPauseSlices, speed);
    EXPECT_EQ(pauseSliceMs(1505), 150);  // halves to even
    EXPECT_EQ(pauseSliceMs(1515), 152);
    EXPECT_TRUE(spokenCallPauses(false, false));
    EXPECT_TRUE(spokenCallPauses(true, true));
    EXPECT_FALSE(spokenCallPauses(true, false));  // Enter on the board sets its own pace
    // autoCallInterval gives 1 when its first argument is true; otherwise the interval is the
    // speed itself.
    EXPECT_EQ(autoCallInterval(true, 4000), 1);
    EXPECT_EQ(autoCallInterval(false, 4000), 4000);
}
