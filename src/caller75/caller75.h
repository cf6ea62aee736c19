#pragma once
// The 75-ball game without windows: the draw (or the number a board click
// chose), the called numbers and their order, taking the last call back, the
// pattern the game is played for, the rows declared free, and the history
// file that lets a game survive a restart. A window asks it for the next call
// and paints the answer; every other window reads it.
#include <QChar>
#include <array>
#include <optional>

#include "caller75/patterns.h"
#include "game/draw.h"
#include "game/game_record.h"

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

    Caller75(RandomSource &rng, QString historyPath);

    // The letter of a number 1..75 (B 1-15, I 16-30, N 31-45, G 46-60,
    // O 61-75); a null character otherwise.
    static QChar letterOf(int n);
    // The board row (0 for B .. 4 for O) of a number 1..75.
    static int rowOf(int n) { return (n - 1) / 15; }

    bool full() const { return record_.full(); }
    // Calls `preset` (a number the operator clicked on the board, not yet
    // called) or else draws one not yet called; counts and records it and
    // appends it to the history file, synced, before returning.
    Call75 call(std::optional<int> preset = std::nullopt);
    // False when the last call or take-back could not be written.
    bool lastWriteSaved() const { return record_.lastWriteSaved(); }

    // The last call may be taken back: `n` is the number shown as the latest.
    bool canTakeBack(int n) const { return count() > 0 && n == shownNumber() && n >= 1; }
    // Takes the last call back, the history file rewritten atomically first;
    // nothing when it cannot be written (lastWriteSaved() then says so).
    std::optional<TakenBack> takeBack();

    // Restores the game at start-up; throws StartupError for a file the call
    // never writes. Returns the numbers in call order.
    std::vector<int> restore() { return record_.restore(); }
    // Empties the game and its history file; the free rows stay (a win's
    // silent clear keeps them). False when the file could not be emptied.
    bool clear() { return record_.clear(); }

    bool isCalled(int n) const { return record_.isCalled(n); }
    int count() const { return record_.count(); }
    int current() const { return record_.current(); }
    int shownNumber() const { return record_.shownNumber(); }
    std::span<const std::int16_t> order() const { return record_.order(); }
    const QString &historyPath() const { return record_.historyPath(); }

    // The pattern the game is played for: an entry of the pattern table.
    int patternIndex() const { return patternIndex_; }
    void setPatternIndex(int index) { patternIndex_ = index; }

    // Rows declared free with the board's strip; the check skips their lines.
    const FreeLetters &freeLetters() const { return free_; }
    void setFree(int row) { free_[size_t(row)] = true; }
    void clearFreeRows() { free_ = {}; }

    // The reset question has been asked; while a session runs it stays
    // asked (the programme's rows decide).
    bool resetAsked() const { return resetAsked_; }
    void setResetAsked(bool asked) { resetAsked_ = asked; }

    CallerOptions &options() { return options_; }
    const CallerOptions &options() const { return options_; }

private:
    RandomSource &rng_;
    GameRecord record_;
    int patternIndex_ = 0;
    FreeLetters free_{};
    bool resetAsked_ = false;
    CallerOptions options_;
};

}  // namespace tallyhall
