#pragma once
// The 90-ball game without windows: the draw, the called numbers and their
// order, and the history file that lets a game survive a restart. A window
// asks it for the next call and paints the answer.
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "caller90/draw.h"
#include "caller90/history_file.h"
#include "core/shared_state.h"

namespace tallyhall {

struct Call90 {
    int number = 0;
    int count = 0;  // calls in the game, this one included
    QString name;   // the traditional call name
};

class Caller90 {
public:
    static constexpr int kNumbers = 90;

    Caller90(SharedState &s, RandomSource &rng, QString historyPath);

    // No call is left: the next call ends the game instead.
    bool full() const { return s_.callCount90 >= kNumbers; }
    // Draws a number not yet called, counts and records it, and appends it
    // to the history file, synced, before returning. When the file was
    // deleted or replaced meanwhile, or earlier calls failed to reach it,
    // the whole game is written there instead.
    Call90 call();
    // False when the last call could not be written to the history file;
    // the next call tries again.
    bool lastCallSaved() const { return saved_; }

    // Restores the game from the history file at start-up (creating a
    // missing file empty); throws StartupError for a file the call never
    // writes, or one that is not a regular file of a game's size. Returns
    // the numbers in call order.
    std::vector<int> restore();
    // Empties the game and its history file. The current number and the old
    // order stay, meaningless. False when the file could not be emptied.
    bool clear();

    bool isCalled(int n) const { return n >= 1 && n <= kNumbers && marks_[size_t(n)] != 0; }
    int count() const { return s_.callCount90; }
    int current() const { return s_.currentNumber90; }
    // order()[k] is the k-th number called, k = 1..count().
    std::span<const std::int16_t> order() const { return {s_.callOrder90.data(), size_t(s_.callCount90) + 1}; }
    const QString &historyPath() const { return path_; }

    // What the windows show as the latest call: the number (0 after a
    // reset; the last number after a restore) and its name (empty until a
    // call is made, so the idle caption shows).
    int shownNumber() const { return shownNumber_; }
    const QString &shownName() const { return shownName_; }

private:
    void record(int n);

    SharedState &s_;
    RandomSource &rng_;
    QString path_;
    HistoryFile history_;
    bool saved_ = true;
    int shownNumber_ = 0;
    QString shownName_;
    std::array<std::int16_t, kNumbers + 2> marks_{};  // marks_[n] == n while n is called
};

}  // namespace tallyhall
