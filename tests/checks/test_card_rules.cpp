/*
 * Checks the 75-ball card rules against a store in which every card holds the same known numbers,
 * so each called number lands on a known square. Helpers turn (row, column) squares into that
 * card's numbers, build one-based call orders and collect the indices of winning patterns. Each
 * test then runs checkCard, checkCardMultiLine, coversPattern or multiLinePatterns against card 1.
 * The tests cover the row-by-row layout, single-pattern verdicts with their blinking and no-win
 * display, calls held past the count, and how Multi Line orders and announces its lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/stores.h"
#include "checks/win_rules.h"

using namespace tallyhall;

namespace {

// Every card alike, written down its columns as the store file holds it:
// square (row r, column c) holds the column's first number + r - 1; 33 is
// the centre.
const CardStore &oneCardStore() {
    // Built once, on first use. Every card line in the file is the same, so any card number in
    // range reads back this same layout.
    static const CardStore store = [] {
        QByteArray file;
        for (int c = 0; c < CardStore::kCards; ++c)
            file += "1,2,3,4,5,16,17,18,19,20,31,32,33,34,35,46,47,48,49,50,61,62,63,64,65\r\n";
        CardStore s;
        s.read(file);
        return s;
    }();
    return store;
}
// Gives the number this card holds at a square, from the column-by-column layout above. For
// example, at(5, 5) is 4 * 15 + 5 = 65, and at(3, 3) is the centre, 33.
int at(int row, int column) { return (column - 1) * 15 + row; }

std::vector<int> line(std::initializer_list<std::pair<int, int>> squares) {
    std::vector<int> out;
    for (auto [r, c] : squares) out.push_back(at(r, c));
    return out;
}
std::vector<int> row(int r) { return line({{r, 1}, {r, 2}, {r, 3}, {r, 4}, {r, 5}}); }
std::vector<int> column(int c) { return line({{1, c}, {2, c}, {3, c}, {4, c}, {5, c}}); }

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// Drops every copy of n. It leaves a square uncalled, or, with 33, leaves out the free centre,
// which never needs calling.
std::vector<int> without(std::vector<int> v, int n) {
    std::erase(v, n);
    return v;
}

// Slot 0 stays zero and the k-th call goes in slot k + 1. CalledNumbers reads this one-based order
// only up to its count.
std::array<std::int16_t, 77> orderOf(const std::vector<int> &numbers) {
    std::array<std::int16_t, 77> order{};
    for (size_t k = 0; k < numbers.size(); ++k) order[k + 1] = std::int16_t(numbers[k]);
    return order;
}
CalledNumbers calls(const std::vector<int> &numbers) { return {orderOf(numbers), int(numbers.size())}; }

std::vector<int> winners(const CardCheck &c) {
    std::vector<int> out;
    for (const CardStep &s : c.steps)
        if (s.wins) out.push_back(s.patternIndex);
    return out;
}

const CardNumbers &card() {
    static const CardNumbers numbers = cardNumbers(oneCardStore(), 1);
    return numbers;
}

}  // namespace

TEST(CardCheck, CardsAreLaidOutRowByRow) {
    EXPECT_EQ(card()[0], 1);    // square 1, top of B
    EXPECT_EQ(card()[1], 16);   // square 2, top of I
    EXPECT_EQ(card()[5], 2);    // square 6, second of B
    EXPECT_EQ(card()[12], 33);  // the centre
    EXPECT_EQ(card()[24], 65);
    // Card numbers 0 and 5001 lie outside the store and read back as an all-zero card.
    for (int c : {0, 5001}) EXPECT_EQ(cardNumbers(oneCardStore(), c), CardNumbers{}) << c;
}

TEST(CardCheck, PatternIsCoveredWhenEveryMarkIsCalled) {
    std::vector<int> all;
    for (int n = 1; n <= 75; ++n) all.push_back(n);
    const std::vector<int> cardAll = join({row(1), row(2), without(row(3), 33), row(4), row(5)});
    struct Case {
        const char *what;
        std::vector<int> called;
        int pattern;
        bool wins;
    };
    // Pattern 1 is the full board, 44 the first row, 46 the third row and 18 the letter T.
    // Removing 31 from row 1 drops square (1, 3). Pattern 0 marks no square, so it never wins,
    // even with all 75 numbers called.
    const Case cases[] = {
        {"full board, centre never called", cardAll, 1, true},
        {"full board less one", without(cardAll, at(5, 5)), 1, false},
        {"third row through the free centre", without(row(3), 33), 46, true},
        {"first row and strangers", join({row(1), {7, 22, 70}}), 44, true},
        {"first row less one and strangers", join({without(row(1), 31), {7, 22, 70}}), 44, false},
        {"letter T", join({row(1), column(3)}), 18, true},
        {"letter T less one", without(join({row(1), column(3)}), at(5, 3)), 18, false},
        {"nothing called", {}, 18, false},
        {"the line of no squares", all, 0, false},
    };
    for (const Case &c : cases) {
        // With a pattern index given, exactly one step comes back. Its showNoWin is exactly the
        // loss, and a win blinks the whole pattern.
        const CardCheck check = checkCard(card(), calls(c.called), patternMarks(c.pattern), c.pattern);
        ASSERT_EQ(check.steps.size(), 1u);
        const CardStep &step = check.steps[0];
        EXPECT_EQ(step.wins, c.wins) << c.what;
        EXPECT_EQ(step.showNoWin, !c.wins) << c.what;
        EXPECT_EQ(step.pattern, squaresOfMarks(patternMarks(c.pattern))) << c.what;
        EXPECT_EQ(step.blinking, c.wins ? step.pattern : CardSquareSet{}) << c.what;
        EXPECT_EQ(coversPattern(markCard(card(), calls(c.called)), patternMarks(c.pattern)), c.wins) << c.what;
    }
}

TEST(CardCheck, CalledSquaresAreMarkedInsideAndOutsideThePattern) {
    // Number 1 lands on square 1, 16 on square 2 and 33 on the centre, square 13. The O column
    // runs 61 to 65, so 75 marks nothing.
    const CardCheck check = checkCard(card(), calls({1, 33, 75, 16}), patternMarks(44));
    CardSquareSet expected;
    for (int s : {1, 2, 13}) expected[size_t(s - 1)] = true;
    EXPECT_EQ(check.called, expected);
    EXPECT_EQ(check.steps[0].patternIndex, -1);  // drawn on the grid
}

TEST(CardCheck, StaleAndEmptyCallsMarkNothing) {
    // 65 was taken back; the order still holds it past the count.
    std::array<std::int16_t, 77> order = orderOf(column(5));
    // Pattern 53 is column O, 61 to 65. A count of 4 leaves 65 out even though the order still
    // holds it, while a count of 5 completes the column.
    EXPECT_FALSE(checkCard(card(), CalledNumbers(order, 4), patternMarks(53)).anyWin());
    EXPECT_TRUE(checkCard(card(), CalledNumbers(order, 5), patternMarks(53)).anyWin());
    // A store not read holds zeros, and zeros are never called.
    const CardNumbers missing = cardNumbers(CardStore{}, 2);
    EXPECT_EQ(missing, CardNumbers{});
    EXPECT_FALSE(checkCard(missing, CalledNumbers(order, 3), patternMarks(1)).anyWin());
}

TEST(MultiLineCheck, TriesTheLinesInOrderLeavingFreeLetters) {
    const std::vector<int> all = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    // The lines run from 41 to 53, and a free letter drops its column's line (49 for B through 53
    // for O). With B and O free, 49 and 53 go; with all five free, the rows end at 48.
    EXPECT_EQ(multiLinePatterns({}), all);
    EXPECT_EQ(multiLinePatterns({true, false, false, false, true}),
              (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48, 50, 51, 52}));
    EXPECT_EQ(multiLinePatterns({true, true, true, true, true}).back(), 48);
}

TEST(MultiLineCheck, EveryCompleteLineIsAnnounced) {
    const std::vector<int> corners = line({{1, 1}, {1, 5}, {5, 1}, {5, 5}});
    const std::vector<int> diagonal = line({{1, 1}, {2, 2}, {4, 4}, {5, 5}});
    struct Case {
        const char *what;
        std::vector<int> called;
        FreeLetters free;
        std::vector<int> wins;
    };
    // Row 1 is 44, row 2 is 45, row 3 is 46, column B is 49 and column O is 53. Leaving out 61,
    // at(1, 5), breaks both row 1 and column O, so only the diagonal, 42, remains.
    const Case cases[] = {
        {"nothing called", {}, {}, {}},
        {"third row, four numbers", without(row(3), 33), {}, {46}},
        {"corners", corners, {}, {41}},
        {"row, column and diagonal", join({row(1), column(5), diagonal}), {}, {42, 44, 53}},
        {"column B", column(1), {}, {49}},
        {"column B declared free", column(1), {true, false, false, false, false}, {}},
        {"column O free, row still counts", join({column(5), row(2)}), {false, false, false, false, true}, {45}},
        {"one short everywhere", without(join({row(1), column(5), diagonal}), at(1, 5)), {}, {42}},
    };
    for (const Case &c : cases) {
        const CardCheck check = checkCardMultiLine(card(), calls(c.called), c.free);
        EXPECT_TRUE(check.multiLine);
        // Free letters leave no step, so the step count follows multiLinePatterns rather than all
        // thirteen lines.
        EXPECT_EQ(check.steps.size(), multiLinePatterns(c.free).size()) << c.what;
        EXPECT_EQ(winners(check), c.wins) << c.what;
        EXPECT_EQ(check.firstWinningPattern(), c.wins.empty() ? std::nullopt : std::optional<int>(c.wins[0])) << c.what;
        // SORRY NO WIN shows for a loss only until a line of this check has won.
        bool won = false;
        for (const CardStep &s : check.steps) {
            EXPECT_EQ(s.showNoWin, !s.wins && !won) << c.what << " pattern " << s.patternIndex;
            EXPECT_EQ(s.blinking, s.wins ? s.pattern : CardSquareSet{}) << c.what << " pattern " << s.patternIndex;
            won = won || s.wins;
        }
    }
}
