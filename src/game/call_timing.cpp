/*
 * Pacing rules for calls, with no windows or timers involved.
 */
#include "game/call_timing.h"

#include <cmath>

namespace tallyhall {

// 1500 ms gives 150, so ten slices pause 1.5 s.
int pauseSliceMs(int callIntervalMs) { return int(std::nearbyint(double(float(callIntervalMs) / 10.0f))); }

bool spokenCallPauses(bool boardShowing, bool autoCalling) { return !(boardShowing && !autoCalling); }

int autoCallInterval(bool voiceOn, int callIntervalMs) { return voiceOn ? 1 : callIntervalMs; }

}  // namespace tallyhall
