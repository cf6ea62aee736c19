// The real program, started offscreen on a fresh program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "e2e/program_folder.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary program folder, filled by makeProgramFolder, which also sets
// exe to the program to run; proc and output belong to the copy that launch() starts.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        makeProgramFolder(dir, &exe);
    }

    // Paths under the folder's System/ directory; sys("") names the directory itself, which
    // snapshot lists.
    QString sys(const char *name) const { return dir.filePath(QStringLiteral("System/") + name); }

    // Starts a copy of the program that logs its start-up milestones.
    void startProgram(QProcess &p) {
        // The system environment is copied so the program still finds its libraries; offscreen
        // needs no display, and the logging rule turns on the start-up messages that waitForLine
        // looks for.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "tallyhall.startup.info=true");
        p.setProcessEnvironment(env);
        // Merged channels let readAll() see log lines the program writes to stderr.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(exe, {});
        ASSERT_TRUE(p.waitForStarted(5000));
    }

    // Waits until the program has said `line`; `out` collects what it says.
    static bool waitForLine(QProcess &p, QByteArray &out, const char *line) {
        QElapsedTimer t;
        t.start();
        // Polls in 100 ms steps for up to 15 s. Because out keeps what was read before, a line
        // said earlier is found at once; a new start on the same buffer must clear it first.
        while (!out.contains(line) && t.elapsed() < 15000) {
            p.waitForReadyRead(100);
            out += p.readAll();
        }
        return out.contains(line);
    }

    // Starts the program and waits until it has read everything and shown
    // its window.
    void launch() {
        startProgram(proc);
        ASSERT_TRUE(waitForLine(proc, output, "caller window shown")) << output.toStdString();
    }

    // Every entry of System/: its bytes and when it was last written.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> files;
        // Hidden files are listed too. Each value ends in " @" and the write time in ms, so a file
        // rewritten with the same bytes still counts as changed.
        for (const QFileInfo &f : QDir(sys("")).entryInfoList(QDir::Files | QDir::Hidden))
            files[f.fileName()] =
                contents(f.filePath()) + " @" + QByteArray::number(f.lastModified().toMSecsSinceEpoch());
        return files;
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

    // terminate() sends SIGTERM, the request that leads to the normal shutdown and the settings
    // save.
    proc.terminate();  // the desktop asks it to close: the normal shutdown
    ASSERT_TRUE(proc.waitForFinished(10000));
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 0);
    const QList<QByteArray> lines = contents(sys("Setuplog.txt")).split('\n');
    // At least 24 pieces are needed before lines[19] and below are read; splitting on LF leaves
    // the CR at the end of each piece.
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
    // kill() sends SIGKILL, so no shutdown code runs; both files must still hold what they held at
    // start.
    proc.kill();
    proc.waitForFinished(5000);
    EXPECT_EQ(contents(sys("NumStoreFile.txt")), " 5 \r\n 17 \r\n 80 \r\n");
    EXPECT_EQ(contents(sys("Setuplog.txt")), settings);
}

TEST_F(EndToEnd, ACorruptSettingsFileIsNeverRewritten) {
    QFile f(sys("Setuplog.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three lines, far short of the 24 a fresh settings file has, so start-up reports error 62.
    f.write(" 0 \r\n 0 \r\n 1 \r\n");
    f.close();
    startProgram(proc);
    // The failure message waits for its OK.
    ASSERT_TRUE(waitForLine(proc, output, "start-up failure message shown: error 62")) << output.toStdString();
    // Still running, because the failure message waits for its OK.
    EXPECT_EQ(proc.state(), QProcess::Running);
    proc.kill();
    proc.waitForFinished(5000);
    EXPECT_EQ(contents(sys("Setuplog.txt")), " 0 \r\n 0 \r\n 1 \r\n");
}

TEST_F(EndToEnd, ATerminationRequestEndsTheStartUpFailureMessageAsItsOkWould) {
    QFile f(sys("NumStoreFile.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 5 \r\n 91 \r\n");  // a number off the board: start-up fails
    f.close();
    // A fresh process for each signal; every one must end the message with a normal exit and code
    // 1, and leave the history file untouched.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess p;
        QByteArray said;
        startProgram(p);
        ASSERT_TRUE(waitForLine(p, said, "start-up failure message shown: error 9")) << said.toStdString();
        ::kill(pid_t(p.processId()), signal);
        EXPECT_TRUE(p.waitForFinished(10000)) << "still running after the signal; it said:\n" << said.toStdString();
        said += p.readAll();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << said.toStdString();
        EXPECT_EQ(p.exitCode(), 1) << said.toStdString();
        // Kills a copy that did not end, so the next signal starts on its own.
        p.kill();
        p.waitForFinished(5000);
    }
    EXPECT_EQ(contents(sys("NumStoreFile.txt")), " 5 \r\n 91 \r\n");
}

TEST_F(EndToEnd, ASecondCopyOnTheSameFolderSaysSoAndTouchesNothing) {
    launch();
    const auto before = snapshot();
    QProcess second;
    QByteArray said;
    startProgram(second);
    ASSERT_TRUE(waitForLine(second, said, "another copy runs from this folder: notice shown")) << said.toStdString();
    second.terminate();  // the notice's OK, from the desktop
    ASSERT_TRUE(second.waitForFinished(10000)) << said.toStdString();
    EXPECT_EQ(second.exitCode(), 1);
    // Equal snapshots, write times included, show that the second copy wrote nothing in System/.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(proc.state(), QProcess::Running);

    // A copy that dies leaves its lock behind; the next start takes it over.
    proc.kill();
    proc.waitForFinished(5000);
    // Without clearing, launch() would find the first copy's "caller window shown" at once.
    output.clear();
    launch();
}
