#pragma once
// The 75-ball game without windows: the called numbers, their order and the
// history file that lets a game survive a restart.
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/shared_state.h"

namespace tallyhall {

class Caller75 {
public:
    static constexpr int kNumbers = 75;

    Caller75(SharedState &s, QString historyPath);

    // Restores the game from the history file at start-up (creating a
    // missing file empty); throws StartupError for a file the call never
    // writes. Returns the numbers in call order.
    std::vector<int> restore();

    int count() const { return s_.callCount75; }
    // order()[k] is the k-th number called, k = 1..count().
    std::span<const std::int16_t> order() const { return {s_.callOrder75.data(), size_t(s_.callCount75) + 1}; }
    const QString &historyPath() const { return path_; }

private:
    SharedState &s_;
    QString path_;
};

}  // namespace tallyhall
