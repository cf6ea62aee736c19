// The 75-ball window's button pictures: the pattern arrows, clearing the
// grid, the picker, the card pages and the board's active indicator.
#include <QPainterPath>
#include <QTransform>

#include "art/icon_parts.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace tallyhall::art::detail {
namespace {

// A small 3 x 3 card: burgundy frame, cream cells, the cells in `marked`
// (bits 0..8, row by row) dabbed red. Drawn in the 100 box at rect.
void drawMiniCard(QPainter &p, const QRectF &rect, int marked) {
    QPainterPath frame;
    frame.addRoundedRect(rect, rect.width() * 0.12, rect.width() * 0.12);
    fillOutlined(p, frame, QColor::fromRgba(kCardFrame));
    const qreal pad = rect.width() * 0.1, gap = rect.width() * 0.05;
    const qreal cell = (rect.width() - 2 * pad - 2 * gap) / 3;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const QRectF c(rect.left() + pad + (i % 3) * (cell + gap), rect.top() + pad + (i / 3) * (cell + gap), cell,
                       cell);
        p.setBrush(marked & (1 << i) ? QColor(0xD9, 0x1E, 0x2C) : QColor::fromRgba(kCardSquare));
        p.drawRoundedRect(c, cell * 0.15, cell * 0.15);
    }
}

// Round the corners of a polygon by growing it with a round stroke.
QPainterPath rounded(const QPainterPath &shape, qreal radius) {
    return shape.united(strokeOf(shape, 2 * radius)).simplified();
}

}  // namespace

// A solid block arrow, teal, so it is not mistaken for the win-stage chevrons.
void drawPatternArrow(QPainter &p, bool up) {
    QPolygonF arrow({{50, 12}, {86, 50}, {63, 50}, {63, 86}, {37, 86}, {37, 50}, {14, 50}});
    QPainterPath shape;
    shape.addPolygon(arrow);
    shape.closeSubpath();
    shape = rounded(shape, 3);
    if (!up) shape = QTransform(1, 0, 0, -1, 0, 100).map(shape);
    fillOutlined(p, shape, vertical(QColor(0x8A, 0xF0, 0xE4), QColor(0x10, 0x84, 0x94), up ? 12 : 88, up ? 88 : 12));
}

// The card with an eraser across its corner.
void drawClearGridIcon(QPainter &p) {
    drawMiniCard(p, QRectF(8, 8, 64, 64), 0b000001011);
    QPainterPath body, sleeve;
    body.addRoundedRect(QRectF(-10, -13, 28, 26), 5, 5);
    sleeve.addRoundedRect(QRectF(-30, -13, 24, 26), 5, 5);
    QTransform t;
    t.translate(66, 66);
    t.rotate(-45);
    fillOutlined(p, t.map(sleeve), vertical(QColor(0x7F, 0xB2, 0xFF), QColor(0x1C, 0x4C, 0xB4), 48, 92));
    fillOutlined(p, t.map(body), vertical(QColor(0xFF, 0xB4, 0xC4), QColor(0xE0, 0x60, 0x7A), 48, 92));
}

// Three pattern cards fanned out, the front one showing an X.
void drawPickPatternIcon(QPainter &p) {
    const int marks[3] = {0b010111010, 0b111101111, 0b101010101};
    const qreal angles[3] = {-18, 18, 0};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(50, 92);
        p.rotate(angles[i]);
        drawMiniCard(p, QRectF(-24, -78, 48, 48), marks[i]);
        p.restore();
    }
}

// A printer with a card page going in at the top and a printed page out at
// the front.
void drawPrintCardsIcon(QPainter &p) {
    QPainterPath page;
    page.addRoundedRect(QRectF(24, 6, 52, 44), 3, 3);
    fillOutlined(p, page, QColor(0xFF, 0xFB, 0xF2));
    drawMiniCard(p, QRectF(36, 11, 28, 28), 0b101010101);
    QPainterPath body;
    body.addRoundedRect(QRectF(8, 40, 84, 38), 8, 8);
    fillOutlined(p, body, vertical(QColor(0xE4, 0xE8, 0xF0), QColor(0x6A, 0x74, 0x88), 40, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0xE0, 0x6A));
    p.drawEllipse(QPointF(80, 50), 4, 4);
    QPainterPath out;
    out.addRoundedRect(QRectF(22, 64, 56, 30), 3, 3);
    fillOutlined(p, out, QColor(0xFF, 0xFB, 0xF2));
    p.setPen(QPen(QColor::fromRgba(kCardFrame), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 76), QPointF(68, 76));
    p.drawLine(QPointF(32, 85), QPointF(58, 85));
}

// A lit ball with a pointer on it: clicks on the board call numbers.
void drawBoardActiveIcon(QPainter &p) {
    drawBlankBall(p, QPointF(42, 42), 36);
    QPolygonF arrow({{0, 0}, {0, 38}, {9, 29}, {16, 44}, {24, 40}, {17, 26}, {29, 26}});
    QPainterPath pointer;
    pointer.addPolygon(arrow.translated(56, 50));
    pointer.closeSubpath();
    fillOutlined(p, pointer, vertical(QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xCC, 0xD4), 50, 94));
}

}  // namespace tallyhall::art::detail
