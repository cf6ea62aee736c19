#include "caller90/caller90.h"

#include "caller90/call_names.h"

namespace tallyhall {

Caller90::Caller90(SharedState &s, RandomSource &rng, QString historyPath)
    : s_(s), rng_(rng), path_(std::move(historyPath)), history_(path_) {}

Call90 Caller90::call() {
    const int n = drawUncalled(rng_, kNumbers, [this](int k) { return isCalled(k); });
    s_.callCount90++;
    s_.currentNumber90 = std::int16_t(n);
    record(n);
    saved_ = history_.append(n, order().subspan(1, size_t(s_.callCount90 - 1)));
    shownNumber_ = n;
    shownName_ = callName90(n);
    return {n, s_.callCount90, shownName_};
}

void Caller90::record(int n) {
    marks_[size_t(n)] = std::int16_t(n);
    s_.callOrder90[size_t(s_.callCount90)] = std::int16_t(n);
}

std::vector<int> Caller90::restore() {
    const std::vector<int> numbers = readHistoryFile(path_, kNumbers);
    for (int n : numbers) {
        s_.currentNumber90 = std::int16_t(n);
        s_.callCount90++;
        record(n);
    }
    shownNumber_ = s_.currentNumber90;
    return numbers;
}

bool Caller90::clear() {
    marks_.fill(0);
    s_.callCount90 = 0;
    shownNumber_ = 0;
    shownName_.clear();
    return history_.clear();
}

}  // namespace tallyhall
