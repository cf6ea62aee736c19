#pragma once
// The 75-ball win check (CardCheckWindow) and the caller window that opens
// it, as each sees the other.
#include "caller75/board75.h"

namespace tallyhall {

// What the 75-ball caller asks of its check window.
class CardWinCheck {
public:
    virtual ~CardWinCheck() = default;
    // Shown and brought to the front with the current pattern painted on
    // its card squares (none for "Multi Line").
    virtual void openCheck(const PatternView &pattern) = 0;
    virtual bool showing() const = 0;
};

// What the 75-ball check asks of the caller window while it checks.
class CardCheckOwner {
public:
    virtual ~CardCheckOwner() = default;
    // Makes pattern `index` current on the caller window.
    virtual void selectPattern(int index) = 0;
    // The "Multi Line" animation over the caller's grid, on or off.
    virtual void showMultiLine(bool shown) = 0;
};

}  // namespace tallyhall
