/*
 * Waits that keep events flowing. sleepMs runs a nested event loop until a precise timer fires,
 * and leaves user input queued until then. dropQueuedClicks lets pending events run while a filter
 * on the button swallows its mouse presses, releases and double-clicks.
 */
#include "platform/qt_waiting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace tallyhall::platform {

namespace {

class ClickEater final : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return true;
        default: return false;
        }
    }
};

}  // namespace

void QtWaiting::sleepMs(int ms) {
    // Zero or a negative wait returns at once, and no events are handled.
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtWaiting::handlePendingEvents() { QCoreApplication::processEvents(); }

void QtWaiting::dropQueuedClicks(QWidget *button) {
    if (!button) return;
    ClickEater eater;
    // The filter lives on the stack, so it must be removed before this function returns.
    button->installEventFilter(&eater);
    QCoreApplication::processEvents();
    button->removeEventFilter(&eater);
}

}  // namespace tallyhall::platform
