#pragma once
// How calls are paced, for both games: the pause that follows a spoken call
// and the automatic-calling interval.
namespace tallyhall {

// The pause after a spoken call runs in this many slices, pending window
// events handled before each.
constexpr int kPauseSlices = 10;

// One slice: the call speed over ten, rounded to the nearest millisecond,
// halves to even (150 to 1000 ms for the speeds the scroll bar offers).
int pauseSliceMs(int callIntervalMs);

// A spoken call pauses, except when it was made with Enter on the showing
// flash board while automatic calling is off: the operator sets the pace.
bool spokenCallPauses(bool boardShowing, bool autoCalling);

// With the voice on the call's own pause spaces the calls, so the timer
// fires again 1 ms after a call returns; without it, at the call speed.
int autoCallInterval(bool voiceOn, int callIntervalMs);

}  // namespace tallyhall
