#pragma once
// SplashWindow: the "Loading." splash shown while the stores are read.
#include "core/tool_windows.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class SplashWindow final : public platform::Form, public Splash {
    Q_OBJECT
public:
    SplashWindow();
    // Splash
    void showCentred(const QRect &screen) override;
    void startOver() override;
    void addDot() override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    platform::Label *caption_;
};

}  // namespace tallyhall
