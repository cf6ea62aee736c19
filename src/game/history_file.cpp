#include "game/history_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>

#include "core/startup_error.h"
#include "core/text_format.h"
#include "platform/regular_file.h"

namespace tallyhall {
namespace {

// The folder's category, the one the caller window logs under.
Q_LOGGING_CATEGORY(lcHistory, "tallyhall.game", QtWarningMsg)

bool replaceFile(const QString &path, const QByteArray &bytes, QString *why = nullptr) {
    // A file the system keeps read-only stays as it is, as it would for an
    // append: the rename must not get round what the open refused.
    const QFileInfo info(path);
    if (info.isFile() && !info.isWritable()) {
        if (why) *why = QStringLiteral("%1: read-only").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return platform::writeFileAtomically(path, bytes, why);
}

// The cut line as the log shows it: a crash can leave anything there, a
// block of zeros included, and a log line must stay one readable line.
QString shownForLog(QByteArrayView cut) {
    constexpr qsizetype kShown = 32;
    QString shown;
    for (char c : cut.first(std::min(cut.size(), kShown))) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\r')
            shown += QLatin1String("\\r");
        else if (byte < 0x20 || byte == 0x7f)
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        else
            shown += text::fromCp1252(QByteArrayView(&c, 1));
    }
    if (cut.size() > kShown) shown += QStringLiteral("... (%1 bytes)").arg(cut.size());
    return shown;
}

// Leaves the cut line out of the file, so that the next call appends to a
// whole line. When the file cannot be written now, the first call writes the
// whole game over it.
void dropCutLine(const QString &path, const QByteArray &ended, QByteArrayView cut) {
    const QString said =
        QStringLiteral("%1 ended in a line cut short before its line end, \"%2\": left out of the game")
            .arg(QDir::toNativeSeparators(path), shownForLog(cut));
    QString why;
    if (replaceFile(path, ended, &why))
        qCWarning(lcHistory).noquote() << said + QStringLiteral(" and the file written again without it");
    else
        qCWarning(lcHistory).noquote() << said + QStringLiteral(", but the file could not be written again: ") + why;
}

}  // namespace

QByteArray historyLine(int number) { return text::formatWhole(number) + "\r\n"; }

QByteArray historyBytes(std::span<const std::int16_t> numbers) {
    QByteArray bytes;
    for (std::int16_t n : numbers) bytes += historyLine(n);
    return bytes;
}

std::vector<int> readHistory(QByteArrayView bytes, int maxNumber) {
    std::vector<int> numbers;
    std::vector<bool> called(size_t(maxNumber) + 1, false);
    text::NumberScanner scan(bytes);
    for (;;) {
        std::int64_t v = 0;
        auto r = scan.next(v);
        if (r == text::NumberScanner::Result::End) break;
        if (r == text::NumberScanner::Result::NotANumber)
            throw StartupError(StartupErrorCode::TypeMismatch, QStringLiteral("history file holds a word"));
        // Each number of the board at most once, so never more numbers than
        // the board holds.
        if (v < 1 || v > maxNumber)
            throw StartupError(StartupErrorCode::SubscriptOutOfRange,
                               QStringLiteral("history number %1 is off the board").arg(v));
        if (called[size_t(v)])
            throw StartupError(StartupErrorCode::SubscriptOutOfRange,
                               QStringLiteral("history number %1 is called twice").arg(v));
        called[size_t(v)] = true;
        numbers.push_back(int(v));
    }
    return numbers;
}

std::vector<int> readHistoryFile(const QString &path, int maxNumber) {
    return readingFile(path, [&] {
        const platform::FileContents contents = platform::readRegularFile(path, kHistoryFileMaxBytes);
        if (contents.problem == platform::FileProblem::Missing) {
            if (!platform::truncateFile(path))
                throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1").arg(path));
            return std::vector<int>{};
        }
        const QByteArray bytes = startupBytes(contents);
        // A line without its line end is a write the call never finished.
        const qsizetype ended = bytes.lastIndexOf('\n') + 1;
        std::vector<int> numbers = readHistory(QByteArrayView(bytes).first(ended), maxNumber);
        if (ended < bytes.size()) dropCutLine(path, bytes.first(ended), QByteArrayView(bytes).sliced(ended));
        return numbers;
    });
}

HistoryFile::HistoryFile(QString path) : path_(std::move(path)) {}

bool HistoryFile::append(int n, std::span<const std::int16_t> earlier) {
    const QByteArray game = historyBytes(earlier);
    const QByteArray line = historyLine(n);
    // The usual case: the file we hold is still the one at the path, and
    // nobody cut it short or wrote to it since our last line.
    if (file_.isOpen() && file_.isAtPath() && file_.size() == game.size()) {
        if (file_.append(line)) return true;
        file_.close();  // the next call starts afresh and writes the whole game
        return false;
    }
    file_.close();
    if (holds(game)) {
        if (file_.open(path_) && file_.append(line)) return true;
        file_.close();
        return false;
    }
    // Deleted, replaced, cut short, or missing the calls that failed before:
    // the whole game goes to the path at once.
    if (!replaceWith(game + line)) return false;
    file_.open(path_);  // when this fails, the next call tries again
    return true;
}

bool HistoryFile::rewrite(std::span<const std::int16_t> game) {
    file_.close();
    if (!replaceWith(historyBytes(game))) return false;
    file_.open(path_);
    return true;
}

bool HistoryFile::clear() {
    file_.close();
    return platform::truncateFile(path_);
}

void HistoryFile::close() { file_.close(); }

bool HistoryFile::holds(const QByteArray &game) const {
    const platform::FileContents onDisk = platform::readRegularFile(path_, kHistoryFileMaxBytes);
    return onDisk.ok() && onDisk.bytes == game;
}

bool HistoryFile::replaceWith(const QByteArray &bytes) { return replaceFile(path_, bytes); }

}  // namespace tallyhall
