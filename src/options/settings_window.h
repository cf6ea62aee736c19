#pragma once
// SettingsWindow: the Settings window. Its boxes write their settings into the
// shared state as they change; every other window reads the state.
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class SettingsWindow : public platform::Form {
    Q_OBJECT
public:
    SettingsWindow(SharedState &state, QString backdropPicture);

    // Placed at a caller window's top and left, and shown.
    void showAt(const QPoint &topLeft);
    // The counter box shows the game counter, as after a Yes to "Increase
    // game counter?".
    void showGameCounter();

    platform::CheckBox *Check1, *Check2, *Check3;  // dot-matrix lines
    platform::CheckBox *Check4;                    // game counter shown
    platform::CheckBox *Check5;                    // backdrop active
    platform::CheckBox *Check6;                    // flash board on the second screen
    platform::CheckBox *Check7;                    // win check on the second screen
    platform::TextBox *Text2;                      // board font colour sample
    platform::TextBox *Text9;                      // dot-matrix scroll speed
    platform::TextBox *Text11;                     // game counter
    platform::Picture *Image1, *Image2;            // backdrop previews
    platform::Button *Command4;                    // choose a backdrop picture

Q_SIGNALS:
    void gameCounterShown(bool shown);
    void gameCounterChanged();

private:
    void buildFontFrame();
    void buildBackdropFrame();
    void buildDotMatrixFrame();
    void buildCounterFrame();
    void connectHandlers();
    void loadFromState();
    void check5Click();
    void check6Click();
    void text11Change();

    SharedState &s_;
    QString backdropPicture_;
};

}  // namespace tallyhall
