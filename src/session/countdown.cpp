/*
 * Implements the seconds-box repair and the Countdown machine, whose calls only move state_,
 * secondsLeft_ and pausedShown_; the window reads them and times the ticks.
 */
#include "session/countdown.h"

#include <cmath>

namespace tallyhall {

SecondsEntry repairSecondsEntry(const QString &typed) {
    if (typed.isEmpty()) return {};
    int points = 0;
    for (QChar c : typed) {
        if (c == u'.')
            ++points;
        else if (c < u'0' || c > u'9')
            return {};
    }
    // Digits with at most one point remain; 2.5 rounds to 2 and 3.5 to 4 under the default
    // rounding mode.
    if (points > 1 || typed == QStringLiteral(".")) return {};
    // A box of two characters: no value here comes near overflowing, but a
    // longer text from elsewhere must not either.
    const double value = std::nearbyint(std::min(typed.toDouble(), 1e6));
    // 0 and 0.4 both round to 0 and show as 1.
    if (value == 0) return {QStringLiteral("1"), 1};
    return {typed, int(value)};
}

void Countdown::begin(int seconds) {
    state_ = State::Counting;
    secondsLeft_ = seconds < 0 ? 0 : seconds;
    pausedShown_ = false;
}

bool Countdown::tick() {
    if (state_ != State::Counting) return false;
    // After begin(2) the ticks go 2 to 1, then 1 to 0, and the third returns true.
    if (secondsLeft_ == 0) {
        state_ = State::Hidden;
        return true;
    }
    --secondsLeft_;
    return false;
}

void Countdown::pauseKey() {
    if (state_ == State::Counting) {
        state_ = State::Paused;
        pausedShown_ = true;
    } else if (state_ == State::Paused) {
        state_ = State::Counting;
        pausedShown_ = false;
    }
}

bool Countdown::click() {
    const bool due = live();
    state_ = State::Hidden;
    pausedShown_ = false;
    return due;
}

void Countdown::stop() {
    // A stop keeps pausedShown_, so Paused stays on.
    if (live()) state_ = State::Stopped;
}

void Countdown::hide() {
    state_ = State::Hidden;
    pausedShown_ = false;
}

}  // namespace tallyhall
