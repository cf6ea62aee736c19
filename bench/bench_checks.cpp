// The win checks: the rules alone over every ticket or card of the shipped
// stores (what a hall would pay to check every sold ticket after each call),
// and the 75-ball check window from its button to the verdict on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <random>

#include "bench_support.h"
#include "checks/card_check_window.h"
#include "checks/win_rules.h"
#include "platform/qt_services.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::testing;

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

// The caller window as the check sees it; it only answers.
class QuietCaller final : public QWidget, public CardCheckOwner {
public:
    void selectPattern(int) override {}
    void showMultiLine(bool) override {}
};

// From a click of CHECK CALL to the verdict painted, apart from the blink.
// Arguments: the pattern (0 "Multi Line", which tries thirteen lines, or 1
// "Full Board"), and whether the card wins (every number called) or not.
void BM_CardCheckWindow(benchmark::State &state) {
    bench::DrainClock clock;
    platform::Services services = platform::qtServices();
    services.clock = &clock;
    platform::setServices(services);

    CardStore cards;
    cards.read(storeFile("Card75array.txt"));
    constexpr int card = 1234;
    const CardNumbers numbers = cardNumbers(cards, card);
    const bool wins = state.range(1) == 1;
    const int pattern = int(state.range(0));
    // Short of a win: Full Board one number short; for "Multi Line" no line
    // complete, though most of the card is called.
    const CardSquareSet missed = pattern == kMultiLinePattern ? squaresOfMarks(patternMarks(42) | patternMarks(43)) |
                                                                    CardSquareSet(0b100000000100)
                                                              : CardSquareSet(1u << 24);
    QTemporaryDir dir;
    SystemRandom rng;
    Caller75 game(rng, dir.filePath(QStringLiteral("Num75StoreFile.txt")));
    for (int sq = 1; sq <= CardStore::kSquares; ++sq)
        if (sq != kFreeCentreSquare && (wins || !missed[size_t(sq - 1)])) game.call(numbers[size_t(sq - 1)]);
    Settings settings;
    Session session;
    const BoardScreen board{QRect(0, 0, 1920, 1080), false};

    platform::FormSlot<QuietCaller> caller([] { return new QuietCaller; });
    CardCheckWindow window(settings, session, board, game, cards, platform::WindowLink<CardCheckOwner>(caller));
    window.openCheck({patternMarks(pattern), pattern == kMultiLinePattern});
    QCoreApplication::processEvents();
    QElapsedTimer sinceClick;
    for (auto _ : state) {
        textBox(&window, "Text2")->setText(QString::number(card));
        window.repaint();
        qint64 shownNs = -1;
        clock.atFirstWait = [&] {
            window.repaint();  // BINGO and WINNER on the screen
            shownNs = sinceClick.nsecsElapsed();
        };
        sinceClick.start();
        button(&window, "Command1")->click();
        if (shownNs < 0) {  // no win: the verdict is painted once the check returns
            window.repaint();
            shownNs = sinceClick.nsecsElapsed();
        }
        clock.atFirstWait = nullptr;
        clock.drain();
        state.SetIterationTime(double(shownNs) / 1e9);
    }
    window.hide();
    caller.unload();
    platform::setServices(platform::qtServices());
}
BENCHMARK(BM_CardCheckWindow)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({kMultiLinePattern, 1})
    ->Args({kMultiLinePattern, 0})
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
