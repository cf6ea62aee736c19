// The N Counter's draw and the dot-matrix sign's tick, as work on the window
// thread: the waits between a roll's frames take no time here, but every
// frame is painted, as the screen would show it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <deque>

#include "bench_support.h"
#include "core/display.h"
#include "dotmatrix/dot_matrix_window.h"
#include "game/draw.h"
#include "ncounter/large_counter_window.h"
#include "ncounter/ncounter_window.h"
#include "platform/qt_services.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::bench;
using namespace tallyhall::testing;

namespace {

// This thread's CPU time, in ms.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Steps wait for nothing, but before each wait what the window has to
// repaint is painted, as the event loop would in that pause: a frame. The
// work from one frame to the next is timed.
class FramedClock {
public:
    QWidget *window = nullptr;
    int frames = 0;
    double started = 0, firstFrame = 0, heaviest = 0;
    FramedClock() {
        clock_.atEveryWait = [this] {
            if (window) QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
            const double now = cpuMs();
            if (frames++ == 0) firstFrame = now - started;
            heaviest = std::max(heaviest, now - last_);
            last_ = now;
        };
    }
    platform::Clock *clock() { return &clock_; }
    void start() {
        frames = 0;
        heaviest = 0;
        started = last_ = cpuMs();
    }
    void drain() { clock_.drain(); }

private:
    DrainClock clock_;
    double last_ = 0;
};

// One draw from the click to the number logged and shown: argument 0 the
// number's digits (1 rolls one wheel, 6 all six), argument 1 what follows the
// roll (0 nothing, 1 the log written and synced to disk, 2 the log and the
// large view at 1920 x 1080 painted). The time is the whole draw's work;
// the counters: "first" the click to the first frame painted, "heaviest" the
// most work between two frames (ms of CPU), "frames" the frames painted.
void BM_NCounterDraw(benchmark::State &state) {
    const int digits = int(state.range(0));
    const int after = int(state.range(1));
    FramedClock clock;
    Silence silence;
    FixedScreens screens;
    platform::Services services = platform::qtServices();
    services.clock = clock.clock();
    services.sound = &silence;
    services.screens = &screens;
    platform::setServices(services);

    QTemporaryDir dir;
    Settings settings;
    settings.setNCounterLogOn(after >= 1 ? 1 : 0);
    SystemRandom rng;
    const BoardScreen board{QRect(0, 0, 1920, 1080), false};
    platform::FormSlot<LargeCounterWindow> large([&board] { return new LargeCounterWindow(board); });
    NCounterWindow counter(settings, rng, {dir.filePath("Ncounterlog.txt"), dir.filePath("start.wav")},
                           platform::WindowLink<LargeCounterView>(large));
    counter.show();
    if (after == 2) checkBox(&counter, "Check1")->click();
    const QString low = QStringLiteral("1") + QString(digits - 1, u'0');
    const QString high = QString(digits, u'9');
    textBox(&counter, "Text1")->setText(low);
    textBox(&counter, "Text2")->setText(high);
    clock.window = &counter;
    QCoreApplication::processEvents();
    double first = 0, heaviest = 0;
    int frames = 0;
    for (auto _ : state) {
        clock.start();
        button(&counter, "Command1")->click();
        clock.drain();
        if (QWidget *view = large.ifLoaded()) {
            const double from = cpuMs();
            view->repaint();
            clock.heaviest = std::max(clock.heaviest, cpuMs() - from);
        }
        first = std::max(first, clock.firstFrame);
        heaviest = std::max(heaviest, clock.heaviest);
        frames = clock.frames;
        state.PauseTiming();
        button(&counter, "Command2")->click();
        if (QWidget *view = large.ifLoaded()) view->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["first"] = first;
    state.counters["heaviest"] = heaviest;
    counter.hide();
    large.unload();
    platform::setServices(platform::qtServices());
}
BENCHMARK(BM_NCounterDraw)
    ->Args({1, 0})
    ->Args({6, 0})
    ->Args({6, 1})
    ->Args({6, 2})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// One tick of the sign with three lines of text passing, the window painted.
void BM_DotMatrixTick(benchmark::State &state) {
    Settings settings;
    settings.setDotMatrixText(0, QStringLiteral("EYES DOWN - GOOD LUCK EVERYONE"));
    settings.setDotMatrixText(1, QStringLiteral("NEXT GAME: FULL HOUSE FOR A TENNER"));
    settings.setDotMatrixText(2, QStringLiteral("Raffle at the interval"));
    for (int i = 0; i < 3; ++i) settings.setDotLineActive(i, 1);
    settings.setDotScrollSpeed(40);
    DotMatrixWindow sign(settings);
    sign.show();
    QCoreApplication::processEvents();
    platform::Timer *timer = ::tallyhall::testing::timer(&sign, "Timer1");
    timer->setEnabled(false);  // the benchmark ticks it
    for (auto _ : state) {
        Q_EMIT timer->tick();
        sign.repaint();
    }
    sign.hide();
}
BENCHMARK(BM_DotMatrixTick)->Unit(benchmark::kMicrosecond);

}  // namespace
