#pragma once
// A game's history file (NumStoreFile.txt, Num75StoreFile.txt): the numbers
// called so far, one line each, in call order.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/durable_file.h"

namespace tallyhall {

// A game's file holds at most 90 lines of at most six bytes (" 90 " CR LF).
// The limit leaves room for blank lines and the spaces of a hand edit, and
// keeps anything else in its place (a device, a runaway file) from filling
// the memory at start-up.
constexpr qint64 kHistoryFileMaxBytes = 16 * 1024;

// One history line: blank, digits, blank, CR LF.
QByteArray historyLine(int number);
// The lines of these numbers, in order.
QByteArray historyBytes(std::span<const std::int16_t> numbers);

// The numbers of a history file, for both games. Throws StartupError for
// what the call never writes: a word or a fraction, a number outside 1 to
// maxNumber, or a number twice (and so more than maxNumber numbers).
std::vector<int> readHistory(QByteArrayView bytes, int maxNumber);

// Reads the history file at `path` at start-up, creating it empty when it is
// missing. A last line without its line end is a call whose write was cut
// off: it is left out, the file is written again without it, and the log
// says so. Throws StartupError, naming the file, when it cannot be created or
// read, is not a regular file, is larger than kHistoryFileMaxBytes, or holds
// what the call never writes; the file is then left as it is.
std::vector<int> readHistoryFile(const QString &path, int maxNumber);

// The history file of the game in progress, held open for appending from the
// first call after start-up or a reset until the next reset. Every call that
// succeeds leaves the whole game on disk, whatever happened to the file in
// between: a failed write, a deletion, an editor's save renamed over it.
class HistoryFile {
public:
    explicit HistoryFile(QString path);

    // Records call `n`. `earlier` holds every call of the game before it, in
    // order. When the file is not open yet, or is no longer the file at the
    // path, or does not hold exactly `earlier`, the whole game is written to
    // the path atomically first; otherwise the line is appended. Each call
    // tries afresh after a failure. False: this call is not on disk.
    bool append(int n, std::span<const std::int16_t> earlier);
    // Replaces the file with `game` atomically and goes on appending to it
    // (a call taken back).
    bool rewrite(std::span<const std::int16_t> game);
    // Closes the file and empties it durably (a reset).
    bool clear();
    void close();
    bool isOpen() const { return file_.isOpen(); }
    const QString &path() const { return path_; }

private:
    bool holds(const QByteArray &game) const;
    bool replaceWith(const QByteArray &bytes);

    QString path_;
    platform::AppendFile file_;
};

}  // namespace tallyhall
