// What the dot-matrix sign costs while it scrolls: the real program on a
// private X server with a window manager, three lines on its sign at 40 ms a
// tick. The CPU time of the program (all its threads) and of the X server
// is read from /proc over the same stretch of time, first with only the
// caller window shown, then with the sign scrolling in front of it, then
// with the sign put away again. Run by `make bench`; it reports, never
// judges.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "proc_figures.h"
#include "program_folder.h"
#include "x_session.h"

namespace {

struct Options {
    QString program, manager, xdotool;
    int seconds = 30;
    int speed = 40;
};

// A first start's settings, but for the sign's three lines and its speed.
QByteArray settingsWithSign(int speed) {
    return " 0 \r\n0 \r\n 1 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
           "EYES DOWN - GOOD LUCK EVERYONE\r\nNEXT GAME: FULL HOUSE FOR A TENNER\r\nRaffle at the interval\r\n " +
           QByteArray::number(speed) + " \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
}

struct Share {
    double program = 0, server = 0;  // % of one core
};

// Both processes' CPU over `ms` of wall time, as a share of one core.
Share measure(XSession &x, qint64 program, int ms) {
    const proc::CpuTime p0 = proc::cpuTime(program), s0 = proc::cpuTime(x.serverPid());
    x.watch().idle(ms);
    const proc::CpuTime p1 = proc::cpuTime(program), s1 = proc::cpuTime(x.serverPid());
    return {100.0 * p1.secondsSince(p0) / p1.wallSince(p0), 100.0 * s1.secondsSince(s0) / s1.wallSince(s0)};
}

QByteArray xdotool(XSession &x, const Options &o, const QStringList &args) {
    QProcess p;
    p.setProcessEnvironment(x.env());
    p.start(o.xdotool, args);
    p.waitForFinished(5000);
    return p.readAllStandardOutput().trimmed();
}

void key(XSession &x, const Options &o, const char *name) { xdotool(x, o, {"key", "--clearmodifiers", name}); }

// The caption of the window that has the keys.
QString focused(XSession &x, const Options &o) {
    return QString::fromUtf8(xdotool(x, o, {"getwindowfocus", "getwindowname"}));
}

void row(const char *what, const Share &s) { std::printf("  %-52s %6.2f %% %6.2f %%\n", what, s.program, s.server); }

int run(const Options &o) {
    XSession x;
    QString why;
    if (!x.start(o.manager, &why)) return std::printf("Skipped: %s\n", qPrintable(why)), 0;
    QTemporaryDir dir;
    const QString exe = makeProgramFolder(dir, o.program, FolderKind::Shipped);
    QFile settings(dir.filePath(QStringLiteral("System/Setuplog.txt")));
    if (exe.isEmpty() || !settings.open(QIODevice::WriteOnly))
        return std::printf("Skipped: cannot make a program folder from %s\n", qPrintable(o.program)), 0;
    settings.write(settingsWithSign(o.speed));
    settings.close();

    QProcess program;
    program.setProcessEnvironment(x.env());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    x.watch().restartClock();
    program.start(exe, {});
    if (!x.watch().waitFocused(QStringLiteral("Tallyhall"), 1000, 20000))
        return std::printf("Skipped: the caller window never took the focus\n"), 0;
    const qint64 pid = program.processId();
    x.watch().idle(2000);  // start-up's last pictures and writes are done

    std::printf("The dot-matrix sign at %d ms a tick, %s, Xvfb 1920x1080x24, %d s each\n", o.speed,
                qPrintable(o.manager), o.seconds);
    std::printf("  %-52s %8s %8s\n", "", "program", "X server");
    row("caller window alone", measure(x, pid, o.seconds * 1000));
    key(x, o, "d");
    x.watch().idle(2000);
    if (!focused(x, o).startsWith(QLatin1String("Dot Matrix Active Lines")))
        return std::printf("  the sign did not open\n"), 0;
    row("sign scrolling three lines in front of it", measure(x, pid, o.seconds * 1000));
    key(x, o, "d");  // the sign has the keys: D puts it away
    x.watch().idle(1000);
    row("sign put away again (D)", measure(x, pid, o.seconds * 1000));
    if (focused(x, o).startsWith(QLatin1String("Dot Matrix"))) std::printf("  (the sign did not go away)\n");
    program.kill();
    program.waitForFinished(5000);
    return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("CPU of the dot-matrix sign on a private Xvfb."));
    p.addHelpOption();
    const QCommandLineOption program("program", "The real program.", "path", TALLYHALL_BINARY);
    const QCommandLineOption seconds("seconds", "Length of each measurement.", "s", "30");
    const QCommandLineOption speed("speed", "The sign's scroll speed, ms a tick.", "ms", "40");
    const QCommandLineOption wm("wm", "The window manager, or none.", "name", "openbox");
    p.addOptions({program, seconds, speed, wm});
    p.process(app);
    Options o;
    o.program = p.value(program);
    o.seconds = qMax(1, p.value(seconds).toInt());
    o.speed = qMax(1, p.value(speed).toInt());
    o.manager = p.value(wm);
    o.xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() || o.xdotool.isEmpty()) {
        std::printf("Xvfb or xdotool is not installed: the sign's CPU is not measured.\n");
        return 0;
    }
    if (o.manager != QLatin1String("none") && QStandardPaths::findExecutable(o.manager).isEmpty()) {
        std::printf("%s is not installed: the sign's CPU is not measured.\n", qPrintable(o.manager));
        return 0;
    }
    return run(o);
}
