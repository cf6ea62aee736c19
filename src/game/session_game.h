#pragma once
// What the evening's programme does to a game: both caller windows offer it
// to the Session Manager, which plays its rows through the callers' own
// buttons and settings rather than reaching into their controls.
#include <functional>
#include <optional>

namespace tallyhall {

// A row of the programme as its caller plays it.
struct SessionGameSetup {
    bool fullScreen = false;  // on the players' board, or in the caller window
    bool voiceOn = false;
    int winStage = 0;        // 90-ball: 1 to 3; 0 keeps the stage
    int callIntervalMs = 0;  // the call-speed control's value
    // 75-ball: the pattern to play; none keeps the pattern in play.
    std::optional<int> patternIndex;
};

// What becomes of a game's calls when it ends in a session: its row's reset
// says, or (left empty) the game's own question decides.
enum class CallsAtEnd { Clear, Keep, Ask };

class SessionGame {
public:
    virtual ~SessionGame() = default;

    // The caller window is on the screen.
    virtual bool gameShowing() const = 0;
    virtual bool hasCalls() const = 0;
    // The game's own reset, with its questions (no session runs).
    virtual void resetWithQuestions() = 0;

    // This game's row is played: the caller window comes forward with the
    // row's voice, stage or pattern and speed, and calls automatically on
    // its board or in its window.
    virtual void playSessionGame(const SessionGameSetup &setup) = 0;
    // The game in play is over: the reset's steps, the calls cleared or kept
    // as the row says (a full game is always cleared), then `then`, once any
    // call in progress has ended.
    virtual void endSessionGame(CallsAtEnd calls, std::function<void()> then) = 0;
    // Another game's row comes: automatic calling and the window's timers
    // stop (the Session Manager hides the game's windows).
    virtual void leaveSessionGame() = 0;
    // A countdown between games: no number is called meanwhile, and the
    // board's newest number stops blinking.
    virtual void holdForCountdown() = 0;
    // The session has finished: the board, if it shows, closes and the
    // caller window comes back where the operator had it.
    virtual void sessionFinished() = 0;
    // The Session Manager has closed.
    virtual void sessionClosed() {}
};

}  // namespace tallyhall
