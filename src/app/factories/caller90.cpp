// The 90-ball caller window's factory.
#include "app/application.h"
#include "app/factories.h"
#include "art/warm_up.h"
#include "caller90/caller_window.h"

namespace tallyhall {

// Calls a static member, so the caller window's first pictures for a given pixel ratio can be
// drawn without building the window.
art::WarmUp firstPictures90(qreal devicePixelRatio) { return CallerWindow90::firstPictures(devicePixelRatio); }

// Same shape as the 75-ball factory, but its links go to the board, the history and the ticket
// check, and there is no pattern picker.
QWidget *makeCallerWindow90(Application &app) {
    return new CallerWindow90({app.settings(), app.session(), app, app.dir()}, app.caller90(),
                              {app.link<Board90>(Role::Board90), app.link<HistoryView>(Role::History90),
                               app.link<TicketWinCheck>(Role::TicketCheck)});
}

}  // namespace tallyhall
