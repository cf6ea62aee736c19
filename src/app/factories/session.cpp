// The Session Manager's and the countdown's factories.
#include "app/application.h"
#include "app/factories.h"
#include "session/countdown_window.h"
#include "session/session_manager_window.h"

namespace tallyhall {

QWidget *makeSessionManager(Application &app) {
    auto *w = new SessionManagerWindow(
        {app.settings(), app.session(), app.sessionProgress(), app, app.dir(), app.caller90(), app.caller75()},
        {app.link<SessionGame>(Role::Caller90), app.link<SessionGame>(Role::Caller75),
         app.link<PatternPicker>(Role::PatternPicker), app.link<CountdownView>(Role::Countdown)});
    // Closed, it goes: the next opening builds it from its design.
    QObject::connect(w, &SessionManagerWindow::closed, &app,
                     [&app] { app.link<SessionManager>(Role::SessionManager).release(); });
    return w;
}

QWidget *makeCountdown(Application &app) {
    return new CountdownWindow(app.sessionProgress().countdown(), app.boardScreen(),
                               app.link<CountdownOwner>(Role::SessionManager));
}

}  // namespace tallyhall
