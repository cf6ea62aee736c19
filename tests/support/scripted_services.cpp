/*
 * Scripted dialogs, sound, clock and printer, installed together by ScriptedServices for as long
 * as it lives. The dialogs record every text shown and hand out queued answers. The clock keeps
 * pending steps and runs them in due order only when the test advances it. Sound records each play
 * and, when an end callback is given, schedules it on that same clock after the clip's length. The
 * printer writes each job to a PDF in a folder and records the job only when it ends and is taken.
 */
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <utility>

#include "platform/print_picture.h"

namespace tallyhall::testing {

using namespace platform;

// Events and whileShown run before the answer is chosen, so they see the box as shown. Ok-only
// boxes never use up a queued answer. Any other box takes the next answer, or fails the test and
// answers No when none is queued.
Answer ScriptedDialogs::message(QWidget *, const QString &text, Buttons buttons) {
    shown.push_back({text, buttons});
    // A real box runs its own event loop while it waits for the answer;
    // whatever is queued runs inside it, as it would for the operator.
    QCoreApplication::processEvents();
    if (whileShown) whileShown(text);
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "a question nobody expected: " << text.toStdString();
        return Answer::No;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

// Each call uses up one queued entry. A queued empty optional means cancelled, and an empty queue
// also gives nullopt, without failing the test.
std::optional<QString> ScriptedDialogs::input(QWidget *, const QString &prompt, const QString &) {
    shown.push_back({prompt, Buttons::Ok});
    if (inputs.empty()) return std::nullopt;
    const bool answered = inputs.front().has_value();
    const QString text = inputs.front().value_or(QString());
    inputs.pop_front();
    if (!answered) return std::nullopt;
    return text;
}

QStringList ScriptedDialogs::texts() const {
    QStringList out;
    for (const auto &s : shown) out << s.text;
    return out;
}

// A step falls due at nowMs + ms, with a negative ms treated as 0. order_ makes steps due at the
// same moment run in the order they were scheduled. hasContext records whether a context was
// given: such a step runs only while its stored context still tests non-null.
void ScriptedClock::after(int ms, QObject *context, std::function<void()> step) {
    waits.push_back(ms);
    if (onWait) onWait(ms);
    pending_.push_back({nowMs + std::max(ms, 0), order_++, context, context != nullptr, std::move(step)});
}

// Takes the earliest due step, then the earliest scheduled. The clock moves to its due time but
// never back. A 0 ms step scheduled inside a step falls due at once and runs in the same pass.
// Example: at 100, after(50) and after(20), then advance(60) runs the steps at 120 and 150 and
// ends at 160.
bool ScriptedClock::runNext(long long until) {
    auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending &a, const Pending &b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == pending_.end() || next->due > until) return false;
    Pending p = std::move(*next);
    pending_.erase(next);
    nowMs = std::max(nowMs, p.due);
    if (!p.hasContext || p.context) p.step();
    QCoreApplication::processEvents();
    return true;
}

// Leaves nowMs at exactly the target even when nothing was due.
void ScriptedClock::advance(long long ms) {
    const long long until = nowMs + ms;
    while (runNext(until)) {}
    nowMs = until;
}

// The limit stops steps that keep rescheduling themselves. The result is whether no live step is
// left.
bool ScriptedClock::runAll(long long limitMs) {
    const long long until = nowMs + limitMs;
    while (runNext(until)) {}
    return idle();
}

bool ScriptedClock::idle() const {
    return std::none_of(pending_.begin(), pending_.end(), [](const Pending &p) { return !p.hasContext || p.context; });
}

// Milliseconds until the earliest live step; -1 when there is none.
long long ScriptedClock::nextDueIn() const {
    long long best = -1;
    for (const Pending &p : pending_)
        if ((!p.hasContext || p.context) && (best < 0 || p.due - nowMs < best)) best = p.due - nowMs;
    return best;
}

// The wait is lengthMs(path) when that is set, else clipMs. A play with no end callback schedules
// nothing.
void ScriptedSound::play(const QString &path, QObject *context, std::function<void()> ended) {
    played.push_back({path, bool(ended)});
    if (ended) clock_.after(lengthMs ? lengthMs(path) : clipMs, context, std::move(ended));
}

struct ScriptedPrinter::Job {
    PrintedJob record;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
};

// The previous job is dropped first, so a failed begin leaves no open job. Example: two jobs
// recorded, so this one writes job3.pdf.part.
bool ScriptedPrinter::begin(QString *error) {
    job_.reset();
    if (!available) {
        if (error) *error = QStringLiteral("There is no default printer.");
        return false;
    }
    // Numbered by the jobs handed over before it: a job abandoned before its
    // end leaves no file behind to be counted.
    auto job = std::make_shared<Job>();
    job->record.file = QStringLiteral("%1/job%2.pdf").arg(folder_).arg(jobs.size() + 1);
    job->writer = std::make_unique<QPdfWriter>(job->record.file + QStringLiteral(".part"));
    job->writer->setResolution(kDpi);
    job->painter = std::make_unique<QPainter>(job->writer.get());
    job->record.pageRect = job->writer->pageLayout().paintRectPixels(kDpi);
    if (!job->painter->isActive()) {
        if (error) *error = QStringLiteral("The print job could not be started.");
        return false;
    }
    job_ = std::move(job);
    return true;
}

QRect ScriptedPrinter::pageRect() const { return job_ ? job_->writer->pageLayout().paintRectPixels(kDpi) : QRect(); }

void ScriptedPrinter::drawPicture(const QPicture &picture, const QRectF &target) {
    if (!job_) return;
    platform::drawPictureScaled(*job_->painter, picture, target);
    job_->record.targets.push_back(target);
}

void ScriptedPrinter::newPage() {
    if (!job_) return;
    job_->writer->newPage();
    ++job_->record.pages;
}

// job_ is cleared first, so every outcome leaves no open job. Ending the painter finishes the PDF
// before the file is renamed. Any old file is removed first, because QFile::rename does not
// replace an existing one.
bool ScriptedPrinter::endDocument(QString *error) {
    const std::shared_ptr<Job> job = std::exchange(job_, nullptr);
    if (!job) {
        if (error) *error = QStringLiteral("No print job was started.");
        return false;
    }
    job->painter->end();
    const QString part = job->record.file + QStringLiteral(".part");
    if (!takesJobs) {
        QFile::remove(part);
        if (error) *error = QStringLiteral("The printer is not taking jobs.");
        return false;
    }
    QFile::remove(job->record.file);
    if (!QFile::rename(part, job->record.file)) {
        if (error) *error = QStringLiteral("The print job could not be written.");
        return false;
    }
    jobs.push_back(job->record);
    return true;
}

// Installs the scripted services for everything; the destructor installs an empty Services.
ScriptedServices::ScriptedServices() {
    setServices(Services{&dialogs, &sound, &clock, &printer, &capture, &editor, &screens});
}

ScriptedServices::~ScriptedServices() { setServices(Services{}); }

// Keeps the scripted dialogs, printer and the rest, but uses the real Qt sound and clock.
void ScriptedServices::useQtSoundAndClock() {
    Services s = services();
    const Services real = qtServices();
    s.sound = real.sound;
    s.clock = real.clock;
    setServices(s);
}

}  // namespace tallyhall::testing
