#pragma once
// The real program on a private X server with a real window manager: a
// fresh program folder, the program started and its output read, and the
// operator's hands (keys and clicks through xdotool).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>
#include <set>

#include "e2e/program_folder.h"
#include "e2e/x_session.h"

namespace e2e {

inline QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The settings of a first start, with the fastest call speed so a game moves
// within a few seconds.
inline const char kFastSettings[] =
    " 0 \r\n0 \r\n 1 \r\n 1.5 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
    "\r\n\r\n\r\n 50 \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// Every line of a history file is " n " CR LF with n on the board, and no n
// comes twice. Returns what is wrong, or nothing.
inline QString damage(const QByteArray &file) {
    if (!file.isEmpty() && !file.endsWith("\r\n")) return "the last line is cut short";
    std::set<int> seen;
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast();  // after the final line end
    for (const QByteArray &line : lines) {
        bool number = false;
        const int n = line.trimmed().toInt(&number);
        if (!number || n < 1 || n > 90 || line != " " + QByteArray::number(n) + " \r")
            return "a damaged line: " + QString::fromLatin1(line);
        if (!seen.insert(n).second) return QStringLiteral("%1 twice").arg(n);
    }
    return {};
}

inline int callsIn(const QByteArray &file) { return int(file.count('\n')); }

// The numbers of a shipped store, in file order.
inline std::vector<int> storeValues(const char *name) {
    std::vector<int> values;
    const QByteArray text = contents(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/") + name);
    for (const QByteArray &field : text.simplified().replace(' ', ',').split(','))
        if (!field.isEmpty()) values.push_back(field.toInt());
    return values;
}

// A history file holding these calls.
inline QByteArray historyOf(const std::vector<int> &calls) {
    QByteArray file;
    for (int n : calls) file += " " + QByteArray::number(n) + " \r\n";
    return file;
}

class OnX : public ::testing::Test {
protected:
    void SetUp() override {
        const QString why = x_.start(kScreenW, kScreenH);
        if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
        makeProgramFolder(dir_, &exe_);
        QFile settings(sys("Setuplog.txt"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(kFastSettings);
    }

    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(3000);
        }
        if (HasFailure()) std::cerr << "program output:\n" << output().toStdString() << std::endl;
    }

    QString sys(const char *name) const { return dir_.filePath(QStringLiteral("System/") + name); }
    int lines(const char *file) const { return int(contents(sys(file)).count('\n')); }

    QByteArray output() {
        out_ += program_.readAll();
        return out_;
    }

    // Starts the program; output() then holds what this run has said.
    void launch() {
        out_.clear();
        QProcessEnvironment env = x_.env();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QT_LOGGING_RULES", "tallyhall.startup.info=true\ntallyhall.checks.info=true");
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(exe_, {});
        ASSERT_TRUE(program_.waitForStarted(5000));
        ASSERT_TRUE(waitFor(
            [&] {
                program_.waitForReadyRead(20);
                return output().contains("caller window shown");
            },
            15000));
        ASSERT_TRUE(waitFor([&] { return x_.focused().width() >= 600; }, 5000))
            << "the caller window never took the focus";
        callerWidth_ = x_.focused().width();
    }

    // A left click at (x, y) inside the body of the focused window, below its
    // menu bar of a body `bodyHeight` high.
    void click(int x, int y, int bodyHeight) {
        const int menu = x_.focused().height() - bodyHeight;
        x_.xdotool({"getwindowfocus", "mousemove", "--window", "%1", QString::number(x), QString::number(menu + y),
                    "click", "1"});
    }

    // Types a ticket or card number into the focused entry, then Enter, and
    // waits for the verdict the program gives on it.
    std::string claim(const QString &number, const QByteArray &what) {
        x_.xdotool({"type", "--delay", "30", number});
        x_.key("Return");
        QByteArray verdict;
        waitFor(
            [&] {
                program_.waitForReadyRead(20);
                const QByteArray out = output();
                const qsizetype at = out.lastIndexOf(what);
                if (at < 0) return false;
                verdict = out.mid(at, out.indexOf('\n', at) - at).trimmed();
                return true;
            },
            5000);
        out_.replace(what, "(seen) ");  // the next claim waits for its own verdict
        return verdict.toStdString();
    }

    // A question box has the focus: smaller than any of the program's windows.
    bool questionUp() {
        const QRect r = x_.focused();
        return r.width() > 0 && r.width() < 500;
    }

    static constexpr int kScreenW = 1920, kScreenH = 1080;
    e2e::XSession x_;
    QTemporaryDir dir_;
    QString exe_;
    QProcess program_;
    QByteArray out_;
    int callerWidth_ = 0;
};

}  // namespace e2e
