/*
 * Holds one xcb connection to the server. It selects creation and property events on the root
 * window and gives each new top-level window a DAMAGE object, so the window's first draw is timed.
 * Events are read only inside waitUntil. Each round, waitUntil drains the socket and the library's
 * queue, runs the caller's test, and sleeps until the socket is readable or 50 ms pass. Every
 * public wait is a waitUntil with its own test. restartClock bumps a generation counter so that
 * only windows created later match, and it reads the server's time as zero. Attribute replies
 * asked for at creation are collected later by settleAttributes.
 */
#include "x_watch.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>

namespace {

// Owns a reply the xcb library allocated and frees it with std::free at scope end. A null reply is
// allowed and tests false.
template <typename T>
struct Freed {
    T *p;
    explicit Freed(T *ptr) : p(ptr) {}
    ~Freed() { std::free(p); }
    T *operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

}  // namespace

// On any failure, error_ is set and the constructor returns early with no notifier. waitUntil then
// returns false at once, so every wait fails.
XWatch::XWatch(const QByteArray &display) {
    c_ = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c_)) {
        error_ = QStringLiteral("cannot connect to display %1").arg(QString::fromLatin1(display));
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c_, &xcb_damage_id);
    if (!damage || !damage->present) {
        error_ = QStringLiteral("the X server has no DAMAGE extension");
        return;
    }
    // DAMAGE numbers its events from this base; handle() compares each event with base +
    // XCB_DAMAGE_NOTIFY.
    damageEventBase_ = damage->first_event;
    // The extension refuses every request until a version is agreed.
    std::free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
    // Every window created on the root: the program's top-level windows, and
    // a window manager's frames; and its property changes, to read the clock.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    static const char kClock[] = "TALLYHALL_BENCH_CLOCK";
    // If interning fails, clockAtom_ stays XCB_NONE.
    Freed atom(xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof kClock - 1, kClock), nullptr));
    if (atom) clockAtom_ = atom->atom;
    xcb_flush(c_);
    // Wakes waitReadable's event loop when the connection's socket has data.
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    clock_.start();
}

XWatch::~XWatch() {
    notifier_.reset();
    if (c_) xcb_disconnect(c_);
}

void XWatch::restartClock() {
    idle(0);  // windows of an earlier launch are settled before the clock starts
    // Windows tracked before this keep the old generation, so firstPaint, waitMapped and
    // paintedSoFar skip them.
    ++generation_;
    lastKeyPressTime_.reset();
    clock_.start();
    // Paint::ms is a paint's server timestamp minus this value.
    launchServerTime_ = serverNow();
}

// An empty append to a property of the root: the notification of it carries
// the server's time.
quint32 XWatch::serverNow() {
    // Cleared so that the wait ends only on the notify of this append, not on an earlier one.
    clockTick_.reset();
    xcb_change_property(c_, XCB_PROP_MODE_APPEND, root_, clockAtom_, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(c_);
    // If no notify arrives within 5 s, 0 is returned.
    waitUntil([this] { return clockTick_.has_value(); }, 5000);
    return clockTick_.value_or(0);
}

// Called for a window the moment its creation is reported: Qt draws only
// after the window is mapped and exposed, so a damage object made now sees
// the first paint. The attributes asked for right after it say whether the
// window was still unmapped when the damage object began; if not, the
// first paint may have been missed and the run is marked late.
void XWatch::track(xcb_window_t window) {
    Tracked &t = windows_[window];
    t.generation = generation_;
    const xcb_damage_damage_t damage = xcb_generate_id(c_);
    // With report level NON_EMPTY, a notify is sent when the damage goes from empty to non-empty.
    // Nothing here subtracts damage, so each window reports once.
    xcb_damage_create(c_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // Only the cookie is kept, so this call does not block. The reply is read in settleAttributes
    // or discarded on destroy.
    t.attributes = xcb_get_window_attributes(c_, window);
    t.attributesPending = true;
    // Its own map and destroy events, wherever a window manager moves it,
    // and the keys pressed in it.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS;
    xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
}

void XWatch::handle(xcb_generic_event_t *event) {
    // Masking with 0x7f drops the bit that marks events delivered by SendEvent.
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
        // Only direct children of the root are tracked: top-level windows and window manager
        // frames.
        if (e->parent == root_) track(e->window);
    } else if (type == XCB_MAP_NOTIFY) {
        auto it = windows_.find(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
        if (it != windows_.end()) it->second.mapped = true;
    } else if (type == XCB_PROPERTY_NOTIFY) {
        auto *e = reinterpret_cast<xcb_property_notify_event_t *>(event);
        if (e->atom == clockAtom_) clockTick_ = e->time;
    } else if (type == XCB_KEY_PRESS) {
        // Kept for any tracked window, whatever its generation.
        lastKeyPressTime_ = reinterpret_cast<xcb_key_press_event_t *>(event)->time;
    } else if (type == XCB_DESTROY_NOTIFY) {
        auto it = windows_.find(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
        if (it != windows_.end()) {
            // A reply nobody will read is discarded so the library does not hold it.
            if (it->second.attributesPending) xcb_discard_reply(c_, it->second.attributes.sequence);
            windows_.erase(it);
        }
    } else if (type == damageEventBase_ + XCB_DAMAGE_NOTIFY) {
        // Taken before the lookup: the moment this side read the event.
        const double readMs = double(clock_.nsecsElapsed()) / 1e6;
        auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
        auto it = windows_.find(e->drawable);
        // Only the first damage notify of a window is kept.
        if (it != windows_.end() && !it->second.paint) {
            const QRect area(e->area.x, e->area.y, e->area.width, e->area.height);
            // The subtraction wraps in quint32, so a server clock that wraps still gives a small
            // gap. For example, launch at 4294967290 and paint at 10 gives 16 ms.
            const double ms = double(quint32(e->timestamp - launchServerTime_));
            it->second.paint = Paint{e->drawable, ms, readMs, area, false, e->timestamp};
        }
    }
}

void XWatch::drain() {
    // Never blocks. Each event is allocated by the library and freed after handling.
    while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
        handle(e);
        std::free(e);
    }
}

// Events that arrived while waiting for a reply sit in the library's queue,
// not on the socket: they are read here so they are not left until the
// socket wakes up again.
bool XWatch::drainQueued() {
    bool any = false;
    while (xcb_generic_event_t *e = xcb_poll_for_queued_event(c_)) {
        handle(e);
        std::free(e);
        any = true;
    }
    return any;
}

// Blocks on each pending reply. A window that is unviewable or viewable by the time the server
// answers is late. A null reply, for a window already gone, leaves late false.
void XWatch::settleAttributes() {
    for (auto &[window, t] : windows_) {
        if (!t.attributesPending) continue;
        t.attributesPending = false;
        Freed reply(xcb_get_window_attributes_reply(c_, t.attributes, nullptr));
        t.late = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    }
}

// A local event loop ends on whichever comes first: socket activity or the timer.
void XWatch::waitReadable(int ms) {
    QEventLoop loop;
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool XWatch::waitUntil(const std::function<bool()> &done, int timeoutMs) {
    if (!error_.isEmpty()) return false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        drain();
        if (done()) return true;
        // Events queued while done() waited for its replies are handled, and done() is tested
        // again before sleeping.
        if (drainQueued()) continue;
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0 || xcb_connection_has_error(c_)) return false;
        // Sleeps at most 50 ms at a time. A 120 ms timeout sleeps 50, 50, then 20.
        waitReadable(int(qMin<qint64>(left, 50)));
    }
}

// done() never holds, so events are read for the whole ms. With 0, a single drain pass runs.
void XWatch::idle(int ms) {
    waitUntil([] { return false; }, ms);
    settleAttributes();
}

QString XWatch::title(xcb_window_t window) {
    // The length counts 4-byte units, so at most 1024 bytes of WM_NAME are read, of any type.
    Freed reply(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
    if (!reply) return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.p)),
                             xcb_get_property_value_length(reply.p));
}

QSize XWatch::size(xcb_window_t window) {
    Freed reply(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
    // The size is a null QSize if the window is gone.
    return reply ? QSize(reply->width, reply->height) : QSize();
}

QStringList XWatch::paintedSoFar() {
    idle(0);
    // A multimap keeps windows whose paints have equal times.
    std::multimap<double, const Paint *> byTime;
    for (const auto &[window, t] : windows_)
        if (t.generation == generation_ && t.paint) byTime.emplace(t.paint->ms, &*t.paint);
    QStringList lines;
    for (const auto &[ms, paint] : byTime) {
        const QSize s = size(paint->window);
        lines.append(QStringLiteral("%1 ms (read at %2 ms)  \"%3\" %4x%5")
                         .arg(ms, 4, 'f', 0)
                         .arg(paint->readMs, 6, 'f', 1)
                         .arg(title(paint->window))
                         .arg(s.width())
                         .arg(s.height()));
    }
    return lines;
}

std::optional<XWatch::Paint> XWatch::firstPaint(const QString &title, QSize size, int timeoutMs) {
    std::optional<Paint> found;
    waitUntil(
        [&] {
            settleAttributes();
            for (auto &[window, t] : windows_) {
                // judged means a window is compared once. A painted window whose title did not
                // match then is not compared again, even if its title changes later.
                if (t.generation != generation_ || !t.paint || t.judged) continue;
                t.judged = true;
                if (this->title(window) != title || (!size.isEmpty() && this->size(window) != size)) continue;
                found = t.paint;
                // The stored Paint was made with late false; the flag comes from the attributes
                // settled above.
                found->late = t.late;
                return true;
            }
            return false;
        },
        timeoutMs);
    return found;
}

std::optional<xcb_window_t> XWatch::waitMapped(const QString &title, int timeoutMs) {
    std::optional<xcb_window_t> found;
    waitUntil(
        [&] {
            for (const auto &[window, t] : windows_) {
                if (t.generation == generation_ && t.mapped && this->title(window) == title) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

std::optional<xcb_window_t> XWatch::waitFocused(const QString &title, int stableMs, int timeoutMs) {
    std::optional<xcb_window_t> holder;
    QElapsedTimer held;
    const bool settled = waitUntil(
        [&] {
            Freed reply(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
            const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
            if (focus != holder) {
                holder = focus;
                held.start();
            }
            // Focus values None (0) and PointerRoot (1) are excluded, as is the root. Example:
            // stableMs 500, a splash focused at 0 ms and the main window at 300 ms; the timer
            // restarts at 300, so the earliest success is at 800 ms.
            return focus > XCB_INPUT_FOCUS_POINTER_ROOT && focus != root_ && held.elapsed() >= stableMs &&
                   this->title(focus) == title;
        },
        timeoutMs);
    // The last holder is returned only if the wait succeeded.
    return settled ? holder : std::nullopt;
}

bool XWatch::waitForWindowManager(int timeoutMs) {
    Freed atom(xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, 24, "_NET_SUPPORTING_WM_CHECK"), nullptr));
    if (!atom) return false;
    return waitUntil(
        [&] {
            // A window manager that follows the EWMH convention sets this root property once it
            // runs. An empty value means not yet.
            Freed reply(
                xcb_get_property_reply(c_, xcb_get_property(c_, 0, root_, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
            return reply && xcb_get_property_value_length(reply.p) > 0;
        },
        timeoutMs);
}
