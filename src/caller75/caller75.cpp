/*
 * Keeps the 75-ball game's numbers: a call takes the operator's preset when valid, else draws an
 * uncalled number, then records it; a take-back reports what remains.
 */
#include "caller75/caller75.h"

namespace tallyhall {

Caller75::Caller75(RandomSource &rng, QString historyPath) : rng_(rng), record_(kNumbers, std::move(historyPath)) {
    options_.callIntervalMs = 4000;
}

QChar Caller75::letterOf(int n) {
    if (n < 1 || n > kNumbers) return {};
    // rowOf maps 1..15 to 0 and 16..30 to 1, so 16 gives 'I' and 75 gives 'O'.
    return QLatin1Char("BINGO"[rowOf(n)]);
}

Call75 Caller75::call(std::optional<int> preset) {
    // A preset that is already called or outside 1..75, such as 80, falls back to a random draw.
    const int n = preset && !isCalled(*preset) && *preset >= 1 && *preset <= kNumbers
                      ? *preset
                      : drawUncalled(rng_, kNumbers, [this](int k) { return isCalled(k); });
    record_.record(n);
    return {n, letterOf(n), count()};
}

std::optional<TakenBack> Caller75::takeBack() {
    if (count() == 0) return std::nullopt;
    const int number = order()[size_t(count())];
    if (!record_.takeBackLast()) return std::nullopt;
    return TakenBack{number, count(), shownNumber()};
}

}  // namespace tallyhall
