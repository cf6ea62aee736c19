#pragma once
// The pattern picker. Every pattern's card on one tall sheet, a box
// with its caption under each card, and a bar that scrolls the sheet; a click
// on a box (or on its card) picks that pattern.
#include "caller75/pattern_picker.h"
#include "platform/controls.h"
#include "platform/form.h"

class QWheelEvent;

namespace tallyhall {

class PatternPickerWindow final : public platform::Form, public PatternPicker {
    Q_OBJECT
public:
    explicit PatternPickerWindow(platform::WindowLink<PatternPickOwner> owner);

    // PatternPicker. Hiding it ends the wait for a pick.
    void showPicker(bool forSessionRow = false) override;
    void showPickerForRow(std::function<void(int index)> picked) override;
    void hidePicker() override;
    bool showing() const override { return isVisible(); }

Q_SIGNALS:
    // The pattern was picked for a Session Manager row, which takes the name
    // the caller window now shows.
    void patternPickedForSession(int index);

protected:
    void hideEvent(QHideEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::Picture *sheet_;                            // the sheet of all patterns
    platform::ControlArray<platform::TextBox> captions_;  // 0..80, one per pattern
    platform::ScrollBar *scroll_;

    void buildSheet();
    void buildBoxes();
    void buildScrollBar();
    void scrollTo(int value);
    void pick(int index);

    platform::WindowLink<PatternPickOwner> owner_;
    bool placed_ = false;
    bool forSessionRow_ = false;
    std::function<void(int)> rowPicked_;  // the Session Manager row waiting for the pick
};

}  // namespace tallyhall
