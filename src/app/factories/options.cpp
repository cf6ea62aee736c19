// The factories of the windows every game shares: help, backdrop, splash,
// Settings.
#include "app/application.h"
#include "app/factories.h"
#include "options/backdrop.h"
#include "options/help_window.h"
#include "options/settings_window.h"
#include "options/splash.h"

namespace tallyhall {

namespace {
const QString kBackdrop = QStringLiteral("\\System\\backdrop.jpg");
}

QWidget *makeHelpWindow(Application &app) { return new HelpWindow(app.path(QStringLiteral("\\Docs\\HelpV2.htm"))); }

QWidget *makeBackdrop(Application &app) { return new BackdropWindow(app.settings(), app.path(kBackdrop)); }

QWidget *makeSplash(Application &) { return new SplashWindow(); }

QWidget *makeSettingsWindow(Application &app) { return new SettingsWindow(app.settings(), app.path(kBackdrop)); }

}  // namespace tallyhall
