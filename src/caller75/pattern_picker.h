#pragma once
// The pattern picker (PatternPickerWindow) and the window that takes its pick (CallerWindow75).
namespace tallyhall {

class PatternPicker {
public:
    virtual ~PatternPicker() = default;
    virtual void showPicker() = 0;
    virtual void hidePicker() = 0;
};

class PatternPickOwner {
public:
    virtual ~PatternPickOwner() = default;
    // Pattern `index` was picked (0 is "Multi Line"): it becomes current on
    // the caller window, or on the showing flash board as well. The flags
    // patternPickForCaller and patternPickForSession still hold what the
    // opener set; the picker clears them once this returns, and hides.
    virtual void patternPicked(int index) = 0;
};

}  // namespace tallyhall
