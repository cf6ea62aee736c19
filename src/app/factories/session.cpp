// The Session Manager's factories.
#include "app/application.h"
#include "app/factories.h"
#include "platform/form.h"

namespace tallyhall {

// Placeholders until the windows are built.
QWidget *makeSessionManager(Application &) { return new platform::Form(QStringLiteral("Form19")); }

QWidget *makeCountdown(Application &) { return new platform::Form(QStringLiteral("Form20")); }

}  // namespace tallyhall
