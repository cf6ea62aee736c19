#pragma once
// The 90-ball win check (TicketCheckWindow) and the caller window that opens
// it, as each sees the other.
#include <QString>

namespace tallyhall {

// What the 90-ball caller asks of its check window.
class TicketWinCheck {
public:
    virtual ~TicketWinCheck() = default;
    // Shown, brought to the front, with the stage being played.
    virtual void openCheck(const QString &stageText) = 0;
    virtual bool showing() const = 0;
    // Closed (the caller window was minimised).
    virtual void closeCheck() = 0;
};

// What the 90-ball check asks of the caller window.
class TicketCheckOwner {
public:
    virtual ~TicketCheckOwner() = default;
    // A claim is being checked: the automatic-calling buttons show that
    // calling is paused (start shown, pause hidden).
    virtual void showCallingPaused() = 0;
};

}  // namespace tallyhall
