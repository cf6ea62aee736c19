#include "art/backgrounds.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <iterator>

#include "art/palette.h"

namespace tallyhall::art {

using namespace detail;

namespace {

// Soft out-of-focus discs for the backgrounds. Fixed positions (fractions of
// the rect), so every run draws the same picture.
struct Bokeh {
    qreal x, y, r;
    QRgb colour;
    int alpha;
};

void drawBokeh(QPainter &p, const QRectF &rect, const Bokeh *items, int count) {
    const qreal unit = std::min(rect.width(), rect.height());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const Bokeh &b = items[i];
        const QPointF c(rect.left() + b.x * rect.width(), rect.top() + b.y * rect.height());
        const qreal r = b.r * unit;
        QRadialGradient g(c, r);
        QColor inner = QColor::fromRgb(b.colour);
        inner.setAlpha(b.alpha);
        QColor outer = inner;
        outer.setAlpha(b.alpha * 2 / 3);
        g.setColorAt(0, inner);
        g.setColorAt(0.85, outer);
        g.setColorAt(1, QColor(inner.red(), inner.green(), inner.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// Faint ball outlines: the bingo motif, kept well below the numbers' contrast.
void drawRings(QPainter &p, const QRectF &rect, const Bokeh *items, int count) {
    const qreal unit = std::min(rect.width(), rect.height());
    for (int i = 0; i < count; ++i) {
        const Bokeh &b = items[i];
        const QPointF c(rect.left() + b.x * rect.width(), rect.top() + b.y * rect.height());
        const qreal r = b.r * unit;
        QColor col = QColor::fromRgb(b.colour);
        col.setAlpha(b.alpha);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(col, std::max(1.0, r * 0.06)));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(col, std::max(1.0, r * 0.03)));
        p.drawEllipse(c, r * 0.58, r * 0.58);
    }
}

// A radial glow of colour (fading to nothing) filling the ellipse of radii
// rx, ry round centre, clipped to rect.
void drawGlow(QPainter &p, const QRectF &rect, const QPointF &centre, qreal rx, qreal ry, const QColor &colour) {
    QRadialGradient glow(centre, 1.0);
    glow.setColorAt(0, colour);
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    QTransform gt;
    gt.translate(centre.x(), centre.y());
    gt.scale(rx, ry);
    glow.setCenter(0, 0);
    glow.setFocalPoint(0, 0);
    QBrush glowBrush(glow);
    glowBrush.setTransform(gt);
    p.setBrush(glowBrush);
    p.drawRect(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry).intersected(rect));
}

// Vignette keeps the eye on the windows in front.
void drawVignette(QPainter &p, const QRectF &rect) {
    const QPointF c = rect.center();
    const qreal rw = rect.width() * 0.75, rh = rect.height() * 0.75;
    QRadialGradient vig(QPointF(0, 0), 1.0);
    vig.setColorAt(0.55, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, QColor(0, 0, 0, 130));
    QBrush vb(vig);
    QTransform vt;
    vt.translate(c.x(), c.y());
    vt.scale(rw, rh);
    vb.setTransform(vt);
    p.setBrush(vb);
    p.drawRect(rect);
}

}  // namespace

void paintFlashBackground(QPainter &p, const QRectF &rect) {
    if (rect.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Deep midnight blue, darkest across the upper band where the 90 (or 75)
    // numbers sit, so white and #404040 numbers both read.
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0.00, QColor(0x08, 0x0B, 0x16));
    base.setColorAt(0.45, QColor(0x06, 0x08, 0x10));
    base.setColorAt(0.75, QColor(0x0D, 0x16, 0x2C));
    base.setColorAt(1.00, QColor(0x12, 0x1E, 0x38));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(rect);

    // A soft pool of light under the big latest number.
    const QPointF glowCentre(rect.center().x(), rect.top() + rect.height() * 0.80);
    drawGlow(p, rect, glowCentre, rect.width() * 0.42, rect.height() * 0.30, QColor(0x1E, 0x4A, 0x6E, 120));

    // Faint ball rings in the lower corners, away from the numbers.
    static const Bokeh rings[] = {
        {0.07, 0.86, 0.13, 0x3A6A9A, 34},
        {0.19, 0.97, 0.08, 0x3A6A9A, 26},
        {0.93, 0.62, 0.10, 0x3A6A9A, 26},
        {0.30, 0.74, 0.05, 0x6A5A3A, 30},
    };
    drawRings(p, rect, rings, int(std::size(rings)));
    p.restore();
}

void FlashBackground::paint(QPainter &p, const QSize &size, const QRect &area, qreal devicePixelRatio) {
    const QRectF board(QPointF(0, 0), QSizeF(size));
    const qreal scale = devicePixelRatio * kScale;  // picture pixels per board pixel
    const QSize pixels = (QSizeF(size) * scale).toSize();
    p.save();
    p.setClipRect(area);
    if (qint64(pixels.width()) * pixels.height() > kMaxCachedPixels) {
        release();
        paintFlashBackground(p, board);
    } else {
        if (image_.size() != pixels || scale_ != scale) {
            image_ = QImage(pixels, QImage::Format_RGB32);
            scale_ = scale;
            QPainter ip(&image_);
            ip.scale(scale, scale);
            paintFlashBackground(ip, board);
        }
        // The whole picture under the clip, so a part repainted lines up
        // with the rest to the pixel.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(board, image_);
    }
    p.restore();
}

void paintCallerBackground(QPainter &p, const QRectF &rect) {
    if (rect.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Warm burgundy into dark walnut; the cyan latest number and the buttons
    // stand out on it.
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0.0, QColor(0x4A, 0x16, 0x20));
    base.setColorAt(0.55, QColor(0x35, 0x12, 0x18));
    base.setColorAt(1.0, QColor(0x1E, 0x0E, 0x0C));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(rect);

    // A low sheen across the lower half, where the controls sit.
    QLinearGradient sheen(rect.left(), 0, rect.right(), 0);
    sheen.setColorAt(0.0, QColor(255, 200, 140, 0));
    sheen.setColorAt(0.5, QColor(255, 200, 140, 16));
    sheen.setColorAt(1.0, QColor(255, 200, 140, 0));
    p.setBrush(sheen);
    p.drawRect(QRectF(rect.left(), rect.top() + rect.height() * 0.62, rect.width(), rect.height() * 0.38));
    QColor brass = QColor::fromRgba(kBrass);
    brass.setAlpha(90);
    p.setPen(QPen(brass, std::max(1.0, rect.height() / 400)));
    p.drawLine(QPointF(rect.left(), rect.top() + rect.height() * 0.62),
               QPointF(rect.right(), rect.top() + rect.height() * 0.62));
    p.restore();
}

void paintBackdrop(QPainter &p, const QRectF &rect) {
    if (rect.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(rect.topLeft(), rect.bottomRight());
    base.setColorAt(0.0, QColor(0x3E, 0x0E, 0x1C));
    base.setColorAt(0.5, QColor(0x1C, 0x0C, 0x22));
    base.setColorAt(1.0, QColor(0x08, 0x12, 0x2E));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(rect);

    static const Bokeh bokeh[] = {
        {0.12, 0.20, 0.16, 0xE0463C, 26}, {0.30, 0.78, 0.10, 0xF0B040, 18}, {0.52, 0.12, 0.07, 0xF0B040, 16},
        {0.70, 0.55, 0.20, 0x3C6EE0, 22}, {0.88, 0.22, 0.09, 0xE0463C, 20}, {0.92, 0.88, 0.14, 0x3C6EE0, 20},
        {0.05, 0.70, 0.06, 0xF0B040, 18}, {0.44, 0.46, 0.05, 0xE0463C, 14}, {0.62, 0.90, 0.06, 0xE0463C, 16},
    };
    drawBokeh(p, rect, bokeh, int(std::size(bokeh)));
    static const Bokeh rings[] = {
        {0.80, 0.36, 0.07, 0xF0D8B0, 22},
        {0.22, 0.50, 0.05, 0xF0D8B0, 18},
        {0.58, 0.72, 0.04, 0xF0D8B0, 16},
    };
    drawRings(p, rect, rings, int(std::size(rings)));
    drawVignette(p, rect);
    p.restore();
}

}  // namespace tallyhall::art
