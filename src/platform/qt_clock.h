#pragma once
// The program's clock: the window thread's own timers.
#include "platform/services.h"

namespace tallyhall::platform {

class QtClock final : public Clock {
public:
    void after(int ms, QObject *context, std::function<void()> step) override;
};

}  // namespace tallyhall::platform
