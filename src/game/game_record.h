#pragma once
// The numbers called in a game, in call order, and the history file that
// keeps them across a restart: what the 90-ball and the 75-ball game share.
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/history_file.h"

namespace tallyhall {

// What every caller offers the operator besides the call itself.
struct CallerOptions {
    bool voiceOn = false;      // speak each call
    bool soundOn = false;      // the start sound before each call
    int callIntervalMs = 0;    // the pause after the voice, and the automatic-calling interval
    bool boardManual = false;  // the flash board was opened for calling with Enter
};

class GameRecord {
public:
    GameRecord(int maxNumber, QString historyPath);

    int maxNumber() const { return max_; }
    // No call is left: the next call ends the game instead.
    bool full() const { return count_ >= max_; }
    int count() const { return count_; }
    // The latest number called; a reset leaves it as it was.
    int current() const { return current_; }
    bool isCalled(int n) const { return n >= 1 && n <= max_ && marks_[size_t(n)] != 0; }
    // order()[k] is the k-th number called, k = 1..count().
    std::span<const std::int16_t> order() const { return {order_.data(), size_t(count_) + 1}; }
    // The number the windows show as the latest call: 0 after a reset.
    int shownNumber() const { return shown_; }

    // Records `n` (not yet called) as the next call and appends it to the
    // history file, synced, before returning. When the file was deleted or
    // replaced meanwhile, or earlier calls failed to reach it, the whole game
    // is written there instead. False: this call is not on disk; the next
    // call tries again.
    bool record(int n);
    // Takes the last call back: the file is rewritten atomically first, and
    // only when that has worked does the game change. False: nothing changed.
    bool takeBackLast();
    // Restores the game from the history file at start-up (creating a missing
    // file empty); throws StartupError for a file the call never writes.
    std::vector<int> restore();
    // Empties the game and its history file. False when the file could not
    // be emptied (the game is empty either way).
    bool clear();

    bool lastWriteSaved() const { return saved_; }
    const QString &historyPath() const { return path_; }

private:
    int max_;
    QString path_;
    HistoryFile history_;
    int count_ = 0;
    int current_ = 0;
    int shown_ = 0;
    bool saved_ = true;
    std::array<std::int16_t, 92> order_{};
    std::array<std::int16_t, 92> marks_{};  // marks_[n] == n while n is called
};

}  // namespace tallyhall
