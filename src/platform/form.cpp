/*
 * Implements the program's window base: frame geometry is converted between pixels and twips
 * through pixelsToTwips and twipsToPixels, moves can be kept on the primary screen, and Qt window
 * events are forwarded to the virtual hooks. Key preview installs this form as event filter on its
 * non-window descendant widgets, and on children added later; a key reaches dispatchKey only at
 * its first receiver, and pressed_ pairs each release with a press seen here. Hiding hands the
 * focus back to the window recorded by rememberOpener.
 */
#include "platform/form.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/controls.h"

namespace tallyhall::platform {

// The letter, digit and F1 to F12 ranges are contiguous in Qt::Key, so those keys keep their own
// codes; a 0 result makes dispatchKey ignore the key.
int keyCode(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return k;
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Qt::Key_Return;  // either Enter key
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return k;
    default: return 0;
    }
}

Form::Form(const QString &name, QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags | Qt::Window) {
    setObjectName(name);
    // Closing only hides the window; FormSlot's unload and release delete it themselves.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::releaseWindowBuffers() {
    // Deferred until the hide has finished; the window is checked again because it may have been
    // shown meanwhile.
    QTimer::singleShot(0, this, [this] {
        if (isHidden() && testAttribute(Qt::WA_WState_Created)) destroy();
    });
}

int Form::twipsLeft() const { return pixelsToTwips(frameGeometry().x()); }
int Form::twipsTop() const { return pixelsToTwips(frameGeometry().y()); }
int Form::twipsWidth() const { return pixelsToTwips(frameGeometry().width()); }
int Form::twipsHeight() const { return pixelsToTwips(frameGeometry().height()); }

void Form::moveTwips(int left, int top) { move(twipsToPixels(left), twipsToPixels(top)); }

void Form::moveOnScreen(QPoint to) {
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // With an area from x 0 to 1919 and an 800-pixel frame, x is clamped to 0..1120. std::max
        // keeps the upper bound at least the lower one, as std::clamp requires, when the window is
        // wider than the area; the window then sits at the left edge.
        to.setX(std::clamp(to.x(), area.left(), std::max(area.left(), area.right() - frameGeometry().width() + 1)));
        to.setY(std::clamp(to.y(), area.top(), std::max(area.top(), area.bottom() - frameGeometry().height() + 1)));
    }
    // Without a primary screen the move is not clamped.
    move(to);
}

void Form::resizeTwips(int width, int height) {
    // Outer size: take off whatever frame the window manager adds.
    const int dw = frameGeometry().width() - geometry().width();
    const int dh = frameGeometry().height() - geometry().height();
    resize(twipsToPixels(width) - dw, twipsToPixels(height) - dh);
}

void Form::setKeyPreview(bool on) {
    keyPreview_ = on;
    // Turning preview off leaves the filters installed; event() and eventFilter() test keyPreview_
    // and stop dispatching.
    if (on) watch(this);
}

void Form::watch(QObject *o) {
    // The form itself gets no filter, since event() sees its own keys. Child windows are skipped,
    // so keys typed in them are not previewed here.
    if (o != this) o->installEventFilter(this);
    for (QObject *c : o->children())
        if (c->isWidgetType() && !static_cast<QWidget *>(c)->isWindow()) watch(c);
}

void Form::childEvent(QChildEvent *e) {
    QWidget::childEvent(e);
    // Children added after preview was switched on get the filter here.
    if (keyPreview_ && e->added() && e->child()->isWidgetType()) e->child()->installEventFilter(this);
}

bool Form::eventFilter(QObject *o, QEvent *e) {
    // The filter sees a key at every widget it passes as it travels up, so firstReceiver keeps
    // dispatch to the first stop. The base result is returned, so the control still gets the key.
    if (keyPreview_ && o != this && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        firstReceiver(o))
        dispatchKey(static_cast<QKeyEvent *>(e));
    return QWidget::eventFilter(o, e);
}

// A key goes first to the window's focus widget (or the window itself when
// nothing inside has the focus), then travels up through its parents when
// ignored. The window sees it once: at that first stop.
bool Form::firstReceiver(QObject *o) const {
    QWidget *focus = focusWidget();
    return o == (focus ? focus : static_cast<const QObject *>(this));
}

bool Form::event(QEvent *e) {
    switch (e->type()) {
    case QEvent::WindowActivate: onActivate(); break;
    case QEvent::WindowDeactivate:
        // Keys held while another window took over belong to that window.
        pressed_.clear();
        onDeactivate();
        break;
    case QEvent::WindowStateChange: onResized(); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // True only when no control has the focus, so a key that was ignored and bubbled up to the
        // form is not dispatched a second time.
        if (keyPreview_ && firstReceiver(this)) dispatchKey(static_cast<QKeyEvent *>(e));
        break;  // and on to Qt's own handling: Tab still moves the focus
    default: break;
    }
    return QWidget::event(e);
}

void Form::dispatchKey(QKeyEvent *ke) {
    // A held key gives one keyPressed, not a stream.
    if (ke->isAutoRepeat()) return;
    const int code = keyCode(ke->key());
    if (!code) return;
    if (ke->type() == QEvent::KeyPress) {
        // Each code is listed once; a second press without a release still calls keyPressed.
        if (!pressed_.contains(code)) pressed_.append(code);
        keyPressed(code);
    } else if (pressed_.removeOne(code)) {
        keyReleased(code);
    }
}

void Form::closeEvent(QCloseEvent *e) {
    onUnload();
    QWidget::closeEvent(e);
}

void Form::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    onResized();
}

void Form::rememberOpener() {
    QWidget *active = QApplication::activeWindow();
    // Null when this form is itself the active window, so hiding never reactivates the form
    // itself.
    opener_ = active != this ? active : nullptr;
}

void Form::hideEvent(QHideEvent *e) {
    QWidget::hideEvent(e);
    // exchange clears opener_, so only the first hide after rememberOpener gives the focus back;
    // the QPointer is null when the opener was deleted.
    if (QWidget *opener = std::exchange(opener_, nullptr); opener && opener->isVisible() && !opener->isMinimized()) {
        opener->raise();
        opener->activateWindow();
    }
}

void Form::moveEvent(QMoveEvent *e) {
    QWidget::moveEvent(e);
    onMoved();
}

}  // namespace tallyhall::platform
