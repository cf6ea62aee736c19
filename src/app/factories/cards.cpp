// The print windows' factories.
#include "app/application.h"
#include "app/factories.h"
#include "cards/card_pages.h"
#include "cards/single_card.h"
#include "cards/ticket_sheet.h"

namespace tallyhall {

// The sheet reads the ticket store and keeps its state in printMemory().sheet, which the
// Application owns, so that state lasts after the window closes.
QWidget *makeTicketSheet(Application &app) {
    return new TicketSheetWindow(app.settings(), app, app.tickets(), app.printMemory().sheet);
}

// The card pages and the single card share printMemory().cards and each links to the other by
// role. The pattern grid comes from the 75-ball caller window.
QWidget *makeCardPages(Application &app) {
    return new CardPagesWindow(
        app.settings(), app, app.cards(), app.printMemory().cards,
        {.singleCard = app.link<SingleCard>(Role::SingleCard), .patternGrid = app.link<PatternGrid>(Role::Caller75)});
}

QWidget *makeSingleCard(Application &app) {
    return new SingleCardWindow(app.settings(), app.cards(), app.printMemory().cards,
                                app.link<CardPages>(Role::CardPages));
}

}  // namespace tallyhall
