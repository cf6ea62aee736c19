/*
 * Drives SessionProgress directly, with no windows, over the three-row programme() from the
 * fixture. start() turns the current row into a GameSetup, or refuses a list with an empty field.
 * verified() and gameReset() end a game and return a GameEnd, whose next step is one of the
 * following: a countdown, a set-up, a wait for Start, nothing, or the end of the evening. close()
 * stops the session but keeps the row marks, so a later start() carries on. marks() reads each row
 * as N (not played), B (being played) or P (played). reachRow() leaves the given row in play.
 */
#include <gtest/gtest.h>

#include "session/session_fixture.h"

using namespace tallyhall;
using namespace tallyhall::testing;

// Each start() builds the GameSetup from the current row alone. Row 0 is a 90-ball game at 4000
// ms. Row 1 is a full-screen 75-ball game that carries pattern index 64 and win stage 0. Row 2
// gives win stage 3 at 10000 ms.
TEST(SessionProgress, StartSetsUpEachRowsGameFromItsFields) {
    const std::vector<SessionRow> rows = programme();
    // Auto Start off, Count Down on, five seconds. Before any start every row is N and the list
    // can still be edited.
    SessionProgress p = withOptions(false, true, 5);
    EXPECT_EQ(marks(p), "NNN");
    EXPECT_FALSE(p.editingLocked());

    SessionStep s = p.start(rows);
    ASSERT_EQ(s.kind, Kind::SetUpGame);
    EXPECT_TRUE(s.startRan());
    EXPECT_EQ(s.game, (GameSetup{.row = 0,
                                 .game = GameType::Ball90,
                                 .fullScreen = false,
                                 .voiceOn = true,
                                 .winStage = 1,
                                 .callIntervalMs = 4000}));
    EXPECT_TRUE(p.running());
    EXPECT_TRUE(p.editingLocked());
    EXPECT_EQ(marks(p), "BNN");

    // With Auto Start off, verified() only marks row 0 played and waits. The next start()
    // therefore sets up row 1 instead of repeating row 0.
    p.verified(rows);
    s = p.start(rows);
    EXPECT_EQ(s.game, (GameSetup{.row = 1,
                                 .game = GameType::Ball75,
                                 .fullScreen = true,
                                 .voiceOn = false,
                                 .winStage = 0,
                                 .callIntervalMs = 2500,
                                 .patternIndex = 64}));
    EXPECT_EQ(marks(p), "PBN");

    p.verified(rows);
    s = p.start(rows);
    EXPECT_EQ(s.game.winStage, 3);
    EXPECT_EQ(s.game.callIntervalMs, 10000);
}

// The pattern name is looked up with case and spacing kept exactly. "3 Leaf Clover " with its
// trailing space is index 64. The same name without the space finds nothing, as do "full board"
// and the empty name.
TEST(SessionProgress, APatternIsFoundOnlyByItsExactName) {
    struct Case {
        const char *name;
        std::optional<int> index;
    };
    const Case cases[] = {
        {"Multi Line", 0},     {"Full Board", 1},  {"3 Leaf Clover ", 64},
        {"3 Leaf Clover", {}}, {"full board", {}}, {"", {}},
    };
    for (const Case &c : cases) {
        std::vector<SessionRow> rows = programme();
        // Row 1 is the 75-ball row. Copying it over row 0 makes the first game set up a 75-ball
        // one, whose pattern name alone varies from case to case.
        rows[0] = rows[1];
        rows[0].patternName = QString::fromLatin1(c.name);
        SessionProgress p;
        const SessionStep s = p.start(rows);
        ASSERT_EQ(s.kind, Kind::SetUpGame) << c.name;
        EXPECT_EQ(s.game.patternIndex, c.index) << c.name;  // none keeps the pattern in play
    }
}

// A call speed of 0 counts as an empty field. The start is refused: startRan() is false, the
// session does not run, and the problem names row 1 and its column. removeLastRow is false because
// row 1 is not the last of three. Once the speed is set, the same object starts normally.
TEST(SessionProgress, StartRefusesAListWithAnEmptyField) {
    std::vector<SessionRow> rows = programme();
    rows[1].callSpeedMs = 0;
    SessionProgress p;
    const SessionStep s = p.start(rows);
    EXPECT_EQ(s.kind, Kind::Refused);
    EXPECT_FALSE(s.startRan());
    EXPECT_EQ(s.problem, (FieldProblem{.row = 1, .column = SessionColumn::CallSpeed, .removeLastRow = false}));
    EXPECT_FALSE(p.running());
    rows[1].callSpeedMs = 3000;
    EXPECT_EQ(p.start(rows).kind, Kind::SetUpGame);
}

// What follows a verified win, for each setting of Auto Start, Count Down
// and its seconds, in the middle of the evening and after its last game.
TEST(SessionProgress, WhatFollowsAVerifiedWin) {
    struct Case {
        const char *what;
        bool autoStart, countDown;
        int seconds, row;
        Kind next;
        int nextRow;  // the row set up (SetUpGame) or counted down to
        const char *marks;
        // clearCalls follows the row that has just ended, not the options. Ending row 0 gives No;
        // ending row 1 or row 2 gives Yes.
        YesNo clearCalls;
        bool running;
    };
    // An empty seconds box (0) skips the countdown and sets up the next row at once. Without Auto
    // Start, the next row becomes current but stays N. After the last row: with Auto Start the
    // session finishes and every mark clears to NNN. Without Auto Start it waits on row 3, one
    // past the end, with PPP.
    const Case cases[] = {
        {"countdown", true, true, 3, 0, Kind::Countdown, 1, "PBN", YesNo::No, true},
        {"countdown from the middle", true, true, 5, 1, Kind::Countdown, 2, "PPB", YesNo::Yes, true},
        {"Count Down with an empty box", true, true, 0, 0, Kind::SetUpGame, 1, "PBN", YesNo::No, true},
        {"no Count Down", true, false, 3, 0, Kind::SetUpGame, 1, "PBN", YesNo::No, true},
        {"no Count Down, empty box", true, false, 0, 1, Kind::SetUpGame, 2, "PPB", YesNo::Yes, true},
        {"no Auto Start", false, true, 3, 0, Kind::WaitForStart, 1, "PNN", YesNo::No, true},
        {"no Auto Start, empty box", false, true, 0, 1, Kind::WaitForStart, 2, "PPN", YesNo::Yes, true},
        {"last game, countdown", true, true, 3, 2, Kind::Finished, 0, "NNN", YesNo::Yes, false},
        {"last game, no Count Down", true, false, 0, 2, Kind::Finished, 0, "NNN", YesNo::Yes, false},
        {"last game, no Auto Start", false, true, 3, 2, Kind::WaitForStart, 3, "PPP", YesNo::Yes, true},
    };
    const std::vector<SessionRow> rows = programme();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SessionProgress p = withOptions(c.autoStart, c.countDown, c.seconds);
        reachRow(p, rows, c.row);
        const GameEnd end = p.verified(rows);
        EXPECT_EQ(end.clearCalls, c.clearCalls);
        EXPECT_EQ(end.next.kind, c.next);
        // Every case moves currentRow past the row just verified, except Finished, which returns
        // it to 0.
        EXPECT_EQ(p.currentRow(), c.nextRow);
        if (c.next == Kind::SetUpGame) {
            EXPECT_EQ(end.next.game.row, c.nextRow);
        } else if (c.next == Kind::Countdown) {
            EXPECT_EQ(end.next.seconds, c.seconds);
        }
        // The countdown shows only when the next step is Countdown, and editingLocked() follows
        // running() in every case.
        EXPECT_EQ(p.countdown().showing(), c.next == Kind::Countdown);
        EXPECT_EQ(marks(p), c.marks);
        EXPECT_EQ(p.running(), c.running);
        EXPECT_EQ(p.editingLocked(), c.running);

        // Waiting: the next Start sets up the next game, or ends the evening.
        if (c.next == Kind::WaitForStart) {
            // Worked example: "no Auto Start" from row 0 leaves PNN on row 1, and this start()
            // gives PBN. From row 2 the wait is on row 3, which lies beyond the three rows, so
            // start() finishes and the marks clear to NNN.
            const SessionStep s = p.start(rows);
            EXPECT_EQ(s.kind, c.nextRow < 3 ? Kind::SetUpGame : Kind::Finished);
            EXPECT_EQ(marks(p), c.nextRow < 3 ? std::string(c.marks).replace(size_t(c.nextRow), 1, "B") : "NNN");
        }
    }
}

// A default SessionProgress ends a one-row evening at its first verified win. The Finished step
// still reports startRan(), and the single mark clears to N.
TEST(SessionProgress, AOneGameSessionEndsAtItsWin) {
    const std::vector<SessionRow> rows{programme()[0]};
    SessionProgress p;
    ASSERT_EQ(p.start(rows).kind, Kind::SetUpGame);
    const GameEnd end = p.verified(rows);
    EXPECT_EQ(end.next.kind, Kind::Finished);
    EXPECT_TRUE(end.next.startRan());
    EXPECT_EQ(marks(p, 1), "N");
    EXPECT_FALSE(p.running());
}

// A second verified() while the session waits for Start returns Nothing. currentRow stays on 1, so
// that game is still the next one set up.
TEST(SessionProgress, ASecondVerificationBetweenGamesSkipsNoGame) {
    const std::vector<SessionRow> rows = programme();
    SessionProgress p = withOptions(false, true, 5);
    reachRow(p, rows, 0);
    ASSERT_EQ(p.verified(rows).next.kind, Kind::WaitForStart);
    EXPECT_EQ(p.verified(rows).next.kind, Kind::Nothing);
    EXPECT_EQ(p.currentRow(), 1);
    EXPECT_EQ(marks(p), "PNN");
    EXPECT_EQ(p.start(rows).game.row, 1);
}

TEST(SessionProgress, StartWhileAGameIsInPlaySetsItUpAgain) {
    // A claim checked without a win, Auto Start ticked: the game resumes.
    const std::vector<SessionRow> rows = programme();
    SessionProgress p;
    reachRow(p, rows, 1);
    // reachRow() left row 1 in play, so start() sets row 1 up again and no mark changes.
    const SessionStep s = p.start(rows);
    EXPECT_EQ(s.kind, Kind::SetUpGame);
    EXPECT_EQ(s.game.row, 1);
    EXPECT_EQ(marks(p), "PBN");
}

// Only a mouse reset while the board shows keeps the row: Nothing follows, and row 0 stays
// current. Every other reset in a session moves on like a verified win. With no session there is
// no next step, and clearCalls is None rather than No.
TEST(SessionProgress, ACallersOwnResetDuringTheSession) {
    struct Case {
        const char *what;
        bool running, boardShowing, byMouse;
        Kind next;
        YesNo clearCalls;
        int rowAfter;
    };
    const Case cases[] = {
        {"in the caller window", true, false, false, Kind::SetUpGame, YesNo::No, 1},
        {"on the flash board", true, true, false, Kind::SetUpGame, YesNo::No, 1},
        {"by the mouse, board showing: the row stays", true, true, true, Kind::Nothing, YesNo::No, 0},
        {"by the mouse, board hidden", true, false, true, Kind::SetUpGame, YesNo::No, 1},
        {"no session", false, false, false, Kind::Nothing, YesNo::None, 0},
    };
    const std::vector<SessionRow> rows = programme();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Auto Start on and Count Down off, so any reset that moves on sets up row 1 at once.
        SessionProgress p = withOptions(true, false, 0);
        if (c.running) reachRow(p, rows, 0);
        const GameEnd end = p.gameReset(rows, c.boardShowing, c.byMouse);
        EXPECT_EQ(end.next.kind, c.next);
        EXPECT_EQ(end.clearCalls, c.clearCalls);
        EXPECT_EQ(p.currentRow(), c.rowAfter);
    }
}

// close() after a win returns true, stops the session and the countdown timer, and keeps PBN for
// the next opening to paint. A countdown click after closing does nothing, and the next start()
// resumes at row 1. close() on a session that never started returns false.
TEST(SessionProgress, ClosingKeepsTheProgressForTheNextOpening) {
    struct Case {
        const char *what;
        bool countdown;
    };
    const std::vector<SessionRow> rows = programme();
    for (const Case &c : {Case{"a game in play", false}, Case{"counting down", true}}) {
        SCOPED_TRACE(c.what);
        SessionProgress p = withOptions(true, c.countdown, 5);
        reachRow(p, rows, 0);
        p.verified(rows);
        EXPECT_TRUE(p.close());
        EXPECT_FALSE(p.running());
        EXPECT_FALSE(p.countdown().timerRunning());
        EXPECT_EQ(marks(p), "PBN");  // what the opening paints
        EXPECT_EQ(p.countdownClicked(rows).kind, Kind::Nothing);
        EXPECT_EQ(p.start(rows).game.row, 1);
    }
    SessionProgress idle;
    EXPECT_FALSE(idle.close());
}

// Without Auto Start, the last win leaves the session waiting on row 3. close() keeps PPP, and
// allPlayed(3) reports every row played.
TEST(SessionProgress, AnEveningLeftAfterItsLastGameEndsAtTheNextOpening) {
    const std::vector<SessionRow> rows = programme();
    SessionProgress p = withOptions(false, true, 5);
    reachRow(p, rows, 2);
    ASSERT_EQ(p.verified(rows).next.kind, Kind::WaitForStart);
    p.close();
    EXPECT_EQ(marks(p), "PPP");
    EXPECT_TRUE(p.allPlayed(3));
    // Opening ticks Auto Start again; Verified then ends the session.
    p.setAutoStart(true);
    // With Auto Start ticked and the last row already played, verified() finishes the evening and
    // clears the marks.
    const GameEnd end = p.verified(rows);
    EXPECT_EQ(end.next.kind, Kind::Finished);
    EXPECT_EQ(marks(p), "NNN");
}

TEST(SessionProgress, RowsRemovedBetweenTwoOpeningsEndTheSession) {
    // Three games played of five, then the list cut to two: nothing is left
    // to play, and no hidden row is set up.
    std::vector<SessionRow> rows = programme();
    rows.push_back(programme()[0]);
    rows.push_back(programme()[1]);
    SessionProgress p;
    reachRow(p, rows, 3);
    p.close();
    rows.resize(2);
    // currentRow 3 lies beyond the two rows left, so start() finishes instead of setting up a row,
    // and both remaining marks clear.
    EXPECT_EQ(p.start(rows).kind, Kind::Finished);
    EXPECT_EQ(marks(p, 2), "NN");
}

// Turning Auto Start off forces Count Down on and locks it. While it is locked,
// setCountDown(false) is ignored. Turning Auto Start back on unlocks Count Down but leaves it on.
TEST(SessionProgress, CountDownIsLockedOnWithoutAutoStart) {
    SessionProgress p;
    p.setCountDown(false);
    EXPECT_FALSE(p.options().countDown);
    p.setAutoStart(false);
    EXPECT_TRUE(p.options().countDown);
    EXPECT_FALSE(p.countDownEditable());
    p.setCountDown(false);
    EXPECT_TRUE(p.options().countDown);
    p.setAutoStart(true);
    EXPECT_TRUE(p.countDownEditable());
    EXPECT_TRUE(p.options().countDown);
}

// Being played and played each use one colour in both the manager and the board. Not played is the
// system button face in the manager and a fixed colour of its own on the board.
TEST(SessionProgress, RowLabelColours) {
    using platform::rgbHex;
    struct Case {
        RowMark mark;
        platform::Colour manager, board;
    };
    const Case cases[] = {
        {RowMark::NotPlayed, platform::kSysButtonFace, rgbHex(0xC0C0FF)},
        {RowMark::BeingPlayed, rgbHex(0xFF0000), rgbHex(0xFF0000)},
        {RowMark::Played, rgbHex(0x00FF00), rgbHex(0x00FF00)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(managerRowColour(c.mark), c.manager);
        EXPECT_EQ(boardGameNoColour(c.mark), c.board);
    }
}
