#include "platform/qt_printer.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/print_picture.h"

#if TALLYHALL_HAVE_CUPS
#include <cups/cups.h>
#endif

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

namespace tallyhall::platform {
namespace {

// Calls to the print service still running, the late ones included.
std::atomic<int> g_errands{0};

enum class Errand { Done, Late, NoThread };

// Runs `work` on a thread of its own and waits for it at most `ms`. A late
// errand goes on alone, keeping what it works on alive, and ends when the
// print service answers or gives up; then `undo` runs, since the window has
// been told the work failed. Whether the errand was late is settled under
// one lock, so the window's answer and the undo never disagree.
Errand runWithin(int ms, std::function<void()> work, std::function<void()> undo = {}) {
    struct State {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        bool late = false;
    };
    auto state = std::make_shared<State>();
    ++g_errands;
    try {
        std::thread([state, work = std::move(work), undo = std::move(undo)] {
            work();
            std::unique_lock lock(state->m);
            if (state->late) {
                lock.unlock();
                if (undo) undo();
                --g_errands;
                return;
            }
            // Counted off before the window hears of it, so the next job
            // finds the service free.
            --g_errands;
            state->done = true;
            lock.unlock();
            state->cv.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        --g_errands;
        return Errand::NoThread;
    }
    std::unique_lock lock(state->m);
    if (state->cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return state->done; })) return Errand::Done;
    state->late = true;
    return Errand::Late;
}

bool fail(QString *error, const QString &reason) {
    qCWarning(lcPlatform) << "print:" << reason;
    if (error) *error = reason;
    return false;
}

struct Drawing {
    QPicture picture;
    QRectF target;
};

// A picture of our own: playing a picture moves its read position, so the
// job's thread never plays one the window may play too.
QPicture ownCopy(const QPicture &picture) {
    QPicture copy;
    copy.setData(picture.data(), picture.size());
    copy.setBoundingRect(picture.boundingRect());
    return copy;
}

}  // namespace

struct QtPrinter::Job {
    std::unique_ptr<QPrinter> printer;
    QTemporaryDir folder;  // the document, before the print service takes it
    QRect pageRect;
    int dpi = 0;
    std::vector<std::vector<Drawing>> pages{1};
    QString failure;
    int jobId = 0;

    // These run on an errand's thread.
    void findPrinter();
    void print();
    void withdraw();
#if TALLYHALL_HAVE_CUPS
    void handOver(const QString &file);
    // The queue; a printer instance ("queue/instance") prints on its queue.
    QByteArray queue() const { return printer->printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit(); }
#endif
};

QtPrinter::QtPrinter() : QtPrinter(Waits{}) {}
QtPrinter::QtPrinter(Waits waits) : waits_(waits) {}
QtPrinter::~QtPrinter() = default;

QString QtPrinter::noPrinterText() { return QStringLiteral("There is no default printer."); }
QString QtPrinter::notAnsweringText() { return QStringLiteral("The print service is not answering."); }
bool QtPrinter::serviceBusy() { return g_errands.load() > 0; }

bool QtPrinter::begin(QString *error) {
    job_.reset();
    // A call that ran out of time is still waiting on the service: another
    // would only wait as well.
    if (serviceBusy()) return fail(error, notAnsweringText());
    auto job = std::make_shared<Job>();
    if (!job->folder.isValid())
        return fail(error, QStringLiteral("No room for a print job: ") + job->folder.errorString());
    switch (runWithin(waits_.findMs, [job] { job->findPrinter(); })) {
    case Errand::Done: break;
    case Errand::Late: return fail(error, notAnsweringText());
    case Errand::NoThread: return fail(error, QStringLiteral("The print job could not be started."));
    }
    if (!job->failure.isEmpty()) return fail(error, job->failure);
    job_ = std::move(job);
    return true;
}

QRect QtPrinter::pageRect() const { return job_ ? job_->pageRect : QRect(); }
int QtPrinter::resolution() const { return job_ ? job_->dpi : 0; }

void QtPrinter::drawPicture(const QPicture &picture, const QRectF &target) {
    if (job_) job_->pages.back().push_back({ownCopy(picture), target});
}

void QtPrinter::newPage() {
    if (job_) job_->pages.emplace_back();
}

bool QtPrinter::endDocument(QString *error) {
    const std::shared_ptr<Job> job = std::exchange(job_, nullptr);
    if (!job) return fail(error, QStringLiteral("No print job was started."));
    // A page the window was told did not print must not print later: it
    // would be printed again, and a hall would sell the same ticket twice.
    switch (runWithin(
        waits_.handOverMs, [job] { job->print(); }, [job] { job->withdraw(); })) {
    case Errand::Done: break;
    case Errand::Late: return fail(error, notAnsweringText());
    case Errand::NoThread: return fail(error, QStringLiteral("The print job could not be finished."));
    }
    if (!job->failure.isEmpty()) return fail(error, job->failure);
    lastJobId_ = job->jobId;
    return true;
}

void QtPrinter::Job::findPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        failure = QtPrinter::noPrinterText();
        return;
    }
    auto opened = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // A printer that cannot be opened leaves Qt without one, or writing a
    // PDF file nobody asked for.
    if (opened->outputFormat() != QPrinter::NativeFormat || opened->printerName() != info.printerName()) {
        failure = QStringLiteral("The printer %1 could not be opened.").arg(info.printerName());
        return;
    }
    dpi = opened->resolution();
    pageRect = opened->pageLayout().paintRectPixels(dpi);
    printer = std::move(opened);
}

#if TALLYHALL_HAVE_CUPS
// Qt hands a finished job to CUPS without saying whether the scheduler took
// it; a queue that refuses jobs would lose the page in silence. Handed over
// here, the job gets its number or the scheduler's reason.
void QtPrinter::Job::handOver(const QString &file) {
    const QByteArray media = printer->pageLayout().pageSize().key().toLatin1();
    cups_option_t *options = nullptr;
    const int count = cupsAddOption("media", media.constData(), 0, &options);
    jobId = cupsPrintFile(queue().constData(), QFile::encodeName(file).constData(), "Tallyhall", count, options);
    cupsFreeOptions(count, options);
    if (jobId <= 0) failure = QString::fromUtf8(cupsLastErrorString());
}
#endif

void QtPrinter::Job::withdraw() {
#if TALLYHALL_HAVE_CUPS
    if (jobId <= 0) return;
    if (cupsCancelJob2(CUPS_HTTP_DEFAULT, queue().constData(), jobId, 0) != IPP_STATUS_OK)
        qCWarning(lcPlatform) << "print: a late job could not be withdrawn:" << cupsLastErrorString();
#endif
}

void QtPrinter::Job::print() {
#if TALLYHALL_HAVE_CUPS
    // Not named .pdf, so the printer stays the system's: its page size and
    // margins, its PDF, written here instead of handed over by Qt.
    const QString file = folder.filePath(QStringLiteral("page.job"));
    printer->setOutputFileName(file);
#endif
    QPainter painter;
    if (!painter.begin(printer.get())) {
        failure = QStringLiteral("The print job could not be started.");
        return;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) printer->newPage();
        for (const Drawing &d : pages[i]) drawPictureScaled(painter, d.picture, d.target);
    }
    if (!painter.end()) {
        failure = QStringLiteral("The print job could not be finished.");
        return;
    }
#if TALLYHALL_HAVE_CUPS
    handOver(file);
#endif
}

}  // namespace tallyhall::platform
