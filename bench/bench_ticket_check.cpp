// The 90-ball check window from a click on CHECK CALL to the verdict on the
// screen, the win display's deliberate waits left out.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <utility>

#include "checks/ticket_check_window.h"
#include "platform/qt_services.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

// The win display's waits take no time; the first of them, after the
// verdict and BINGO have been painted, runs `atFirstWait`.
class NoWaiting final : public platform::Waiting {
public:
    std::function<void()> atFirstWait;
    void sleepMs(int) override {
        if (atFirstWait) std::exchange(atFirstWait, nullptr)();
    }
    void handlePendingEvents() override { QCoreApplication::processEvents(); }
    void dropQueuedClicks(QWidget *) override {}
};

// A game in which ticket `ticket` has exactly its first row called.
void callFirstRow(SharedState &s, int ticket) {
    s.callCount90 = 0;
    for (int c = 0; c < kTicketColumns; ++c)
        if (int n = s.ticketStore90.square(ticket, c)) s.callOrder90[size_t(++s.callCount90)] = std::int16_t(n);
}

// Argument 1: a winning ticket, up to the win display's first frame on the
// screen (the blink that follows is not timed); 0: a losing one.
void BM_TicketCheck(benchmark::State &state) {
    const bool winner = state.range(0) == 1;
    NoWaiting noWaiting;
    platform::Services services = platform::qtServices();
    services.waiting = &noWaiting;
    platform::setServices(services);

    SharedState s;
    QFile store(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Cardarray.txt"));
    if (!store.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no ticket store");
        return;
    }
    s.ticketStore90.read(store.readAll());
    const int ticket = 42;
    callFirstRow(s, winner ? ticket : ticket + 1);

    TicketCheckWindow check(s);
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
        noWaiting.atFirstWait = [&] {
            state.PauseTiming();
            blinking = true;
        };
        state.ResumeTiming();
        QTest::mouseClick(button(&check, "Command1"), Qt::LeftButton);
        if (blinking)
            state.ResumeTiming();
        else
            check.repaint();  // the verdict on the screen
    }
    platform::setServices(platform::qtServices());
}
BENCHMARK(BM_TicketCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
