#pragma once
// The real dialogs: modal Qt boxes over the window the operator is looking at.
#include "platform/services.h"

namespace tallyhall::platform {

Dialogs &qtDialogs();

// The window a question should appear over: the active window when it is on a
// screen (the flash board during full-screen play), else the asking window,
// which may have been moved off the screens to make room for the board.
QWidget *operatorWindow(QWidget *asking);

}  // namespace tallyhall::platform
