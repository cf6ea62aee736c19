// The N Counter's factories.
#include "app/application.h"
#include "app/factories.h"
#include "ncounter/large_counter_window.h"
#include "ncounter/ncounter_window.h"

namespace tallyhall {

// Both paths hang off the program folder, using backslash separators: the counter's log file and
// its start sound. Its draws come from the Application's shared random source.
QWidget *makeNCounter(Application &app) {
    return new NCounterWindow(
        app.settings(), app.randomSource(),
        {app.path(QStringLiteral("\\System\\Ncounterlog.txt")), app.path(QStringLiteral("\\System\\Sound\\start.wav"))},
        app.link<LargeCounterView>(Role::NCounterLarge));
}

// The large counter needs only the board-screen geometry; the small counter reaches it through the
// NCounterLarge link.
QWidget *makeNCounterLarge(Application &app) { return new LargeCounterWindow(app.boardScreen()); }

}  // namespace tallyhall
