#pragma once
// Form6: the players' 75-ball flash board. So far it holds its number cells,
// which the settings style.
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class Form6 : public platform::Form {
    Q_OBJECT
public:
    explicit Form6(const SharedState &state);
    platform::ControlArray<platform::Label> Label7;   // cells 1..75
};

}  // namespace tallyhall
