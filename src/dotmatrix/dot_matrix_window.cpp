// The dot-matrix sign.
#include "dotmatrix/dot_matrix_window.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tallyhall {

using namespace platform;
using namespace dotmatrix;

namespace {
const QColor kBack(0x07, 0x00, 0x00);     // the sign's near-black
const QColor kOutline(0x40, 0x00, 0x00);  // every dot's rim
const QColor kLit(0xFF, 0x80, 0x80);
}  // namespace

DotMatrixWindow::DotMatrixWindow(Settings &settings)
    : Form(QStringLiteral("Form18")), settings_(settings), scroller_(lines()) {
    // Built with its design caption, unless a line is off already.
    setWindowTitle(kDotMatrixDesignCaption);
    if (lines().active != std::array<bool, 3>{true, true, true}) updateCaption();
    setAccessibleName(QStringLiteral("Dot matrix sign"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Smaller than first built it cannot be: the field would not fit.
    setMinimumSize(kMinimumClient);
    resize(kMinimumClient);
    layout_ = dotLayout(size());
    makeDotPictures();
    setKeyPreview(true);

    // The speed is read once, as the sign is built.
    scrollTimer_ = new Timer(this, QStringLiteral("Timer1"), dotTickIntervalMs(settings_->dotScrollSpeed));
    connect(scrollTimer_, &Timer::tick, this, &DotMatrixWindow::tick);
    // A line switched from the Settings window shows in the caption at once;
    // texts and switches reach the field when their line next starts.
    connect(&settings_, &Settings::changed, this, [this](Setting which) {
        if (which == Setting::DotMatrix || which == Setting::All) updateCaption();
    });
}

DotLines DotMatrixWindow::lines() const {
    DotLines l;
    for (size_t i = 0; i < 3; ++i) {
        l.texts[i] = settings_->dotMatrixText[i];
        l.active[i] = settings_->dotLineActive[i] == 1;
    }
    return l;
}

void DotMatrixWindow::showSign(bool takeFocus) {
    scrollTimer_->setEnabled(true);
    // D puts it away again, and the keys go back where they came from.
    if (takeFocus && !isVisible()) rememberOpener();
    setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
    show();
    if (!takeFocus) return;
    raise();
    activateWindow();
}

void DotMatrixWindow::tick() {
    updateCaption();
    if (scroller_.tick(lines())) update();
}

void DotMatrixWindow::updateCaption() { setWindowTitle(dotMatrixCaption(lines().active)); }

void DotMatrixWindow::toggleLine(int line) {
    settings_.setDotLineActive(line, settings_->dotLineActive[size_t(line)] == 1 ? 0 : 1);
}

void DotMatrixWindow::keyReleased(int code) {
    switch (code) {
    case Qt::Key_1: toggleLine(0); break;
    case Qt::Key_2: toggleLine(1); break;
    case Qt::Key_3: toggleLine(2); break;
    case Qt::Key_D: hide(); break;
    default: break;
    }
}

void DotMatrixWindow::hideEvent(QHideEvent *e) {
    // Out of sight nothing scrolls; shown again (by D, or brought back from
    // minimised by the window system), the sign goes on where it was.
    scrollTimer_->setEnabled(false);
    Form::hideEvent(e);
}

void DotMatrixWindow::showEvent(QShowEvent *e) {
    scrollTimer_->setEnabled(true);
    Form::showEvent(e);
}

void DotMatrixWindow::closeEvent(QCloseEvent *e) {
    Form::closeEvent(e);
    if (e->isAccepted()) Q_EMIT closed();
}

void DotMatrixWindow::onResized() {
    const DotLayout now = dotLayout(size());
    if (now.client == layout_.client && !litDot_.isNull() && litDot_.devicePixelRatio() == devicePixelRatioF()) return;
    layout_ = now;
    makeDotPictures();
    update();
}

void DotMatrixWindow::makeDotPictures() {
    const qreal dpr = devicePixelRatioF();
    for (const bool lit : {true, false}) {
        QPixmap dot(layout_.dot * dpr);
        dot.setDevicePixelRatio(dpr);
        dot.fill(kBack);
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(lit ? QBrush(kLit) : QBrush(Qt::NoBrush));
        p.drawEllipse(QRectF(QPointF(0, 0), QSizeF(layout_.dot)).adjusted(0.5, 0.5, -0.5, -0.5));
        (lit ? litDot_ : darkDot_) = dot;
    }
}

// Drawn straight onto the window: each dot is a copy of one of two small
// pictures, so a tick costs a few hundred copies.
void DotMatrixWindow::paintEvent(QPaintEvent *e) {
    QPainter p(this);
    p.fillRect(e->rect(), kBack);
    const DotField &f = scroller_.field();
    for (int k = 0; k < kColumns; ++k)
        for (int j = 0; j < kRows; ++j) {
            const QRect r = layout_.dotRect(k, j);
            if (r.intersects(e->rect())) p.drawPixmap(r.topLeft(), f.lit(k, j) ? litDot_ : darkDot_);
        }
}

}  // namespace tallyhall
