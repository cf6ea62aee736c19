// The 90-ball game without windows.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "caller90/call_names.h"
#include "caller90/caller90.h"
#include "support/game_files.h"

using namespace tallyhall;
using tallyhall::testing::FixedRandom;

namespace {

// rng, path(), write() and onDisk() come from GameFilesTest, set up here for the history file
// NumStoreFile.txt; each test builds its own Caller90 over that file.
class Caller90Test : public tallyhall::testing::GameFilesTest {
protected:
    Caller90Test() : GameFilesTest("NumStoreFile.txt") {}
};

}  // namespace

TEST_F(Caller90Test, NinetyCallsCallEveryNumberOnceEachOnDiskBeforeTheCallReturns) {
    Caller90 game(rng, path());
    // Indexed by number: 91 slots leave slot 0 unused so numbers 1 to 90 count directly.
    std::array<int, 91> seen{};
    QByteArray expected;
    while (!game.full()) {
        const Call90 c = game.call();
        ++seen[size_t(c.number)];
        // Each call appends a blank, the number, a blank and CR LF, so calling 5 writes " 5 \r\n".
        expected += ' ' + QByteArray::number(c.number) + " \r\n";
        ASSERT_EQ(onDisk(), expected) << "call " << c.count;
        EXPECT_EQ(c.count, game.count());
        EXPECT_EQ(c.name, callName90(c.number));
        // order() is 1-based by count: after restoring 5, 17, 80, order()[2] is 17.
        EXPECT_EQ(game.order()[size_t(c.count)], c.number);
        EXPECT_EQ(game.shownNumber(), c.number);
        EXPECT_TRUE(game.isCalled(c.number));
        EXPECT_TRUE(game.lastCallSaved());
    }
    EXPECT_EQ(game.count(), 90);
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(seen[size_t(n)], 1) << n;
}

TEST_F(Caller90Test, RestoreTakesTheGameAndClearEmptiesIt) {
    write(" 5 \r\n 17 \r\n 80 \r\n");
    Caller90 game(rng, path());
    EXPECT_EQ(game.restore(), (std::vector<int>{5, 17, 80}));
    EXPECT_EQ(game.count(), 3);
    EXPECT_EQ(game.current(), 80);
    EXPECT_EQ(game.shownNumber(), 80);
    EXPECT_TRUE(game.shownName().isEmpty());  // a restore names no call
    EXPECT_EQ(game.order()[2], 17);
    EXPECT_TRUE(game.isCalled(5));
    EXPECT_FALSE(game.isCalled(6));

    // Clearing empties the file as well as the in-memory game.
    ASSERT_TRUE(game.clear());
    EXPECT_EQ(game.count(), 0);
    EXPECT_FALSE(game.isCalled(80));
    EXPECT_EQ(game.current(), 80);  // kept, but meaningless now
    EXPECT_EQ(game.shownNumber(), 0);
    EXPECT_EQ(onDisk(), "");

    // Once cleared, 80 is no longer called, so a draw of 80 is accepted and written again.
    rng.push(FixedRandom::drawing({80}, 90));
    EXPECT_EQ(game.call().number, 80);
    EXPECT_EQ(onDisk(), " 80 \r\n");
}

// A 0 or a repeat is no call the game could have made: counting them would
// show more calls than balls lit.
TEST_F(Caller90Test, RestoreRefusesWhatNoCallWrites) {
    for (const QByteArray &bytes : {QByteArray(" 5 \r\n 0 \r\n 80 \r\n"), QByteArray(" 5 \r\n 17 \r\n 5 \r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        write(bytes);
        Caller90 game(rng, path());
        // startupFailureOf gives the code raised inside restore; both inputs give 9, no call is
        // counted and the file is left untouched.
        EXPECT_EQ(tallyhall::testing::startupFailureOf([&] { game.restore(); }), 9);
        EXPECT_EQ(game.count(), 0);
        EXPECT_FALSE(game.isCalled(5));
        EXPECT_EQ(onDisk(), bytes);
    }
}

TEST_F(Caller90Test, ARestoreCreatesAMissingFileEmpty) {
    Caller90 game(rng, path());
    // A missing file is created empty and restore returns no calls.
    EXPECT_TRUE(game.restore().empty());
    EXPECT_EQ(onDisk(), "");
    EXPECT_EQ(game.shownNumber(), 0);
}
