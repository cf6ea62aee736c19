#pragma once
// A fresh program folder for the real binary: a copy of it beside a System
// folder holding only the two shipped stores.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline void makeProgramFolder(const QTemporaryDir &dir, QString *exe) {
    QDir(dir.path()).mkpath("System");
    *exe = dir.filePath("tallyhall");
    ASSERT_TRUE(QFile::copy(TALLYHALL_BINARY, *exe));
    QFile::setPermissions(*exe, QFile::permissions(*exe) | QFile::ExeOwner);
    for (const char *store : {"Cardarray.txt", "Card75array.txt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/") + store,
                                dir.filePath(QStringLiteral("System/") + store)));
}
