/*
 * Filters every object's events application-wide, and the rule decides only for a person's input
 * aimed at a widget of window_. Held events are cloned together with their receiver, since Qt
 * keeps ownership of the original. The destructor posts them in order: keys go to the current
 * focus widget or the window, and clicks go to their receiver if it still exists. When the window
 * is gone, held events are discarded with the vector.
 */
#include "platform/input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tallyhall::platform {

namespace {
bool isKey(QEvent::Type t) { return t == QEvent::KeyPress || t == QEvent::KeyRelease; }
}  // namespace

bool isPersonsInput(const QEvent *e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

InputGate::InputGate(QWidget *window, Rule rule) : window_(window), rule_(std::move(rule)) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate() {
    QCoreApplication::instance()->removeEventFilter(this);
    if (!window_) return;
    for (Held &h : held_) {
        QObject *to = h.receiver.data();
        if (isKey(h.event->type())) to = window_->focusWidget() ? window_->focusWidget() : window_.data();
        if (to) QCoreApplication::postEvent(to, h.event.release());
    }
}

InputGate::Rule InputGate::holdAll() {
    return [](QObject *, const QEvent *) { return Gate::Hold; };
}

bool InputGate::eventFilter(QObject *o, QEvent *e) {
    // Cheap checks come first, so the rule only ever sees input for this window.
    if (!window_ || !o->isWidgetType() || !isPersonsInput(e)) return false;
    if (static_cast<QWidget *>(o)->window() != window_) return false;
    switch (rule_(o, e)) {
    case Gate::Pass: return false;
    case Gate::Drop: return true;
    case Gate::Hold: held_.push_back({o, std::unique_ptr<QEvent>(e->clone())}); return true;
    }
    return false;
}

}  // namespace tallyhall::platform
