#pragma once
// The real program on a real X server (a private Xvfb), driven by xdotool
// as an operator would drive it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "e2e/program_folder.h"

inline QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool waitFor(const std::function<bool()> &ready, int ms) {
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
        // The server picks a free display itself and says which: tests that
        // run at the same time never race for one.
        server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QByteArray number;
        if (!server_.waitForStarted(3000) || !waitFor(
                                                 [&] {
                                                     server_.waitForReadyRead(20);
                                                     number += server_.readAllStandardOutput();
                                                     return number.contains('\n');
                                                 },
                                                 10000))
            GTEST_SKIP() << "Xvfb did not start";
        display_ = ":" + QString::fromLatin1(number.trimmed());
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

    // The fastest call speed (1.5 s), so a game moves within seconds.
    void writeFastSettings() {
        QFile settings(sys("Setuplog.txt"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(
            " 0 \r\n0 \r\n 1 \r\n 1.5 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
            "\r\n\r\n\r\n 50 \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    }

    // Starts the program and waits until its window shows and has the
    // keyboard; said_ holds what it logged on the way.
    void launch() {
        program_.setProcessEnvironment(env_);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(exe_, {});
        ASSERT_TRUE(program_.waitForStarted(5000));
        said_.clear();
        ASSERT_TRUE(waitFor(
            [&] {
                program_.waitForReadyRead(20);
                said_ += program_.readAll();
                return said_.contains("caller window shown");
            },
            15000))
            << said_.toStdString();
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
    QString display_, exe_, xdotool_;
    QByteArray said_;
    QProcessEnvironment env_;
    QProcess server_, program_;
};
