#pragma once
// TicketSheetWindow: the 90-ball ticket sheet.
#include "platform/form.h"

namespace tallyhall {

class TicketSheetWindow : public platform::Form {
    Q_OBJECT
public:
    TicketSheetWindow();
};

}  // namespace tallyhall
