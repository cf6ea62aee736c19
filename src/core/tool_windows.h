#pragma once
// What the program as a whole asks of a few windows it shows and hides for
// every other: the loading splash, the Settings window and the backdrop.
class QPoint;
class QRect;

namespace tallyhall {

class Splash {
public:
    virtual ~Splash() = default;
    // Shown in the middle of `screen`, with the focus.
    virtual void showCentred(const QRect &screen) = 0;
    // "Loading." again, for the next store; and one more dot.
    virtual void startOver() = 0;
    virtual void addDot() = 0;
};

class SettingsPanel {
public:
    virtual ~SettingsPanel() = default;
    // Placed at a caller window's top and left, and shown.
    virtual void showAt(const QPoint &topLeft) = 0;
};

class Backdrop {
public:
    virtual ~Backdrop() = default;
    // Shown behind every other window.
    virtual void showBehind() = 0;
    // The picture on disk was replaced: read it again and show it.
    virtual void pictureChanged() = 0;
};

}  // namespace tallyhall
