#pragma once
#include <functional>

namespace tallyhall::platform {

// Runs `handler` on the window thread when the desktop asks the program to
// end (a log-out, a kill request), so it closes as if the operator had
// closed the caller window: the settings are saved on the way out.
void onTerminationRequest(std::function<void()> handler);

}  // namespace tallyhall::platform
