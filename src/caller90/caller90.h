#pragma once
// The 90-ball game without windows: the draw, the called numbers and their
// order, the stage the game is played for, and the history file that lets a
// game survive a restart. A window asks it for the next call and paints the
// answer; every other window reads it.
#include <QString>

#include "game/draw.h"
#include "game/game_record.h"

namespace tallyhall {

struct Call90 {
    int number = 0;
    int count = 0;  // calls in the game, this one included
    QString name;   // the traditional call name
};

class Caller90 {
public:
    static constexpr int kNumbers = 90;

    Caller90(RandomSource &rng, QString historyPath);

    bool full() const { return record_.full(); }
    // Draws a number not yet called, counts and records it, and appends it
    // to the history file, synced, before returning.
    Call90 call();
    // False when the last call could not be written to the history file;
    // the next call tries again.
    bool lastCallSaved() const { return record_.lastWriteSaved(); }

    // Restores the game at start-up; throws StartupError for a file the call
    // never writes. Returns the numbers in call order.
    std::vector<int> restore() { return record_.restore(); }
    // Empties the game and its history file; the current number stays.
    // False when the file could not be emptied.
    bool clear();

    bool isCalled(int n) const { return record_.isCalled(n); }
    int count() const { return record_.count(); }
    int current() const { return record_.current(); }
    std::span<const std::int16_t> order() const { return record_.order(); }
    const QString &historyPath() const { return record_.historyPath(); }

    // What the windows show as the latest call: the number (0 after a reset;
    // the last number after a restore) and its name (empty until a call is
    // made, so the idle caption shows).
    int shownNumber() const { return record_.shownNumber(); }
    const QString &shownName() const { return shownName_; }

    // What the game is played for: 1 one line, 2 two lines, 3 a full house.
    int winStage() const { return winStage_; }
    void setWinStage(int stage) { winStage_ = stage; }

    CallerOptions &options() { return options_; }
    const CallerOptions &options() const { return options_; }

private:
    RandomSource &rng_;
    GameRecord record_;
    QString shownName_;
    int winStage_ = 1;
    CallerOptions options_;
};

}  // namespace tallyhall
