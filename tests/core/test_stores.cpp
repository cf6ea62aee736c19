#include <gtest/gtest.h>

#include "cards/stores.h"
#include "support/startup_failure.h"

using namespace tallyhall;
using tallyhall::testing::startupFailureOf;

namespace {

// value i is i mod 91, separated by the given pattern of separators.
QByteArray numbers(int count, bool mixed) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += QByteArray::number(i % 91);
        out += mixed ? (i % 3 == 0 ? "," : i % 3 == 1 ? " " : "\r\n") : "\r\n";
    }
    return out;
}

template <class Store>
int failureOf(const QByteArray &bytes) {
    return startupFailureOf([&] { Store().read(bytes); });
}

}  // namespace

TEST(TicketStore, SeparatorsDoNotMatterAndTicketsAreLookedUpByNumber) {
    TicketStore byLines, mixed;
    byLines.read(numbers(TicketStore::kValues, false));
    mixed.read(numbers(TicketStore::kValues, true) + "1 2 3 trailing text is ignored");
    for (int i : {0, 26, 27, 134973, 134999}) {
        EXPECT_EQ(byLines.at(i), i % 91);
        EXPECT_EQ(mixed.at(i), i % 91);
    }
    EXPECT_EQ(byLines.square(1, 0), 0);
    EXPECT_EQ(byLines.square(1, 26), 26);
    EXPECT_EQ(byLines.square(5000, 0), 134973 % 91);
    EXPECT_EQ(byLines.square(5000, 26), 134999 % 91);
}

TEST(TicketStore, BadFilesFail) {
    EXPECT_EQ(failureOf<TicketStore>(numbers(TicketStore::kValues - 1, false)), 62);
    EXPECT_EQ(failureOf<TicketStore>(""), 62);
    QByteArray word = numbers(TicketStore::kValues, false);
    word.replace(100, 2, "xy");
    EXPECT_EQ(failureOf<TicketStore>(word), 13);
}

TEST(TicketStore, SplashDotsComeAtTheirIndices) {
    TicketStore s;
    std::vector<int> dots;
    s.read(numbers(TicketStore::kValues, false), [&](int i) { dots.push_back(i); });
    EXPECT_EQ(dots, (std::vector<int>{8999, 10384, 12272, 14999, 19285, 20916, 26999, 44999}));
}

TEST(CardStore, ShortFilesLeaveZerosAndLongOnesFail) {
    CardStore s;
    std::vector<int> dots;
    s.read(numbers(30000, true), [&](int i) { dots.push_back(i); });
    EXPECT_EQ(s.value(1, 0), 0);
    EXPECT_EQ(s.value(1, 24), 24);
    EXPECT_EQ(s.at(29999), 29999 % 91);
    EXPECT_EQ(s.value(5000, 24), 0);
    EXPECT_EQ(dots, (std::vector<int>{8333, 9615, 11363, 13888, 17857, 20916, 25000}));

    EXPECT_EQ(failureOf<CardStore>(numbers(CardStore::kCapacity, false)), 0);
    EXPECT_EQ(failureOf<CardStore>(numbers(CardStore::kCapacity + 1, false)), 9);
    EXPECT_EQ(failureOf<CardStore>("1, 2, three"), 13);
}

TEST(CardStore, PositionsMapToScreenSquares) {
    struct Case {
        int position, square;
    };
    for (auto c : {Case{0, 1}, Case{1, 6}, Case{5, 2}, Case{12, 13}, Case{24, 25}, Case{20, 5}})
        EXPECT_EQ(CardStore::squareOfPosition(c.position), c.square) << c.position;
}
