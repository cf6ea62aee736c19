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
    // "Loading." again, for the next store; and one more dot.
    void startOver();
    void addDot();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    platform::Label *caption_;
};

}  // namespace tallyhall
