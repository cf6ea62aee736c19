/*
 * Builds and writes the N Counter log. logLine lays out a draw's count, number, bounds, date and
 * time through printZones, which encodes each item as Cp1252 and pads it to 14-byte zones.
 * Log::append adds that line to the end of the file and syncs it; when the file is missing, it
 * writes the heading and the line together atomically. clear rewrites the heading alone,
 * atomically. Log keeps only its path, so each call works from the file as it finds it.
 */
#include "ncounter/ncounter_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/text_format.h"
#include "platform/durable_file.h"
#include "platform/regular_file.h"

namespace tallyhall {

QByteArray printZones(const QStringList &items) {
    QByteArray out;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // The next item starts at the beginning of the next zone.
            qsizetype next = (out.size() / 14 + 1) * 14;
            out.append(QByteArray(next - out.size(), ' '));
        }
        out.append(text::toCp1252(items[i]));
    }
    return out;
}

QByteArray nCounterLogHeader() {
    text::Writer w;
    w.line("N Counter log").line(" ");
    w.line(printZones({QStringLiteral("Count"), QStringLiteral(" Number"), QStringLiteral("1st number"),
                       QStringLiteral("2nd number"), QStringLiteral("Date    "), QStringLiteral("Time   ")}));
    return w.bytes();
}

namespace ncounter {

QString logTime(const QTime &time, const QLocale &locale) {
    // Drop the zone ("t", "tt", ...) outside quoted literals; the log keeps
    // local time as the operator's clock shows it.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        // A doubled quote toggles twice, so an escaped quote leaves the quoting as it was.
        // simplified() then collapses the blanks the dropped letters leave behind.
        if (!quoted && c == u't') continue;
        kept += c;
    }
    return locale.toString(time, kept.simplified());
}

QByteArray logLine(const LogEntry &e, const QLocale &locale) {
    const QStringList items{QString::number(e.count),
                            QString::fromLatin1(text::formatWhole(e.number)),
                            e.first,
                            e.second,
                            locale.toString(e.when.date(), QLocale::ShortFormat),
                            logTime(e.when.time(), locale)};
    return text::Writer().line(printZones(items)).bytes();
}

LogWrite Log::append(const LogEntry &entry, const QLocale &locale) const {
    const QByteArray line = logLine(entry, locale);
    LogWrite result;
    // A log deleted since the last draw comes back with its heading before the line, in one atomic
    // write.
    if (!QFileInfo::exists(path_)) {
        if (!platform::writeFileAtomically(path_, nCounterLogHeader() + line, &result.error)) result.ok = false;
        return result;
    }
    QFile f;
    if (platform::openRegularFile(f, path_, QIODevice::WriteOnly | QIODevice::Append, &result.error) !=
        platform::FileProblem::None)
        return {false, result.error};
    const QString name = QDir::toNativeSeparators(path_);
    // A short write fails the call just as an error does. The message names the file by its native
    // path.
    if (f.write(line) != line.size() || !f.flush()) return {false, QStringLiteral("%1: %2").arg(name, f.errorString())};
    if (!platform::syncToDisk(f.handle())) return {false, QStringLiteral("%1: cannot be synced to disk").arg(name)};
    return result;
}

LogWrite Log::clear() const {
    LogWrite result;
    result.ok = platform::writeFileAtomically(path_, nCounterLogHeader(), &result.error);
    return result;
}

}  // namespace ncounter
}  // namespace tallyhall
