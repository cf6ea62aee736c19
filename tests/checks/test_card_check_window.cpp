// The 75-ball check window driven as the caller drives it: the check button
// opens it with the pattern, the card number is typed, Enter gives the verdict.
#include "checks/card_check_fixture.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::kSysActiveBorder;
using platform::kSysWindowBackground;

namespace {

// Every square but the free centre; the tests mask with it because the centre's box is hidden and
// its colours are never asked about.
const CardSquareSet kAllButCentre = ~squaresOf({kFreeCentreSquare});

// The diagonals, drawn square by square on the caller's grid.
PatternView handDrawnCross() {
    // The marks are indexed by the caller's grid position that markOfSquare gives for each card
    // square, made 0-based, and the view is flagged as not the multi-line pattern.
    PatternMarks marks;
    for (int s : {1, 7, 19, 25, 5, 9, 17, 21}) marks[size_t(markOfSquare(s) - 1)] = true;
    return {marks, false};
}

// Turns a square set back into 1-based square numbers in ascending order, so a set can be fed to
// newGameCalling.
std::vector<int> squaresIn(const CardSquareSet &set) {
    std::vector<int> out;
    for (int s = 1; s <= 25; ++s)
        if (set[size_t(s - 1)]) out.push_back(s);
    return out;
}

}  // namespace

// The fixed captions are checked once before any opening; each case then opens, looks, and leaves
// with Esc.
TEST_F(CardCheckTest, OpeningPaintsThePatternAndWaitsForTheNumber) {
    EXPECT_EQ(f15->windowTitle(), "Check (Esc to close)");
    EXPECT_EQ(frame(f15, "Frame1")->text(), "Ticket No");
    EXPECT_EQ(textBox(f15, "Text1", 0)->text(), "FREE");
    EXPECT_EQ(textBox(f15, "Text3")->text(), "0000");
    struct Case {
        const char *what;
        PatternView pattern;
        CardSquareSet painted;
    };
    const Case cases[] = {
        {"Letter T", tablePattern(18), squaresOf({1, 2, 3, 4, 5, 8, 18, 23})},
        {"Full Board", tablePattern(1), kAllButCentre},
        {"Multi Line paints nothing", tablePattern(kMultiLinePattern), {}},
        {"a pattern drawn by hand", handDrawnCross(), squaresOf({1, 7, 19, 25, 5, 9, 17, 21})},
    };
    for (const Case &c : cases) {
        open(c.pattern);
        EXPECT_TRUE(f15->showing()) << c.what;
        EXPECT_EQ(painted(), c.painted) << c.what;
        // Outside the pattern, every square except the centre must show the window background, so
        // a square painted by mistake or left unpainted fails one of the two checks.
        EXPECT_EQ(backIs(kSysWindowBackground) & kAllButCentre, kAllButCentre & ~c.painted) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), textBox(f15, "Text2")) << c.what;
        EXPECT_TRUE(textBox(f15, "Text1", kFreeCentreSquare)->isHidden()) << c.what;
        // Esc closes the window so that the next case opens it afresh.
        key(Qt::Key_Escape);
    }
}

// Each row is what the operator types, what the entry then holds, what the four-digit box shows
// and which card the squares show.
TEST_F(CardCheckTest, EntryRepairsWhatIsTypedAndShowsTheCard) {
    struct Case {
        const char *typed;
        const char *entry;
        const char *digits;
        int card;  // the card the squares show afterwards
    };
    // Each case starts from card 1 shown and an empty entry.
    const Case cases[] = {
        {"7", "7", "0007", 7},          {"0042", "0042", "0042", 42},
        {"4999", "4999", "4999", 4999}, {"5000", "4999", "4999", 4999},
        {"6000", "4999", "4999", 4999}, {"12345", "1234", "1234", 1234},  // four characters at most
        {"0", "0", "0001", 1},                                            // no card 0: nothing changes
        {"a", "", "0001", 1},                                             // not a number: emptied
        {"-", "", "0001", 1},           {"12.", "", "0000", 12},          // a full stop empties the box and the digits
        {".", "", "0001", 1},
    };
    open(tablePattern(1));
    for (const Case &c : cases) {
        // Typing "1" then Backspace leaves an empty entry with card 1 still shown, the starting
        // state the table assumes; the ASSERT stops the test if it is not reached.
        type("1");
        key(Qt::Key_Backspace);
        ASSERT_EQ(f15->shownCard(), 1);
        type(c.typed);
        EXPECT_EQ(textBox(f15, "Text2")->text(), c.entry) << c.typed;
        EXPECT_EQ(textBox(f15, "Text3")->text(), c.digits) << c.typed;
        EXPECT_EQ(shownSquares(), cardSquares(c.card)) << c.typed;
        // Every square's text colour must equal 0, black, since nothing has been checked yet.
        EXPECT_EQ(textIs(0), CardSquareSet().set()) << c.typed;  // all black until checked
        // Four Backspaces clear the most the entry can hold, as the "12345" row shows, so the next
        // case starts empty.
        for (int i = 0; i < 4; ++i) key(Qt::Key_Backspace);
    }
}

TEST_F(CardCheckTest, VerdictOnTheCardFollowsThePattern) {
    constexpr int card = 7;
    // The full list of non-centre squares; dropping its last element leaves the highest-numbered
    // square uncalled.
    const std::vector<int> all = squaresIn(kAllButCentre);
    std::vector<int> allButOne = all;
    allButOne.pop_back();
    const std::vector<int> cross = {1, 7, 19, 25, 5, 9, 17, 21};
    struct Case {
        const char *what;
        PatternView pattern;
        std::vector<int> calledSquares;
        bool wins;
    };
    const Case cases[] = {
        {"Full Board covered", tablePattern(1), all, true},
        {"Full Board one number short", tablePattern(1), allButOne, false},
        {"hand-drawn cross covered", handDrawnCross(), cross, true},
        {"hand-drawn cross one short", handDrawnCross(), {1, 7, 19, 25, 5, 9, 17}, false},
        {"Letter T and squares outside it", tablePattern(18), {1, 2, 3, 4, 5, 8, 18, 23, 6, 25}, true},
        {"nothing of the pattern called", tablePattern(18), {6, 25}, false},
    };
    for (const Case &c : cases) {
        // A called number that is not on the card is added, so a win or loss comes only from the
        // card's squares.
        newGameCalling(card, c.calledSquares, {stranger(card)});
        open(c.pattern);
        std::vector<CardSquareSet> blinkedOff;
        std::vector<int> waitsSeen;
        // Each wait records its length and which squares' text matches the painted background,
        // which makes those numbers vanish.
        svc.clock.onWait = [&](int ms) {
            waitsSeen.push_back(ms);
            blinkedOff.push_back(textIs(kSysActiveBorder));
        };
        check(card);
        svc.clock.onWait = nullptr;

        CardSquareSet called;
        for (int s : c.calledSquares) called[size_t(s - 1)] = true;
        // Every called square turns red, whether it lies inside the pattern or not.
        EXPECT_EQ(red(), called) << c.what;  // outside the pattern too
        const CardSquareSet pattern = painted();
        // A win: every other wait has the pattern's numbers vanished.
        const size_t waits = c.wins ? 2 * kWinBlinks : 0;
        ASSERT_EQ(blinkedOff.size(), waits) << c.what;
        // With a win, the waits alternate: even ones hide nothing and odd ones hide exactly the
        // painted pattern, 2 * kWinBlinks waits in all; a loss has no waits.
        for (size_t i = 0; i < waits; ++i)
            EXPECT_EQ(blinkedOff[i], i % 2 ? pattern : CardSquareSet{}) << c.what << " wait " << i;
        // Every wait is half a blink long.
        EXPECT_EQ(waitsSeen, std::vector<int>(waits, kWinBlinkHalfMs)) << c.what;

        // SORRY NO WIN (Picture3) shows only after a loss; the win pictures are gone once the
        // display has ended.
        EXPECT_EQ(picture(f15, "Picture3")->isVisible(), !c.wins) << c.what;
        EXPECT_TRUE(picture(f15, "Picture1")->isHidden()) << c.what;
        EXPECT_TRUE(picture(f15, "Picture2")->isHidden()) << c.what;
        EXPECT_TRUE(textBox(f15, "Text2")->isEnabled()) << c.what;
        EXPECT_EQ(textBox(f15, "Text2")->text(), "") << c.what;
        EXPECT_EQ(QApplication::focusWidget(), textBox(f15, "Text2")) << c.what;
        EXPECT_EQ(textBox(f15, "Text3")->text(), "0007") << c.what;
        EXPECT_EQ(shownSquares(), cardSquares(card)) << c.what;  // the card stays for a second look
        EXPECT_FALSE(session().winConfirmed()) << c.what;        // no session running
        key(Qt::Key_Escape);
    }
}

// Card 299 is checked first as a loss, then card 300, whose every non-centre square has been
// called, is checked against Full Board.
TEST_F(CardCheckTest, WinIsAnnouncedWithBingoAndWinnerBlinking) {
    constexpr int card = 300;
    newGameCalling(card, squaresIn(kAllButCentre));
    open(tablePattern(1));
    struct Seen {
        bool bingo, winner, sorry, entryEnabled;
    };
    std::vector<Seen> seen;
    int waits = 0;
    svc.clock.onWait = [&](int) {
        // Only even waits are sampled, the start of each blink, so kWinBlinks samples are
        // expected.
        if (waits++ % 2) return;  // once a blink, as it begins
        seen.push_back({picture(f15, "Picture1")->isVisible(), picture(f15, "Picture2")->isVisible(),
                        picture(f15, "Picture3")->isVisible(), textBox(f15, "Text2")->isEnabled()});
    };
    check(299);  // card 299 first: SORRY NO WIN stays up until the winner
    ASSERT_TRUE(picture(f15, "Picture3")->isVisible());
    type("300");
    // Typing a new card number takes down the previous verdict before Enter is pressed.
    ASSERT_FALSE(picture(f15, "Picture3")->isVisible());  // a new card takes the old verdict away
    key(Qt::Key_Return);
    svc.clock.runAll();
    ASSERT_EQ(seen.size(), size_t(kWinBlinks));
    for (const Seen &s : seen) {
        EXPECT_TRUE(s.bingo);
        EXPECT_TRUE(s.winner);
        EXPECT_FALSE(s.sorry);
        EXPECT_FALSE(s.entryEnabled);
    }
    EXPECT_EQ(red(), kAllButCentre);
}

// Enter and the Command1 button with no card number typed must ask nothing of the caller and leave
// the entry usable.
TEST_F(CardCheckTest, NoCardShownChangesNothing) {
    open(tablePattern(kMultiLinePattern));
    // The game is put on multi-line so that a check, had it run, would ask the caller to try
    // lines.
    game75().setPatternIndex(kMultiLinePattern);
    key(Qt::Key_Return);
    button(f15, "Command1")->click();
    EXPECT_TRUE(caller()->selected.empty());
    EXPECT_TRUE(caller()->multiLineShown.empty());
    EXPECT_TRUE(textBox(f15, "Text2")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), textBox(f15, "Text2"));
    EXPECT_FALSE(picture(f15, "Picture3")->isVisible());
    type("12");
    EXPECT_EQ(f15->shownCard(), 12);  // still usable
}

TEST_F(CardCheckTest, MultiLineTriesEachLineOnTheCallersGrid) {
    constexpr int card = 1234;
    struct Case {
        const char *what;
        std::vector<int> calledSquares;
        FreeLetters free;
        std::vector<int> wins;  // the lines announced, in order
    };
    // The free flags go column by column, B to O, as the case names show; wins lists the line
    // patterns announced, in order.
    const Case cases[] = {
        {"third row through the free centre", {11, 12, 14, 15}, {}, {46}},
        {"first row and column O", {1, 2, 3, 4, 5, 10, 15, 20, 25}, {}, {44, 53}},
        {"column B, its letter free on the board", {1, 6, 11, 16, 21}, {true, false, false, false, false}, {}},
        {"column O free, the row still counts",
         {5, 10, 15, 20, 25, 6, 7, 8, 9},
         {false, false, false, false, true},
         {45}},
    };
    for (const Case &c : cases) {
        newGameCalling(card, c.calledSquares);
        game75().setPatternIndex(kMultiLinePattern);
        // Free letters are cleared and then set again from the case's flags, so no case inherits
        // another's.
        game75().clearFreeRows();
        for (int row = 0; row < 5; ++row)
            if (c.free[size_t(row)]) game75().setFree(row);
        caller()->selected.clear();
        caller()->multiLineShown.clear();
        open(tablePattern(kMultiLinePattern));
        std::vector<int> announced;
        std::vector<CardSquareSet> blinking;
        // A pattern index is recorded the first time a wait sees it, with what is painted then;
        // the window must stay disabled for the whole display.
        svc.clock.onWait = [&](int) {
            if (announced.empty() || announced.back() != game75().patternIndex()) {
                announced.push_back(game75().patternIndex());
                blinking.push_back(painted());
            }
            EXPECT_FALSE(f15->isEnabled()) << c.what;
        };
        check(card);
        svc.clock.onWait = nullptr;

        EXPECT_EQ(announced, c.wins) << c.what;
        for (size_t i = 0; i < blinking.size(); ++i)
            EXPECT_EQ(blinking[i], squaresOfMarks(patternMarks(c.wins[i]))) << c.what << " line " << c.wins[i];
        std::vector<int> asked;
        // FakeCaller notes whether the window was enabled at each request; only the final return
        // to multi-line comes with it enabled.
        for (const FakeCaller::Selected &s : caller()->selected) {
            asked.push_back(s.index);
            EXPECT_EQ(s.checkEnabled, s.index == kMultiLinePattern) << c.what << " line " << s.index;
        }
        // The caller is asked for each line multiLinePatterns gives for these free letters, then
        // for multi-line again.
        std::vector<int> expected = multiLinePatterns(c.free);
        expected.push_back(kMultiLinePattern);
        EXPECT_EQ(asked, expected) << c.what;
        // Multi-line display is hidden once for the tries and shown once afterwards.
        EXPECT_EQ(caller()->multiLineShown, (std::vector<bool>{false, true})) << c.what;
        EXPECT_EQ(game75().patternIndex(), kMultiLinePattern) << c.what;
        EXPECT_EQ(picture(f15, "Picture3")->isVisible(), c.wins.empty()) << c.what;
        EXPECT_EQ(painted(), CardSquareSet{}) << c.what;
        EXPECT_TRUE(f15->isEnabled()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), textBox(f15, "Text2")) << c.what;
        key(Qt::Key_Escape);
    }
}

TEST_F(CardCheckTest, CheckDoesNotStepThePattern) {
    newGameCalling(9, {1});
    open(tablePattern(18));
    // The game is put on pattern 18, matching what was opened, as the caller's grid would leave
    // it.
    game75().setPatternIndex(18);
    check(9);
    EXPECT_EQ(game75().patternIndex(), 18);
    EXPECT_TRUE(caller()->selected.empty());  // a single pattern stays where it is
}
