// The 75-ball game without windows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "caller75/caller75.h"
#include "core/startup_error.h"
#include "platform/durable_file.h"
#include "support/game_files.h"

using namespace tallyhall;
using tallyhall::testing::FixedRandom;
using tallyhall::testing::startupFailureOf;

namespace {

// Each test works on one history file, Num75StoreFile.txt, through the shared game-file fixture:
// path() names it, write() fills it and onDisk() reads it back as bytes.
class Caller75Test : public tallyhall::testing::GameFilesTest {
protected:
    Caller75Test() : GameFilesTest("Num75StoreFile.txt") {}
    // Queues the given numbers as the next draws out of 75, so a call with no preset number takes
    // them in this order.
    void willDraw(const std::vector<int> &n) { rng.push(FixedRandom::drawing(n, 75)); }
};

}  // namespace

// The cases sit on both edges of each band of fifteen, such as 15 for B and 16 for I, so a band
// that is off by one fails here.
TEST_F(Caller75Test, LettersFollowTheRows) {
    struct Case {
        int n;
        char letter;
    };
    for (Case c : {Case{1, 'B'}, Case{15, 'B'}, Case{16, 'I'}, Case{31, 'N'}, Case{45, 'N'}, Case{46, 'G'},
                   Case{60, 'G'}, Case{61, 'O'}, Case{75, 'O'}})
        EXPECT_EQ(Caller75::letterOf(c.n), QLatin1Char(c.letter)) << c.n;
    EXPECT_TRUE(Caller75::letterOf(0).isNull());
    EXPECT_TRUE(Caller75::letterOf(76).isNull());
}

// Runs until full() rather than for a fixed count, so the seen tally also shows that the game
// fills after exactly 75 distinct numbers.
TEST_F(Caller75Test, SeventyFiveCallsCallEveryNumberOnceEachOnDiskBeforeTheCallReturns) {
    Caller75 game(rng, path());
    std::array<int, 76> seen{};
    QByteArray expected;
    while (!game.full()) {
        const Call75 c = game.call();
        ++seen[size_t(c.number)];
        // Each call adds one line to the file: a space, the number, a space, then CR LF, as in "
        // 40 \r\n".
        expected += ' ' + QByteArray::number(c.number) + " \r\n";
        // Checked after every call, so a call that returns before its line reaches the disk fails
        // at that call.
        ASSERT_EQ(onDisk(), expected) << "call " << c.count;
        EXPECT_EQ(c.letter, Caller75::letterOf(c.number));
        EXPECT_EQ(game.shownNumber(), c.number);
        EXPECT_EQ(game.current(), c.number);
    }
    for (int n = 1; n <= 75; ++n) EXPECT_EQ(seen[size_t(n)], 1) << n;
}

TEST_F(Caller75Test, APresetNumberIsCalledWithoutADrawAndTheNextCallDrawsAgain) {
    Caller75 game(rng, path());
    willDraw({40});
    EXPECT_EQ(game.call(12).number, 12);
    EXPECT_EQ(game.call().number, 40);  // the draw was still there for this call
    willDraw({41});
    // 12 is already called, so the preset is ignored and the queued draw of 41 is used instead.
    EXPECT_EQ(game.call(12).number, 41);  // a called number cannot be preset
    EXPECT_EQ(onDisk(), " 12 \r\n 40 \r\n 41 \r\n");
}

TEST_F(Caller75Test, TakingBackTheLastCallRewritesTheFileWhole) {
    Caller75 game(rng, path());
    willDraw({5, 17, 70});
    for (int i = 0; i < 3; ++i) game.call();
    EXPECT_FALSE(game.canTakeBack(17));  // only the latest
    ASSERT_TRUE(game.canTakeBack(70));
    // TakenBack reports the number removed, the count left after it and the number then shown:
    // taking back 70 after 5, 17, 70 gives 70, 2 and 17.
    const TakenBack t = game.takeBack().value();
    EXPECT_EQ(t.number, 70);
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.shown, 17);
    EXPECT_FALSE(game.isCalled(70));
    EXPECT_EQ(game.current(), 17);
    EXPECT_EQ(onDisk(), " 5 \r\n 17 \r\n");
    // A whole rewrite leaves no temporary file beside the history.
    EXPECT_FALSE(QFile::exists(path() + ".tmp"));

    willDraw({70});
    EXPECT_EQ(game.call().number, 70);  // it can be called again
    EXPECT_EQ(onDisk(), " 5 \r\n 17 \r\n 70 \r\n");

    game.takeBack();
    game.takeBack();
    // Once the last call is gone, the count is 0 and the shown number is 0.
    const TakenBack last = game.takeBack().value();
    EXPECT_EQ(last.count, 0);
    EXPECT_EQ(last.shown, 0);
    EXPECT_FALSE(game.canTakeBack(5));
    EXPECT_EQ(onDisk(), "");
}

// A take-back that cannot reach the disk would come back after a restart:
// the game stays as the file has it.
TEST_F(Caller75Test, ATakeBackThatCannotBeWrittenChangesNothing) {
    Caller75 game(rng, path());
    willDraw({5, 17});
    game.call();
    game.call();
    // A directory standing at the temporary path blocks the rewrite.
    ASSERT_TRUE(QDir().mkpath(platform::temporaryPathFor(path())));  // the rewrite cannot make its file
    EXPECT_FALSE(game.takeBack());
    EXPECT_FALSE(game.lastWriteSaved());
    EXPECT_EQ(game.count(), 2);
    EXPECT_TRUE(game.isCalled(17));
    EXPECT_TRUE(game.canTakeBack(17));
    EXPECT_EQ(onDisk(), " 5 \r\n 17 \r\n");
    // With the blocker gone, the same take-back goes through.
    ASSERT_TRUE(QDir(platform::temporaryPathFor(path())).removeRecursively());
    EXPECT_EQ(game.takeBack()->number, 17);  // once the disk takes it
    EXPECT_EQ(onDisk(), " 5 \r\n");
}

TEST_F(Caller75Test, RestoreTakesOnlyWhatTheCallWrites) {
    struct Case {
        const char *what;
        QByteArray bytes;
        int error;
    };
    QByteArray tooMany;
    // Holds 1 to 75 once each; the case then appends " 1 ", so its file has 76 lines.
    for (int n = 1; n <= 75; ++n) tooMany += ' ' + QByteArray::number(n) + " \r\n";
    const Case cases[] = {
        {"a game", " 5 \r\n\r\n 70 \r\n", 0},  // a blank line is skipped
        {"above 75", " 5 \r\n 76 \r\n", 9},
        {"zero", " 0 \r\n", 9},
        {"below 1", "-3 \r\n", 9},
        {"a repeat", " 5 \r\n 5 \r\n", 9},
        {"a word", " 5 \r\nfive\r\n", 13},
        {"a fraction", " 5.5 \r\n", 13},
        {"76 numbers", tooMany + " 1 \r\n", 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        Caller75 game(rng, path());
        // The expected code is 0 when restore must succeed; restore never rewrites the file,
        // whatever it finds.
        EXPECT_EQ(startupFailureOf([&] { game.restore(); }), c.error);
        EXPECT_EQ(onDisk(), c.bytes) << "the file was rewritten";
        if (c.error == 0) {
            EXPECT_EQ(game.count(), 2);
            EXPECT_EQ(game.shownNumber(), 70);
            EXPECT_TRUE(game.isCalled(5));
            EXPECT_TRUE(game.canTakeBack(70));
        }
    }
}

TEST_F(Caller75Test, ClearEmptiesTheGameAndTheFile) {
    Caller75 game(rng, path());
    willDraw({5, 17});
    game.call();
    game.call();
    ASSERT_TRUE(game.clear());
    EXPECT_EQ(game.count(), 0);
    EXPECT_FALSE(game.isCalled(5));
    // clear() empties the calls and the file but leaves current() at the last number called, while
    // shownNumber() drops to 0.
    EXPECT_EQ(game.current(), 17);  // kept
    EXPECT_EQ(game.shownNumber(), 0);
    EXPECT_EQ(onDisk(), "");
}
