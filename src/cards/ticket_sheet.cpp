// Form2: the 90-ball ticket sheet.
#include "cards/ticket_sheet.h"

namespace tallyhall {

Form2::Form2() : Form(QStringLiteral("Form2"), nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("Card Generator"));
}

}  // namespace tallyhall
