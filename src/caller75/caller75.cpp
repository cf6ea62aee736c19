#include "caller75/caller75.h"

#include <QFile>

#include "caller90/history_file.h"
#include "core/startup_error.h"
#include "platform/durable_file.h"

namespace tallyhall {

Caller75::Caller75(SharedState &s, QString historyPath) : s_(s), path_(std::move(historyPath)) {}

std::vector<int> Caller75::restore() {
    if (!QFile::exists(path_) && !platform::truncateFile(path_))
        throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1").arg(path_));
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot read %1").arg(path_));
    const std::vector<int> numbers = readHistory(f.readAll(), kNumbers);
    for (int n : numbers) {
        s_.currentNumber75 = std::int16_t(n);
        s_.callCount75++;
        s_.callOrder75[size_t(s_.callCount75)] = std::int16_t(n);
    }
    return numbers;
}

}  // namespace tallyhall
