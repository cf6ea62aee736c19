// The Settings window opening in the real program: built by the program as
// the option list's first touch builds it, every control set from the
// settings, the backdrop preview read from the screen-sized backdrop.jpg,
// shown and painted. Times are reported, never asserted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/application.h"
#include "bench_support.h"
#include "platform/qt_services.h"

using namespace tallyhall;
using namespace tallyhall::bench;

namespace {

// A program folder with the shipped stores and a 1920 x 1080 backdrop
// picture, as after a first run that took the backdrop into use.
void fillProgramFolder(const QString &root) {
    QDir(root).mkpath(QStringLiteral("System"));
    for (const char *store : {"Cardarray.txt", "Card75array.txt"})
        QFile::copy(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/") + store,
                    root + QStringLiteral("/System/") + store);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    picture.save(root + QStringLiteral("/System/backdrop.jpg"), "JPEG", 90);
}

void BM_OpenSettingsWindow(benchmark::State &state) {
    static YesDialogs dialogs;
    static Silence silent;
    static FixedScreens screens;
    platform::Services s = platform::qtServices();
    s.dialogs = &dialogs;
    s.sound = &silent;
    s.screens = &screens;
    platform::setServices(s);

    QTemporaryDir dir;
    fillProgramFolder(dir.path());
    Application app(dir.path());
    app.start();
    while (app.starting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!app.startedOk()) {
        state.SkipWithError("the program did not start");
        return;
    }
    QCoreApplication::processEvents();
    app.unload(Role::Settings);  // start-up built it; each round builds it afresh
    for (auto _ : state) {
        app.showSettingsAt(QPoint(0, 0));
        app.window(Role::Settings)->repaint();  // painted, as the operator first sees it
        state.PauseTiming();
        app.unload(Role::Settings);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    app.closeCallers();
}
BENCHMARK(BM_OpenSettingsWindow)->Unit(benchmark::kMillisecond);

}  // namespace
