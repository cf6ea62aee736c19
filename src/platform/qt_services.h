#pragma once
// The program's own services: real dialogs, sound, time, printer, capture,
// editor and screens.
#include "platform/services.h"

namespace tallyhall::platform {

// The Qt services, created once for the run.
Services qtServices();

// Windows look the same whether active or not, so a window that gains or
// loses the focus (a question comes and goes) is not painted again.
void useOneLookActiveOrNot();

// Renders a window's widgets into a picture; used by the program and the
// tests alike, since it needs no screen.
class WidgetCapture final : public Capture {
public:
    QPicture captureWindow(QWidget *window, const QRect &rect) override;
};

}  // namespace tallyhall::platform
