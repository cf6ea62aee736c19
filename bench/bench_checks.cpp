// The win-check rules alone, over every ticket or card of the shipped stores:
// what a hall would pay to check every sold ticket after each call.
#include <benchmark/benchmark.h>

#include <QFile>
#include <algorithm>
#include <numeric>
#include <random>

#include "checks/win_rules.h"

using namespace tallyhall;

namespace {

QByteArray storeFile(const char *name) {
    QFile f(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first `count` numbers of a fixed shuffle of 1..max, as a call order.
template <size_t N>
CalledNumbers game(int max, int count) {
    std::vector<int> all(static_cast<size_t>(max));
    std::iota(all.begin(), all.end(), 1);
    std::mt19937 rng(7);
    std::shuffle(all.begin(), all.end(), rng);
    std::array<std::int16_t, N> order{};
    for (int k = 0; k < count; ++k) order[size_t(k + 1)] = std::int16_t(all[size_t(k)]);
    return {order, count};
}

// Argument: the number of calls made.
void BM_CheckAllTickets(benchmark::State &state) {
    TicketStore store;
    store.read(storeFile("Cardarray.txt"));
    const int count = int(state.range(0));
    const QString stage = QStringLiteral("ANY LINE");
    for (auto _ : state) {
        const CalledNumbers calls = game<92>(90, count);
        int winners = 0;
        for (int t = 1; t <= TicketStore::kTickets; ++t)
            winners += checkTicket(ticketSquares(store, t), calls, stage).winner;
        benchmark::DoNotOptimize(winners);
    }
}
BENCHMARK(BM_CheckAllTickets)->Arg(45)->Arg(90)->Unit(benchmark::kMillisecond);

// Argument: the pattern; 0 is "Multi Line", which tries thirteen lines.
void BM_CheckAllCards(benchmark::State &state) {
    CardStore store;
    store.read(storeFile("Card75array.txt"));
    const int pattern = int(state.range(0));
    const PatternMarks marks = patternMarks(pattern);
    for (auto _ : state) {
        const CalledNumbers calls = game<77>(75, 40);
        int winners = 0;
        for (int c = 1; c <= CardStore::kCards; ++c) {
            const CardNumbers numbers = cardNumbers(store, c);
            const CardCheck check = pattern == kMultiLinePattern ? checkCardMultiLine(numbers, calls, FreeLetters{})
                                                                 : checkCard(numbers, calls, marks, pattern);
            winners += check.anyWin();
        }
        benchmark::DoNotOptimize(winners);
    }
}
BENCHMARK(BM_CheckAllCards)->Arg(18)->Arg(kMultiLinePattern)->Unit(benchmark::kMillisecond);

}  // namespace
