#pragma once
#include <functional>

class QObject;

namespace tallyhall::platform {

// Runs `handler` on the window thread when the desktop asks the program to
// end (SIGTERM, SIGINT, SIGHUP: a log-out, a kill request). The watch
// belongs to `owner`: when the owner goes, the signals get their default
// action back, so a later request still ends the process.
void onTerminationRequest(QObject *owner, std::function<void()> handler);

}  // namespace tallyhall::platform
