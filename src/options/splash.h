#pragma once
// SplashWindow: the "Loading." splash shown while the stores are read.
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class SplashWindow : public platform::Form {
    Q_OBJECT
public:
    SplashWindow();
    // Shows it centred on the given screen with the focus.
    void showCentred(const QRect &screen);
    platform::Label *Label1;

protected:
    void paintEvent(QPaintEvent *) override;
};

}  // namespace tallyhall
