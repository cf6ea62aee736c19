/*
 * Tests the reading and writing of the session programme file. Each game takes seven CRLF-ended
 * lines: game type, a Yes/No, a Yes/No, win pattern, call speed in seconds, a Yes/No, and pattern
 * name. readSessionRows parses bytes for rows 0 to lastRow, loadSessionFile checks the path before
 * reading, and saveSessionFile writes through a sibling ".tmp" file. Failures come back as a
 * number with a non-empty detail, and the file already on disk keeps its bytes.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "session/session_file.h"
#include "session/session_print.h"

using namespace tallyhall;

namespace {

// The bytes a first start writes: one 90-ball game, the same row defaultSessionRow gives.
const QByteArray kDefaultFile = "90 Ball\r\nNo\r\nNo\r\nAny Line\r\n4.0\r\nNo\r\nFull Board\r\n";

// Three games: a 90-ball game, a 75-ball game on a pattern whose name ends
// in a blank, and the full-screen finale.
const QByteArray kThreeGames =
    "90 Ball\r\nNo\r\nYes\r\nAny Two Lines\r\n1.5\r\nNo\r\nFull Board\r\n"
    "75 Ball\r\nYes\r\nNo\r\n\r\n10.0\r\nYes\r\n3 Leaf Clover \r\n"
    "90 Ball\r\nYes\r\nYes\r\nFull House\r\n4.5\r\nYes\r\nFull Board\r\n";

// The rows kThreeGames must parse to. The file's speeds in seconds become milliseconds ("1.5" is
// 1500, "10.0" is 10000), and the 75-ball game's empty win-pattern line is WinPattern::None.
std::vector<SessionRow> threeGames() {
    return {
        {GameType::Ball90, YesNo::No, YesNo::Yes, WinPattern::AnyTwoLines, 1500, YesNo::No, "Full Board"},
        {GameType::Ball75, YesNo::Yes, YesNo::No, WinPattern::None, 10000, YesNo::Yes, "3 Leaf Clover "},
        {GameType::Ball90, YesNo::Yes, YesNo::Yes, WinPattern::FullHouse, 4500, YesNo::Yes, "Full Board"},
    };
}

// A file that cannot be opened reads as "<missing>", so a comparison with the expected bytes fails
// instead of matching an empty array.
QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

TEST(SessionFile, FirstStartWritesOneNinetyBallGame) {
    EXPECT_EQ(defaultSessionBytes(), kDefaultFile);
    const SessionFileRead read = readSessionRows(kDefaultFile, 0);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.rows, std::vector<SessionRow>{defaultSessionRow()});
}

TEST(SessionFile, RowsAreWrittenAndReadBackExactly) {
    const std::vector<SessionRow> rows = threeGames();
    EXPECT_EQ(sessionFileBytes(rows), kThreeGames);
    // lastRow is the index of the last row, so 2 asks for three games.
    const SessionFileRead read = readSessionRows(kThreeGames, 2);
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    EXPECT_EQ(read.rows, rows);  // the pattern keeps its trailing blank
    EXPECT_EQ(sessionFileBytes(read.rows), kThreeGames);
}

TEST(SessionFile, PatternNamesKeepEveryCharacterThroughASave) {
    // Read whole, a name survives a comma, quotes and bytes above 127.
    std::vector<SessionRow> rows = threeGames();
    rows[1].patternName = QString::fromUtf8("\"Odd\", name \u20ac ");
    const QByteArray bytes = sessionFileBytes(rows);
    // The euro sign goes to disk as the single byte 0x80 and comes back as the same character.
    EXPECT_TRUE(bytes.contains("\r\n\"Odd\", name \x80 \r\n"));
    const SessionFileRead read = readSessionRows(bytes, 2);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.rows[1].patternName, rows[1].patternName);
}

TEST(SessionFile, ReaderTakesWhatAHandEditLeaves) {
    // Leading blanks, bare LF line ends, no end on the last line needed, and
    // lines after the rows asked for.
    const QByteArray edited = "  90 Ball\nNo\r\n\tNo\nAny Line\n 4.0\nNo\nFull Board";
    const SessionFileRead one = readSessionRows(edited, 0);
    ASSERT_TRUE(one.ok()) << one.detail.toStdString();
    EXPECT_EQ(one.rows, std::vector<SessionRow>{defaultSessionRow()});

    // With lastRow 0 only the first game is read, and the remaining fourteen lines are ignored.
    const SessionFileRead first = readSessionRows(kThreeGames, 0);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.rows, std::vector<SessionRow>{threeGames()[0]});
}

TEST(SessionFile, ErrorsGiveTheirNumberAndTheRowsFilledBeforeThem) {
    QByteArray badSecondRow = kThreeGames;
    // "10" is not in the speed list even though it equals 10.0. The second row fails, and only the
    // first row is kept.
    badSecondRow.replace("10.0", "10");
    QByteArray badFirstRow = kThreeGames;
    badFirstRow.replace("Any Two Lines", "Any two lines");
    QByteArray blankAfterChoice = kThreeGames;
    // A trailing blank on a choice line fails, although the pattern-name line keeps its trailing
    // blank and leading blanks are accepted.
    blankAfterChoice.replace("Yes\r\n3 Leaf", "Yes \r\n3 Leaf");
    struct Case {
        const char *what;
        QByteArray bytes;
        int lastRow;
        int error;
        size_t rowsFilled;
    };
    // Cutting 12 bytes drops the last line, "Full Board" with its CRLF, leaving 20 of 21 lines,
    // and no row comes back, not even the two complete ones. Row counts outside 1 to 15 (lastRow
    // 15 or -1) give 9 with nothing filled. A value off its list gives 380 and keeps the rows
    // before it.
    const Case cases[] = {
        {"fewer lines than the games asked for", kThreeGames.left(kThreeGames.size() - 12), 2, 62, 0},
        {"more games asked for than the file holds", kDefaultFile, 1, 62, 0},
        {"an empty file", QByteArray(), 0, 62, 0},
        {"a speed on no list entry", badSecondRow, 2, 380, 1},
        {"a win pattern in other letter case", badFirstRow, 2, 380, 0},
        {"a blank after a choice", blankAfterChoice, 2, 380, 1},
        {"sixteen games", kThreeGames.repeated(6), 15, 9, 0},
        {"no game at all", kThreeGames, -1, 9, 0},
    };
    for (const Case &c : cases) {
        const SessionFileRead read = readSessionRows(c.bytes, c.lastRow);
        EXPECT_EQ(read.errorNumber(), c.error) << c.what;
        EXPECT_EQ(read.rows.size(), c.rowsFilled) << c.what;
        EXPECT_FALSE(read.detail.isEmpty()) << c.what;
        for (size_t r = 0; r < read.rows.size(); ++r) EXPECT_EQ(read.rows[r], threeGames()[r]) << c.what;
    }
    EXPECT_EQ(sessionErrorText(62), "An error has been encountered.\r\n\r\nError 62");
}

TEST(SessionFile, FifteenGamesIsTheMost) {
    // Five copies give 15 games and 105 lines, the most lastRow 14 allows.
    const QByteArray fifteen = kThreeGames.repeated(5);
    const SessionFileRead read = readSessionRows(fifteen, 14);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.rows.size(), 15u);
}

TEST(SessionFile, OnlyARegularFileOfASaneSizeIsReadAndNothingIsChanged) {
    struct Case {
        const char *what;
        std::function<void(const QString &)> make;
        int error;
    };
    // The symbolic link to /dev/zero reaches a device whose reading never ends. Like the folder
    // and the FIFO, it must give 75.
    const Case cases[] = {
        {"nothing", [](const QString &) {}, 53},
        {"a folder", [](const QString &p) { QDir().mkdir(p); }, 75},
        {"a FIFO nobody writes to", [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0644); }, 75},
        {"a device", [](const QString &p) { QFile::link("/dev/zero", p); }, 75},
        {"a 100 MB file",
         [](const QString &p) {
             put(p, kDefaultFile);
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::Append));
             // The default file is grown with zero bytes to 100 MiB. Its size, not its content,
             // must give 7.
             ASSERT_TRUE(f.resize(100 * 1024 * 1024));
         },
         7},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Smanager.txt");
        c.make(path);
        const SessionFileRead read = loadSessionFile(path, 0);  // returns: nothing blocks on a FIFO
        EXPECT_EQ(read.errorNumber(), c.error) << c.what;
        EXPECT_TRUE(read.rows.empty()) << c.what;
        EXPECT_FALSE(read.detail.isEmpty()) << c.what;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("Smanager.txt");
    put(path, kThreeGames);
    EXPECT_EQ(loadSessionFile(path, 2).rows, threeGames());
    // lastRow 3 asks for four games from a three-game file, so too few lines gives 62.
    EXPECT_EQ(loadSessionFile(path, 3).errorNumber(), 62);
    EXPECT_EQ(contents(path), kThreeGames);
}

TEST(SessionFile, SaveReplacesTheFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Smanager.txt");
    put(path, kThreeGames);
    const std::vector<SessionRow> one{defaultSessionRow()};
    QString why;
    ASSERT_TRUE(saveSessionFile(path, one, &why)) << why.toStdString();
    EXPECT_EQ(contents(path), kDefaultFile);
    // The save goes through the path plus ".tmp", which must be gone once the file is replaced.
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
}

// A save that cannot be made says why and leaves the saved programme as it
// was, so the window can tell the operator and keep the list unsaved.
TEST(SessionFile, AFailedSaveKeepsTheOldFile) {
    struct Case {
        const char *what;
        std::function<void(const QString &folder)> arrange;
        std::vector<SessionRow> rows;
    };
    const std::vector<SessionRow> two{defaultSessionRow(), defaultSessionRow()};
    // The first case blocks creation of the temporary file. The other two give a row count outside
    // 1 to 15, as on reading.
    const Case cases[] = {
        {"a folder where the temporary file goes",
         [](const QString &folder) { QDir(folder).mkdir("Smanager.txt.tmp"); }, two},
        {"no games", [](const QString &) {}, {}},
        {"sixteen games", [](const QString &) {}, std::vector<SessionRow>(16, defaultSessionRow())},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Smanager.txt");
        put(path, kThreeGames);
        c.arrange(dir.path());
        QString why;
        EXPECT_FALSE(saveSessionFile(path, c.rows, &why)) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
        EXPECT_EQ(contents(path), kThreeGames) << c.what;
    }
    QString why;
    EXPECT_FALSE(saveSessionFile(QDir::temp().filePath("no such folder/Smanager.txt"), threeGames(), &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST(SessionFile, AFullDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Smanager.txt");
    put(path, kThreeGames);
    // The disk takes no more than 16 bytes of any one file, as a full disk
    // would leave a write short; the signal such a write raises is ignored.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so that a write past the limit returns an error instead of ending the
    // test process.
    auto *previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 16 bytes cuts the write inside the first game.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString why;
    const bool saved = saveSessionFile(path, threeGames(), &why);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    // The limit and the handler were restored right after the save, so later writes by the test
    // run are not cut to 16 bytes.
    EXPECT_FALSE(saved);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(contents(path), kThreeGames);
    // A short write must not leave the temporary file behind.
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
}

TEST(SessionFile, AReadOnlyFolderKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Smanager.txt");
    put(path, kThreeGames);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    QFile probe(dir.filePath("probe"));
    // A probe file shows whether this user ignores folder permissions. If it can be written, the
    // save could not fail, and the test is skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    QString why;
    EXPECT_FALSE(saveSessionFile(path, threeGames(), &why));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // Write permission was given back before these checks so that QTemporaryDir can delete the
    // folder.
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(contents(path), kThreeGames);
}
