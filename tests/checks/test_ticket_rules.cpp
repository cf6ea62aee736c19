/*
 * Tests checkTicket against one fixed ticket of three rows, each with five numbers spread over
 * nine squares. Call orders are built the way the 90-ball game stores them. The cases cover how
 * many rows are complete, whether that count meets the named stage, the verdict text, which
 * squares show as called and which blink, and how CalledNumbers counts only entries up to its
 * count. The last test reads tickets out of a TicketStore by ticket number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/stores.h"
#include "checks/win_rules.h"

using namespace tallyhall;

namespace {

// Five numbers a row, blanks between them.
const TicketSquares kTicket = {
    3, 0,  21, 0,  45, 0,  67, 0,  88,  // row 1
    5, 12, 0,  34, 0,  56, 0,  78, 0,   // row 2
    0, 17, 29, 0,  47, 0,  69, 0,  90,  // row 3
};
// The numbered squares of each ticket row, left to right; any mix of them and numbers off the
// ticket makes a call order.
const std::vector<int> kRow1 = {3, 21, 45, 67, 88};
const std::vector<int> kRow2 = {5, 12, 34, 56, 78};
const std::vector<int> kRow3 = {17, 29, 47, 69, 90};

// Concatenates in argument order, so join({kRow3, strangers}) calls row 3 first and then the four
// strangers.
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A call order as the 90-ball game keeps it: entry 0 unused.
CalledNumbers calls(const std::vector<int> &numbers) {
    // Index 0 stays 0 and call k lands at index k, so the array holds at most 91 calls; the count
    // given is the number of calls.
    std::array<std::int16_t, 92> order{};
    for (size_t k = 0; k < numbers.size(); ++k) order[k + 1] = std::int16_t(numbers[k]);
    return CalledNumbers(order, int(numbers.size()));
}

// Rows are 1-based: row r covers squares from (r - 1) * kTicketColumns to the row's last column,
// so with nine columns row 2 is squares 9 to 17; an empty list gives no squares.
TicketSquareSet rowSquares(std::initializer_list<int> rows) {
    TicketSquareSet s;
    for (int r : rows)
        for (int c = 0; c < kTicketColumns; ++c) s[size_t((r - 1) * kTicketColumns + c)] = true;
    return s;
}

}  // namespace

// A win needs the completed rows to equal the stage's count exactly: one for ANY LINE, two for ANY
// TWO LINES, three for FULL HOUSE. Stage names must match in case and blanks, and rows are still
// counted when the stage wins nothing.
TEST(TicketCheck, StageNeedsExactlyItsRows) {
    const std::vector<int> row1Short = {3, 21, 45, 67};
    const std::vector<int> strangers = {1, 2, 40, 89};
    struct Case {
        const char *what;
        std::vector<int> called;
        QString stage;
        int complete;
        bool winner;
    };
    const Case cases[] = {
        {"no calls", {}, "ANY LINE", 0, false},
        {"no calls, no stage", {}, "", 0, false},
        {"one line", join({kRow1}), "ANY LINE", 1, true},
        {"one line, four of another", join({kRow3, strangers, row1Short}), "ANY LINE", 1, true},
        {"one line at two lines", join({kRow1}), "ANY TWO LINES", 1, false},
        {"two lines at one line", join({kRow1, kRow2}), "ANY LINE", 2, false},
        {"two lines", join({kRow2, kRow3}), "ANY TWO LINES", 2, true},
        {"four of five and two lines", join({row1Short, kRow2, kRow3}), "FULL HOUSE", 2, false},
        {"four of five and two lines, two needed", join({row1Short, kRow2, kRow3}), "ANY TWO LINES", 2, true},
        {"full house", join({kRow1, kRow2, kRow3}), "FULL HOUSE", 3, true},
        {"full house at two lines", join({kRow1, kRow2, kRow3}), "ANY TWO LINES", 3, false},
        {"unknown stage", join({kRow1}), "any line", 1, false},
        {"stage with a blank", join({kRow1}), "ANY LINE ", 1, false},
        {"empty stage", join({kRow1, kRow2, kRow3}), "", 3, false},
        {"strangers only", strangers, "ANY LINE", 0, false},
    };
    // Each case also checks the text, which follows the winner flag alone.
    for (const Case &c : cases) {
        const TicketVerdict v = checkTicket(kTicket, calls(c.called), c.stage);
        EXPECT_EQ(v.completeRows, c.complete) << c.what;
        EXPECT_EQ(v.winner, c.winner) << c.what;
        EXPECT_EQ(v.text(), c.winner ? QStringLiteral("WINNER") : QStringLiteral("SORRY NO WIN")) << c.what;
    }
}

TEST(TicketCheck, CalledSquaresAndTheBlinkingRows) {
    // Row 2 plus 3 (square 0) and 1, which is not on the ticket, so the called squares are 0 and
    // row 2's five numbered squares.
    const TicketVerdict line = checkTicket(kTicket, calls(join({kRow2, {3, 1}})), "ANY LINE");
    TicketSquareSet called = rowSquares({});
    for (int p : {0, 9, 10, 12, 14, 16}) called[size_t(p)] = true;
    EXPECT_EQ(line.called, called);
    EXPECT_EQ(line.rowComplete, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(line.blinking, rowSquares({2}));  // all nine squares of the row, blanks too

    // Two complete rows at ANY TWO LINES light both rows.
    const TicketVerdict two = checkTicket(kTicket, calls(join({kRow1, kRow3})), "ANY TWO LINES");
    EXPECT_EQ(two.blinking, rowSquares({1, 3}));
    // No win, nothing blinks.
    EXPECT_EQ(checkTicket(kTicket, calls(join({kRow1, kRow3})), "ANY LINE").blinking, rowSquares({}));
}

TEST(TicketCheck, OnlyEntriesUpToTheCountAreCalls) {
    std::array<std::int16_t, 92> order{};
    const std::vector<int> row1 = kRow1;
    for (size_t k = 0; k < row1.size(); ++k) order[k + 1] = std::int16_t(row1[k]);
    // 88 was taken back: still in the order, no longer counted.
    EXPECT_FALSE(checkTicket(kTicket, CalledNumbers(order, 4), "ANY LINE").winner);
    EXPECT_TRUE(checkTicket(kTicket, CalledNumbers(order, 5), "ANY LINE").winner);
    // A count past the order's end reads what there is; 0 and strange values are no call.
    order[6] = 0;
    order[7] = -4;
    order[8] = 300;
    // A count of 9999 still finds 88 at entry 5.
    EXPECT_TRUE(CalledNumbers(order, 9999).contains(88));
    EXPECT_FALSE(CalledNumbers(order, 9999).contains(0));
    EXPECT_FALSE(CalledNumbers(order, 9999).contains(-4));
    EXPECT_FALSE(CalledNumbers(order, 9999).contains(300));
}

TEST(TicketCheck, TicketsAreLookedUpByNumber) {
    QByteArray file;
    for (int i = 0; i < TicketStore::kValues; ++i) file += QByteArray::number(i % 91) + ",";
    TicketStore store;
    store.read(file);
    const TicketSquares first = ticketSquares(store, 1);
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(first[26], 26);
    // Ticket t starts at value (t - 1) * 27, so square 26 of ticket 5000 is value 4999 * 27 + 26 =
    // 134999, stored as 134999 % 91.
    EXPECT_EQ(ticketSquares(store, 5000)[26], 134999 % 91);
    // Outside the store: an empty ticket, which wins nothing.
    for (int t : {0, -1, 5001}) EXPECT_EQ(ticketSquares(store, t), TicketSquares{}) << t;
    // A store that has read nothing gives empty tickets too.
    EXPECT_EQ(ticketSquares(TicketStore{}, 1), TicketSquares{});
}
