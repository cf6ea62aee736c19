#pragma once
// Form10: the backdrop behind the caller windows, with the game counter.
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class Application;

class Form10 : public platform::Form {
    Q_OBJECT
public:
    explicit Form10(Application &app);
    // Stretches the source picture over the screen.
    void picresize();
    // Shows the game counter in its six-character form.
    void showCounter();
    void setBackColour(platform::Colour c);
    // Shows it behind every other window.
    void showBehind();

    platform::Frame *Frame1;
    platform::Label *Label1, *Label2;
    platform::Picture *Picture1, *Picture2;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    Application &app_;
    platform::Colour back_ = platform::rgbHex(0xFFFFFF);
    QPixmap stretched_;
};

}  // namespace tallyhall
