#pragma once
// Form16: the Settings window. Several of its boxes are the live settings
// that other windows read.
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class Application;

class Form16 : public platform::Form {
    Q_OBJECT
public:
    explicit Form16(Application &app);

    platform::CheckBox *Check1, *Check2, *Check3;   // dot-matrix lines
    platform::CheckBox *Check4;   // game counter shown
    platform::CheckBox *Check5;   // backdrop active
    platform::CheckBox *Check6;   // flash board on the second screen
    platform::CheckBox *Check7;   // win check on the second screen
    platform::TextBox *Text2;     // board font colour sample
    platform::TextBox *Text9;     // dot-matrix scroll speed
    platform::TextBox *Text11;    // game counter
    platform::Picture *Image1, *Image2;   // backdrop previews
    platform::Button *Command4;   // choose a backdrop picture

private:
    void check5Click();
    void check6Click();
    void check4Click();
    void text11Change();
    Application &app_;
};

}  // namespace tallyhall
