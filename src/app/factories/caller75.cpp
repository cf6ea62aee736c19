// The 75-ball caller window's factory.
#include "app/application.h"
#include "app/factories.h"
#include "caller75/caller75_window.h"

namespace tallyhall {

// The first brace group passes the settings, the session, the Application as Shell, and the
// folder. The second passes links to the board, the history, the pattern picker and the card
// check, each looked up by role.
QWidget *makeCallerWindow75(Application &app) {
    return new CallerWindow75({app.settings(), app.session(), app, app.dir()}, app.caller75(),
                              {app.link<Board75>(Role::Board75), app.link<HistoryView>(Role::History75),
                               app.link<PatternPicker>(Role::PatternPicker), app.link<CardWinCheck>(Role::CardCheck)});
}

}  // namespace tallyhall
