/*
 * Checks that reads and writes happen only when a path leads to a regular file. readRegularFile
 * reports missing, oversized or non-regular paths through FileContents and returns bytes only when
 * nothing is wrong. AppendFile and truncateFile refuse folders, FIFOs and devices. An open
 * AppendFile can tell whether its path still leads to the file it opened. Every case gets its own
 * temporary folder, so no case sees another's files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/durable_file.h"
#include "platform/regular_file.h"

using namespace tallyhall::platform;

namespace {

// Truncating on open makes a second put replace the bytes. A failed ASSERT here returns only from
// this helper, not from the test.
void put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What can stand where the program expects one of its files.
struct Thing {
    const char *what;
    std::function<void(const QString &)> make;
};

// A FIFO with no writer makes a plain open wait, and /dev/zero never ends, so only a check of the
// file's type keeps these from hanging the read.
const Thing kNotFiles[] = {
    {"a folder", [](const QString &p) { QDir().mkdir(p); }},
    {"a FIFO nobody writes to", [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0644); }},
    {"a device", [](const QString &p) { QFile::link("/dev/zero", p); }},
};

}  // namespace

TEST(RegularFile, ReadsOnlyRegularFilesWithinTheirLimit) {
    struct Case {
        const char *what;
        std::function<void(const QString &)> make;
        qint64 limit;
        FileProblem problem;
        QByteArray bytes;
    };
    // 16 bytes pass a limit of 16 and 17 give TooLarge, so the limit is inclusive. A failed read
    // returns no bytes.
    const Case cases[] = {
        {"a file", [](const QString &p) { put(p, " 5 \r\n"); }, 16, FileProblem::None, " 5 \r\n"},
        {"an empty file", [](const QString &p) { put(p, ""); }, 16, FileProblem::None, ""},
        {"a file at the limit", [](const QString &p) { put(p, QByteArray(16, ' ')); }, 16, FileProblem::None,
         QByteArray(16, ' ')},
        {"a file one byte over", [](const QString &p) { put(p, QByteArray(17, ' ')); }, 16, FileProblem::TooLarge, ""},
        {"a link to a file",
         [](const QString &p) {
             // A symbolic link to a regular file counts as the file it leads to.
             put(p + ".real", "linked");
             QFile::link(p + ".real", p);
         },
         16, FileProblem::None, "linked"},
        {"nothing", [](const QString &) {}, 16, FileProblem::Missing, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("NumStoreFile.txt");
        c.make(path);
        const FileContents got = readRegularFile(path, c.limit);
        EXPECT_EQ(got.problem, c.problem);
        EXPECT_EQ(got.bytes, c.bytes);
        if (!got.ok()) {
            // Every failure message names the file.
            EXPECT_TRUE(got.error.contains("NumStoreFile.txt")) << got.error.toStdString();
        }
    }
    for (const auto &t : kNotFiles) {
        SCOPED_TRACE(t.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("NumStoreFile.txt");
        t.make(path);
        // A 1 MiB limit rules out size as the reason these are refused.
        EXPECT_EQ(readRegularFile(path, 1 << 20).problem, FileProblem::NotRegular);  // and returns at once
    }
}

TEST(RegularFile, WritesGoOnlyToRegularFiles) {
    for (const auto &t : kNotFiles) {
        SCOPED_TRACE(t.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("NumStoreFile.txt");
        t.make(path);
        AppendFile f;
        EXPECT_FALSE(f.open(path));
        EXPECT_FALSE(truncateFile(path));
    }
}

TEST(RegularFile, AnOpenFileKnowsWhetherItIsStillAtItsPath) {
    struct Case {
        const char *what;
        std::function<void(const QString &)> change;
        bool still;
    };
    const Case cases[] = {
        {"left alone", [](const QString &) {}, true},
        {"written to by another handle", [](const QString &p) { put(p, "more"); }, true},
        {"deleted", [](const QString &p) { QFile::remove(p); }, false},
        {"moved away", [](const QString &p) { QFile::rename(p, p + ".old"); }, false},
        {"an editor's save renamed over it",
         [](const QString &p) {
             // The saved file takes the old path but is a different file, so the open handle is no
             // longer at its path.
             put(p + ".new", " 5 \r\n");
             QFile::remove(p);
             QFile::rename(p + ".new", p);
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("NumStoreFile.txt");
        put(path, " 5 \r\n");
        AppendFile f;
        ASSERT_TRUE(f.open(path));
        c.change(path);
        EXPECT_EQ(f.isAtPath(), c.still);
    }
}
