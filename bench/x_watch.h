#pragma once
// Watches an X server from outside the program under test: which top-level
// windows are created and mapped, and when each is first drawn on, as the
// server's DAMAGE extension reports it. That is the moment pixels exist on
// the screen, which no log line inside the program can tell.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSocketNotifier;

class XWatch {
public:
    struct Paint {
        xcb_window_t window = 0;
        double ms = 0;           // from the last restartClock(), on the server's clock
        double readMs = 0;       // the same, when this side read it
        QRect area;              // the first damaged rectangle, window coordinates
        bool late = false;       // the window was already mapped when watching began
        quint32 serverTime = 0;  // the X server's own clock, in ms
    };

    explicit XWatch(const QByteArray &display);
    ~XWatch();
    XWatch(const XWatch &) = delete;
    XWatch &operator=(const XWatch &) = delete;

    // Empty when connected to a server with DAMAGE.
    QString error() const { return error_; }

    // Call right before a launch: paints are timed from here, and only
    // windows created after it count. The server's clock is read here too,
    // so that a paint's time is the server's own, whenever this side gets
    // round to reading it on a busy machine.
    void restartClock();
    // When the last key press reached one of the watched windows, on the X
    // server's clock (Paint::serverTime), which does not depend on when
    // this side gets round to reading it.
    std::optional<quint32> lastKeyPressTime() const { return lastKeyPressTime_; }

    // The first paint of a window created since restartClock() that carries
    // `title` and, unless `size` is empty, has that size.
    std::optional<Paint> firstPaint(const QString &title, QSize size, int timeoutMs);
    // A window created since restartClock(), carrying `title`, that is mapped.
    std::optional<xcb_window_t> waitMapped(const QString &title, int timeoutMs);
    // The window holding the keyboard focus, once it carries `title` and
    // has held the focus for `stableMs` (a splash screen takes it first).
    std::optional<xcb_window_t> waitFocused(const QString &title, int stableMs, int timeoutMs);
    bool waitForWindowManager(int timeoutMs);
    // Keeps reading the server's events for `ms`.
    void idle(int ms);

    QSize size(xcb_window_t window);
    // Every window of this launch drawn on so far, earliest first: where the
    // time before the wanted window's first paint went.
    QStringList paintedSoFar();

private:
    struct Tracked {
        int generation = 0;
        xcb_get_window_attributes_cookie_t attributes{};
        bool attributesPending = true;
        bool late = false;
        bool mapped = false;
        bool judged = false;  // the first paint was compared with a wanted window
        std::optional<Paint> paint;
    };

    bool waitUntil(const std::function<bool()> &done, int timeoutMs);
    void waitReadable(int ms);
    void drain();
    bool drainQueued();
    void handle(xcb_generic_event_t *event);
    void track(xcb_window_t window);
    void settleAttributes();
    QString title(xcb_window_t window);
    quint32 serverNow();

    xcb_connection_t *c_ = nullptr;
    xcb_window_t root_ = 0;
    int damageEventBase_ = 0;
    QString error_;
    QElapsedTimer clock_;
    xcb_atom_t clockAtom_ = XCB_NONE;
    std::optional<quint32> clockTick_;  // the last time read from the server
    quint32 launchServerTime_ = 0;
    int generation_ = 0;
    std::optional<quint32> lastKeyPressTime_;
    std::map<xcb_window_t, Tracked> windows_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
