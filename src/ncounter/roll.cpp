#include "ncounter/roll.h"

#include <algorithm>

namespace tallyhall::ncounter {

std::array<int, kWheels> digitsOf(int n) {
    n = std::clamp(n, 0, 999999);  // all the wheels can show
    std::array<int, kWheels> d{};
    for (int w = kWheels - 1; w >= 0; --w) {
        d[size_t(w)] = n % 10;
        n /= 10;
    }
    return d;
}

int digitCount(int n) {
    int count = 1;
    while (n >= 10 && count < kWheels) {
        n /= 10;
        ++count;
    }
    return count;
}

std::vector<int> rollingWheels(int n) {
    std::vector<int> wheels;
    for (int w = kWheels - digitCount(n); w < kWheels; ++w) wheels.push_back(w);
    return wheels;
}

std::vector<RollStep> rollSteps(int n) {
    const std::array<int, kWheels> target = digitsOf(n);
    RollStep step;  // every wheel at 0, at rest
    std::vector<RollStep> steps{step};
    for (int w : rollingWheels(n)) {
        auto &face = step.wheels[size_t(w)];
        // The wheel's first frame follows the step before at once; every
        // later frame, and the stop, 10 ms after the one before.
        step.delayMs = 0;
        for (int turn = 0; turn < kTurns; ++turn)
            for (int d = 0; d <= 9; ++d) {
                face = {d, true};
                steps.push_back(step);
                step.delayMs = kFrameMs;
            }
        face = {target[size_t(w)], false};
        step.chime = true;
        steps.push_back(step);
        step.chime = false;
    }
    return steps;
}

std::vector<IndicatorStep> loggedIndicatorSteps() {
    constexpr int kBlinkMs = 200;
    return {{kBlinkMs, Indicator::First},  {kBlinkMs, Indicator::Second}, {kBlinkMs, Indicator::First},
            {kBlinkMs, Indicator::Second}, {kBlinkMs, Indicator::First},  {kBlinkMs, Indicator::Hidden}};
}

}  // namespace tallyhall::ncounter
