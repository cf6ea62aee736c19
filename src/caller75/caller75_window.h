#pragma once
// Form5: the 75-ball caller window. So far it carries what start-up and the
// settings file need: its speed control, ball pictures and pattern squares.
#include "caller75/caller75.h"
#include "caller90/history_view.h"
#include "core/app_dir.h"
#include "core/shell.h"
#include "platform/controls.h"
#include "platform/form.h"

class QMenuBar;

namespace tallyhall {

class Form5 : public platform::Form, public HistoryOwner {
    Q_OBJECT
public:
    Form5(SharedState &state, const Caller75 &game, Shell &shell, const AppDir &dir);
    void setCallSpeedControl(int ms);
    // The call speed in the seconds box, as the settings file saves it.
    float callSpeedSeconds() const;

    // HistoryOwner
    QWidget *ownerWindow() override { return this; }
    void hidePopups() override {}

    platform::ControlArray<platform::Picture> Picture2;   // lit balls 1..75
    platform::ControlArray<platform::Picture> Picture4;   // pattern squares 1..24
    platform::ScrollBar *VScroll1;
    platform::TextBox *Text3;
    QMenuBar *menuBar;

protected:
    void onUnload() override;

private:
    void loadBlueBalls();
    SharedState &s_;
    const Caller75 &game_;
    Shell &shell_;
    const AppDir &dir_;
};

}  // namespace tallyhall
