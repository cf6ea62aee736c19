/*
 * Checks the N Counter log, both as text and as a real file. The text side covers the heading,
 * each entry's line in 14-column zones with a date and time in the given locale, a time without
 * its zone, and logWanted. The file side covers Log's append and clear in a fresh temporary
 * folder, hand edits, a deleted log and paths that cannot be written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ncounter/ncounter_log.h"

using namespace tallyhall;
using namespace tallyhall::ncounter;

namespace {

// Three CRLF lines: the title, a line holding one blank, and the column names.
const QByteArray kHeader =
    "N Counter log\r\n \r\n"
    "Count          Number       1st number    2nd number    Date          Time   \r\n";

// The British locale gives dd/MM/yyyy and a 24-hour clock, so kEvening is written as "05/03/2024"
// and "20:03:07".
const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);
const QDateTime kEvening(QDate(2024, 3, 5), QTime(20, 3, 7));

// An unreadable file reads as "<unreadable>", so a missing log fails a comparison instead of
// matching some expected bytes by chance.
QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each test gets its own temporary folder, so one test's log never reaches the next.
class LogFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.filePath(QStringLiteral("Ncounterlog.txt")); }
    QTemporaryDir dir_;
};

}  // namespace

TEST(NCounterLogFormat, Heading) { EXPECT_EQ(nCounterLogHeader(), kHeader); }

// Zones start at columns 1, 15, 29, 43, 57 and 71; the number is framed by
// blanks, so its digits start in column 16.
TEST(NCounterLogFormat, LinesExactly) {
    struct Case {
        LogEntry entry;
        QLocale locale;
        QByteArray line;
    };
    // In the first row "3" fills the first zone, and " 7 " starts at column 15, putting 7 at
    // column 16. In the third row " 5" starts at column 29, so its 5 sits in column 30. The German
    // row has the short date "05.03.24".
    const Case cases[] = {
        {{3, 7, "1", "10", kEvening},
         kBritish,
         "3              7            1             10            05/03/2024    20:03:07\r\n"},
        {{12, 999999, "999999", "1", kEvening},
         kBritish,
         "12             999999       999999        1             05/03/2024    20:03:07\r\n"},
        // Bounds as typed, blanks and all.
        {{1, 5, " 5", "05", QDateTime(QDate(2025, 12, 31), QTime(9, 5, 0))},
         QLocale(QLocale::English, QLocale::UnitedStates),
         "1              5             5            05            12/31/25      9:05:00 AM\r\n"},
        {{40000, 123, "1", "40000", kEvening},
         QLocale(QLocale::German, QLocale::Germany),
         "40000          123          1             40000         05.03.24      20:03:07\r\n"},
    };
    // The expected line is printed with a failure so the mismatching row is plain.
    for (const Case &c : cases) EXPECT_EQ(logLine(c.entry, c.locale), c.line) << c.line.constData();
}

// Qt's long time format ends with the time zone; the log writes the time as
// the operator's clock shows it.
TEST(NCounterLogFormat, TimeWithoutZone) {
    // US English gives an unpadded 12-hour time with AM or PM, while French pads the hour to "08".
    EXPECT_EQ(logTime(QTime(20, 3, 7), kBritish), QStringLiteral("20:03:07"));
    EXPECT_EQ(logTime(QTime(20, 3, 7), QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("8:03:07 PM"));
    EXPECT_EQ(logTime(QTime(8, 3, 7), QLocale(QLocale::French, QLocale::France)), QStringLiteral("08:03:07"));
}

TEST(NCounterLogFormat, OnlyOneWrites) {
    // 1 is the only value that writes; 0, -1 and 2 are all refused.
    EXPECT_TRUE(logWanted(1));
    for (int off : {0, -1, 2}) EXPECT_FALSE(logWanted(off)) << off;
}

TEST_F(LogFile, AppendKeepsWhatWasWritten) {
    // Whatever is there stays, a hand edit included.
    const QByteArray before = kHeader + "an operator's note\r\n";
    // A heading plus a hand-written note is already there, so append must add below it without
    // rewriting anything.
    write(path(), before);
    const Log log(path());
    const LogEntry first{1, 4, "1", "9", kEvening};
    const LogEntry second{2, 8, "1", "9", kEvening.addSecs(3)};
    ASSERT_TRUE(log.append(first, kBritish).ok);
    ASSERT_TRUE(log.append(second, kBritish).ok);
    EXPECT_EQ(contents(path()), before + logLine(first, kBritish) + logLine(second, kBritish));
}

TEST_F(LogFile, ALogDeletedMeanwhileStartsWithItsHeading) {
    // No file exists yet, so the first append has to write the heading before the entry.
    const Log log(path());
    const LogEntry e{1, 4, "1", "9", kEvening};
    ASSERT_TRUE(log.append(e, kBritish).ok);
    EXPECT_EQ(contents(path()), kHeader + logLine(e, kBritish));
}

TEST_F(LogFile, ClearLeavesTheHeadingOnly) {
    write(path(), kHeader + "1              4            1             9             05/03/2024    20:03:07\r\n");
    const Log log(path());
    const LogWrite w = log.clear();
    ASSERT_TRUE(w.ok) << w.error.toStdString();
    EXPECT_EQ(contents(path()), kHeader);
    // Only the log is in the folder afterwards, so clear leaves no second file beside it.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Ncounterlog.txt")});
}

// A log that cannot be written says which file and why, and nothing that was
// there is lost.
TEST_F(LogFile, FailuresComeBackWithAReason) {
    // A file where the folder should be.
    write(dir_.filePath(QStringLiteral("System")), "not a folder");
    // The path runs through a plain file named System, so neither append nor clear can succeed,
    // and each error must name the log file.
    const Log underFile(dir_.filePath(QStringLiteral("System/Ncounterlog.txt")));
    for (const LogWrite &w : {underFile.append({1, 4, "1", "9", kEvening}, kBritish), underFile.clear()}) {
        EXPECT_FALSE(w.ok);
        EXPECT_TRUE(w.error.contains(QStringLiteral("Ncounterlog.txt"))) << w.error.toStdString();
    }
    // A folder where the log should be.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Ncounterlog.txt")));
    // A folder stands at the log's path; both writes fail and the folder is still there
    // afterwards.
    const Log folder(path());
    const LogWrite appended = folder.append({1, 4, "1", "9", kEvening}, kBritish);
    EXPECT_FALSE(appended.ok);
    EXPECT_FALSE(appended.error.isEmpty());
    EXPECT_FALSE(folder.clear().ok);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}
