// The real program on a real X server (Xvfb), driven by xdotool as an
// operator would drive it: automatic calling by key, then a reset answered
// in the real message box.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>

#include "e2e/program_folder.h"

namespace {

QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool waitFor(const std::function<bool()> &ready, int ms) {
    QElapsedTimer t;
    t.start();
    while (!ready()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(50);
    }
    return true;
}

class OnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        xdotool_ = QStandardPaths::findExecutable("xdotool");
        if (xvfb.isEmpty() || xdotool_.isEmpty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        // A display number nobody else is using.
        for (int n = 70; n < 200; ++n) {
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
                display_ = QStringLiteral(":%1").arg(n);
                socket_ = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
                break;
            }
        }
        server_.start(xvfb, {display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(3000) || !waitFor([&] { return QFile::exists(socket_); }, 5000))
            GTEST_SKIP() << "Xvfb did not start";
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DISPLAY", display_);
        env_.insert("QT_QPA_PLATFORM", "xcb");
        env_.insert("QT_LOGGING_RULES", "tallyhall.startup.info=true");

        makeProgramFolder(dir_, &exe_);
    }

    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(3000);
        }
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(3000);
        }
    }

    QString sys(const char *name) const { return dir_.filePath(QStringLiteral("System/") + name); }

    void launch() {
        program_.setProcessEnvironment(env_);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(exe_, {});
        ASSERT_TRUE(program_.waitForStarted(5000));
        QByteArray out;
        ASSERT_TRUE(waitFor([&] {
            program_.waitForReadyRead(20);
            out += program_.readAll();
            return out.contains("caller window shown");
        }, 15000)) << out.toStdString();
        // Mapped, and holding the keyboard focus.
        ASSERT_TRUE(waitFor([&] { return focusedWidth() >= 600; }, 5000)) << "the caller window never took the focus";
    }

    // Keys go to the window under the pointer on a bare X server.
    void key(const char *name) {
        for (const QStringList &args : {QStringList{"mousemove", "120", "160"}, QStringList{"key", name}}) {
            QProcess x;
            x.setProcessEnvironment(env_);
            x.start(xdotool_, args);
            x.waitForFinished(3000);
        }
    }

    // The width of the window that has the keyboard focus.
    int focusedWidth() {
        QProcess x;
        x.setProcessEnvironment(env_);
        x.start(xdotool_, {"getwindowfocus", "getwindowgeometry"});
        x.waitForFinished(3000);
        const QByteArray out = x.readAll();
        const int at = out.indexOf("Geometry: ");
        return at < 0 ? 0 : out.mid(at + 10).split('x').value(0).toInt();
    }

    int lines(const char *file) const { return int(contents(sys(file)).count('\n')); }

    QTemporaryDir dir_;
    QString display_, socket_, exe_, xdotool_;
    QProcessEnvironment env_;
    QProcess server_, program_;
};

}  // namespace

TEST_F(OnXvfb, AutomaticCallingThenAResetAnsweredYes) {
    QFile settings(sys("Setuplog.txt"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The fastest call speed, so the game moves within a few seconds.
    settings.write(" 0 \r\n0 \r\n 1 \r\n 1.5 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
                   "\r\n\r\n\r\n 50 \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    settings.close();
    launch();

    key("a");   // automatic calling
    EXPECT_TRUE(waitFor([&] { return lines("NumStoreFile.txt") >= 2; }, 10000)) << "no automatic calls reached the disk";

    key("r");   // reset: automatic calling stops, then "Reset 90 Ball! Are you sure?"
    // The question box, far narrower than the caller window, takes the focus.
    EXPECT_TRUE(waitFor([&] { int w = focusedWidth(); return w > 0 && w < 600; }, 5000)) << "no question box";
    const int before = lines("NumStoreFile.txt");
    EXPECT_GE(before, 2);
    key("Return");   // Yes, the default answer
    EXPECT_TRUE(waitFor([&] { return contents(sys("NumStoreFile.txt")).isEmpty(); }, 5000)) << "the game was not cleared";
    QThread::msleep(2000);
    EXPECT_TRUE(contents(sys("NumStoreFile.txt")).isEmpty()) << "calls went on after the reset";

    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_TRUE(contents(sys("Setuplog.txt")).contains("\r\n 1.5 \r\n"));
}
