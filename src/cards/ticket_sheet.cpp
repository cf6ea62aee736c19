// TicketSheetWindow: the 90-ball ticket sheet.
#include "cards/ticket_sheet.h"

namespace tallyhall {

TicketSheetWindow::TicketSheetWindow() : Form(QStringLiteral("Form2"), nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("Card Generator"));
}

}  // namespace tallyhall
