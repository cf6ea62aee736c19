/*
 * Starts a private Xvfb server and reads back the display number it picked. It then connects an
 * XWatch to that display and, unless "none" is given, launches a window manager and waits until
 * the manager announces itself. env() gives child programs that display. The destructor closes the
 * watcher's connection, then stops the manager and then the server.
 */
#include "x_session.h"

#include <QStandardPaths>

XSession::~XSession() {
    watch_.reset();
    // The manager stops before the server it is a client of. Each process gets 3 s after
    // terminate() to end before it is killed.
    for (QProcess *p : {&manager_, &server_}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(3000)) p->kill();
        p->waitForFinished(3000);
    }
}

bool XSession::start(const QString &manager, QString *why) {
    // The server writes the display number it chose, once it accepts clients.
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                  {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    QByteArray out;
    // Polls in 100 ms steps for up to 10 s. The loop stops early once a full line has arrived or
    // the server has exited.
    for (int waited = 0; !out.contains('\n') && waited < 10000; waited += 100) {
        if (server_.state() == QProcess::NotRunning) break;
        server_.waitForReadyRead(100);
        out += server_.readAllStandardOutput();
    }
    if (!out.contains('\n')) return *why = QStringLiteral("Xvfb did not start"), false;
    // trimmed() drops the newline, so output "42\n" gives display ":42".
    display_ = ':' + out.trimmed();
    watch_ = std::make_unique<XWatch>(display_);
    if (!watch_->error().isEmpty()) return *why = watch_->error(), false;
    // "none" stops here: the server and watcher run without a window manager.
    if (manager == QLatin1String("none")) return true;
    // The manager connects to this server through DISPLAY from env().
    manager_.setProcessEnvironment(env());
    manager_.setStandardOutputFile(QProcess::nullDevice());
    manager_.setStandardErrorFile(QProcess::nullDevice());
    manager_.start(manager, {"--sm-disable"});
    if (!watch_->waitForWindowManager(10000)) return *why = manager + QStringLiteral(" did not start"), false;
    return true;
}

QProcessEnvironment XSession::env() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    // Forcing xcb and removing WAYLAND_DISPLAY make a child open its windows on this server rather
    // than on the host's Wayland session.
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return e;
}
