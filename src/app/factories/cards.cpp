// The ticket sheet's factory.
#include "app/application.h"
#include "app/factories.h"
#include "cards/ticket_sheet.h"
#include "platform/form.h"

namespace tallyhall {

QWidget *makeTicketSheet(Application &) { return new TicketSheetWindow(); }

// Placeholders until the card windows are built.
QWidget *makeCardPages(Application &) { return new platform::Form(QStringLiteral("Form7")); }

QWidget *makeSingleCard(Application &) { return new platform::Form(QStringLiteral("Form21")); }

}  // namespace tallyhall
