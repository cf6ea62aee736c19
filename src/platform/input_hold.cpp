/*
 * Works like InputGate, but every key, click or wheel turn meant for a widget of window_ is held,
 * with none passed or dropped. The clones are posted when the hold is destroyed, keys to the focus
 * at that moment, and are discarded if the window was deleted meanwhile.
 */
#include "platform/input_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tallyhall::platform {

namespace {

bool isKey(QEvent::Type t) { return t == QEvent::KeyPress || t == QEvent::KeyRelease; }

bool isPersonsInput(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

}  // namespace

InputHold::InputHold(QWidget *window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }

InputHold::~InputHold() {
    QCoreApplication::instance()->removeEventFilter(this);
    if (!window_) return;
    for (Held &h : held_) {
        QObject *to = h.receiver.data();
        // The focus may have moved while the input was held, so keys follow it; postEvent takes
        // ownership, hence release().
        if (isKey(h.event->type())) to = window_->focusWidget() ? window_->focusWidget() : window_.data();
        if (to) QCoreApplication::postEvent(to, h.event.release());
    }
}

bool InputHold::eventFilter(QObject *o, QEvent *e) {
    if (!window_ || !o->isWidgetType() || !isPersonsInput(e->type())) return false;
    if (static_cast<QWidget *>(o)->window() != window_) return false;
    // Returning true stops the original event, and the clone stands in for it later.
    held_.push_back({o, std::unique_ptr<QEvent>(e->clone())});
    return true;
}

}  // namespace tallyhall::platform
