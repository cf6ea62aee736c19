#include "session/countdown_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRadialGradient>

#include "platform/builders.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {

constexpr int kWidthTwips = 4020, kHeightTwips = 3360;
// Where it stands on the screen the players see, from its top left corner.
constexpr int kLeftTwips = 500, kTopTwips = 450;
constexpr int kTickMs = 1000;
constexpr int kEdgePx = 3;  // the black lines along the four edges

// The window's picture: a warm face with a dark dial behind the seconds, so
// the red digits and the yellow "Paused" stand out from across a hall.
void paintFace(QPainter &p, const QRectF &r) {
    p.fillRect(r, toQColor(rgbHex(0xFFE0C0)));
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(r.center().x(), r.top() + r.height() * 0.44);
    const qreal radius = r.height() * 0.40;
    QRadialGradient glow(centre, radius * 1.35);
    glow.setColorAt(0.70, QColor(0xFF, 0xB0, 0x60, 160));
    glow.setColorAt(1.0, QColor(0xFF, 0xE0, 0xC0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 1.35, radius * 1.35);
    QRadialGradient dial(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    dial.setColorAt(0.0, QColor(0x3A, 0x4A, 0x70));
    dial.setColorAt(1.0, QColor(0x10, 0x18, 0x30));
    p.setBrush(dial);
    p.setPen(QPen(QColor(0xC0, 0x80, 0x30), 3));
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), kEdgePx));
    p.drawRect(QRectF(r.left(), r.bottom() - kEdgePx + 1, r.width(), kEdgePx));
    p.drawRect(QRectF(r.left(), r.top(), kEdgePx, r.height()));
    p.drawRect(QRectF(r.right() - kEdgePx + 1, r.top(), kEdgePx, r.height()));
}

}  // namespace

CountdownWindow::CountdownWindow(const Countdown &countdown, const BoardScreen &board, WindowLink<CountdownOwner> owner)
    : Form(QStringLiteral("Form20"), nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      countdown_(countdown),
      board_(board),
      owner_(std::move(owner)) {
    setWindowTitle(QStringLiteral("Countdown"));
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    buildLabels();
    setKeyPreview(true);
}

void CountdownWindow::buildLabels() {
    const int w = width();
    seconds_ = makeLabel(this, QStringLiteral("Label2"), QRect(0, 14, w, 130), {},
                         {.points = 72, .bold = true, .fore = rgbHex(0xFF0000), .align = Qt::AlignCenter});
    seconds_->setToolTip(QStringLiteral("Press P to pause"));
    seconds_->setAccessibleName(QStringLiteral("Seconds to the next game"));
    paused_ = makeLabel(this, QStringLiteral("Label3"), QRect(0, 130, w, 46), QStringLiteral("Paused"),
                        {.family = QStringLiteral("Arial Narrow"),
                         .points = 30,
                         .bold = true,
                         .fore = rgbHex(0xFFFF00),
                         .align = Qt::AlignCenter});
    paused_->setAccessibleName(QStringLiteral("Paused"));
    paused_->hide();
    hint_ = makeLabel(this, QStringLiteral("Label1"), QRect(6, height() - 34, w - 12, 26),
                      QStringLiteral("Click to skip or press P to pause"),
                      {.points = 10, .bold = true, .fore = rgbHex(0x402000), .align = Qt::AlignCenter});
    hint_->setShrinkToFit(true);
    hint_->setAccessibleName(QStringLiteral("Click to skip or press P to pause"));
    // A click on a label goes on to the window, which skips.
}

// Where the players look: the board's second screen when it went there,
// else the operator's screen.
void CountdownWindow::place() {
    const QRect screen = board_.second ? board_.rect : services().screens->primary();
    move(screen.left() + twipsToPixels(kLeftTwips), screen.top() + twipsToPixels(kTopTwips));
}

void CountdownWindow::followCountdown() {
    if (!countdown_.showing()) {
        ++generation_;
        armed_ = false;
        hide();
        return;
    }
    seconds_->setText(QString::number(countdown_.secondsLeft()));
    paused_->setVisible(countdown_.pausedShown());
    if (countdown_.timerRunning()) {
        armTick();
    } else {
        ++generation_;  // paused or stopped: the second begun is dropped
        armed_ = false;
    }
    if (!isVisible()) {
        place();
        show();
        raise();
        activateWindow();
        setFocus();
    }
}

// One second from now the owner hears of it, unless a pause or a stop came
// first; it then shows the new state, which arms the next second.
void CountdownWindow::armTick() {
    if (armed_) return;
    armed_ = true;
    services().clock->after(kTickMs, this, [this, g = generation_] {
        if (g != generation_) return;
        armed_ = false;
        if (CountdownOwner *o = owner_.get()) o->countdownTicked();
    });
}

void CountdownWindow::skip() {
    if (CountdownOwner *o = owner_.get()) o->countdownClicked();
}

void CountdownWindow::keyReleased(int code) {
    if (code == Qt::Key_P)
        if (CountdownOwner *o = owner_.get()) o->countdownPauseKey();
}

// Every key is the countdown's: none travels on.
void CountdownWindow::keyPressEvent(QKeyEvent *e) { e->accept(); }
void CountdownWindow::keyReleaseEvent(QKeyEvent *e) { e->accept(); }

void CountdownWindow::mouseReleaseEvent(QMouseEvent *e) {
    Form::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint())) skip();
}

// The P key must always reach it: it takes the focus back while it shows,
// unless a question box is waiting for an answer.
void CountdownWindow::onDeactivate() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible() && !QApplication::activeModalWidget() && !isActiveWindow()) {
                raise();
                activateWindow();
            }
        },
        Qt::QueuedConnection);
}

void CountdownWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, cachedBackground(background_, this, paintFace));
}

}  // namespace tallyhall
