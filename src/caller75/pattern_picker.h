#pragma once
// The pattern picker (PatternPickerWindow) and the window that takes its
// pick (CallerWindow75).
#include <functional>

namespace tallyhall {

class PatternPicker {
public:
    virtual ~PatternPicker() = default;
    // Shown for the caller window or its board, or for a row of the
    // Session Manager, which then takes the pattern the pick makes current.
    virtual void showPicker(bool forSessionRow = false) = 0;
    // Shown for a Session Manager row: `picked` gets the index once the
    // pick has made the pattern current on the caller window. A picker gone
    // without a pick calls nothing.
    virtual void showPickerForRow(std::function<void(int index)> picked) = 0;
    virtual void hidePicker() = 0;
    virtual bool showing() const = 0;
};

class PatternPickOwner {
public:
    virtual ~PatternPickOwner() = default;
    // Pattern `index` was picked (0 is "Multi Line"): it becomes current on
    // the caller window, or on the showing flash board as well.
    virtual void patternPicked(int index) = 0;
};

}  // namespace tallyhall
