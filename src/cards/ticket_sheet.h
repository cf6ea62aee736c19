#pragma once
// Form2: the 90-ball ticket sheet.
#include "platform/form.h"

namespace tallyhall {

class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2();
};

}  // namespace tallyhall
