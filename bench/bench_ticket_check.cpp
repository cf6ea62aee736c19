// The 90-ball check window from a click on CHECK CALL to the verdict on the
// screen, the win display's deliberate waits left out.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <utility>

#include "bench_support.h"
#include "checks/ticket_check_window.h"
#include "platform/qt_services.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

// Argument 1: a winning ticket, up to the win display's first frame on the
// screen (the blink that follows is not timed); 0: a losing one.
void BM_TicketCheck(benchmark::State &state) {
    const bool winner = state.range(0) == 1;
    bench::DrainClock clock;
    platform::Services services = platform::qtServices();
    services.clock = &clock;
    platform::setServices(services);

    QFile file(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Cardarray.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no ticket store");
        return;
    }
    TicketStore tickets;
    tickets.read(file.readAll());
    const int ticket = 42;
    // A game in which the ticket has exactly its first row called, or the
    // next ticket's.
    std::vector<int> firstRow;
    for (int c = 0; c < kTicketColumns; ++c)
        if (int n = tickets.square(winner ? ticket : ticket + 1, c)) firstRow.push_back(n);
    QTemporaryDir dir;
    bench::ChosenDraws draws(firstRow, Caller90::kNumbers);
    Caller90 game(draws, dir.filePath(QStringLiteral("NumStoreFile.txt")));
    for (size_t i = 0; i < firstRow.size(); ++i) game.call();
    Settings settings;
    Session session;
    const BoardScreen board{QRect(0, 0, 1920, 1080), false};

    TicketCheckWindow check(settings, session, board, game, tickets, platform::WindowLink<TicketCheckOwner>());
    check.openCheck(QStringLiteral("ANY LINE"));
    if (!QTest::qWaitForWindowActive(&check)) {
        state.SkipWithError("the check window never became active");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClicks(textBox(&check, "Text2"), QString::number(ticket));
        check.repaint();
        bool blinking = false;
        clock.atFirstWait = [&] {
            state.PauseTiming();
            blinking = true;
        };
        state.ResumeTiming();
        QTest::mouseClick(button(&check, "Command1"), Qt::LeftButton);
        if (blinking) {
            clock.drain();  // the rest of the blink, untimed
            state.ResumeTiming();
        } else {
            check.repaint();  // the verdict on the screen
        }
    }
    platform::setServices(platform::qtServices());
}
BENCHMARK(BM_TicketCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
