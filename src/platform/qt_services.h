#pragma once
// The program's own services: real dialogs, sound, time, printer, capture,
// editor and screens.
#include "platform/services.h"

namespace tallyhall::platform {

// The Qt services, created once for the run.
Services qtServices();

// Renders a window's widgets into a picture; used by the program and the
// tests alike, since it needs no screen.
class WidgetCapture final : public Capture {
public:
    QPicture captureWindow(QWidget *window, const QRect &rect) override;
};

}  // namespace tallyhall::platform
