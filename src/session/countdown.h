#pragma once
// The countdown between two session games, as a plain machine driven by
// one-second ticks: the window shows what it holds and runs its timer while
// timerRunning() says so. No timers here.
#include <QString>

namespace tallyhall {

// The Session Manager's seconds box repaired as it is typed: anything but
// digits (a minus sign, a letter) empties it, a fraction is rounded (halves
// to even), and a zero becomes 1 so that a countdown is never asked for 0
// seconds by a typed value; only an empty box means no countdown.
struct SecondsEntry {
    QString text;     // what the box shows
    int seconds = 0;  // the countdown's length
};
SecondsEntry repairSecondsEntry(const QString &typed);

class Countdown {
public:
    enum class State {
        Hidden,
        Counting,  // shown, the timer ticks
        Paused,    // shown with "Paused", the timer stopped
        Stopped,   // shown but stopped by the Session Manager; a click only hides it
    };

    // Shows `seconds` (below 0 counts as 0) and starts the ticks.
    void begin(int seconds);
    // One second has passed. True when the countdown is over: it hides, and
    // the next game starts. It shows seconds, seconds - 1 ... 0 and ends on
    // the tick after 0, seconds + 1 ticks after it began.
    bool tick();
    // The P key: pauses a counting countdown, resumes a paused one.
    void pauseKey();
    // A click on the window: hides it. True when it was counting or paused,
    // so the next game is due.
    bool click();
    // The session was reset or its manager closed: the ticks stop, the
    // window stays until it is clicked.
    void stop();
    // Hidden at once (the session has finished).
    void hide();

    State state() const { return state_; }
    int secondsLeft() const { return secondsLeft_; }
    bool showing() const { return state_ != State::Hidden; }
    bool timerRunning() const { return state_ == State::Counting; }
    // "Paused" shows; it stays on a countdown stopped while paused.
    bool pausedShown() const { return pausedShown_; }
    // Counting or paused: the next game waits for this countdown.
    bool live() const { return state_ == State::Counting || state_ == State::Paused; }

private:
    State state_ = State::Hidden;
    int secondsLeft_ = 0;
    bool pausedShown_ = false;
};

}  // namespace tallyhall
