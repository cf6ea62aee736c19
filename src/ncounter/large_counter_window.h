#pragma once
// The N Counter's large view: the counter's digits stretched over a
// maximised window for the players, on the flash board's screen when that
// is a second one. Esc puts it away.
#include "core/display.h"
#include "ncounter/large_view.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class LargeCounterWindow final : public platform::Form, public LargeCounterView {
    Q_OBJECT
public:
    explicit LargeCounterWindow(const BoardScreen &board);

    // LargeCounterView
    void showDigits(const QPicture &digits) override;
    void hideView() override { hide(); }

protected:
    void keyReleased(int code) override;
    void onResized() override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *digits_;  // Image1: the digits, stretched
    platform::Picture *spare_;   // Image2: never shown

    QRect screen_;  // where the view shows
};

}  // namespace tallyhall
