/*
 * Tests the countdown shown between the games of a running session. SessionProgress holds the
 * countdown state. CountdownTimer drives it with simulated milliseconds and records each number
 * shown and the time of each game step it produced. Each test first brings the session to the end
 * of a row with reachRow and verified, which leaves the countdown as the next step. It then checks
 * ticking, pausing, clicking, other calls made during the countdown, and a reset.
 */
#include <gtest/gtest.h>

#include "session/session_fixture.h"

using namespace tallyhall;
using namespace tallyhall::testing;

TEST(SessionCountdown, TheNextGameStartsOnTheTickAfterZero) {
    const std::vector<SessionRow> rows = programme();
    for (int seconds : {1, 3}) {
        SCOPED_TRACE(seconds);
        // The third argument is the countdown length in seconds, as the secondsLeft check below
        // shows.
        SessionProgress p = withOptions(true, true, seconds);
        reachRow(p, rows, 0);
        ASSERT_EQ(p.verified(rows).next.kind, Kind::Countdown);
        EXPECT_EQ(p.countdown().secondsLeft(), seconds);
        CountdownTimer timer(p, rows);
        // 10000 ms is more than either length needs, yet stepTimes must still hold exactly one
        // step.
        const SessionStep s = timer.advance(10000);
        ASSERT_EQ(s.kind, Kind::SetUpGame);
        EXPECT_EQ(s.game.row, 1);
        std::vector<std::pair<int, int>> want;
        // For 3 seconds the timer must show 2 at 1000 ms, 1 at 2000 ms and 0 at 3000 ms. The game
        // step comes one tick later, at 4000 ms.
        for (int k = 1; k <= seconds; ++k) want.emplace_back(k * 1000, seconds - k);
        EXPECT_EQ(timer.shown, want);
        EXPECT_EQ(timer.stepTimes, std::vector<int>{(seconds + 1) * 1000});
        EXPECT_FALSE(p.countdown().showing());
        EXPECT_EQ(marks(p), "PBN");
    }
}

TEST(SessionCountdown, PausedAtThreeTheCountdownResumesFromThree) {
    const std::vector<SessionRow> rows = programme();
    SessionProgress p = withOptions(true, true, 5);
    reachRow(p, rows, 0);
    p.verified(rows);
    CountdownTimer timer(p, rows);
    // 2000 ms of a 5-second countdown leaves 3. The extra 500 ms below puts the pause in the
    // middle of a second.
    timer.advance(2000);
    EXPECT_EQ(p.countdown().secondsLeft(), 3);
    timer.advance(500);
    timer.pressP();
    EXPECT_TRUE(p.countdown().pausedShown());
    EXPECT_EQ(timer.advance(60000).kind, Kind::Nothing);
    EXPECT_EQ(p.countdown().secondsLeft(), 3);
    timer.pressP();
    // Resumed at 62500 ms, the game starts at 66500 ms: three full seconds to reach 0, then one
    // tick. The 500 ms counted before the pause is therefore not carried over.
    const int resumed = timer.now();
    EXPECT_FALSE(p.countdown().pausedShown());
    EXPECT_EQ(timer.advance(3999).kind, Kind::Nothing);
    EXPECT_EQ(p.countdown().secondsLeft(), 0);
    EXPECT_EQ(timer.advance(1).kind, Kind::SetUpGame);
    EXPECT_EQ(timer.stepTimes, std::vector<int>{resumed + 4000});
}

TEST(SessionCountdown, AClickSkipsTheCountdown) {
    struct Case {
        const char *what;
        bool paused, autoStartKept;
        Kind next;
    };
    const Case cases[] = {
        {"counting", false, true, Kind::SetUpGame},
        {"paused", true, true, Kind::SetUpGame},
        {"paused, Auto Start unticked meanwhile", true, false, Kind::Nothing},
    };
    const std::vector<SessionRow> rows = programme();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SessionProgress p = withOptions(true, true, 5);
        reachRow(p, rows, 0);
        p.verified(rows);
        // The pause comes before Auto Start is changed, the order the third case describes.
        if (c.paused) p.countdownPauseKey();
        p.setAutoStart(c.autoStartKept);
        EXPECT_EQ(p.countdownClicked(rows).kind, c.next);
        EXPECT_FALSE(p.countdown().showing());
        if (c.next == Kind::Nothing) {
            // Only hidden: the game waits for Start.
            EXPECT_TRUE(p.betweenGames());
            // The game that Start sets up is still the next row, 1.
            EXPECT_EQ(p.start(rows).game.row, 1);
        }
    }
}

// While the countdown runs no game is set up (so no number is called) and
// nothing moves the session on: the countdown starts the next game.
TEST(SessionCountdown, NothingOvertakesTheCountdown) {
    const std::vector<SessionRow> rows = programme();
    SessionProgress p = withOptions(true, true, 2);
    reachRow(p, rows, 0);
    ASSERT_EQ(p.verified(rows).next.kind, Kind::Countdown);

    EXPECT_EQ(p.start(rows).kind, Kind::Nothing);  // a win check left with Auto Start
    const GameEnd again = p.verified(rows);        // the same win check left once more
    EXPECT_EQ(again.next.kind, Kind::Nothing);
    EXPECT_EQ(again.clearCalls, YesNo::None);
    // gameReset during the countdown neither starts nor clears a game. The session stays on row 1
    // with its marks unchanged.
    EXPECT_EQ(p.gameReset(rows, false, false).next.kind, Kind::Nothing);
    EXPECT_EQ(p.currentRow(), 1);
    EXPECT_EQ(marks(p), "PBN");

    CountdownTimer timer(p, rows);
    // Two seconds reach zero at 2000 ms, and the game follows on the next tick, 3000 ms, still for
    // row 1.
    EXPECT_EQ(timer.advance(3000).game.row, 1);
}

TEST(SessionCountdown, TheSessionManagersResetEndsTheSession) {
    const std::vector<SessionRow> rows = programme();
    SessionProgress p = withOptions(true, true, 5);
    reachRow(p, rows, 1);
    p.verified(rows);
    // The countdown must be live when reset is called, so the test sees reset stop it.
    ASSERT_TRUE(p.countdown().live());
    p.reset();
    EXPECT_FALSE(p.running());
    EXPECT_FALSE(p.editingLocked());
    EXPECT_EQ(p.currentRow(), 0);
    EXPECT_EQ(marks(p), "NNN");
    // The countdown stops but stays until it is clicked; the click starts
    // nothing.
    EXPECT_EQ(p.countdown().state(), Countdown::State::Stopped);
    CountdownTimer timer(p, rows);
    EXPECT_EQ(timer.advance(10000).kind, Kind::Nothing);
    EXPECT_EQ(p.countdownClicked(rows).kind, Kind::Nothing);
    EXPECT_FALSE(p.countdown().showing());
    EXPECT_FALSE(p.running());
    // After the reset, Start begins again from row 0.
    EXPECT_EQ(p.start(rows).game.row, 0);
}
