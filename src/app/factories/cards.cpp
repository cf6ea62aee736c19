// The ticket sheet's factory.
#include "app/application.h"
#include "app/factories.h"
#include "cards/ticket_sheet.h"

namespace tallyhall {

QWidget *makeTicketSheet(Application &) { return new TicketSheetWindow(); }

}  // namespace tallyhall
