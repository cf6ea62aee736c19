#include "caller90/caller90.h"

#include <QFile>

#include "caller90/call_names.h"
#include "caller90/history_file.h"
#include "core/startup_error.h"

namespace tallyhall {

Caller90::Caller90(SharedState &s, RandomSource &rng, QString historyPath)
    : s_(s), rng_(rng), path_(std::move(historyPath)) {}

Call90 Caller90::call() {
    if (!history_.isOpen()) history_.open(path_);   // created when missing, held open
    const int n = drawUncalled(rng_, kNumbers, [this](int k) { return isCalled(k); });
    s_.callCount90++;
    s_.currentNumber90 = std::int16_t(n);
    record(n);
    saved_ = history_.append(historyLine(n));
    shownNumber_ = n;
    shownName_ = callName90(n);
    return {n, s_.callCount90, shownName_};
}

void Caller90::record(int n) {
    marks_[size_t(n)] = std::int16_t(n);
    s_.callOrder90[size_t(s_.callCount90)] = std::int16_t(n);
}

std::vector<int> Caller90::restore() {
    if (!QFile::exists(path_) && !platform::truncateFile(path_))
        throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1").arg(path_));
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot read %1").arg(path_));
    const std::vector<int> numbers = readHistory(f.readAll(), kNumbers);
    for (int n : numbers) {
        s_.currentNumber90 = std::int16_t(n);
        s_.callCount90++;
        record(n);   // a 0 counts as a call that lights no ball
    }
    shownNumber_ = s_.currentNumber90;
    return numbers;
}

bool Caller90::clear() {
    marks_.fill(0);
    s_.callCount90 = 0;
    shownNumber_ = 0;
    shownName_.clear();
    history_.close();
    return platform::truncateFile(path_);
}

}  // namespace tallyhall
