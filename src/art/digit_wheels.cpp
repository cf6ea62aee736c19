#include "art/digit_wheels.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "art/glyphs.h"
#include "art/palette.h"
#include "art/render_cache.h"

namespace tallyhall::art {

using namespace detail;

namespace {

constexpr qreal kDegreesPerDigit = 36;  // ten faces round the drum
// The window shows the drum from 30 degrees above to 30 below its front, so
// at rest the neighbours only peek in at the edges.
constexpr qreal kHalfView = 30;
constexpr qreal kDigitHeight = 0.5;  // of the window's height, at the front

qreal wrapped(qreal position) {
    const qreal p = std::fmod(position, 10.0);
    return p < 0 ? p + 10 : p;
}

void drawBezel(QPainter &p, const QRectF &r, qreal corner) {
    const QColor brass = QColor::fromRgba(kBrass);
    QLinearGradient trim(r.topLeft(), r.bottomLeft());
    trim.setColorAt(0, brass.lighter(125));
    trim.setColorAt(0.5, brass);
    trim.setColorAt(1, brass.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    p.drawRoundedRect(r, corner, corner);
}

// The drum's digits, each on its face: lower on the drum means further
// round, so a face is drawn squashed by the cosine of its angle.
void drawDigits(QPainter &p, const QRectF &window, qreal position) {
    const qreal radius = window.height() / 2 / std::sin(qDegreesToRadians(kHalfView));
    const qreal glyph = window.height() * kDigitHeight;
    const int front = int(std::floor(position));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kInk));
    for (int k = front - 1; k <= front + 2; ++k) {
        const qreal angle = qDegreesToRadians((k - position) * kDegreesPerDigit);
        if (std::abs(angle) >= M_PI / 2) continue;
        const QString digit = QString::number(((k % 10) + 10) % 10);
        const QRectF box(-window.width(), -glyph / 2, 2 * window.width(), glyph);
        QTransform t;
        t.translate(window.center().x(), window.center().y() + radius * std::sin(angle));
        t.scale(1, std::cos(angle));
        p.drawPath(t.map(fittedText(digit, box)));
    }
}

// Light falls on the front of the drum; its top and bottom turn away into
// shadow, and the glass over it catches a highlight.
void drawShading(QPainter &p, const QRectF &window) {
    QLinearGradient shade(window.topLeft(), window.bottomLeft());
    shade.setColorAt(0.00, QColor(0, 0, 0, 190));
    shade.setColorAt(0.22, QColor(0, 0, 0, 40));
    shade.setColorAt(0.50, QColor(0, 0, 0, 0));
    shade.setColorAt(0.78, QColor(0, 0, 0, 40));
    shade.setColorAt(1.00, QColor(0, 0, 0, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(window);
    QLinearGradient glass(window.topLeft(), window.bottomLeft());
    glass.setColorAt(0.05, QColor(255, 255, 255, 0));
    glass.setColorAt(0.14, QColor(255, 255, 255, 70));
    glass.setColorAt(0.24, QColor(255, 255, 255, 0));
    p.setBrush(glass);
    p.drawRect(window);
}

void drawWheel(QPainter &p, const QRectF &rect, qreal position) {
    const qreal unit = std::min(rect.width(), rect.height());
    const qreal corner = 0.12 * unit;
    const qreal rim = std::max(1.0, 0.07 * unit);
    drawBezel(p, rect, corner);
    const QRectF window = rect.adjusted(rim, rim, -rim, -rim);
    const qreal inner = std::max(0.0, corner - rim);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(window, inner, inner);
    p.setClipPath(clip, Qt::IntersectClip);
    p.fillRect(window, QColor::fromRgba(kCardSquare));
    drawDigits(p, window, wrapped(position));
    drawShading(p, window);
    p.restore();
    // A dark line round the window, where the drum disappears into the bezel.
    p.setPen(QPen(QColor::fromRgba(kSocketWell), std::max(0.75, 0.012 * unit)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(window, inner, inner);
}

}  // namespace

void paintDigitWheel(QPainter &p, const QRectF &rect, qreal position) {
    // A roll repaints the wheels a hundred times a second: each frame is
    // drawn once per size and then copied.
    const qreal at = wrapped(position);
    paintMaybeCached(p, rect, QStringLiteral("digitwheel:%1").arg(at, 0, 'f', 3),
                     [at](QPainter &ip, const QRectF &r) { drawWheel(ip, r, at); });
}

QImage digitWheelImage(qreal position, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawWheel(p, QRectF(QPointF(0, 0), QSizeF(size)), position);
    return img;
}

}  // namespace tallyhall::art
