// The pattern picker's factory.
#include "app/application.h"
#include "app/factories.h"
#include "caller75/pattern_picker_window.h"

namespace tallyhall {

QWidget *makePatternPicker(Application &app) {
    return new PatternPickerWindow(app.link<PatternPickOwner>(Role::Caller75));
}

}  // namespace tallyhall
