// Start-up to first pixels, resident memory and idle CPU of the real program
// on a private X server, with a bare Qt window measured the same way in the
// same run as the yardstick. Run by `make bench`; it reports, never judges.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "proc_figures.h"
#include "program_folder.h"
#include "x_session.h"

namespace {

const QString kTitle = QStringLiteral("Tallyhall");
constexpr int kLaunchTimeoutMs = 20000;

struct Spread {
    double min = 0, median = 0, max = 0;
};

// NaN marks a run that was left out.
QList<double> measured(const QList<double> &v) {
    QList<double> kept;
    for (double x : v)
        if (!qIsNaN(x)) kept.append(x);
    return kept;
}

Spread spread(const QList<double> &values) {
    QList<double> v = measured(values);
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return {v.first(), n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.last()};
}

// Each launch of the program over the bare window launched right after it:
// a ratio that holds while the machine's speed drifts under other work.
QList<double> pairRatios(const QList<double> &a, const QList<double> &b) {
    QList<double> r;
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) r.append(a[i] / b[i]);
    return r;
}

struct Options {
    QString program, bare, xdotool;
    QStringList managers;
    QList<FolderKind> folders;
    int runs = 10;
    int memoryRuns = 3;
    int idleSeconds = 10;
    bool verbose = false;
};

// A launched program; killed when it goes, as nothing it would write on a
// clean exit is wanted.
struct Launched {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    std::optional<XWatch::Paint> paint;
    double cpuMs = qQNaN();  // the program's CPU time, read once the paint was seen

    qint64 pid() const { return process->processId(); }
    void stop(XSession &x) {
        process->kill();
        process->waitForFinished(5000);
        x.watch().idle(100);  // its windows are gone before the next launch
    }
};

std::unique_ptr<Launched> start(XSession &x, const Options &o, const QString &exe, const QStringList &args) {
    auto l = std::make_unique<Launched>();
    l->process->setProcessEnvironment(x.env());
    if (o.verbose) {
        l->process->setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        l->process->setStandardOutputFile(QProcess::nullDevice());
        l->process->setStandardErrorFile(QProcess::nullDevice());
    }
    x.watch().restartClock();
    l->process->start(exe, args);
    return l;
}

std::unique_ptr<Launched> launch(XSession &x, const Options &o, const QString &exe, const QStringList &args,
                                 QSize size) {
    auto l = start(x, o, exe, args);
    l->paint = x.watch().firstPaint(kTitle, size, kLaunchTimeoutMs);
    if (l->paint) l->cpuMs = proc::cpuMs(l->pid());
    return l;
}

QStringList sizeArgs(QSize s) { return {QString::number(s.width()), QString::number(s.height())}; }

struct StartupSeries {
    QSize size;              // the caller window's, as the server has it
    double firstRunMs = -1;  // the very first launch on the fresh folder
    QList<double> caller, bare;
    QList<double> callerCpu, bareCpu;
    int unseen = 0;  // runs with no first paint within the time allowed
    int late = 0;    // runs whose window was already mapped when watching began
};

// A run that cannot be trusted still takes its place, as NaN, so that each
// launch of the program stays paired with the bare window launched after it.
void keep(QList<double> *wall, QList<double> *cpu, const Launched &l, StartupSeries *s) {
    if (!l.paint) ++s->unseen;
    if (l.paint && l.paint->late) ++s->late;
    const bool trusted = l.paint && !l.paint->late;
    wall->append(trusted ? l.paint->ms : qQNaN());
    cpu->append(trusted ? l.cpuMs : qQNaN());
}

// Every window the launch has drawn on, with the first damaged rectangle of
// the one measured: it should be the whole window.
void describe(XSession &x, const Launched &l, const char *what) {
    std::printf("  %s:%s\n", what, l.paint && l.paint->late ? " (watched too late)" : "");
    if (l.paint)
        std::printf("    first damage %dx%d+%d+%d\n", l.paint->area.width(), l.paint->area.height(), l.paint->area.x(),
                    l.paint->area.y());
    for (const QString &line : x.watch().paintedSoFar()) std::printf("    %s\n", qPrintable(line));
}

std::unique_ptr<Launched> timedRun(XSession &x, const Options &o, const QString &exe, const QStringList &args,
                                   QSize size, const char *what) {
    auto l = launch(x, o, exe, args, size);
    if (o.verbose) describe(x, *l, what);
    l->stop(x);
    return l;
}

// The first launch finds the caller window by the keyboard focus it takes,
// and so learns its size; every later launch of either program is timed to
// the first paint of a window of that title and size.
bool measureStartup(XSession &x, const Options &o, const QString &exe, StartupSeries *s) {
    {
        auto first = start(x, o, exe, {});
        const std::optional<xcb_window_t> caller = x.watch().waitFocused(kTitle, 1000, kLaunchTimeoutMs);
        if (!caller) return false;
        s->size = x.watch().size(*caller);
        const auto paint = x.watch().firstPaint(kTitle, s->size, 5000);
        if (paint && !paint->late) s->firstRunMs = paint->ms;
        first->stop(x);
    }
    launch(x, o, o.bare, sizeArgs(s->size), s->size)->stop(x);  // warm-up
    for (int i = 0; i < o.runs; ++i) {
        const auto caller = timedRun(x, o, exe, {}, s->size, "Tallyhall");
        keep(&s->caller, &s->callerCpu, *caller, s);
        const auto bare = timedRun(x, o, o.bare, sizeArgs(s->size), s->size, "bare Qt window");
        keep(&s->bare, &s->bareCpu, *bare, s);
    }
    return true;
}

struct MemorySeries {
    QList<double> shownMiB, shownPssMiB, boardMiB, idlePercent, boardMs, bareMiB;
    int callerObjects = 0, bareObjects = 0;
};

bool pressF(XSession &x, const Options &o, xcb_window_t window) {
    for (const QStringList &args :
         {QStringList{"mousemove", "--window", QString::number(window), "40", "40"}, QStringList{"key", "f"}}) {
        QProcess p;
        p.setProcessEnvironment(x.env());
        p.start(o.xdotool, args);
        if (!p.waitForFinished(5000) || p.exitCode() != 0) return false;
    }
    return true;
}

// Settled resident size, idle CPU over the idle period, then F pressed in
// the caller window and the flash board's resident size once it is mapped.
void measureMemoryOnce(XSession &x, const Options &o, const QString &exe, QSize size, MemorySeries *m) {
    auto l = launch(x, o, exe, {}, size);
    if (!l->paint) return l->stop(x);
    const qint64 pid = l->pid();
    const auto idle = [&x](int ms) { x.watch().idle(ms); };
    m->shownMiB.append(proc::settledRssKiB(pid, idle) / 1024.0);
    m->shownPssMiB.append(proc::kibField(pid, "smaps_rollup", "Pss:") / 1024.0);
    m->callerObjects = proc::sharedObjects(pid);
    const proc::CpuTime before = proc::cpuTime(pid);
    idle(o.idleSeconds * 1000);
    const proc::CpuTime after = proc::cpuTime(pid);
    m->idlePercent.append(100.0 * after.secondsSince(before) / after.wallSince(before));
    if (!o.xdotool.isEmpty()) {
        if (pressF(x, o, l->paint->window)) {
            const auto board = x.watch().firstPaint(QStringLiteral("Full Screen"), {}, 10000);
            if (board && x.watch().lastKeyPressTime())
                m->boardMs.append(double(board->serverTime - *x.watch().lastKeyPressTime()));
            if (x.watch().waitMapped(QStringLiteral("Full Screen"), 10000))
                m->boardMiB.append(proc::settledRssKiB(pid, idle) / 1024.0);
        }
    }
    l->stop(x);

    auto bare = launch(x, o, o.bare, sizeArgs(size), size);
    if (bare->paint) {
        m->bareMiB.append(proc::settledRssKiB(bare->pid(), idle) / 1024.0);
        m->bareObjects = proc::sharedObjects(bare->pid());
    }
    bare->stop(x);
}

void printRow(const char *what, const QList<double> &values, const char *unit, int decimals = 1) {
    if (measured(values).isEmpty()) return (void)std::printf("  %-44s %s\n", what, "not measured");
    const Spread s = spread(values);
    std::printf("  %-44s %8.*f %8.*f %8.*f  %s\n", what, decimals, s.min, decimals, s.median, decimals, s.max, unit);
}

void printStartup(const StartupSeries &s, const Options &o) {
    std::printf("Start-up, launch to the first paint on the X server (Xvfb 1920x1080x24)\n");
    std::printf("  caller window %dx%d; %d runs of each, alternating; first run on a fresh folder %.1f ms\n",
                s.size.width(), s.size.height(), o.runs, s.firstRunMs);
    std::printf("  %-44s %8s %8s %8s\n", "", "min", "median", "max");
    printRow("Tallyhall caller window", s.caller, "ms");
    printRow("bare Qt window, same title and size", s.bare, "ms");
    printRow("ratio, each launch over the next bare one", pairRatios(s.caller, s.bare), "", 2);
    if (!measured(s.caller).isEmpty() && !measured(s.bare).isEmpty())
        std::printf("  %-44s %17.2f\n", "ratio of the medians", spread(s.caller).median / spread(s.bare).median);
    std::printf(
        "  CPU time of the program by its first paint (all threads; other work on the machine\n"
        "  moves it far less than the times above):\n");
    printRow("Tallyhall", s.callerCpu, "ms");
    printRow("bare Qt window", s.bareCpu, "ms");
    printRow("ratio, each launch over the next bare one", pairRatios(s.callerCpu, s.bareCpu), "", 2);
    if (s.unseen) std::printf("  %d runs left out: no first paint within %d s\n", s.unseen, kLaunchTimeoutMs / 1000);
    if (s.late) std::printf("  %d runs left out: the window was mapped before it was watched\n", s.late);
}

void printMemory(const MemorySeries &m, const Options &o) {
    std::printf("Memory and idle CPU of the real program, %d runs (MiB = 1024 x 1024 bytes)\n", o.memoryRuns);
    std::printf("  %-44s %8s %8s %8s\n", "", "min", "median", "max");
    printRow("VmRSS, caller window shown, settled", m.shownMiB, "MiB");
    printRow("Pss, caller window shown", m.shownPssMiB, "MiB");
    printRow("VmRSS, flash board showing (after F)", m.boardMiB, "MiB");
    printRow("F pressed to the flash board's first paint", m.boardMs, "ms");
    printRow(qPrintable(QStringLiteral("idle CPU over %1 s, caller window shown").arg(o.idleSeconds)), m.idlePercent,
             "% of a core");
    printRow("VmRSS, bare Qt window, settled", m.bareMiB, "MiB");
    std::printf("  shared objects mapped: Tallyhall %d, bare Qt window %d\n", m.callerObjects, m.bareObjects);
}

const char *folderName(FolderKind kind) {
    return kind == FolderKind::Shipped ? "as shipped (stores, backdrop, pictures, voices)" : "only the two stores";
}

// One server, one fresh program folder: start-up against the bare window,
// then memory and idle CPU when asked for.
void runOn(const QString &manager, FolderKind folder, bool memory, const Options &o) {
    if (manager != QLatin1String("none") && QStandardPaths::findExecutable(manager).isEmpty())
        return (void)std::printf("\n%s is not installed: the figures with it are skipped.\n", qPrintable(manager));
    XSession x;
    QString why;
    if (!x.start(manager, &why)) return (void)std::printf("\nSkipped (%s): %s\n", qPrintable(manager), qPrintable(why));
    QTemporaryDir dir;
    const QString exe = makeProgramFolder(dir, o.program, folder);
    if (exe.isEmpty())
        return (void)std::printf("\nSkipped: cannot make a program folder from %s\n", qPrintable(o.program));
    std::printf("\n== Program folder %s; window manager: %s\n", folderName(folder), qPrintable(manager));
    StartupSeries s;
    if (!measureStartup(x, o, exe, &s)) return (void)std::printf("Skipped: the caller window never took the focus\n");
    printStartup(s, o);
    std::fflush(stdout);
    if (!memory || o.memoryRuns <= 0) return;
    MemorySeries m;
    for (int i = 0; i < o.memoryRuns; ++i) measureMemoryOnce(x, o, exe, s.size, &m);
    printMemory(m, o);
    std::fflush(stdout);
}

Options parse(const QCoreApplication &app) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Start-up to first paint, memory and idle CPU on a private Xvfb."));
    p.addHelpOption();
    const QCommandLineOption program("program", "The real program.", "path", TALLYHALL_BINARY);
    const QCommandLineOption bare("bare", "The bare Qt window program.", "path", TALLYHALL_BARE_WINDOW);
    const QCommandLineOption runs("runs", "Timed launches of each program.", "n", "10");
    const QCommandLineOption memory("memory-runs", "Memory and idle CPU runs (0: none).", "n", "3");
    const QCommandLineOption idle("idle-seconds", "Length of the idle CPU measurement.", "s", "10");
    const QCommandLineOption wm("wm", "Window managers, comma separated; none is a bare server.", "list",
                                "none,openbox");
    const QCommandLineOption folder("folder", "Program folders: shipped, stores or both, comma separated.", "list",
                                    "shipped,stores");
    const QCommandLineOption verbose("verbose", "Every run's figure and first damaged rectangle.");
    p.addOptions({program, bare, runs, memory, idle, wm, folder, verbose});
    p.process(app);
    Options o;
    o.program = p.value(program);
    o.bare = p.value(bare);
    o.runs = qMax(1, p.value(runs).toInt());
    o.memoryRuns = p.value(memory).toInt();
    o.idleSeconds = qMax(1, p.value(idle).toInt());
    o.managers = p.value(wm).split(',', Qt::SkipEmptyParts);
    o.verbose = p.isSet(verbose);
    for (const QString &f : p.value(folder).split(',', Qt::SkipEmptyParts))
        o.folders.append(f == QLatin1String("stores") ? FolderKind::Stores : FolderKind::Shipped);
    o.xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    return o;
}

}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const Options o = parse(app);
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::printf("Xvfb is not installed: start-up, memory and idle CPU on an X server are not measured.\n");
        return 0;
    }
    if (o.xdotool.isEmpty()) std::printf("xdotool is not installed: the flash board figures are not measured.\n");
    // Memory does not depend on the window manager: it is measured under the
    // first one only.
    for (FolderKind folder : o.folders)
        for (qsizetype i = 0; i < o.managers.size(); ++i) runOn(o.managers[i], folder, i == 0, o);
    return 0;
}
