#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/durable_file.h"

using namespace tallyhall::platform;

namespace {
QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
}  // namespace

TEST(DurableFile, AtomicReplaceLeavesOldOrNewContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Setuplog.txt");
    ASSERT_TRUE(writeFileAtomically(path, "old\r\n"));
    ASSERT_TRUE(writeFileAtomically(path, "new\r\n"));
    EXPECT_EQ(contents(path), "new\r\n");
    EXPECT_FALSE(QFile::exists(path + ".tmp"));

    // Into a folder that is not there: a clear failure, nothing half-written.
    QString why;
    EXPECT_FALSE(writeFileAtomically(dir.filePath("missing/Setuplog.txt"), "x", &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST(DurableFile, FailedReplaceKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Setuplog.txt");
    ASSERT_TRUE(writeFileAtomically(path, "kept\r\n"));
    // A folder where the temporary file would go makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Setuplog.txt.tmp"));
    QString why;
    EXPECT_FALSE(writeFileAtomically(path, "lost\r\n", &why));
    EXPECT_EQ(contents(path), "kept\r\n");
    // The message names the file it failed on, not the one it would replace.
    EXPECT_TRUE(why.startsWith(QDir::toNativeSeparators(path + ".tmp") + ": ")) << why.toStdString();
}

TEST(DurableFile, AppendedLinesAreInTheFileAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("NumStoreFile.txt");
    AppendFile f;
    ASSERT_TRUE(f.open(path));
    ASSERT_TRUE(f.append(" 5 \r\n"));
    EXPECT_EQ(contents(path), " 5 \r\n");  // read by another handle, before any close
    ASSERT_TRUE(f.append(" 17 \r\n"));
    EXPECT_EQ(contents(path), " 5 \r\n 17 \r\n");
    f.close();
    EXPECT_FALSE(f.append(" 9 \r\n"));
    ASSERT_TRUE(truncateFile(path));
    EXPECT_EQ(contents(path), "");
}
