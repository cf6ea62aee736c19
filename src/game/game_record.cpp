#include "game/game_record.h"

namespace tallyhall {

GameRecord::GameRecord(int maxNumber, QString historyPath)
    : max_(maxNumber), path_(std::move(historyPath)), history_(path_) {}

bool GameRecord::record(int n) {
    ++count_;
    current_ = shown_ = n;
    marks_[size_t(n)] = std::int16_t(n);
    order_[size_t(count_)] = std::int16_t(n);
    saved_ = history_.append(n, order().subspan(1, size_t(count_ - 1)));
    return saved_;
}

bool GameRecord::takeBackLast() {
    if (count_ == 0) return false;
    // On disk first: a take-back that cannot be written would come back
    // after a restart, so the game stays as the file has it.
    saved_ = history_.rewrite(order().subspan(1, size_t(count_ - 1)));
    if (!saved_) return false;
    marks_[size_t(order_[size_t(count_)])] = 0;
    --count_;
    current_ = shown_ = count_ > 0 ? order_[size_t(count_)] : 0;
    return true;
}

std::vector<int> GameRecord::restore() {
    const std::vector<int> numbers = readHistoryFile(path_, max_);
    for (int n : numbers) {
        ++count_;
        current_ = n;
        marks_[size_t(n)] = std::int16_t(n);
        order_[size_t(count_)] = std::int16_t(n);
    }
    shown_ = current_;
    return numbers;
}

bool GameRecord::clear() {
    marks_.fill(0);
    count_ = 0;
    shown_ = 0;
    saved_ = history_.clear();
    return saved_;
}

}  // namespace tallyhall
