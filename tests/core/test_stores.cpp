/*
 * Tests the ticket and card stores: reading values from bytes whatever the separators, looking
 * them up by ticket or card number and square, failing bad input with the expected start-up code,
 * reading the shipped files through readStoreFiles and naming the file that fails. The helpers in
 * the anonymous namespace build well-formed input of a chosen length. failureOf reads bytes into a
 * fresh store and returns the code startupFailureOf gives back, which the complete cases expect to
 * be 0.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cards/store_files.h"
#include "cards/stores.h"
#include "support/startup_failure.h"

using namespace tallyhall;
using tallyhall::testing::StartupFailure;
using tallyhall::testing::startupFailureFrom;
using tallyhall::testing::startupFailureOf;

namespace {

// value i is i mod 91, separated by the given pattern of separators.
QByteArray numbers(int count, bool mixed) {
    QByteArray out;
    // A separator follows every value, the last one too. In the mixed form they rotate by i mod 3:
    // i=0 gives "0,", i=1 gives "1 ", i=2 gives "2\r\n".
    for (int i = 0; i < count; ++i) {
        out += QByteArray::number(i % 91);
        out += mixed ? (i % 3 == 0 ? "," : i % 3 == 1 ? " " : "\r\n") : "\r\n";
    }
    return out;
}

// value i is i mod 75 + 1: every value a card may hold.
QByteArray cardNumbers(int count) {
    QByteArray out;
    // Every 25th value (i % 25 == 24) ends its line with CR LF and the rest end with a comma, so
    // each card is one line. Values cycle 1..75, so i=75 gives 1 again.
    for (int i = 0; i < count; ++i) out += QByteArray::number(i % 75 + 1) + (i % 25 == 24 ? "\r\n" : ",");
    return out;
}

template <class Store>
int failureOf(const QByteArray &bytes) {
    // A new store per call, so no state from one case reaches the next.
    return startupFailureOf([&] { Store().read(bytes); });
}

}  // namespace

TEST(TicketStore, SeparatorsDoNotMatterAndTicketsAreLookedUpByNumber) {
    TicketStore byLines, mixed;
    byLines.read(numbers(TicketStore::kValues, false));
    mixed.read(numbers(TicketStore::kValues, true));
    // The indices are 0, 26 (the last of ticket 1), 27 (the first of ticket 2), 134973 (the first
    // of ticket 5000) and 134999 (its last).
    for (int i : {0, 26, 27, 134973, 134999}) {
        EXPECT_EQ(byLines.at(i), i % 91);
        EXPECT_EQ(mixed.at(i), i % 91);
    }
    // square(t, s) reads at((t - 1) * 27 + s) with 1-based tickets: square(5000, 0) is at(4999 *
    // 27) = at(134973).
    EXPECT_EQ(byLines.square(1, 0), 0);
    EXPECT_EQ(byLines.square(1, 26), 26);
    EXPECT_EQ(byLines.square(5000, 0), 134973 % 91);
    EXPECT_EQ(byLines.square(5000, 26), 134999 % 91);
}

// Both stores are checked alike: every value the store needs, each in its
// range, and nothing after them.
TEST(Stores, BadFilesFail) {
    struct Case {
        const char *what;
        QByteArray bytes;
        int error;
    };
    // Only the text before the first comma changes, so the rest of the input stays well-formed.
    // Both generated inputs begin with "0,"/"1," and so have a comma right after their first
    // value.
    const auto spoiled = [](QByteArray bytes, const QByteArray &value) {
        return bytes.replace(0, bytes.indexOf(','), value);  // the first value
    };
    const QByteArray tickets = numbers(TicketStore::kValues, true);
    const QByteArray cards = cardNumbers(CardStore::kCards * CardStore::kSquares);
    // A ticket value must lie in 0..90 and the count must be exact. One value too many fails with
    // 9, the same code as an out-of-range value, while too few fails with 62.
    const Case ticketCases[] = {
        {"complete", tickets, 0},
        {"empty", "", 62},
        {"blank lines only", "\r\n\r\n", 62},
        {"one value short", numbers(TicketStore::kValues - 1, false), 62},
        {"one value too many", tickets + "1\r\n", 9},
        {"a word after the last value", tickets + "end\r\n", 13},
        {"a word", spoiled(tickets, "xy"), 13},
        {"a fraction", spoiled(tickets, "5.5"), 13},
        {"91", spoiled(tickets, "91"), 9},
        {"-1", spoiled(tickets, "-1"), 9},
        {"a number too large for any square", spoiled(tickets, "70000"), 9},
    };
    for (const auto &c : ticketCases) EXPECT_EQ(failureOf<TicketStore>(c.bytes), c.error) << c.what;
    // The card store keeps one place past its cards, so a single extra value passes but two fail.
    // Card values must lie in 1..75, so 0 fails.
    const Case cardCases[] = {
        {"complete", cards, 0},
        {"one value past the cards, which the store still holds", cards + "1\r\n", 0},
        {"empty", "", 62},
        {"blank lines only", "\r\n\r\n", 62},
        {"one card short", cardNumbers((CardStore::kCards - 1) * CardStore::kSquares), 62},
        {"one value short", cards.left(cards.lastIndexOf(',')) + "\r\n", 62},
        {"two values past the cards", cards + "1,2\r\n", 9},
        {"a word", spoiled(cards, "B"), 13},
        {"a fraction", spoiled(cards, "7.5"), 13},
        {"0", spoiled(cards, "0"), 9},
        {"76", spoiled(cards, "76"), 9},
        {"a number too large for any square", spoiled(cards, "70000"), 9},
    };
    for (const auto &c : cardCases) EXPECT_EQ(failureOf<CardStore>(c.bytes), c.error) << c.what;
}

// The stores a hall prints its tickets and cards from pass every check.
TEST(Stores, TheShippedFilesAreRead) {
    const AppDir shipped(QStringLiteral(TALLYHALL_SOURCE_DATA));
    int dots = 0, next = 0;
    Stores s;
    // The first callback runs once per splash dot and the second once in all. The test expects 16
    // dots from reading both stores.
    ASSERT_NO_THROW(s = readStoreFiles(
                        shipped, [&] { ++dots; }, [&] { ++next; }));
    EXPECT_EQ(dots, 16);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(s.tickets.empty());
    EXPECT_FALSE(s.cards.empty());
}

// A store that stops start-up is named in the message.
TEST(Stores, AFailureNamesTheStoreFile) {
    QTemporaryDir dir;
    // readStoreFiles looks in System/ for Cardarray.txt (the tickets) and Card75array.txt (the
    // cards).
    QDir(dir.path()).mkpath("System");
    const auto put = [&](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QStringLiteral("System/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const AppDir folder(dir.path());
    // Empty callbacks are passed because no progress is counted here.
    const auto failure = [&] { return startupFailureFrom([&] { readStoreFiles(folder, {}, {}); }); };
    // A three-value ticket file is short (62), so the failure names that file even though the card
    // file is complete.
    put("Cardarray.txt", "1,2,3\r\n");
    put("Card75array.txt", cardNumbers(CardStore::kCards * CardStore::kSquares));
    EXPECT_EQ(failure(), (StartupFailure{62, dir.filePath("System/Cardarray.txt")}));
    put("Cardarray.txt", numbers(TicketStore::kValues, false));
    put("Card75array.txt", "");
    EXPECT_EQ(failure(), (StartupFailure{62, dir.filePath("System/Card75array.txt")}));
    // A missing file gives 53 rather than the 62 of an empty one.
    QFile::remove(dir.filePath("System/Card75array.txt"));
    EXPECT_EQ(failure(), (StartupFailure{53, dir.filePath("System/Card75array.txt")}));
}

TEST(TicketStore, SplashDotsComeAtTheirIndices) {
    TicketStore s;
    std::vector<int> dots;
    // read takes an optional callback that receives the index of each value where a splash dot
    // falls.
    s.read(numbers(TicketStore::kValues, false), [&](int i) { dots.push_back(i); });
    EXPECT_EQ(dots, (std::vector<int>{8999, 10384, 12272, 14999, 19285, 20916, 26999, 44999}));
}

TEST(CardStore, CardsAreLookedUpByNumberAndTheSplashDotsComeAtTheirIndices) {
    CardStore s;
    std::vector<int> dots;
    s.read(cardNumbers(CardStore::kCards * CardStore::kSquares), [&](int i) { dots.push_back(i); });
    // value(c, s) reads at((c - 1) * 25 + s): card 5000 starts at 4999 * 25 = 124975.
    EXPECT_EQ(s.value(1, 0), 1);
    EXPECT_EQ(s.value(1, 24), 25);
    EXPECT_EQ(s.at(29999), 29999 % 75 + 1);
    EXPECT_EQ(s.value(5000, 0), 124975 % 75 + 1);
    EXPECT_EQ(s.value(5000, 24), 124999 % 75 + 1);
    // The extra place holds 0 when the file gives no value for it.
    EXPECT_EQ(s.at(125000), 0);  // the store's last place, past every card
    EXPECT_EQ(dots, (std::vector<int>{8333, 9615, 11363, 13888, 17857, 20916, 25000, 41666}));
}

TEST(CardStore, PositionsMapToScreenSquares) {
    struct Case {
        int position, square;
    };
    // Positions run down each column and squares run across each row from 1, so square = (p % 5) *
    // 5 + p / 5 + 1. For example p=1 gives 6, p=5 gives 2 and p=12 gives 13.
    for (auto c : {Case{0, 1}, Case{1, 6}, Case{5, 2}, Case{12, 13}, Case{24, 25}, Case{20, 5}})
        EXPECT_EQ(CardStore::squareOfPosition(c.position), c.square) << c.position;
}
