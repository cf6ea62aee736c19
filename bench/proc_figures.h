#pragma once
// What the kernel says about a running process: resident size, CPU time,
// the shared objects it has mapped. Linux only, read from /proc.
#include <QtGlobal>
#include <functional>

namespace proc {

// A "Name:  123 kB" line of /proc/<pid>/<file>, in KiB; 0 when missing.
double kibField(qint64 pid, const char *file, const char *name);

// VmRSS once it has stopped moving (within 64 KiB over a second, at most
// ten seconds); `wait` passes the time between samples.
double settledRssKiB(qint64 pid, const std::function<void(int ms)> &wait);

// Distinct shared objects in /proc/<pid>/maps.
int sharedObjects(qint64 pid);

// CPU time of all the process's threads so far, in ms, at the scheduler's
// own precision; NaN when the kernel does not tell.
double cpuMs(qint64 pid);

struct CpuTime {
    qint64 ticks = 0;   // utime + stime, in the kernel's clock ticks
    qint64 wallMs = 0;  // a monotonic clock, when read
    double secondsSince(const CpuTime &before) const;
    double wallSince(const CpuTime &before) const;
};
CpuTime cpuTime(qint64 pid);

}  // namespace proc
