// What a running session hears from the win checks.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/session.h"
#include "support/fixed_standing.h"

using namespace tallyhall;
using tallyhall::testing::FixedStanding;

// The first win of a game is confirmed once, however often it is shown.
TEST(Session, ATicketWinIsConfirmedOnce) {
    struct Case {
        bool confirmedBefore, foundBefore, confirmedAfter, foundAfter;
    };
    for (auto c : {Case{false, false, true, true}, Case{true, false, true, false}, Case{true, true, true, true}}) {
        Session s;
        if (c.confirmedBefore) s.ticketWinShown();
        if (!c.foundBefore) s.clearWinFound();
        s.ticketWinShown();
        EXPECT_EQ(s.winConfirmed(), c.confirmedAfter);
        EXPECT_EQ(s.winFound(), c.foundAfter);
    }
}

// A card check confirms a win only while a session runs, clears what the last
// check found, and tells the session its verdict.
TEST(Session, ACardCheckConfirmsAWinOnlyInASession) {
    struct Case {
        const char *what;
        bool running, won, confirmedBefore, confirmedAfter;
    };
    const Case cases[] = {
        {"a win in a session", true, true, false, true},
        {"a win, no session", false, true, false, false},
        {"a loss in a session", true, false, false, false},
        {"already confirmed", true, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        FixedStanding standing(s);
        standing.isRunning = c.running;
        standing.index = 2;
        if (c.confirmedBefore) s.ticketWinShown();
        QSignalSpy ended(&s, &Session::checkEnded);
        s.cardCheckShown(c.won);
        EXPECT_EQ(s.winConfirmed(), c.confirmedAfter);
        EXPECT_FALSE(s.winFound());
        ASSERT_EQ(ended.count(), c.running ? 1 : 0);
        if (c.running) {
            EXPECT_EQ(ended[0][0].toBool(), c.won);
        }
    }
}

// Leaving a check window: a confirmed win is found again, and a running
// session hears of the win and of the window going out of sight.
TEST(Session, LeavingACheckWindow) {
    struct Case {
        const char *what;
        bool running, confirmed, outOfSight;
        int verified, closed;
        bool foundAfter;
    };
    const Case cases[] = {
        {"a confirmed win, Esc", true, true, true, 1, 1, true},
        {"a confirmed win, another window taken over", true, true, false, 1, 0, true},
        {"no win, Esc", true, false, true, 0, 1, false},
        {"no session", false, true, true, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        FixedStanding standing(s);
        standing.isRunning = c.running;
        if (c.confirmed) s.ticketWinShown();
        s.clearWinFound();
        QSignalSpy verified(&s, &Session::winVerified), closed(&s, &Session::checkClosed);
        s.checkLeft(c.outOfSight);
        EXPECT_EQ(verified.count(), c.verified);
        EXPECT_EQ(closed.count(), c.closed);
        EXPECT_EQ(s.winFound(), c.foundAfter);
    }
}

// With no programme being played no session runs, and the windows built
// before the Session Manager see every game as not played.
TEST(Session, WithNobodyPlayingNoSessionRuns) {
    Session s;
    EXPECT_FALSE(s.running());
    EXPECT_FALSE(s.gameInPlay());
    EXPECT_FALSE(s.autoStart());
    EXPECT_EQ(s.gameMark(0), GameMark::NotPlayed);
    {
        FixedStanding standing(s);
        standing.isRunning = true;
        standing.index = 4;
        EXPECT_TRUE(s.running());
        EXPECT_EQ(s.gameIndex(), 4);
    }
    EXPECT_FALSE(s.running());
}
