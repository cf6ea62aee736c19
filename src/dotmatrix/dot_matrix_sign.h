#pragma once
// The dot-matrix sign as the program sees it: shown and scrolling when a
// caller window asks for it.
namespace tallyhall {

class DotMatrixSign {
public:
    virtual ~DotMatrixSign() = default;
    // Scrolling starts (or goes on) and the sign shows: in front with the
    // keys when `takeFocus`, else without taking them from the window the
    // operator is in.
    virtual void showSign(bool takeFocus) = 0;
};

}  // namespace tallyhall
