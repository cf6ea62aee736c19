#include "art/balls.h"

#include <QRadialGradient>

#include "art/glyphs.h"
#include "art/palette.h"
#include "art/render_cache.h"
#include "art/shapes.h"

namespace tallyhall::art {

using namespace detail;

namespace {

// A lit ball's body covers this fraction of its radius; a board's socket stays
// well inside it, so the lit ball hides the socket even after pixel snapping.
constexpr qreal kBallBody = 0.965;
constexpr qreal kDiscRadius = 0.64;

struct BallColours {
    QColor highlight, body, shade, edge, ring;
};

BallColours ballColours(BallColour c) {
    if (c == BallColour::Blue)
        return {QColor(0x9F, 0xC6, 0xFF), QColor(0x2D, 0x6E, 0xE3), QColor(0x12, 0x3C, 0x9A), QColor(0x05, 0x17, 0x45),
                QColor(0x1C, 0x4C, 0xB4)};
    return {QColor(0xFF, 0x9E, 0x92), QColor(0xE5, 0x24, 0x2A), QColor(0xA1, 0x0C, 0x15), QColor(0x48, 0x03, 0x07),
            QColor(0xB0, 0x13, 0x1C)};
}

// A brush that is colour at the centre of the given (rotated) ellipse and
// fades to nothing at its edge.
QBrush softEllipseBrush(const QPointF &centre, qreal rx, qreal ry, qreal angle, const QColor &colour) {
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0.0, colour);
    QColor mid = colour;
    mid.setAlpha(colour.alpha() * 4 / 5);
    g.setColorAt(0.6, mid);
    g.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    QBrush brush(g);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.scale(rx, ry);
    brush.setTransform(t);
    return brush;
}

void drawBody(QPainter &p, const BallColours &c) {
    QRadialGradient body(QPointF(-0.30, -0.36), 1.42, QPointF(-0.36, -0.44));
    body.setColorAt(0.00, c.highlight);
    body.setColorAt(0.20, c.body);
    body.setColorAt(0.68, c.shade);
    body.setColorAt(1.00, c.edge);
    QPen rim(c.edge.darker(140), 0.035);
    p.setPen(rim);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), kBallBody, kBallBody);

    // Light bounced up from below: makes it read as a sphere, not a disc.
    // Kept inside the body so the silhouette stays a clean circle.
    QColor b = c.highlight;
    b.setAlpha(100);
    p.setPen(Qt::NoPen);
    p.setBrush(softEllipseBrush(QPointF(0.06, 0.72), 0.56, 0.17, 0, b));
    p.drawEllipse(QPointF(0.06, 0.72), 0.56, 0.17);
}

// The white number disc with a coloured ring, as on real bingo balls.
void drawDisc(QPainter &p, const BallColours &c, const QString &label) {
    QRadialGradient disc(QPointF(-0.15, -0.20), 0.95);
    disc.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    disc.setColorAt(0.7, QColor(0xF6, 0xF3, 0xEE));
    disc.setColorAt(1.0, QColor(0xDA, 0xD3, 0xCB));
    p.setPen(QPen(c.ring, 0.045));
    p.setBrush(disc);
    p.drawEllipse(QPointF(0, 0), kDiscRadius, kDiscRadius);

    if (!label.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        p.drawPath(fittedText(label, QRectF(-0.47, -0.31, 0.94, 0.62)));
    }
}

// Gloss: a soft window reflection at the upper left, fading at its edges.
void drawGloss(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(softEllipseBrush(QPointF(-0.34, -0.56), 0.50, 0.26, -32, QColor(255, 255, 255, 215)));
    QPainterPath gloss;
    gloss.addEllipse(QPointF(0, 0), 0.50, 0.26);
    QTransform gt;
    gt.translate(-0.34, -0.56);
    gt.rotate(-32);
    p.drawPath(gt.map(gloss));
    p.setBrush(softEllipseBrush(QPointF(-0.52, -0.56), 0.08, 0.06, -32, QColor(255, 255, 255, 255)));
    p.drawEllipse(QPointF(-0.52, -0.56), 0.08, 0.06);
}

void drawBallVector(QPainter &p, const QRectF &square, const QString &label, BallColour colour) {
    p.save();
    p.translate(square.center());
    p.scale(square.width() / 2, square.width() / 2);
    drawBallUnit(p, label, colour);
    p.restore();
}

}  // namespace

void detail::drawBallUnit(QPainter &p, const QString &label, BallColour colour) {
    const BallColours c = ballColours(colour);
    p.setRenderHint(QPainter::Antialiasing);
    drawBody(p, c);
    drawDisc(p, c, label);
    drawGloss(p);
}

QColor boardColour() { return QColor::fromRgba(kBoardPanel); }

void paintBall(QPainter &p, const QRectF &rect, int number, BallColour colour) {
    const QRectF sq = centredSquare(rect);
    if (sq.width() <= 0) return;
    const QString label = QString::number(number);
    const DeviceTarget d = deviceTarget(p, sq);
    // Beyond a few hundred pixels caching buys nothing and costs memory.
    if (!d.usable || d.deviceRect.width() > 400) {
        drawBallVector(p, sq, label, colour);
        return;
    }
    const QString key = QStringLiteral("ball:%1:%2").arg(label).arg(int(colour));
    drawCached(p, d, key, [&](QPainter &ip, const QRectF &r) { drawBallVector(ip, r, label, colour); });
}

QImage ballImage(int number, BallColour colour, int size, QColor opaqueBackground) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(opaqueBackground);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBallVector(p, QRectF(0, 0, size, size), QString::number(number), colour);
    return img;
}

}  // namespace tallyhall::art
