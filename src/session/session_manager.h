#pragma once
// The Session Manager (SessionManagerWindow) as the program and the
// countdown window see it.
namespace tallyhall {

// What the program asks of the Session Manager.
class SessionManager {
public:
    virtual ~SessionManager() = default;
    // The "Session Manager" menu of either caller window: the games with
    // calls are reset, the list is read from its file and shown.
    virtual void openManager() = 0;
    // S in a caller window: Start, while the window shows.
    virtual void startKey() = 0;
    // Full-screen play moves the operator's windows below the board's
    // screen, and back where the operator had them.
    virtual void offBoardScreen(bool off) = 0;
};

// What the countdown window tells the Session Manager, which plays the
// programme: a second has passed, P was pressed, it was clicked.
class CountdownOwner {
public:
    virtual ~CountdownOwner() = default;
    virtual void countdownTicked() = 0;
    virtual void countdownPauseKey() = 0;
    virtual void countdownClicked() = 0;
};

// What the Session Manager asks of the countdown window.
class CountdownView {
public:
    virtual ~CountdownView() = default;
    // Shows the countdown as it now stands (its seconds, "Paused", or
    // nothing) and ticks each second while it counts.
    virtual void followCountdown() = 0;
};

}  // namespace tallyhall
