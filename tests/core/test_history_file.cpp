// The history file of a game in progress, against what can happen to it on
// disk while the game runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "core/log_capture.h"
#include "game/history_file.h"
#include "platform/regular_file.h"
#include "support/startup_failure.h"

using namespace tallyhall;
using tallyhall::testing::LogCapture;
using tallyhall::testing::StartupFailure;
using tallyhall::testing::startupFailureFrom;
using tallyhall::testing::startupFailureOf;

namespace {

// What a restart would read (never blocking on a FIFO left in the file's place).
QByteArray contents(const QString &path) {
    // Reads at most 1 MiB through readRegularFile; anything that is not a readable regular file
    // compares as a marker string, so a wrong kind of file fails the check visibly.
    const platform::FileContents read = platform::readRegularFile(path, 1 << 20);
    return read.ok() ? read.bytes : QByteArray("<not a readable file>");
}

// Truncate by default replaces the contents; pass Append to add to them. The ASSERT returns only
// from put, not from the calling test.
void put(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::Truncate) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | mode));
    f.write(bytes);
}

// Creates a FIFO with mode 0644, failing the test if it cannot.
void mkfifo(const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }

// A program folder and a game played into its history file.
struct Game {
    // Members start in declaration order, so folder and path come from the temporary folder, and
    // file is built before the constructor body makes the System folder.
    QTemporaryDir dir;
    QString folder = dir.filePath("System");
    QString path = folder + "/NumStoreFile.txt";
    HistoryFile file{path};
    std::vector<std::int16_t> calls;

    Game() { QDir().mkpath(folder); }
    bool call(int n) {
        // Appends n given the calls before it, then records n even when the write failed, so
        // expected() holds every call and a later successful append must write the whole game.
        const bool saved = file.append(n, calls);
        calls.push_back(std::int16_t(n));
        return saved;
    }
    QByteArray expected() const { return historyBytes(calls); }
};

}  // namespace

// Each case spoils the file after two saved calls. Cases marked as failing until repaired must
// fail the next two calls and succeed once repaired; the others must succeed at once. Either way
// the file must then hold every call, the failed ones included.
TEST(HistoryFileOnDisk, EveryCallThatSucceedsLeavesTheWholeGameOnDisk) {
    struct Case {
        const char *what;
        std::function<void(Game &)> spoil;
        bool failsUntilRepaired;
        std::function<void(Game &)> repair;
    };
    const Case cases[] = {
        {"deleted", [](Game &g) { QFile::remove(g.path); }, false, nullptr},
        {"an editor's save renamed over it",
         [](Game &g) {
             // A renamed-in file with other numbers must give way to the game, not be appended to.
             put(g.path + ".new", " 5 \r\n 17 \r\n 99 \r\n");
             QFile::rename(g.path + ".new", g.path);
         },
         false, nullptr},
        {"cut short in place", [](Game &g) { put(g.path, " 5 \r\n"); }, false, nullptr},
        {"grown past any game by another writer",
         [](Game &g) { put(g.path, QByteArray(100000, '\n'), QIODevice::Append); }, false, nullptr},
        {"a FIFO in its place",
         [](Game &g) {
             QFile::remove(g.path);
             mkfifo(g.path);
         },
         false, nullptr},
        {"a device in its place",
         [](Game &g) {
             QFile::remove(g.path);
             // A symbolic link to /dev/full, where writes fail for lack of space; the call must
             // still leave a readable regular file holding the game.
             QFile::link("/dev/full", g.path);
         },
         false, nullptr},
        {"a folder in its place",
         [](Game &g) {
             QFile::remove(g.path);
             // A folder cannot be replaced by the file, so calls fail until it is removed.
             QDir().mkdir(g.path);
         },
         true, [](Game &g) { QDir().rmdir(g.path); }},
        {"its folder gone for a while", [](Game &g) { QDir().rename(g.folder, g.folder + ".away"); }, true,
         [](Game &g) { QDir().rename(g.folder + ".away", g.folder); }},
        {"read-only", [](Game &g) { QFile::setPermissions(g.path, QFile::ReadOwner); }, true,
         [](Game &g) { QFile::setPermissions(g.path, QFile::ReadOwner | QFile::WriteOwner); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        ASSERT_TRUE(g.call(5));
        ASSERT_TRUE(g.call(17));
        c.spoil(g);
        // The read-only case cannot fail when the process can open the file for appending anyway,
        // so it is skipped.
        if (QString(c.what) == "read-only" && QFile(g.path).open(QIODevice::Append)) continue;  // root writes anyway
        EXPECT_EQ(g.call(33), !c.failsUntilRepaired);
        EXPECT_EQ(g.call(60), !c.failsUntilRepaired);
        if (c.repair) c.repair(g);
        EXPECT_TRUE(g.call(80));
        // The file matches every call, including 33 and 60 whose saves failed.
        EXPECT_EQ(contents(g.path), g.expected());
        EXPECT_TRUE(g.call(1));  // and it goes on appending to what is there now
        EXPECT_EQ(contents(g.path), g.expected());
        // Atomic rewrites leave no temporary file behind.
        EXPECT_FALSE(QFile::exists(g.path + ".tmp"));
    }
}

// watcher opens the file before the calls; isStillAtPath shows it was not replaced, and its reads
// see the appended lines.
TEST(HistoryFileOnDisk, AnIntactFileIsAppendedToNotReplaced) {
    Game g;
    put(g.path, " 5 \r\n 17 \r\n");  // restored at start-up
    g.calls = {5, 17};
    QFile watcher(g.path);
    ASSERT_TRUE(watcher.open(QIODevice::ReadOnly));
    for (int n : {33, 60, 80}) ASSERT_TRUE(g.call(n));
    EXPECT_TRUE(platform::isStillAtPath(watcher, g.path));
    EXPECT_EQ(watcher.readAll(), " 5 \r\n 17 \r\n 33 \r\n 60 \r\n 80 \r\n");
}

TEST(HistoryFileOnDisk, FirstCallAfterStartUpPutsBackAGameLostMeanwhile) {
    Game g;
    g.calls = {5, 17};  // restored, then the file went before the first call
    // The file was never written, so the first append writes 5 and 17 before 33.
    ASSERT_TRUE(g.call(33));
    EXPECT_EQ(contents(g.path), " 5 \r\n 17 \r\n 33 \r\n");
}

TEST(HistoryFileOnDisk, TakeBackAndReset) {
    Game g;
    for (int n : {5, 17, 33}) ASSERT_TRUE(g.call(n));
    g.calls.pop_back();
    // After a take-back the file is rewritten to the shorter game, and later calls append to that.
    ASSERT_TRUE(g.file.rewrite(g.calls));
    EXPECT_EQ(contents(g.path), " 5 \r\n 17 \r\n");
    ASSERT_TRUE(g.call(60));
    EXPECT_EQ(contents(g.path), " 5 \r\n 17 \r\n 60 \r\n");

    ASSERT_TRUE(g.file.clear());
    EXPECT_FALSE(g.file.isOpen());
    EXPECT_EQ(contents(g.path), "");
    g.calls.clear();
    ASSERT_TRUE(g.call(9));
    EXPECT_EQ(contents(g.path), " 9 \r\n");

    // A folder where the file was cannot be emptied; the next call puts the
    // game there once it can.
    g.file.close();
    QFile::remove(g.path);
    QDir().mkdir(g.path);
    // Clearing fails while a folder is there, but g.calls still holds 9, so the call after the
    // folder goes writes 9 and 11.
    EXPECT_FALSE(g.file.clear());
    QDir().rmdir(g.path);
    ASSERT_TRUE(g.call(11));
    EXPECT_EQ(contents(g.path), " 9 \r\n 11 \r\n");
}

// Error 75 is a path that is not a regular file, and 7 is a file larger than kHistoryFileMaxBytes
// even if it holds only blank lines; a missing file is created empty.
TEST(HistoryFileOnDisk, StartUpReadsOnlyARegularFileOfAGamesSize) {
    struct Case {
        const char *what;
        std::function<void(const QString &)> make;
        int error;  // 0: reads
        std::vector<int> numbers;
    };
    QByteArray ninetyWithBlankLines;
    std::vector<int> ninety;
    for (int n = 1; n <= 90; ++n) {
        // Blank lines and lines of spaces between numbers are skipped.
        ninetyWithBlankLines += historyLine(n) + "\r\n\r\n  \r\n";
        ninety.push_back(n);
    }
    const Case cases[] = {
        {"missing: created empty", [](const QString &) {}, 0, {}},
        {"a game", [](const QString &p) { put(p, " 5 \r\n 17 \r\n"); }, 0, {5, 17}},
        {"a full game between blank lines", [&](const QString &p) { put(p, ninetyWithBlankLines); }, 0, ninety},
        {"a folder", [](const QString &p) { QDir().mkdir(p); }, 75, {}},
        {"a FIFO", [](const QString &p) { mkfifo(p); }, 75, {}},
        {"a device", [](const QString &p) { QFile::link("/dev/full", p); }, 75, {}},
        {"blank lines past any game",
         [](const QString &p) { put(p, QByteArray(kHistoryFileMaxBytes + 1, '\n')); },
         7,
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        c.make(g.path);
        std::vector<int> got;
        EXPECT_EQ(startupFailureOf([&] { got = readHistoryFile(g.path, 90); }), c.error);
        if (c.error != 0) continue;
        EXPECT_TRUE(QFileInfo(g.path).isFile());
        EXPECT_EQ(got, c.numbers);
    }
}

// Every line the call writes ends with CR LF: a last line without it is a
// write cut off by a crash or a power cut, never a number the game called.
TEST(HistoryFileOnDisk, ALastLineCutShortIsDroppedAndTheFileRewritten) {
    // said is the cut line as the warning quotes it: escaped, with non-printing bytes as \x00, and
    // a long one shown by its first 32 bytes and its length.
    struct Case {
        const char *what;
        int maxNumber;
        QByteArray bytes;
        std::vector<int> numbers;
        QByteArray after;  // the file once read
        QString said;      // the cut line as the log quotes it
    };
    const Case cases[] = {
        {"a digit of 64", 90, " 5 \r\n 6", {5}, " 5 \r\n", "\" 6\""},
        {"the number without its line end", 90, " 5 \r\n 64 ", {5}, " 5 \r\n", "\" 64 \""},
        {"CR without LF", 90, " 5 \r\n 64 \r", {5}, " 5 \r\n", "\" 64 \\r\""},
        {"only the first blank", 90, " 5 \r\n ", {5}, " 5 \r\n", "\" \""},
        {"zeros a power cut left where the line was going",
         90,
         QByteArray(" 5 \r\n") + QByteArray(3, '\0'),
         {5},
         " 5 \r\n",
         "\"\\x00\\x00\\x00\""},
        {"a block of zeros",
         90,
         QByteArray(" 5 \r\n") + QByteArray(4096, '\0'),
         {5},
         " 5 \r\n",
         "\"" + QString("\\x00").repeated(32) + "... (4096 bytes)\""},
        {"the only line", 90, " 6", {}, "", "\" 6\""},
        {"the only line, blanks alone", 90, "  ", {}, "", "\"  \""},
        {"the 75-ball game", 75, " 70 \r\n 12 \r\n 7", {70, 12}, " 70 \r\n 12 \r\n", "\" 7\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        put(g.path, c.bytes);
        // The capture starts before the read, so the single warning about the dropped line is
        // caught; it must begin with the native path and quote the line.
        LogCapture log("tallyhall.game");
        EXPECT_EQ(readHistoryFile(g.path, c.maxNumber), c.numbers);
        EXPECT_EQ(contents(g.path), c.after);
        EXPECT_FALSE(QFile::exists(g.path + ".tmp"));
        ASSERT_EQ(log.warnings.size(), 1);
        EXPECT_TRUE(log.warnings[0].startsWith(QDir::toNativeSeparators(g.path) + " "))
            << log.warnings[0].toStdString();
        EXPECT_TRUE(log.warnings[0].contains(", " + c.said + ": ")) << log.warnings[0].toStdString();
        EXPECT_EQ(readHistoryFile(g.path, c.maxNumber), c.numbers);  // and the next start reads the same
    }
}

// Files whose every line is ended, with CR LF or bare LF, read as whole games, stay unchanged and
// log nothing.
TEST(HistoryFileOnDisk, EveryLineEndedIsAWholeGame) {
    const QByteArray cases[] = {
        "",                     // a new game
        " 5 \r\n 64 \r\n",      // as the call writes it
        " 5 \r\n 64 \r\n\r\n",  // a blank line after
        " 5 \n 64 \n",          // a hand edit with bare line feeds
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        Game g;
        put(g.path, bytes);
        LogCapture log("tallyhall.game");
        const std::vector<int> game = bytes.isEmpty() ? std::vector<int>() : std::vector<int>{5, 64};
        EXPECT_EQ(readHistoryFile(g.path, 90), game);
        EXPECT_EQ(contents(g.path), bytes);
        EXPECT_TRUE(log.warnings.isEmpty());
    }
}

TEST(HistoryFileOnDisk, AFileThatFailsIsLeftAsItIsCutLineAndAll) {
    Game g;
    put(g.path, " 5 \r\n 91 \r\n 6");
    // The off-board 91 fails the read with error 9, naming the file, and the file is not rewritten
    // even though its last line is cut.
    EXPECT_EQ(startupFailureFrom([&] { readHistoryFile(g.path, 90); }), (StartupFailure{9, g.path}));
    EXPECT_EQ(contents(g.path), " 5 \r\n 91 \r\n 6");
}

// A cut line that cannot be written away is still not a call: the game goes
// on without it, and the first call writes the whole game over it.
TEST(HistoryFileOnDisk, ACutLineThatCannotBeRewrittenIsStillDropped) {
    Game g;
    put(g.path, " 5 \r\n 6");
    QDir().mkdir(g.path + ".tmp");  // the atomic write cannot make its temporary file
    LogCapture log("tallyhall.game");
    // The read still drops 6 and logs once, though the file keeps the cut line.
    EXPECT_EQ(readHistoryFile(g.path, 90), std::vector<int>{5});
    EXPECT_EQ(contents(g.path), " 5 \r\n 6");
    ASSERT_EQ(log.warnings.size(), 1);
    QDir().rmdir(g.path + ".tmp");
    g.calls = {5};
    ASSERT_TRUE(g.call(17));
    // 6 is gone and 17 follows 5.
    EXPECT_EQ(contents(g.path), " 5 \r\n 17 \r\n");
}

// Each content failure, and a folder in the file's place, reports the history file's path with its
// code.
TEST(HistoryFileOnDisk, AFailureNamesTheHistoryFile) {
    struct Case {
        const char *what;
        QByteArray bytes;
        int error;
    };
    const Case cases[] = {
        {"a word", " 5 \r\nfive\r\n", 13},
        {"off the board", " 91 \r\n", 9},
        {"a repeat", " 5 \r\n 5 \r\n", 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        put(g.path, c.bytes);
        EXPECT_EQ(startupFailureFrom([&] { readHistoryFile(g.path, 90); }), (StartupFailure{c.error, g.path}));
    }
    Game folder;
    QDir().mkdir(folder.path);
    EXPECT_EQ(startupFailureFrom([&] { readHistoryFile(folder.path, 90); }), (StartupFailure{75, folder.path}));
}
