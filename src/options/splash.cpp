// SplashWindow: the "Loading." splash.
#include "options/splash.h"

#include <QPainter>

namespace tallyhall {

using namespace platform;

SplashWindow::SplashWindow()
    : Form(QStringLiteral("Form13"), nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Tallyhall"));
    // The splash takes its size from the design's twip measurements.
    resize(twipsToPixels(3570), twipsToPixels(780));
    caption_ = new Label(this, QStringLiteral("Label1"));
    // The caption is inset 16 pixels from the left and spans the full height, so the vertical
    // centring below uses the whole window.
    caption_->setGeometry(16, 0, width() - 16, height());
    caption_->setBackStyle(0);
    caption_->setForeColor(rgbHex(0xFFE9A8));
    caption_->setFont(fontPoints(QStringLiteral("Arial"), 24, true));
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption_->setText(QStringLiteral("Loading."));
}

// Integer halves centre the window in the given rectangle: for a 1920-pixel-wide screen at left 0
// and a 240-pixel-wide window, x is (1920 − 240) / 2 = 840.
void SplashWindow::showCentred(const QRect &screen) {
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
    show();
    raise();
    activateWindow();
}

void SplashWindow::startOver() { caption_->setText(QStringLiteral("Loading.")); }

// Each call adds one more dot, with no limit; startOver puts the caption back to a single dot.
void SplashWindow::addDot() { caption_->setText(caption_->text() + QLatin1Char('.')); }

void SplashWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x5A, 0x16, 0x20));
    g.setColorAt(1, QColor(0x2B, 0x20, 0x1B));
    p.fillRect(rect(), g);
    p.setPen(QColor(0xC8, 0xA0, 0x50));
    // The rectangle is shrunk by one pixel so its right and bottom edges fall inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tallyhall
