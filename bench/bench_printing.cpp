// Printing a ticket page: the page of twelve tickets as a picture, the
// picture printed into a PDF by the tests' printer, and the program's
// printer asking a print service that is not there, or a private CUPS
// scheduler that is; and the ticket sheet's PRINT from the click to the
// pages handed over. Times are reported, never asserted.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/application.h"
#include "cards/print_pages.h"
#include "cards/stores.h"
#include "platform/qt_printer.h"
#include "support/controls.h"
#include "support/cups_server.h"
#include "support/scripted_services.h"

using namespace tallyhall;
using namespace tallyhall::printing;

namespace {

const TicketStore &tickets() {
    static const TicketStore store = [] {
        TicketStore s;
        QFile f(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Cardarray.txt"));
        if (f.open(QIODevice::ReadOnly)) s.read(f.readAll());
        return s;
    }();
    return store;
}

// Page 1 of the ticket sheet as the capture records it: 324 squares with
// their numbers, and each ticket's number down its side.
QPicture ticketPage(int page) {
    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), captureRect(Sheet::Tickets90).size()));
    QPainter p(&picture);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    const int first = numbersOnPage(Sheet::Tickets90, page).first;
    for (int slot = 0; slot < kTicketsPerPage; ++slot) {
        const int left = slot < 6 ? 24 : 289;
        const int top = 10 + 98 * (slot % 6);
        p.drawText(QRect(left - 14, top + 17, 11, 56), Qt::AlignCenter | Qt::TextWrapAnywhere,
                   QStringLiteral("%1").arg(first + slot, 4, 10, QLatin1Char('0')));
        for (int k = 0; k < TicketStore::kSquares; ++k) {
            const QRect square(left + 24 * (k % 9), top + 24 * (k / 9), 25, 25);
            p.drawRect(square);
            const int value = tickets().square(first + slot, k);
            if (value != 0) p.drawText(square, Qt::AlignCenter, QString::number(value));
        }
    }
    p.end();
    return picture;
}

void BM_TicketPagePicture(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(ticketPage(416).size());
}
BENCHMARK(BM_TicketPagePicture)->Unit(benchmark::kMillisecond);

// One job of one page into a PDF file at 600 dpi, as every print window's
// tests print.
void BM_TicketPageToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    testing::ScriptedPrinter printer(dir.path());
    const QPicture page = ticketPage(416);
    QString error;
    for (auto _ : state) {
        printer.begin(&error);
        printer.drawPicture(page, twipsToDevice(printRectTwips(Sheet::Tickets90, 100), printer.resolution()));
        printer.endDocument(&error);
        state.PauseTiming();
        QFile::remove(printer.jobs.back().file);
        printer.jobs.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TicketPageToPdf)->Unit(benchmark::kMillisecond);

// No scheduler at the socket's path: how soon the window hears there is
// no printer.
void BM_PrinterBeginNoScheduler(benchmark::State &state) {
    QTemporaryDir dir;
    testing::PrintServiceTarget target(dir.filePath(QStringLiteral("cups.sock")));
    platform::QtPrinter printer;
    QString error;
    for (auto _ : state) benchmark::DoNotOptimize(printer.begin(&error));
}
BENCHMARK(BM_PrinterBeginNoScheduler)->Unit(benchmark::kMillisecond)->UseRealTime();

// A ticket page through a private CUPS scheduler: finding the default
// printer, writing the job and handing it over (it waits there, held).
void BM_PrintJobToPrivateCups(benchmark::State &state) {
    QString why;
    const auto server = testing::CupsServer::start({}, &why);
    if (!server) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    testing::PrintServiceTarget target(server->socket());
    platform::QtPrinter printer;
    const QPicture page = ticketPage(416);
    QString error;
    for (auto _ : state) {
        if (!printer.begin(&error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        printer.drawPicture(page, twipsToDevice(printRectTwips(Sheet::Tickets90, 100), printer.resolution()));
        if (!printer.endDocument(&error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_PrintJobToPrivateCups)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

// ---- The ticket sheet's PRINT, as the operator clicks it

namespace {

// A started program on a fresh folder, its ticket sheet open on page 1.
struct SheetOnShow {
    QTemporaryDir dir;
    std::unique_ptr<Application> app;
    QWidget *sheet = nullptr;
    bool ready() {
        QDir(dir.path()).mkpath(QStringLiteral("System"));
        for (const char *store : {"Cardarray.txt", "Card75array.txt"})
            QFile::copy(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/") + store,
                        dir.filePath(QStringLiteral("System/") + store));
        app = std::make_unique<Application>(dir.path());
        app->start();
        if (app->starting() && !QTest::qWaitFor([this] { return !app->starting(); }, 60000)) return false;
        if (!app->startedOk()) return false;
        app->openTicketSheet();
        sheet = app->window(Role::TicketSheet);
        return true;
    }
};

// From the click of PRINT to the last of `pages` pages handed to the tests'
// 600 dpi PDF printer: each page shown, captured, drawn and written.
void BM_TicketSheetPrint(benchmark::State &state) {
    testing::ScriptedServices svc;
    SheetOnShow on;
    if (!on.ready()) {
        state.SkipWithError("the program did not start");
        return;
    }
    svc.printer.setFolder(on.dir.path());
    testing::textBox(on.sheet, "Text2")->setText(QString::number(state.range(0)));
    for (auto _ : state) {
        testing::button(on.sheet, "Command2")->click();
        svc.clock.runAll();
        state.PauseTiming();
        if (svc.printer.jobs.size() != size_t(state.range(0))) state.SkipWithError("pages missing");
        for (const testing::PrintedJob &job : svc.printer.jobs) QFile::remove(job.file);
        svc.printer.jobs.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TicketSheetPrint)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through the program's own printer to a private CUPS scheduler,
// which holds each job.
void BM_TicketSheetPrintToCups(benchmark::State &state) {
    QString why;
    const auto server = testing::CupsServer::start({}, &why);
    if (!server) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    testing::PrintServiceTarget target(server->socket());
    testing::ScriptedServices svc;
    platform::QtPrinter printer;
    platform::Services s = platform::services();
    s.printer = &printer;
    platform::setServices(s);
    SheetOnShow on;
    if (!on.ready()) {
        state.SkipWithError("the program did not start");
        return;
    }
    testing::textBox(on.sheet, "Text2")->setText(QString::number(state.range(0)));
    size_t jobs = 0;
    for (auto _ : state) {
        testing::button(on.sheet, "Command2")->click();
        svc.clock.runAll();
        state.PauseTiming();
        jobs += size_t(state.range(0));
        if (server->jobs().size() != jobs || !svc.dialogs.shown.empty()) state.SkipWithError("pages missing");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TicketSheetPrintToCups)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
