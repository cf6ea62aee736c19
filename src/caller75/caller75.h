#pragma once
// The 75-ball game without windows: the draw (or the number a board click
// chose), the called numbers and their order, taking the last call back, and
// the history file that lets a game survive a restart. A window asks it for
// the next call and paints the answer.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "caller90/draw.h"
#include "caller90/history_file.h"
#include "core/shared_state.h"

namespace tallyhall {

struct Call75 {
    int number = 0;
    QChar letter;   // 'B', 'I', 'N', 'G' or 'O'
    int count = 0;  // calls in the game, this one included
};

struct TakenBack {
    int number = 0;  // the call taken back
    int count = 0;   // calls left
    int shown = 0;   // the number now shown as the latest (0: none left)
};

class Caller75 {
public:
    static constexpr int kNumbers = 75;

    Caller75(SharedState &s, RandomSource &rng, QString historyPath);

    // The letter of a number 1..75 (B 1-15, I 16-30, N 31-45, G 46-60,
    // O 61-75); a null character otherwise.
    static QChar letterOf(int n);
    // The board row (0 for B .. 4 for O) of a number 1..75.
    static int rowOf(int n) { return (n - 1) / 15; }

    bool full() const { return s_.callCount75 >= kNumbers; }
    // Calls `preset` (a number the operator clicked on the board, not yet
    // called) or else draws one not yet called; counts and records it and
    // appends it to the history file, synced, before returning.
    Call75 call(std::optional<int> preset = std::nullopt);
    // False when the last call or take-back could not be written.
    bool lastWriteSaved() const { return saved_; }

    // The last call may be taken back: `n` is the number shown as the latest.
    bool canTakeBack(int n) const { return s_.callCount75 > 0 && n == shownNumber_ && n >= 1; }
    // Takes the last call back and rewrites the history file atomically.
    TakenBack takeBack();

    // Restores the game from the history file at start-up (creating a
    // missing file empty); throws StartupError for a file the call never
    // writes: a word, a fraction, a number outside 1..75, a repeat, more than
    // 75 numbers. Returns the numbers in call order.
    std::vector<int> restore();
    // Empties the game and its history file. The current number stays. False
    // when the file could not be emptied.
    bool clear();

    bool isCalled(int n) const { return n >= 1 && n <= kNumbers && marks_[size_t(n)] != 0; }
    int count() const { return s_.callCount75; }
    int current() const { return s_.currentNumber75; }
    // The number the windows show as the latest call: 0 after a reset.
    int shownNumber() const { return shownNumber_; }
    // order()[k] is the k-th number called, k = 1..count().
    std::span<const std::int16_t> order() const { return {s_.callOrder75.data(), size_t(s_.callCount75) + 1}; }
    const QString &historyPath() const { return path_; }

private:
    SharedState &s_;
    RandomSource &rng_;
    QString path_;
    HistoryFile history_;
    bool saved_ = true;
    int shownNumber_ = 0;
    std::array<std::int16_t, kNumbers + 2> marks_{};  // marks_[n] == n while n is called
};

}  // namespace tallyhall
