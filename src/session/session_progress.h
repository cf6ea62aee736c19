#pragma once
// Playing the programme game after game, without windows. The Session
// Manager, the callers, the flash boards, the win checks and the countdown
// window call the steps below and carry out the answer; the row labels and
// the countdown paint what this object holds.
#include <QString>
#include <optional>
#include <span>

#include "boards/board_rules.h"
#include "core/session.h"
#include "platform/colour.h"
#include "session/countdown.h"
#include "session/session_row.h"

namespace tallyhall {

inline const QString kSessionFinishedText = QStringLiteral("The session has finished");

// How a row's game is set up on its caller when Start reaches it.
struct GameSetup {
    int row = 0;
    GameType game = GameType::Ball90;
    // On the flash board with automatic calling, or automatic calling in
    // the caller window.
    bool fullScreen = false;
    bool voiceOn = false;
    int winStage = 0;        // 90-ball: 1 to 3; 0 leaves the stage as it is
    int callIntervalMs = 0;  // the call-speed control's value
    // 75-ball: the table entry named exactly by the row; none leaves the
    // current pattern.
    std::optional<int> patternIndex;

    bool operator==(const GameSetup &) const = default;
};

struct SessionStep {
    enum class Kind {
        Nothing,    // nothing for the windows to do
        Refused,    // Start refused: show problem's message (removing the last row when it says so)
        SetUpGame,  // set up `game` on its caller, which then calls automatically
        Finished,   // "The session has finished": flash boards hidden, the list editable again
        // Automatic calling of both callers and the 90-ball board's blink
        // stop, and the countdown shows `seconds`.
        Countdown,
        WaitForStart,  // the game is over; the next starts at the next Start
    };
    Kind kind = Kind::Nothing;
    GameSetup game;        // SetUpGame
    FieldProblem problem;  // Refused
    int seconds = 0;       // Countdown

    // A Start ran: the confirmed win and the pattern steps are cleared.
    bool startRan() const { return kind == Kind::SetUpGame || kind == Kind::Finished; }
};

// The end of the game in play. The window resets the game as clearCalls
// says (no question, and no session step of the reset's own), then carries
// out `next`.
struct GameEnd {
    // The reset of a session game: Yes clears the calls, No keeps them, so
    // the next game continues on the numbers already called; neither asks.
    // None outside a session (the game's own questions apply).
    YesNo clearCalls = YesNo::None;
    SessionStep next;
};

// The same three states on the Session Manager's row labels and the flash
// boards' "Game No" labels.
using RowMark = GameMark;
platform::Colour managerRowColour(RowMark mark);

struct SessionOptions {
    bool autoStart = true;
    bool countDown = true;
    int countdownSeconds = 5;  // 0: no countdown, the next game starts at once
};

// Where the evening stands. Nothing of it is saved: a restart begins with
// the first game, as closing the program ends a running session. The games,
// boards and checks see it through the Session (SessionStanding).
class SessionProgress final : public SessionStanding {
public:
    // --- the options ---
    const SessionOptions &options() const { return options_; }
    // Unticking Auto Start ticks Count Down and locks it: without Auto Start
    // the next game waits for Start anyway.
    void setAutoStart(bool on);
    void setCountDown(bool on);  // ignored while locked
    bool countDownEditable() const { return options_.autoStart; }
    void setCountdownSeconds(int seconds) { options_.countdownSeconds = seconds; }

    // --- the steps ---
    // Start (button, S key, a win check left with Auto Start, the
    // countdown's end). The rows are the list in use, rows 0 to the last.
    // Sets up the current row (again, when it is in play, which resumes its
    // calling), or ends the session once every game has been played. While
    // a countdown runs it does nothing: the countdown starts the next game.
    SessionStep start(std::span<const SessionRow> rows);
    // Verified (button, R on a flash board, a win check left after a
    // confirmed win): the game in play has been won, its row is played, and
    // the next game follows at once, after the countdown, or at the next
    // Start, as Auto Start, Count Down and the seconds say; after the last
    // game, Auto Start ends the session. Between games there is no game to
    // verify and nothing happens. With no session running it only ends one
    // whose last game was played, when Auto Start is ticked.
    GameEnd verified(std::span<const SessionRow> rows);
    // A caller reset its game while the session runs (its Reset, its R key,
    // a call after the last number). `boardShowing`, `resetByMouse`: the
    // game's flash board shows and its Reset was pressed with the mouse
    // since the last Verified (90-ball only); then the row stays in play.
    GameEnd gameReset(std::span<const SessionRow> rows, bool boardShowing, bool resetByMouse);
    // The Session Manager's Reset: back to the first game, no session.
    void reset();
    // The Session Manager closes: the session ends where it stands, and
    // opening it again continues with the same row. True when one ran.
    bool close();

    // --- the countdown window ---
    // One second of the countdown: Nothing while it counts (show
    // secondsLeft), then on the tick after 0 the Start answer.
    SessionStep countdownTick(std::span<const SessionRow> rows);
    void countdownPauseKey() { countdown_.pauseKey(); }
    // A click hides the window; a countdown that was counting or paused
    // then starts the next game when Auto Start is ticked. One stopped by
    // the Session Manager's Reset or closing starts nothing.
    SessionStep countdownClicked(std::span<const SessionRow> rows);
    const Countdown &countdown() const { return countdown_; }

    // --- what the windows show ---
    bool running() const override { return running_; }
    // The row being played, or the next one to play.
    int currentRow() const { return index_; }
    int gameIndex() const override { return index_; }
    bool gameInPlay() const override { return running_ && inPlay_; }
    bool autoStart() const override { return options_.autoStart; }
    bool countDown() const override { return options_.countDown; }
    // Row r of the programme as it was last played.
    GameMark gameMark(int row) const override { return rowMark(row, rowCount_); }
    // Every game has been played; the next Start ends the session.
    bool allPlayed(int rowCount) const { return index_ >= rowCount; }
    // Between games (waiting for Start or counting down): no game in play.
    bool betweenGames() const { return running_ && !inPlay_; }
    // Add, Remove, Clone, Save and the game types are locked while it runs.
    bool editingLocked() const { return running_; }
    // Row r's label on the Session Manager and on both flash boards; rows
    // at or past rowCount are not played.
    RowMark rowMark(int row, int rowCount) const;

private:
    SessionStep setUp(std::span<const SessionRow> rows);
    SessionStep finish();
    GameEnd afterGame(std::span<const SessionRow> rows);

    void seen(std::span<const SessionRow> rows) { rowCount_ = int(rows.size()); }

    SessionOptions options_;
    Countdown countdown_;
    int rowCount_ = 0;  // the rows of the programme last played
    int index_ = 0;
    bool running_ = false;
    bool inPlay_ = false;     // row index_ is being played
    bool nextShown_ = false;  // between games, the next row already shows red
};

}  // namespace tallyhall
