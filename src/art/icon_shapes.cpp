// The first button pictures: calling, resetting, automatic play, full screen,
// the check and the win-stage arrows.
#include <QPainterPathStroker>
#include <QtMath>
#include <cmath>

#include "art/icon_parts.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace tallyhall::art::detail {

QPainterPath strokeOf(const QPainterPath &centreLine, qreal width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(cap);
    st.setJoinStyle(join);
    return st.createStroke(centreLine).simplified();
}

void fillOutlined(QPainter &p, const QPainterPath &shape, const QBrush &fill) {
    p.setPen(QPen(QColor::fromRgba(kOutline), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

QLinearGradient vertical(const QColor &top, const QColor &bottom, qreal y0, qreal y1) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void drawChevron(QPainter &p, bool up) {
    QPainterPath line;
    if (up) {
        line.moveTo(16, 68);
        line.lineTo(50, 32);
        line.lineTo(84, 68);
    } else {
        line.moveTo(16, 32);
        line.lineTo(50, 68);
        line.lineTo(84, 32);
    }
    fillOutlined(p, strokeOf(line, 19), vertical(QColor(0xFF, 0xDB, 0x7A), QColor(0xE0, 0x9A, 0x1E), 25, 75));
}

void drawBlankBall(QPainter &p, const QPointF &centre, qreal radius) {
    p.save();
    p.translate(centre);
    p.scale(radius, radius);
    drawBallUnit(p, QString(), BallColour::Red);
    p.restore();
}

void drawCallIcon(QPainter &p) {
    drawBlankBall(p, QPointF(50, 50), 45);
    QPainterPath plus;
    plus.setFillRule(Qt::WindingFill);  // union of the two bars, no hole
    plus.addRoundedRect(QRectF(35, 45.5, 30, 9), 2, 2);
    plus.addRoundedRect(QRectF(45.5, 35, 9, 30), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kInk));
    p.drawPath(plus.simplified());
}

void drawResetIcon(QPainter &p) {
    const QPointF c(50, 52);
    const qreal r = 30;
    const qreal start = 110, sweep = -280;  // clockwise from upper left round to the top
    QPainterPath arc;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, sweep);
    QPainterPath shape = strokeOf(arc, 14, Qt::FlatCap);
    const qreal end = qDegreesToRadians(start + sweep);
    const QPointF e(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    const QPointF dir(std::sin(end), std::cos(end));   // travel direction (clockwise)
    const QPointF out(std::cos(end), -std::sin(end));  // away from the centre
    QPainterPath head;
    head.moveTo(e + dir * 20);
    head.lineTo(e + out * 17 - dir * 3);
    head.lineTo(e - out * 17 - dir * 3);
    head.closeSubpath();
    shape = shape.united(head).simplified();
    fillOutlined(p, shape, vertical(QColor(0xFF, 0xC8, 0x5A), QColor(0xE0, 0x7A, 0x10)));
}

void drawAutoPlayIcon(QPainter &p) {
    QPainterPath tri;
    tri.moveTo(28, 16);
    tri.lineTo(86, 50);
    tri.lineTo(28, 84);
    tri.closeSubpath();
    // Rounded corners: grow the triangle by a round stroke.
    QPainterPath shape = tri.united(strokeOf(tri, 8)).simplified();
    fillOutlined(p, shape, vertical(QColor(0x7A, 0xE8, 0x8E), QColor(0x18, 0x9A, 0x42)));
}

void drawPauseIcon(QPainter &p) {
    QPainterPath bars;
    bars.addRoundedRect(QRectF(22, 16, 21, 68), 5, 5);
    bars.addRoundedRect(QRectF(57, 16, 21, 68), 5, 5);
    fillOutlined(p, bars, vertical(QColor(0xFF, 0xD2, 0x6A), QColor(0xE0, 0x88, 0x14)));
}

void drawFullScreenIcon(QPainter &p) {
    QPainterPath corners;
    const qreal a = 15, b = 39, e = 85, f = 61;
    corners.moveTo(a, b);
    corners.lineTo(a, a);
    corners.lineTo(b, a);
    corners.moveTo(f, a);
    corners.lineTo(e, a);
    corners.lineTo(e, b);
    corners.moveTo(e, f);
    corners.lineTo(e, e);
    corners.lineTo(f, e);
    corners.moveTo(b, e);
    corners.lineTo(a, e);
    corners.lineTo(a, f);
    QPainterPath shape = strokeOf(corners, 13, Qt::SquareCap, Qt::MiterJoin);
    QPainterPath screen;
    screen.addRoundedRect(QRectF(33, 36, 34, 28), 4, 4);
    fillOutlined(p, shape, vertical(QColor(0x8C, 0xD2, 0xFF), QColor(0x1E, 0x7C, 0xD6)));
    fillOutlined(p, screen, vertical(QColor(0xFF, 0xE8, 0xA8), QColor(0xE9, 0xA8, 0x32), 36, 64));
}

void drawCheckIcon(QPainter &p) {
    const QPointF lens(41, 41);
    const qreal r = 27;
    QPainterPath handle;
    handle.moveTo(61, 61);
    handle.lineTo(85, 85);
    fillOutlined(p, strokeOf(handle, 15), vertical(QColor(0x9A, 0x6A, 0x3C), QColor(0x5A, 0x36, 0x1A), 60, 88));
    QPainterPath glass;
    glass.addEllipse(lens, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xF6, 0xFF, 170));
    p.drawPath(glass);
    QPainterPath ring;
    ring.addEllipse(lens, r, r);
    fillOutlined(p, strokeOf(ring, 9), vertical(QColor(0xF4, 0xD4, 0x80), QColor(0xB8, 0x84, 0x2A), 14, 68));
    QPainterPath tick;
    tick.moveTo(28, 42);
    tick.lineTo(38, 53);
    tick.lineTo(55, 30);
    fillOutlined(p, strokeOf(tick, 10), vertical(QColor(0x6A, 0xE0, 0x7E), QColor(0x16, 0x96, 0x3C), 28, 56));
}

}  // namespace tallyhall::art::detail
