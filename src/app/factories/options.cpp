// The factories of the windows every game shares: help, backdrop, splash,
// Settings.
#include "app/application.h"
#include "app/factories.h"
#include "boards/flash_geometry.h"
#include "options/backdrop.h"
#include "options/help_window.h"
#include "options/settings_window.h"
#include "options/splash.h"

namespace tallyhall {

namespace {
// Kept in one place so that the backdrop window and Settings name the same picture file.
const QString kBackdrop = QStringLiteral("\\System\\backdrop.jpg");
}

QWidget *makeHelpWindow(Application &app) { return new HelpWindow(app.path(QStringLiteral("\\Docs\\HelpV2.htm"))); }

QWidget *makeBackdrop(Application &app) { return new BackdropWindow(app.settings(), app.path(kBackdrop)); }

// The splash takes nothing from the Application.
QWidget *makeSplash(Application &) { return new SplashWindow(); }

QWidget *makeSettingsWindow(Application &app) {
    // The font sample copies the 90-ball board's number cell for 1.
    const QRect screen = app.boardScreen().rect;
    // The board is laid out for the board screen's full width and height, so the sample's size and
    // point size match what that screen shows.
    const FlashLayout90 board = flashLayout90(screen.width(), screen.height());
    // Settings gets the Application as its shell, so its changes can reach back into the program.
    // It is also given the same N Counter log path that the N Counter factory passes.
    return new SettingsWindow({.settings = app.settings(),
                               .shell = app,
                               .backdropPicture = app.path(kBackdrop),
                               .nCounterLog = app.path(QStringLiteral("\\System\\Ncounterlog.txt")),
                               .fontSampleSize = board.cells[1].size(),
                               .fontSamplePoints = board.cellPoints});
}

}  // namespace tallyhall
