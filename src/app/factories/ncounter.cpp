// The N Counter's factories.
#include "app/application.h"
#include "app/factories.h"
#include "platform/form.h"

namespace tallyhall {

// Placeholders until the windows are built.
QWidget *makeNCounter(Application &) { return new platform::Form(QStringLiteral("Form11")); }

QWidget *makeNCounterLarge(Application &) { return new platform::Form(QStringLiteral("Form12")); }

}  // namespace tallyhall
