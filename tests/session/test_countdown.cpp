/*
 * Tests the repair of the seconds box and the Countdown state machine. Countdown starts in
 * Counting and loses a second on each tick while counting. The pause key toggles it between
 * Counting and Paused, and a stop freezes it in Stopped. It goes Hidden on the tick after zero or
 * on a click. Each test builds its own Countdown, so no state carries over from one test to the
 * next.
 */
#include <gtest/gtest.h>

#include "session/countdown.h"

using namespace tallyhall;
using State = Countdown::State;

TEST(SecondsEntry, BoxRepairsWhatIsTyped) {
    struct Case {
        const char *typed, *text;
        int seconds;
    };
    const Case cases[] = {
        {"", "", 0},  // an empty box: no countdown
        {"5", "5", 5},
        {"99", "99", 99},
        {"07", "07", 7},
        {"0", "1", 1},  // never a countdown of zero typed in
        {"00", "1", 1},
        {".4", "1", 1},
        {"1.", "1.", 1},
        {"2.5", "2.5", 2},  // halves to even, as every whole
                            // number read
        {"3.5", "3.5", 4},
        {"-5", "", 0},  // the box takes no minus sign
        {"-", "", 0},
        {"a", "", 0},
        {"5s", "", 0},
        {".", "", 0},
        {"1.2.", "", 0},
        {" 5", "", 0},
    };
    // Each typed string is checked for both the text the box keeps and the seconds read from it,
    // and the typed text is put in any failure message.
    for (const Case &c : cases) {
        const SecondsEntry e = repairSecondsEntry(QString::fromLatin1(c.typed));
        EXPECT_EQ(e.text, QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(e.seconds, c.seconds) << c.typed;
    }
}

TEST(Countdown, CountsDownToZeroAndEndsOnTheTickAfter) {
    Countdown c;
    c.begin(2);
    EXPECT_EQ(c.state(), State::Counting);
    EXPECT_TRUE(c.timerRunning());
    std::vector<int> shown{c.secondsLeft()};
    int ticks = 0;
    // begin(2) shows 2 and ticks bring it to 1 and then 0. The third tick returns true and hides
    // it, so a countdown of n seconds takes n + 1 ticks.
    while (c.showing()) {
        ++ticks;
        if (c.tick()) break;
        shown.push_back(c.secondsLeft());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(c.state(), State::Hidden);
    EXPECT_FALSE(c.tick());  // a late tick after the end does nothing
}

TEST(Countdown, PauseHoldsTheSecondsUntilResumed) {
    Countdown c;
    c.begin(5);
    // Two ticks take it from 5 to 3 before the pause.
    c.tick();
    c.tick();
    c.pauseKey();
    EXPECT_EQ(c.state(), State::Paused);
    EXPECT_TRUE(c.pausedShown());
    EXPECT_FALSE(c.timerRunning());
    EXPECT_FALSE(c.tick());  // a tick already queued changes nothing
    EXPECT_EQ(c.secondsLeft(), 3);
    c.pauseKey();
    EXPECT_EQ(c.state(), State::Counting);
    EXPECT_FALSE(c.pausedShown());
    c.tick();
    EXPECT_EQ(c.secondsLeft(), 2);
}

TEST(Countdown, AClickHidesItAndSaysWhetherTheNextGameIsDue) {
    struct Case {
        const char *what;
        void (*arrange)(Countdown &);
        bool due;
    };
    // The captureless lambdas convert to the plain function pointer in Case. Only a stop makes the
    // click report that the next game is not due.
    const Case cases[] = {
        {"counting", [](Countdown &) {}, true},
        {"paused", [](Countdown &c) { c.pauseKey(); }, true},
        {"stopped by the Session Manager", [](Countdown &c) { c.stop(); }, false},
        {"paused, then stopped",
         [](Countdown &c) {
             c.pauseKey();
             c.stop();
         },
         false},
    };
    for (const Case &k : cases) {
        Countdown c;
        c.begin(5);
        k.arrange(c);
        EXPECT_TRUE(c.showing()) << k.what;
        EXPECT_EQ(c.click(), k.due) << k.what;
        EXPECT_EQ(c.state(), State::Hidden) << k.what;
        EXPECT_FALSE(c.pausedShown()) << k.what;
    }
}

TEST(Countdown, AStoppedCountdownStaysShownAndIgnoresItsKeys) {
    Countdown c;
    c.begin(4);
    c.pauseKey();
    c.stop();
    EXPECT_EQ(c.state(), State::Stopped);
    EXPECT_TRUE(c.showing());
    EXPECT_TRUE(c.pausedShown());  // as it was when stopped
    c.pauseKey();
    EXPECT_EQ(c.state(), State::Stopped);
    EXPECT_FALSE(c.tick());
    // It is still 4 because no tick ran before the stop, and the tick after it changes nothing.
    EXPECT_EQ(c.secondsLeft(), 4);
}

TEST(Countdown, BelowZeroStartsAtZero) {
    // A countdown that could never reach 0 would hold the session forever.
    Countdown c;
    // The negative start is clamped to 0, so the first tick already ends the countdown.
    c.begin(-3);
    EXPECT_EQ(c.secondsLeft(), 0);
    EXPECT_TRUE(c.tick());
}
