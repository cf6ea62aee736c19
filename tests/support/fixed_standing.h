#pragma once
// A session's standing set by the test, for windows tried without the
// Session Manager: installed on a Session while it lives, and the one it
// replaced put back after.
#include "core/session.h"

namespace tallyhall::testing {

class FixedStanding final : public SessionStanding {
public:
    explicit FixedStanding(Session &session) : session_(session), previous_(session.standing()) {
        session.setStanding(this);
    }
    ~FixedStanding() override { session_.setStanding(previous_); }
    FixedStanding(const FixedStanding &) = delete;
    FixedStanding &operator=(const FixedStanding &) = delete;

    bool running() const override { return isRunning; }
    int gameIndex() const override { return index; }
    bool gameInPlay() const override { return isRunning && inPlay; }
    bool autoStart() const override { return autoStartOn; }
    bool countDown() const override { return countDownOn; }
    GameMark gameMark(int) const override { return GameMark::NotPlayed; }

    bool isRunning = false;
    int index = 0;
    bool inPlay = true;
    bool autoStartOn = false;
    bool countDownOn = true;

private:
    Session &session_;
    const SessionStanding *previous_;
};

}  // namespace tallyhall::testing
