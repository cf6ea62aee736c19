#pragma once
// A private Xvfb at 1920 x 1080 on the display number it picks itself, with
// a window manager on it when one is asked for, and a watcher connected.
#include <QProcess>
#include <QProcessEnvironment>
#include <memory>

#include "x_watch.h"

class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // `manager` is a window manager's command, or "none" for a bare server.
    bool start(const QString &manager, QString *why);
    // The environment a program needs to open its windows here.
    QProcessEnvironment env() const;
    XWatch &watch() { return *watch_; }
    qint64 serverPid() const { return server_.processId(); }

private:
    QProcess server_, manager_;
    QByteArray display_;
    std::unique_ptr<XWatch> watch_;
};
