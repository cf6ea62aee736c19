#pragma once
// A game's core on a temporary folder: its history file and a random source
// whose draws the test decides.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/startup_failure.h"
#include "support/test_app.h"

namespace tallyhall::testing {

class GameFilesTest : public ::testing::Test {
protected:
    explicit GameFilesTest(const char *historyName) : historyName_(QLatin1String(historyName)) {}

    QString path() const { return dir.filePath(historyName_); }
    QByteArray onDisk() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QByteArray &bytes) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    FixedRandom rng;

private:
    QString historyName_;
};

}  // namespace tallyhall::testing
