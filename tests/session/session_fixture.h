#pragma once
// A programme of three games and the means to play it in tests: the row
// labels as letters, the options set at once, and the countdown window's
// timer on a virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/session_print.h"
#include "session/session_progress.h"

namespace tallyhall::testing {

using Kind = SessionStep::Kind;

// An evening of three games. The first keeps its calls, so the second
// continues on them.
inline std::vector<SessionRow> programme() {
    return {
        {GameType::Ball90, YesNo::No, YesNo::Yes, WinPattern::AnyLine, 4000, YesNo::No, "Full Board"},
        {GameType::Ball75, YesNo::Yes, YesNo::No, WinPattern::None, 2500, YesNo::Yes, "3 Leaf Clover "},
        {GameType::Ball90, YesNo::Yes, YesNo::No, WinPattern::FullHouse, 10000, YesNo::Yes, "Full Board"},
    };
}

// The row labels as letters: N not yet played, B being played, P played.
inline std::string marks(const SessionProgress &p, int rows = 3) {
    std::string out;
    for (int r = 0; r < rows; ++r) out += "NBP"[int(p.rowMark(r, rows))];
    return out;
}

inline SessionProgress withOptions(bool autoStart, bool countDown, int seconds) {
    SessionProgress p;
    p.setAutoStart(true);
    p.setCountDown(countDown);
    p.setAutoStart(autoStart);
    p.setCountdownSeconds(seconds);
    return p;
}

// The countdown window's one-second timer on a virtual clock: it fires a
// second after it starts and every second while it runs; stopping it (a
// pause) drops the second begun, and starting it again begins a new one.
class CountdownTimer {
public:
    CountdownTimer(SessionProgress &p, const std::vector<SessionRow> &rows) : p_(p), rows_(rows) {}

    // Lets `ms` pass; returns the first step a tick produced, if any.
    SessionStep advance(int ms) {
        SessionStep step;
        for (int i = 0; i < ms; ++i) {
            if (!p_.countdown().timerRunning()) armed_ = false;
            if (p_.countdown().timerRunning() && !armed_) arm();
            ++now_;
            if (!armed_ || now_ != due_) continue;
            due_ += 1000;
            const SessionStep s = p_.countdownTick(rows_);
            if (step.kind == Kind::Nothing) step = s;
            if (s.kind != Kind::Nothing) stepTimes.push_back(now_);
            if (p_.countdown().showing()) shown.emplace_back(now_, p_.countdown().secondsLeft());
        }
        return step;
    }
    void pressP() {
        p_.countdownPauseKey();
        armed_ = false;
    }
    int now() const { return now_; }

    std::vector<std::pair<int, int>> shown;  // (ms, seconds) after each tick
    std::vector<int> stepTimes;

private:
    void arm() {
        armed_ = true;
        due_ = now_ + 1000;
    }
    SessionProgress &p_;
    const std::vector<SessionRow> &rows_;
    int now_ = 0, due_ = 0;
    bool armed_ = false;
};

// Plays rows 0 to row - 1 and sets up `row`, whatever the options.
inline void reachRow(SessionProgress &p, const std::vector<SessionRow> &rows, int row) {
    ASSERT_EQ(p.start(rows).kind, Kind::SetUpGame);
    for (int r = 0; r < row; ++r) {
        const SessionStep next = p.verified(rows).next;
        if (next.kind == Kind::Countdown) {
            ASSERT_EQ(p.countdownClicked(rows).kind, Kind::SetUpGame);
        } else if (next.kind == Kind::WaitForStart) {
            ASSERT_EQ(p.start(rows).kind, Kind::SetUpGame);
        }
    }
    ASSERT_EQ(p.currentRow(), row);
    ASSERT_FALSE(p.betweenGames());
}

}  // namespace tallyhall::testing
