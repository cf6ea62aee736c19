#include "caller75/caller75.h"

namespace tallyhall {

Caller75::Caller75(SharedState &s, RandomSource &rng, QString historyPath)
    : s_(s), rng_(rng), path_(std::move(historyPath)), history_(path_) {}

QChar Caller75::letterOf(int n) {
    if (n < 1 || n > kNumbers) return {};
    return QLatin1Char("BINGO"[rowOf(n)]);
}

Call75 Caller75::call(std::optional<int> preset) {
    const int n = preset && !isCalled(*preset) && *preset >= 1 && *preset <= kNumbers
                      ? *preset
                      : drawUncalled(rng_, kNumbers, [this](int k) { return isCalled(k); });
    s_.callCount75++;
    s_.currentNumber75 = std::int16_t(n);
    marks_[size_t(n)] = std::int16_t(n);
    s_.callOrder75[size_t(s_.callCount75)] = std::int16_t(n);
    saved_ = history_.append(n, order().subspan(1, size_t(s_.callCount75 - 1)));
    shownNumber_ = n;
    return {n, letterOf(n), s_.callCount75};
}

TakenBack Caller75::takeBack() {
    TakenBack t;
    t.number = s_.callOrder75[size_t(s_.callCount75)];
    marks_[size_t(t.number)] = 0;
    s_.callCount75--;
    t.count = s_.callCount75;
    t.shown = t.count > 0 ? s_.callOrder75[size_t(t.count)] : 0;
    s_.currentNumber75 = std::int16_t(t.shown);
    shownNumber_ = t.shown;
    // Atomically: a power cut during a take-back leaves the old game or the
    // new one, never an empty or half file.
    saved_ = history_.rewrite(order().subspan(1));
    return t;
}

std::vector<int> Caller75::restore() {
    const std::vector<int> numbers = readHistoryFile(path_, kNumbers);
    for (int n : numbers) {
        s_.currentNumber75 = std::int16_t(n);
        s_.callCount75++;
        marks_[size_t(n)] = std::int16_t(n);
        s_.callOrder75[size_t(s_.callCount75)] = std::int16_t(n);
    }
    shownNumber_ = s_.currentNumber75;
    return numbers;
}

bool Caller75::clear() {
    marks_.fill(0);
    for (int k = 1; k <= kNumbers + 1; ++k) s_.callOrder75[size_t(k)] = 0;
    s_.callCount75 = 0;
    shownNumber_ = 0;
    return history_.clear();
}

}  // namespace tallyhall
