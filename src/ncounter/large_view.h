#pragma once
// The N Counter's large view, as the N Counter sees it: the players' copy of
// the digits, shown big.
class QPicture;

namespace tallyhall {

class LargeCounterView {
public:
    virtual ~LargeCounterView() = default;
    // The counter's digits stretched over the view, which shows in front: on
    // the players' screen when the flash board goes to a second one.
    virtual void showDigits(const QPicture &digits) = 0;
    virtual void hideView() = 0;
};

}  // namespace tallyhall
