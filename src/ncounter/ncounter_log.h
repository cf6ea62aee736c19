#pragma once
// The N Counter log, "\System\Ncounterlog.txt": a heading, then a line per
// draw in print zones 14 characters wide.
#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <utility>

namespace tallyhall {

// Items laid out in print zones 14 characters wide, the last one unpadded.
QByteArray printZones(const QStringList &items);

// The three heading lines a new or cleared N Counter log starts with.
QByteArray nCounterLogHeader();

namespace ncounter {

// The nCounterLogOn setting: only 1 writes draws to the log.
inline bool logWanted(int nCounterLogOn) { return nCounterLogOn == 1; }

struct LogEntry {
    int count = 0;          // the count after the draw, as the count box shows it
    int number = 0;         // the number drawn
    QString first, second;  // the bound boxes' texts as typed
    QDateTime when;
};

// The time as the locale writes it, without the time zone that Qt's long
// format adds: "14:03:07", "2:03:07 PM".
QString logTime(const QTime &time, const QLocale &locale);

// One line: the count, the number (framed as numbers are: " 7 "), both
// bounds, the date in the locale's short format and the time, each in its
// zone, ended by CR LF.
QByteArray logLine(const LogEntry &entry, const QLocale &locale);

struct LogWrite {
    bool ok = true;
    QString error;  // when not ok: which file and what went wrong
};

class Log {
public:
    explicit Log(QString path) : path_(std::move(path)) {}
    const QString &path() const { return path_; }

    // Appends the line and has it on disk before returning; what was
    // written before stays. A log deleted meanwhile starts again with its
    // heading.
    LogWrite append(const LogEntry &entry, const QLocale &locale = QLocale::system()) const;
    // Replaces the whole log by its heading: the old log or the new one is
    // there afterwards, never a part of either.
    LogWrite clear() const;

private:
    QString path_;
};

}  // namespace ncounter
}  // namespace tallyhall
