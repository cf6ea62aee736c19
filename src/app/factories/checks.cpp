// The two win checks' factories.
#include "app/application.h"
#include "app/factories.h"
#include "checks/card_check_window.h"
#include "checks/ticket_check_window.h"

namespace tallyhall {

// Each check reads its own game's store (tickets for 90, cards for 75) and its game's caller
// state. It answers to its caller window through an owner link.
QWidget *makeTicketCheck(Application &app) {
    return new TicketCheckWindow(app.settings(), app.session(), app.boardScreen(), app.caller90(), app.tickets(),
                                 app.link<TicketCheckOwner>(Role::Caller90));
}

QWidget *makeCardCheck(Application &app) {
    return new CardCheckWindow(app.settings(), app.session(), app.boardScreen(), app.caller75(), app.cards(),
                               app.link<CardCheckOwner>(Role::Caller75));
}

}  // namespace tallyhall
