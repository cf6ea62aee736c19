/*
 * Runs the 90-ball draw against a GameRecord: each call draws an uncalled number, records it, and
 * keeps its name for the windows.
 */
#include "caller90/caller90.h"

#include "caller90/call_names.h"

namespace tallyhall {

Caller90::Caller90(RandomSource &rng, QString historyPath) : rng_(rng), record_(kNumbers, std::move(historyPath)) {}

Call90 Caller90::call() {
    const int n = drawUncalled(rng_, kNumbers, [this](int k) { return isCalled(k); });
    record_.record(n);
    shownName_ = callName90(n);
    return {n, record_.count(), shownName_};
}

bool Caller90::clear() {
    shownName_.clear();
    return record_.clear();
}

}  // namespace tallyhall
