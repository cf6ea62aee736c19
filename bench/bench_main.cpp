// Benchmarks of the hot paths: start-up, a call, the flash board's repaint.
// Run with `make bench`; times are reported, never asserted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "app/application.h"
#include "bench_support.h"
#include "boards/flash_board75.h"
#include "platform/qt_services.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::bench;
using namespace tallyhall::testing;

namespace {

YesDialogs g_dialogs;
Silence g_silence;
FixedScreens g_screens;

void useBenchServices() {
    platform::Services s = platform::qtServices();
    s.dialogs = &g_dialogs;
    s.sound = &g_silence;
    s.screens = &g_screens;
    platform::setServices(s);
}

// A program folder with the shipped stores and a first run's files.
std::unique_ptr<QTemporaryDir> programFolder() {
    auto dir = std::make_unique<QTemporaryDir>();
    QDir(dir->path()).mkpath("System");
    for (const char *store : {"Cardarray.txt", "Card75array.txt"})
        QFile::copy(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/") + store,
                    dir->filePath(QStringLiteral("System/") + store));
    Application first(dir->path());
    first.start();
    return dir;
}

void BM_StartupInProcess(benchmark::State &state) {
    useBenchServices();
    auto dir = programFolder();
    for (auto _ : state) {
        auto app = std::make_unique<Application>(dir->path());
        app->start();
        QCoreApplication::processEvents();  // the caller window is on the screen
        benchmark::DoNotOptimize(app->startedOk());
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupInProcess)->Unit(benchmark::kMillisecond)->Iterations(20);

// Launch of the real program to its caller window, stores read: the
// number a hall sees.
void BM_LaunchRealProgram(benchmark::State &state) {
    auto dir = programFolder();
    const QString exe = dir->filePath("tallyhall");
    QFile::copy(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/tallyhall"), exe);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "tallyhall.startup.info=true");
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray out;
        p.start(exe, {});
        while (!out.contains("caller window shown") && p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(5);
            out += p.readAll();
        }
        state.PauseTiming();
        p.kill();
        p.waitForFinished();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchRealProgram)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// One call, voice off, with the caller window and the flash board repainted
// (argument 1), or the call's own work alone (argument 0).
void BM_Call(benchmark::State &state) {
    const bool repaint = state.range(0) == 1;
    useBenchServices();
    g_screens.rect = QRect(0, 0, 1920, 1080);
    auto dir = programFolder();
    Application app(dir->path());
    app.start();
    button(app.window(Role::Caller90), "Command1")->click();  // the board on the screen
    timer(app.window(Role::Caller90), "Timer1")->setEnabled(false);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (app.caller90().count() >= 90) {
            state.PauseTiming();
            button(app.window(Role::Caller90), "Reset")->click();
            state.ResumeTiming();
        }
        button(app.window(Role::Caller90), "Start")->click();
        if (repaint) {
            app.window(Role::Caller90)->repaint();
            app.window(Role::Board90)->repaint();
        }
    }
}
BENCHMARK(BM_Call)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A 75-ball call, voice off, with the caller window and its flash board
// repainted (argument 1), or the call's own work alone (argument 0).
void BM_Call75(benchmark::State &state) {
    const bool repaint = state.range(0) == 1;
    useBenchServices();
    g_screens.rect = QRect(0, 0, 1920, 1080);
    auto dir = programFolder();
    Application app(dir->path());
    app.start();
    app.switchTo(Game::SeventyFive);
    QWidget *f5 = app.window(Role::Caller75);
    button(f5, "Command2")->click();  // the board on the screen
    timer(f5, "Timer1")->setEnabled(false);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (app.caller75().count() >= 75) {
            state.PauseTiming();
            button(f5, "Reset")->click();
            state.ResumeTiming();
        }
        button(f5, "Start2")->click();
        if (repaint) {
            f5->repaint();
            if (QWidget *board = app.loadedWindow(Role::Board75)) board->repaint();
        }
    }
}
BENCHMARK(BM_Call75)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Taking the last 75-ball call back: the windows and the history file
// rewritten whole, atomically.
void BM_TakeBack75(benchmark::State &state) {
    useBenchServices();
    auto dir = programFolder();
    Application app(dir->path());
    app.start();
    app.switchTo(Game::SeventyFive);
    QWidget *f5 = app.window(Role::Caller75);
    testing::menuItem(f5, "boardact")->trigger();
    for (int i = 0; i < 40; ++i) button(f5, "Start2")->click();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const int last = app.caller75().current();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(picture(f5, "Picture2", last), &press);
        QCoreApplication::sendEvent(picture(f5, "Picture2", last), &release);
        f5->repaint();
        state.PauseTiming();
        button(f5, "Start2")->click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TakeBack75)->Unit(benchmark::kMillisecond);

// A full repaint of the caller window with every ball lit.
void BM_CallerRepaint(benchmark::State &state) {
    useBenchServices();
    g_screens.rect = QRect(0, 0, 1920, 1080);
    auto dir = programFolder();
    Application app(dir->path());
    app.start();
    for (int i = 0; i < 90; ++i) button(app.window(Role::Caller90), "Start")->click();
    QCoreApplication::processEvents();
    app.window(Role::Caller90)->repaint();
    for (auto _ : state) app.window(Role::Caller90)->repaint();
}
BENCHMARK(BM_CallerRepaint)->Unit(benchmark::kMillisecond);

void BM_FlashBoardRepaint(benchmark::State &state) {
    useBenchServices();
    g_screens.rect = QRect(0, 0, int(state.range(0)), int(state.range(1)));
    auto dir = programFolder();
    Application app(dir->path());
    app.start();
    listBox(app.window(Role::Caller90), "List1")->choose(0);  // the board, full screen
    QCoreApplication::processEvents();
    app.window(Role::Board90)->repaint();  // the background is drawn once per size
    for (auto _ : state) app.window(Role::Board90)->repaint();
}
BENCHMARK(BM_FlashBoardRepaint)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// A full repaint of the 75-ball flash board, built alone as the program
// builds it, with every number called and a pattern on its card.
void BM_FlashBoard75Repaint(benchmark::State &state) {
    useBenchServices();
    g_screens.rect = QRect(0, 0, int(state.range(0)), int(state.range(1)));
    QTemporaryDir dir;
    Settings settings;
    SettingsValues v;
    v.boardFontColour = QStringLiteral("255");
    v.patternColour = QStringLiteral("12582912");
    v.flashBoardBackColour = QString::number(platform::kSysWindowBackground);
    v.boardFontName = QStringLiteral("Arial");
    settings.replaceAll(v);
    Session session;
    const BoardScreen screen{QRect(0, 0, int(state.range(0)), int(state.range(1))), false};
    SystemRandom rng;
    Caller75 game(rng, dir.filePath(QStringLiteral("Num75StoreFile.txt")));
    for (int i = 0; i < Caller75::kNumbers; ++i) game.call();
    FlashBoard75 board(settings, session, screen, game, platform::WindowLink<BoardOwner75>());
    board.showGame();
    board.openAutomatic({patternMarks(18), false});
    QCoreApplication::processEvents();
    board.repaint();
    for (auto _ : state) board.repaint();
}
BENCHMARK(BM_FlashBoard75Repaint)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

// The offscreen platform notes every raise() and lower() it cannot do.
static void quietOffscreen(QtMsgType type, const QMessageLogContext &, const QString &msg) {
    if (msg.startsWith(QLatin1String("This plugin does not support"))) return;
    if (type != QtDebugMsg && type != QtInfoMsg) fprintf(stderr, "%s\n", qPrintable(msg));
}

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreen);
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
