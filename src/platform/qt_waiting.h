#pragma once
// The program's waiting service: waits that keep the windows painted, their
// timers running and the sound going, while what the operator types or
// clicks waits, queued, until the wait is over, as it would behind a sleep.
#include "platform/services.h"

namespace tallyhall::platform {

class QtWaiting final : public Waiting {
public:
    void sleepMs(int ms) override;
    void handlePendingEvents() override;
    void dropQueuedClicks(QWidget *button) override;
};

}  // namespace tallyhall::platform
