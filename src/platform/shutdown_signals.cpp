/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call on the window thread. The signal handler writes one
 * byte into one end of a socket pair. A QSocketNotifier on the other end wakes the event loop,
 * reads the byte and runs the handler. Off Unix it does nothing.
 */
#include "platform/shutdown_signals.h"

#include <QObject>
#include <QSocketNotifier>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace tallyhall::platform {

#ifdef Q_OS_UNIX
namespace {
int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int) {
    char c = 1;
    // Only async-signal-safe work here: wake the window thread.
    [[maybe_unused]] auto n = ::write(g_pipe[0], &c, 1);
}

void setAction(void (*action)(int)) {
    struct sigaction sa = {};
    sa.sa_handler = action;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets system calls that a signal interrupts carry on rather than fail.
    sa.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &sa, nullptr);
}

void stopWatching() {
    setAction(SIG_DFL);
    for (int &fd : g_pipe) {
        ::close(fd);
        fd = -1;
    }
}
}  // namespace

void onTerminationRequest(QObject *owner, std::function<void()> handler) {
    if (g_pipe[0] >= 0) return;  // one watch per process
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [handler = std::move(handler)] {
        char c;
        [[maybe_unused]] auto n = ::read(g_pipe[1], &c, 1);
        if (handler) handler();
    });
    // The notifier is destroyed with its owner. Closing both ends sets them back to -1, so a later
    // call may set up a watch again.
    QObject::connect(notifier, &QObject::destroyed, [] { stopWatching(); });
    setAction(onSignal);
}
#else
void onTerminationRequest(QObject *owner, std::function<void()> handler) {
    Q_UNUSED(owner);
    Q_UNUSED(handler);
}
#endif

}  // namespace tallyhall::platform
