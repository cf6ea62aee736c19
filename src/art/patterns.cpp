#include "art/patterns.h"

#include <QLinearGradient>
#include <QList>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "art/glyphs.h"
#include "art/palette.h"
#include "art/render_cache.h"

namespace tallyhall::art {

using namespace detail;

namespace {

constexpr int kFreeCentre = 12;  // the free square, counted from 0 row by row

// A 5 x 5 card in the largest centred square of a rectangle: a frame round
// cells separated by small gaps.
struct CardLayout {
    QRectF square;
    qreal border, gap, cell;

    explicit CardLayout(const QRectF &rect)
        : square(centredSquare(rect)),
          border(square.width() * 0.035),
          gap(square.width() * 0.02),
          cell((square.width() - 2 * border - 4 * gap) / 5) {}
    // Square i, counted from 0 row by row.
    QRectF cellRect(int i) const {
        return QRectF(square.left() + border + (i % 5) * (cell + gap), square.top() + border + (i / 5) * (cell + gap),
                      cell, cell);
    }
};

// The free centre's star, gold when a line runs through it.
void drawStar(QPainter &p, const QRectF &c, qreal cell, bool lit) {
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * k);
        const qreal rr = (k % 2 ? 0.19 : 0.42) * cell;
        const QPointF pt(c.center().x() + rr * std::cos(a), c.center().y() + rr * std::sin(a) + cell * 0.03);
        k ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor::fromRgba(kGold) : QColor(0xC8, 0xB8, 0x9C));
    p.drawPath(star);
}

// A dab of dauber ink.
void drawDab(QPainter &p, const QRectF &c, qreal cell) {
    QRadialGradient dab(c.center() - QPointF(cell * 0.12, cell * 0.14), cell * 0.48);
    dab.setColorAt(0, QColor(0xFF, 0x6A, 0x5E));
    dab.setColorAt(0.6, QColor(0xD9, 0x1E, 0x2C));
    dab.setColorAt(1, QColor(0x9E, 0x0E, 0x1A));
    p.setPen(Qt::NoPen);
    p.setBrush(dab);
    p.drawEllipse(c.center(), cell * 0.40, cell * 0.40);
}

void drawCells(QPainter &p, const CardLayout &card) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kCardSquare));
    for (int i = 0; i < 25; ++i) p.drawRoundedRect(card.cellRect(i), card.cell * 0.12, card.cell * 0.12);
}

// Which card squares (0..24) a mark string covers.
std::array<bool, 25> markedSquares(QStringView marks) {
    std::array<bool, 25> on{};
    for (int k = 0; k < 24 && k < marks.size(); ++k) on[k < kFreeCentre ? k : k + 1] = marks[k] == QLatin1Char('1');
    return on;
}

// A marked square: filled edge to edge in ink, so a pattern reads as one
// dark shape on the cream card.
void drawMarkedSquare(QPainter &p, const QRectF &c, qreal cell) {
    QLinearGradient fill(c.topLeft(), c.bottomLeft());
    fill.setColorAt(0, QColor::fromRgba(kInk).lighter(250));
    fill.setColorAt(1, QColor::fromRgba(kInk));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(c, cell * 0.12, cell * 0.12);
}

// "Any line": gold strokes along the middle row, the middle column and both
// diagonals.
void drawAnyLine(QPainter &p, const CardLayout &card) {
    QColor gold = QColor::fromRgba(kGold);
    gold.setAlpha(190);
    p.setPen(QPen(gold, card.cell * 0.20, Qt::SolidLine, Qt::RoundCap));
    for (auto [from, to] : {std::pair{10, 14}, {2, 22}, {0, 24}, {4, 20}})
        p.drawLine(card.cellRect(from).center(), card.cellRect(to).center());
}

// The sheet's slot i, in the sheet's own pixels.
QRectF sheetSlot(int index) {
    const qreal w = kPatternSheetWidth / kPatternSheetColumns, h = kPatternSheetHeight / kPatternSheetRows;
    return QRectF((index % kPatternSheetColumns) * w, (index / kPatternSheetColumns) * h, w, h);
}

QRectF toSheet(const QRectF &sheet, const QRectF &r) {
    const qreal sx = sheet.width() / kPatternSheetWidth, sy = sheet.height() / kPatternSheetHeight;
    return QRectF(sheet.left() + r.left() * sx, sheet.top() + r.top() * sy, r.width() * sx, r.height() * sy);
}

void drawSheetSlot(QPainter &p, const QRectF &sheet, int index, QStringView marks) {
    const qreal s = std::min(sheet.width() / kPatternSheetWidth, sheet.height() / kPatternSheetHeight);
    const QRectF slot = toSheet(sheet, sheetSlot(index).adjusted(2, 2, -2, -2));
    QColor brass = QColor::fromRgba(kBrass);
    brass.setAlpha(110);
    p.setPen(QPen(brass, std::max(0.5, 1.0 * s)));
    p.setBrush(QColor(0x3A, 0x2C, 0x25));
    p.drawRoundedRect(slot, 5 * s, 5 * s);
    // A recess under the caption box, in case the box is drawn transparent.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kSocketWell));
    p.drawRoundedRect(patternSheetCaption(sheet, index).adjusted(-s, -s, s, s), 3 * s, 3 * s);
    paintPatternCard(p, patternSheetCard(sheet, index), marks);
}

void drawSheet(QPainter &p, const QRectF &rect, std::span<const QString> patterns) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0, QColor::fromRgba(kBoardPanel).lighter(115));
    base.setColorAt(1, QColor::fromRgba(kBoardPanel));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(rect);
    const int count = std::min(int(patterns.size()), kPatternSheetColumns * kPatternSheetRows);
    for (int i = 0; i < count; ++i) drawSheetSlot(p, rect, i, patterns[i]);
    p.restore();
}

}  // namespace

void paintMultiLineFrame(QPainter &p, const QRectF &rect, int frame) {
    if (rect.isEmpty()) return;
    // Which of the 25 squares (row-major, 12 = free centre) each frame lights.
    static const QList<int> lines[5] = {
        {5, 6, 7, 8, 9},     // a row
        {3, 8, 13, 18, 23},  // a column
        {0, 6, 12, 18, 24},  // diagonal, top left to bottom right
        {4, 8, 12, 16, 20},  // diagonal, top right to bottom left
        {0, 4, 20, 24},      // four corners
    };
    const QList<int> &lit = lines[(std::clamp(frame, 1, 5)) - 1];

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const CardLayout card(rect);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kCardFrame));
    p.drawRect(rect);
    drawCells(p, card);
    // The winning line itself, under the dabs, so the eye follows it.
    if (lit.size() == 5) {
        QColor gold = QColor::fromRgba(kGold);
        gold.setAlpha(150);
        p.setPen(QPen(gold, card.cell * 0.22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(card.cellRect(lit.first()).center(), card.cellRect(lit.last()).center());
    }
    for (int i = 0; i < 25; ++i) {
        const bool on = lit.contains(i);
        if (i == kFreeCentre)
            drawStar(p, card.cellRect(i), card.cell, on);
        else if (on)
            drawDab(p, card.cellRect(i), card.cell);
    }
    p.restore();
}

void paintPatternCard(QPainter &p, const QRectF &rect, QStringView marks) {
    const CardLayout card(rect);
    if (card.square.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kCardFrame));
    p.drawRoundedRect(card.square, card.border * 1.5, card.border * 1.5);
    drawCells(p, card);
    const std::array<bool, 25> on = markedSquares(marks);
    const bool anyLine = std::none_of(on.begin(), on.end(), [](bool b) { return b; });
    if (anyLine) drawAnyLine(p, card);
    for (int i = 0; i < 25; ++i) {
        if (on[i]) drawMarkedSquare(p, card.cellRect(i), card.cell);
    }
    drawStar(p, card.cellRect(kFreeCentre), card.cell, anyLine);
    p.restore();
}

QRectF patternCardSquare(const QRectF &rect, int square) {
    return CardLayout(rect).cellRect(std::clamp(square, 1, 25) - 1);
}

void paintPatternSheet(QPainter &p, const QRectF &rect, std::span<const QString> patterns) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawSheet(p, rect, patterns);
    p.restore();
}

QRectF patternSheetCard(const QRectF &sheet, int index) {
    const QRectF slot = sheetSlot(index);
    return toSheet(sheet, QRectF(slot.center().x() - 42, slot.top() + 5, 84, 84));
}

QRectF patternSheetCaption(const QRectF &sheet, int index) {
    const QRectF slot = sheetSlot(index);
    return toSheet(sheet, QRectF(slot.left() + 4, slot.top() + 93, 99, 22));
}

}  // namespace tallyhall::art
