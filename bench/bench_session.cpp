// The steps of an evening's programme: Start setting up the first game, and
// a verified win ending one game and setting up the next at once (no
// countdown), each to the windows painted. Times are reported, never
// asserted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "app/application.h"
#include "bench_support.h"
#include "platform/qt_services.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::bench;
using namespace tallyhall::testing;

namespace {

// A 90-ball line in the caller window, a 75-ball "Letter T" on the board,
// a 90-ball full house on the board.
const QByteArray kProgramme =
    "90 Ball\r\nNo\r\nNo\r\nAny Line\r\n4.0\r\nNo\r\nFull Board\r\n"
    "75 Ball\r\nYes\r\nNo\r\n\r\n4.0\r\nYes\r\nLetter T\r\n"
    "90 Ball\r\nYes\r\nNo\r\nFull House\r\n4.0\r\nYes\r\nFull Board\r\n";

// Argument: the step timed. 0: Start sets up game 1; 1 and 2: Verified ends
// game 1 (2) and sets up game 2 (3); 3: Verified ends game 3 and the
// session ("The session has finished").
void BM_SessionStep(benchmark::State &state) {
    const int timed = int(state.range(0));
    YesDialogs dialogs;
    Silence mute;
    FixedScreens screens;
    bench::DrainClock clock;  // automatic calling's ticks wait: no number is called
    platform::Services services = platform::qtServices();
    services.dialogs = &dialogs;
    services.sound = &mute;
    services.screens = &screens;
    services.clock = &clock;
    platform::setServices(services);

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("System"));
    for (const char *store : {"Cardarray.txt", "Card75array.txt"})
        QFile::copy(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/") + store,
                    dir.filePath(QStringLiteral("System/") + store));
    {
        QFile f(dir.filePath(QStringLiteral("System/Smanager.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(kProgramme);
    }
    {
        Application app(dir.path());
        app.start();
        QCoreApplication::processEvents();
        app.settings().setSessionGameCount(2);
        menuItem(app.window(Role::Caller90), "Smanager")->trigger();
        QCoreApplication::processEvents();
        QWidget *manager = app.window(Role::SessionManager);
        textBox(manager, "Text2")->setText(QString());  // no countdown

        const char *steps[] = {"Command2", "Command7", "Command7", "Command7"};
        for (auto _ : state) {
            for (int step = 0; step < 4; ++step) {
                QElapsedTimer t;
                t.start();
                button(manager, QLatin1String(steps[step]))->click();
                QCoreApplication::processEvents();  // the windows painted
                if (step == timed) state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
            }
        }
        state.counters["finished"] = app.session().running() ? 0 : 1;
    }
    platform::setServices(platform::qtServices());
}
BENCHMARK(BM_SessionStep)->DenseRange(0, 3)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
