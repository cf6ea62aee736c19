// The real program, started offscreen on a fresh program folder.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "e2e/program_folder.h"

namespace {

QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        makeProgramFolder(dir, &exe);
    }

    QString sys(const char *name) const { return dir.filePath(QStringLiteral("System/") + name); }

    // Starts the program and waits until it has read everything and shown
    // its window (it logs that moment on its start-up category).
    void launch() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "tallyhall.startup.info=true");
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(exe, {});
        ASSERT_TRUE(proc.waitForStarted(5000));
        QElapsedTimer t;
        t.start();
        while (!output.contains("caller window shown") && t.elapsed() < 15000) {
            proc.waitForReadyRead(100);
            output += proc.readAll();
        }
        ASSERT_TRUE(output.contains("caller window shown")) << output.toStdString();
    }

    QTemporaryDir dir;
    QString exe;
    QProcess proc;
    QByteArray output;
};

}  // namespace

TEST_F(EndToEnd, FreshFolderGetsItsFilesAndANormalCloseSavesTheSettings) {
    launch();
    EXPECT_EQ(contents(sys("Setuplog.txt")),
              " 0 \r\n 0 \r\n 1 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n 16777215 \r\n-2147483643 \r\n"
              "\r\n\r\n\r\n 50 \r\n 1 \r\n 0 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(contents(sys("Smanager.txt")), "90 Ball\r\nNo\r\nNo\r\nAny Line\r\n4.0\r\nNo\r\nFull Board\r\n");
    EXPECT_TRUE(contents(sys("Ncounterlog.txt")).startsWith("N Counter log\r\n \r\nCount "));
    EXPECT_TRUE(QFile::exists(sys("NumStoreFile.txt")));
    EXPECT_TRUE(QFile::exists(sys("Num75StoreFile.txt")));

    proc.terminate();   // the desktop asks it to close: the normal shutdown
    ASSERT_TRUE(proc.waitForFinished(10000));
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 0);
    const QList<QByteArray> lines = contents(sys("Setuplog.txt")).split('\n');
    ASSERT_GE(lines.size(), 24);
    EXPECT_EQ(lines[1], "0 \r");
    EXPECT_EQ(lines[5], "-2147483648 \r");
    EXPECT_EQ(lines[8], "16777215 \r");
    EXPECT_EQ(lines[9], "-2147483643 \r");
    EXPECT_EQ(lines[15], " 1 \r");
}

TEST_F(EndToEnd, AKilledProgramLeavesItsGameAndSettingsAsTheyWere) {
    QFile f(sys("NumStoreFile.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 5 \r\n 17 \r\n 80 \r\n");
    f.close();
    launch();
    const QByteArray settings = contents(sys("Setuplog.txt"));
    proc.kill();
    proc.waitForFinished(5000);
    EXPECT_EQ(contents(sys("NumStoreFile.txt")), " 5 \r\n 17 \r\n 80 \r\n");
    EXPECT_EQ(contents(sys("Setuplog.txt")), settings);
}

TEST_F(EndToEnd, ACorruptSettingsFileIsNeverRewritten) {
    QFile f(sys("Setuplog.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 0 \r\n 0 \r\n 1 \r\n");
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    proc.setProcessEnvironment(env);
    proc.start(exe, {});
    ASSERT_TRUE(proc.waitForStarted(5000));
    // The failure message waits for its OK; give it time to get there.
    QThread::msleep(1500);
    EXPECT_EQ(proc.state(), QProcess::Running);
    proc.kill();
    proc.waitForFinished(5000);
    EXPECT_EQ(contents(sys("Setuplog.txt")), " 0 \r\n 0 \r\n 1 \r\n");
}
