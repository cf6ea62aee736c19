// The Settings window opening: built, every control set from the settings,
// the backdrop preview read from a screen-sized picture, shown and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "options/settings_window.h"
#include "platform/qt_services.h"

using namespace tallyhall;

namespace {

// The program-wide steps the window may ask for; opening asks for none.
class NoShell final : public Shell {
public:
    void saveSettings() override {}
    void shutdown() override {}
    bool ended() const override { return false; }
    void cleanup() override {}
    void closeToolsOnMinimise(Game) override {}
    void switchTo(Game) override {}
    void hideGameWindows(Game) override {}
    void showHelp() override {}
    void showSettingsAt(const QPoint &) override {}
    void showBackdropBehind() override {}
    void stopAutomaticCalling() override {}
    void backdropPictureChanged() override {}
    void openTicketSheet() override {}
    void openCardPages() override {}
    void openNCounter() override {}
    void showDotMatrix() override {}
    void openSessionManager(Game) override {}
    void sessionStartKey() override {}
};

void BM_OpenSettingsWindow(benchmark::State &state) {
    platform::setServices(platform::qtServices());
    QTemporaryDir dir;
    const QString backdrop = dir.filePath(QStringLiteral("backdrop.jpg"));
    QImage picture(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    picture.save(backdrop, "JPEG", 90);

    Settings settings;
    SettingsValues v;
    v.backdropActive = 1;
    v.boardFontName = QStringLiteral("Arial");
    v.boardFontColour = QStringLiteral("16777215");
    v.flashBoardBackColour = QStringLiteral("-2147483643");
    v.dotMatrixText = {QStringLiteral("Eyes down at eight"), QStringLiteral("Tea in the interval"), {}};
    v.dotLineActive = {1, 1, 1};
    v.dotScrollSpeed = 50;
    v.ballSet = 1;
    v.gameCounter = 12;
    settings.replaceAll(v);
    NoShell shell;
    const SettingsWindowContext context{.settings = settings,
                                        .shell = shell,
                                        .backdropPicture = backdrop,
                                        .nCounterLog = dir.filePath(QStringLiteral("Ncounterlog.txt")),
                                        .fontSampleSize = QSize(101, 84),
                                        .fontSamplePoints = 38};
    for (auto _ : state) {
        auto w = std::make_unique<SettingsWindow>(context);
        w->showAt(QPoint(0, 0));
        w->repaint();  // painted, as the operator first sees it
        state.PauseTiming();
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSettingsWindow)->Unit(benchmark::kMillisecond);

}  // namespace
