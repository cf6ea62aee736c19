#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

#include "platform/print_picture.h"

namespace tallyhall::testing {

using namespace platform;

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

std::optional<QString> ScriptedDialogs::input(QWidget *, const QString &prompt, const QString &) {
    shown.push_back({prompt, Buttons::Ok});
    return std::nullopt;
}

QStringList ScriptedDialogs::texts() const {
    QStringList out;
    for (const auto &s : shown) out << s.text;
    return out;
}

void ScriptedWaiting::sleepMs(int ms) {
    sleeps.push_back(ms);
    if (duringSleep) duringSleep();
    nowMs += ms;
}

void ScriptedWaiting::handlePendingEvents() {
    ++eventRounds;
    if (duringPause) duringPause();
    QCoreApplication::processEvents();
}

struct ScriptedPrinter::Job {
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
};

bool ScriptedPrinter::begin(QString *error) {
    if (!available) {
        if (error) *error = QStringLiteral("There is no default printer.");
        return false;
    }
    const QString file = QStringLiteral("%1/job%2.pdf").arg(folder_).arg(jobs.size() + 1);
    job_ = std::make_shared<Job>();
    job_->writer = std::make_unique<QPdfWriter>(file);
    job_->writer->setResolution(600);
    job_->painter = std::make_unique<QPainter>(job_->writer.get());
    jobs << file;
    return true;
}

QRect ScriptedPrinter::pageRect() const { return job_ ? job_->writer->pageLayout().paintRectPixels(600) : QRect(); }

void ScriptedPrinter::drawPicture(const QPicture &picture, const QRectF &target) {
    if (job_) platform::drawPictureScaled(*job_->painter, picture, target);
}

void ScriptedPrinter::newPage() {
    if (job_) job_->writer->newPage();
}

void ScriptedPrinter::endDocument() {
    if (job_) job_->painter->end();
    job_.reset();
}

ScriptedServices::ScriptedServices() {
    setServices(Services{&dialogs, &sound, &waiting, &printer, &capture, &editor, &screens});
}

ScriptedServices::~ScriptedServices() { setServices(Services{}); }

void ScriptedServices::useQtSoundAndWaiting() {
    Services s = services();
    const Services real = qtServices();
    s.sound = real.sound;
    s.waiting = real.waiting;
    setServices(s);
}

}  // namespace tallyhall::testing
