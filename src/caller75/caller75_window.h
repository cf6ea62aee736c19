#pragma once
// Form5: the 75-ball caller window. So far it carries what start-up and the
// settings file need: its speed control, ball pictures and pattern squares.
#include "platform/controls.h"
#include "platform/form.h"

class QMenuBar;

namespace tallyhall {

class Application;

class Form5 : public platform::Form {
    Q_OBJECT
public:
    explicit Form5(Application &app);
    void setCallSpeedControl(int ms);
    // Restores the 75-ball game from Num75StoreFile.txt; throws StartupError.
    void resetscr75();

    platform::ControlArray<platform::Picture> Picture2;   // lit balls 1..75
    platform::ControlArray<platform::Picture> Picture4;   // pattern squares 1..24
    platform::ScrollBar *VScroll1;
    platform::TextBox *Text3;
    QMenuBar *menuBar;

protected:
    void onUnload() override;

private:
    Application &app_;
};

}  // namespace tallyhall
