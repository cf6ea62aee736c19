/*
 * Reads a running process's figures from Linux /proc. kibField, sharedObjects and cpuTime go
 * through read(), which yields an empty array when the file cannot be opened, so a process that
 * has gone gives 0 rather than an error; cpuMs opens each thread's schedstat itself and gives NaN
 * when none opens. CpuTime readings are taken in before-and-after pairs and compared with
 * secondsSince and wallSince.
 */
#include "proc_figures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QString>
#include <algorithm>

namespace proc {

namespace {

QByteArray read(qint64 pid, const char *file) {
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user-visible clock tick is fixed at 100 Hz by the Linux ABI on every
// architecture this program is built for.
constexpr double kTicksPerSecond = 100.0;

}  // namespace

double kibField(qint64 pid, const char *file, const char *name) {
    // For "VmRSS:   5120 kB", the text after the name trims to "5120 kB", and its first word gives
    // 5120.
    for (const QByteArray &line : read(pid, file).split('\n'))
        if (line.startsWith(name)) return line.mid(qstrlen(name)).trimmed().split(' ').value(0).toDouble();
    return 0;
}

double settledRssKiB(qint64 pid, const std::function<void(int ms)> &wait) {
    QList<double> samples;
    for (int i = 0; i < 100; ++i) {
        samples.append(kibField(pid, "status", "VmRSS:"));
        if (samples.size() >= 10) {
            const auto last = samples.mid(samples.size() - 10);
            // The last ten samples must lie within 64 KiB of each other; otherwise sampling stops
            // after 100 rounds and the last sample is returned.
            if (*std::max_element(last.begin(), last.end()) - *std::min_element(last.begin(), last.end()) <= 64) break;
        }
        wait(100);
    }
    return samples.last();
}

int sharedObjects(qint64 pid) {
    QSet<QByteArray> paths;
    for (const QByteArray &line : read(pid, "maps").split('\n')) {
        const int slash = line.indexOf('/');
        // The path begins at the first slash; the set counts a library mapped in several segments
        // only once.
        if (slash >= 0 && line.contains(".so")) paths.insert(line.mid(slash));
    }
    return int(paths.size());
}

double cpuMs(qint64 pid) {
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    double ns = 0;
    bool any = false;
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // The first schedstat field is the thread's time on the CPU in nanoseconds.
        ns += f.readAll().split(' ').value(0).toDouble();
        any = true;
    }
    return any ? ns / 1e6 : qQNaN();
}

CpuTime cpuTime(qint64 pid) {
    // One timer serves all calls, so wallMs values from different calls can be subtracted.
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    // The name in parentheses may hold spaces; the fields after it do not.
    const QByteArray stat = read(pid, "stat");
    // The +2 skips ") ", so index 0 holds field 3, and utime, field 14, sits at index 11.
    const QList<QByteArray> f = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // After the name: state is field 3, utime 14 and stime 15.
    return CpuTime{f.value(11).toLongLong() + f.value(12).toLongLong(), clock.elapsed()};
}

// Readings 250 ticks apart at 100 Hz give 2.5 seconds.
double CpuTime::secondsSince(const CpuTime &before) const { return double(ticks - before.ticks) / kTicksPerSecond; }

double CpuTime::wallSince(const CpuTime &before) const { return double(wallMs - before.wallMs) / 1000.0; }

}  // namespace proc
