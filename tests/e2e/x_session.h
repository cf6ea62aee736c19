#pragma once
// A private X server (Xvfb, its display chosen by the server itself) with a
// real window manager (openbox), so focus, activation and stacking behave as
// on a desktop; and xdotool to type and to ask where windows are.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QThread>
#include <functional>

namespace e2e {

inline bool waitFor(const std::function<bool()> &ready, int ms) {
    QElapsedTimer t;
    t.start();
    while (!ready()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(50);
    }
    return true;
}

class XSession {
public:
    // Empty on success, else why the session could not start.
    QString start(int width = 1920, int height = 1080) {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString openbox = QStandardPaths::findExecutable("openbox");
        xdotool_ = QStandardPaths::findExecutable("xdotool");
        if (xvfb.isEmpty() || openbox.isEmpty() || xdotool_.isEmpty())
            return QStringLiteral("Xvfb, openbox or xdotool is not installed");
        // -displayfd: the server picks a free display and writes its number
        // to our pipe once it is ready for clients.
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.start(xvfb, {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(width).arg(height),
                             "-nolisten", "tcp"});
        if (!server_.waitForStarted(5000)) return QStringLiteral("Xvfb did not start");
        QByteArray number;
        if (!waitFor(
                [&] {
                    server_.waitForReadyRead(50);
                    number += server_.readAllStandardOutput();
                    return number.contains('\n');
                },
                30000))
            return QStringLiteral("Xvfb gave no display number");
        display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DISPLAY", display_);
        env_.remove("WAYLAND_DISPLAY");
        wm_.setProcessEnvironment(env_);
        wm_.setProcessChannelMode(QProcess::MergedChannels);
        wm_.start(openbox, {"--sm-disable"});
        if (!wm_.waitForStarted(5000)) return QStringLiteral("openbox did not start");
        // The window manager is up once it publishes its desktops.
        if (!waitFor([&] { return xdotool({"get_num_desktops"}).trimmed().toInt() > 0; }, 30000))
            return QStringLiteral("openbox did not come up");
        return {};
    }

    ~XSession() {
        for (QProcess *p : {&wm_, &server_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) p->kill();
        }
    }

    const QProcessEnvironment &env() const { return env_; }

    QByteArray xdotool(const QStringList &args) const {
        QProcess x;
        x.setProcessEnvironment(env_);
        x.start(xdotool_, args);
        x.waitForFinished(5000);
        return x.readAllStandardOutput();
    }

    // Types a key into whatever window has the keyboard focus.
    void key(const char *name) const { xdotool({"key", "--clearmodifiers", name}); }

    // Where the window that has the keyboard focus is, frame excluded.
    QRect focused() const {
        const QByteArray out = xdotool({"getwindowfocus", "getwindowgeometry", "--shell"});
        QRect r;
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> kv = line.split('=');
            if (kv.size() != 2) continue;
            const int v = kv[1].toInt();
            if (kv[0] == "X") r.moveLeft(v);
            if (kv[0] == "Y") r.moveTop(v);
            if (kv[0] == "WIDTH") r.setWidth(v);
            if (kv[0] == "HEIGHT") r.setHeight(v);
        }
        return r;
    }

private:
    QString display_, xdotool_;
    QProcessEnvironment env_;
    QProcess server_, wm_;
};

}  // namespace e2e
