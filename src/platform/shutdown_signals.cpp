#include "platform/shutdown_signals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace tallyhall::platform {

#ifdef Q_OS_UNIX
namespace {
int g_pipe[2] = {-1, -1};
std::function<void()> g_handler;

void onSignal(int) {
    char c = 1;
    // Only async-signal-safe work here: wake the window thread.
    [[maybe_unused]] auto n = ::write(g_pipe[0], &c, 1);
}
}  // namespace

void onTerminationRequest(std::function<void()> handler) {
    g_handler = std::move(handler);
    if (g_pipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char c;
        [[maybe_unused]] auto n = ::read(g_pipe[1], &c, 1);
        if (g_handler) g_handler();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}
#else
void onTerminationRequest(std::function<void()> handler) { Q_UNUSED(handler); }
#endif

}  // namespace tallyhall::platform
