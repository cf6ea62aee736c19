// The dot-matrix sign's factories.
#include "app/application.h"
#include "app/factories.h"
#include "platform/form.h"

namespace tallyhall {

// Placeholders until the windows are built.
QWidget *makeDotMatrix(Application &) { return new platform::Form(QStringLiteral("Form18")); }

}  // namespace tallyhall
