#pragma once
// The N Counter's six digit wheels: what each shows for a number, and the
// roll that brings them there as a plain list of steps with their delays.
// The window plays the steps on its clock; nothing here waits.
#include <array>
#include <vector>

namespace tallyhall::ncounter {

inline constexpr int kWheels = 6;  // wheel 0 hundred-thousands ... wheel 5 units
inline constexpr int kTurns = 5;   // full turns of a wheel before it stops
inline constexpr int kFrameMs = 10;

// The six digits of n, hundred-thousands first (n kept within 0 to 999999).
std::array<int, kWheels> digitsOf(int n);
// How many digits n has: 1 for 0 to 9 ... 6 for 100000 to 999999.
int digitCount(int n);
// The wheels that roll for n: from its first digit to the units. Wheels left
// of that stay at 0.
std::vector<int> rollingWheels(int n);

struct WheelFace {
    int digit = 0;
    bool rolling = false;  // passing by in a turn, not at rest
    bool operator==(const WheelFace &) const = default;
};

struct RollStep {
    int delayMs = 0;  // after the step before
    std::array<WheelFace, kWheels> wheels{};
    bool chime = false;  // start the start sound now, without waiting for it
};

// Every wheel at 0; then each rolling wheel, left to right, makes five turns
// through 0 to 9 a frame every 10 ms and comes to rest on its digit with the
// chime. About half a second a wheel.
std::vector<RollStep> rollSteps(int n);

// What the logged indicator shows after a draw is written to the log.
enum class Indicator { Hidden, First, Second };
struct IndicatorStep {
    int delayMs = 0;  // after the step before (or the draw)
    Indicator shows = Indicator::Hidden;
};
// Every 200 ms: first, second, first, second, first picture, then hidden,
// 1.2 s after the draw. A new draw meanwhile starts it again from hidden.
std::vector<IndicatorStep> loggedIndicatorSteps();

}  // namespace tallyhall::ncounter
