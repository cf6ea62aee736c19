/*
 * Draws the 90-ball caller board, the socket board that both caller boards share, and a sample
 * 90-ball ticket. Sockets are placed by number at column (n-1) % 15 and row (n-1) / 15 of a
 * BoardGrid, scaled to the target rect. socketRect returns the square a lit ball must cover, using
 * that same arithmetic. drawSocketBoard paints the panel first, then each socket with its unlit
 * number. paintTicket draws one cell per kTicket entry.
 */
#include "art/boards.h"

#include <QLinearGradient>
#include <algorithm>

#include "art/board_parts.h"
#include "art/glyphs.h"
#include "art/palette.h"
#include "art/render_cache.h"
#include "art/shapes.h"

namespace tallyhall::art {

using namespace detail;

namespace {

// A socket stays well inside the lit ball's body (0.965 of its radius), so
// the lit ball hides the socket even after pixel snapping.
constexpr qreal kSocketRadius = 0.86;

// Ticket: a fixed, well-formed example (five numbers a row, columns by decade).
constexpr int kTicket[3][9] = {
    {4, 0, 23, 0, 41, 0, 62, 0, 87},
    {0, 15, 0, 36, 0, 57, 0, 74, 89},
    {9, 18, 0, 0, 48, 59, 0, 78, 0},
};

// This must stay in step with socketRect, which finds the same cell but returns its corner. For
// example, n = 17 gives column 1, row 1. Adding half a cell centres the socket circle in that
// square.
QPointF socketCentre(const BoardGrid &grid, const QRectF &rect, int n) {
    const int c = (n - 1) % 15;
    const int r = (n - 1) / 15;
    const qreal sx = rect.width() / grid.width;
    const qreal sy = rect.height() / grid.height;
    return QPointF(rect.left() + (grid.x0 + kPitch * c + kCell / 2) * sx,
                   rect.top() + (grid.y0 + kPitch * r + kCell / 2) * sy);
}

// Panel with a thin brass edge; the edge fits in the board's outer margin.
void drawPanel(QPainter &p, const QRectF &rect, qreal s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kBoardPanel));
    p.drawRect(rect);
    // The stroke runs along a rect inset by half its width, so the whole edge stays inside rect.
    // The max keeps it at least one pixel wide on small boards.
    const qreal edge = std::max(1.0, 14 * s);
    QColor brass = QColor::fromRgba(kBrass);
    QLinearGradient trim(rect.topLeft(), rect.bottomLeft());
    trim.setColorAt(0, brass.lighter(115));
    trim.setColorAt(1, brass.darker(150));
    p.setPen(QPen(QBrush(trim), edge));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2));
}

void drawBoard90Vector(QPainter &p, const QRectF &rect) { drawSocketBoard(p, kGrid90, rect); }

// No pen is set here: paintTicket sets NoPen first, so cells have no outline.
void drawTicketCell(QPainter &p, const QRectF &cell, int n, qreal gap) {
    // Zero marks an empty square, which gets a gold gradient and no number.
    if (n == 0) {
        p.setBrush(vertical(QColor(0xF4, 0xC9, 0x6B), QColor(0xE2, 0xA8, 0x3E), cell.top(), cell.bottom()));
        p.drawRoundedRect(cell, gap, gap);
        return;
    }
    p.setBrush(QColor(0xFF, 0xFB, 0xF2));
    p.drawRoundedRect(cell, gap, gap);
    p.setBrush(QColor::fromRgba(kInk));
    // The text is half the cell's height unless 42% of its width is smaller. The box is 84% of the
    // width, so fittedText shrinks wider numbers to fit.
    const qreal th = std::min(cell.height() * 0.50, cell.width() * 0.42);
    p.drawPath(fittedText(QString::number(n), QRectF(cell.center().x() - cell.width() * 0.42,
                                                     cell.center().y() - th / 2, cell.width() * 0.84, th)));
}

}  // namespace

QRectF detail::socketRect(const BoardGrid &grid, const QRectF &rect, int n) {
    const int c = (n - 1) % 15;
    const int r = (n - 1) / 15;
    const qreal sx = rect.width() / grid.width;
    const qreal sy = rect.height() / grid.height;
    // x and y scale separately so the square follows a stretched rect, while drawSocketBoard keeps
    // its circles round by using a single scale.
    return QRectF(rect.left() + (grid.x0 + kPitch * c) * sx, rect.top() + (grid.y0 + kPitch * r) * sy, kCell * sx,
                  kCell * sy);
}

void detail::drawSocketBoard(QPainter &p, const BoardGrid &grid, const QRectF &rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller axis scale keeps sockets circular and also sizes the pens. The 0.8 minimum keeps
    // the lip visible on tiny boards.
    const qreal s = std::min(rect.width() / grid.width, rect.height() / grid.height);
    drawPanel(p, rect, s);

    const qreal r = kCell / 2 * s * kSocketRadius;
    QPen lip(QColor::fromRgba(kSocketLip), std::max(0.8, 16 * s));
    for (int n = 1; n <= grid.count; ++n) {
        const QPointF c = socketCentre(grid, rect, n);
        // The well: darker at the top, as if shadowed by its own rim.
        QLinearGradient well(c.x(), c.y() - r, c.x(), c.y() + r);
        well.setColorAt(0, QColor::fromRgba(kSocketWell).darker(130));
        well.setColorAt(1, QColor::fromRgba(kSocketWell).lighter(135));
        p.setPen(lip);
        p.setBrush(well);
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kSocketNumber));
        // The number is 80% of the radius tall in a box 1.44 * r wide, so it stays inside the
        // well.
        const qreal th = r * 0.80;
        p.drawPath(fittedText(QString::number(n), QRectF(c.x() - r * 0.72, c.y() - th / 2, r * 1.44, th)));
    }
    p.restore();
}

void paintBoard90(QPainter &p, const QRectF &rect) {
    paintMaybeCached(p, rect, QStringLiteral("board90"), drawBoard90Vector);
}

void paintTicket(QPainter &p, const QRectF &rect) {
    if (rect.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal rowH = rect.height() / 3;
    const qreal colW = rect.width() / 9;
    // Each cell is inset by gap / 2 per side. A 900 x 300 ticket has 100-pixel rows and columns,
    // gap 6, and 94 x 94 cells starting at 3. The frame then shows gap wide between cells, and the
    // row centres stay at 50, 150 and 250.
    const qreal gap = std::max(1.0, std::min(rowH, colW) * 0.06);

    // Card stock with a burgundy frame; the frame lives inside the outer
    // gap so the rows keep their equal thirds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kCardFrame));
    p.drawRoundedRect(rect, gap * 1.5, gap * 1.5);

    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 9; ++c) {
            const QRectF cell(rect.left() + c * colW + gap / 2, rect.top() + r * rowH + gap / 2, colW - gap,
                              rowH - gap);
            drawTicketCell(p, cell, kTicket[r][c], gap);
        }
    }
    p.restore();
}

}  // namespace tallyhall::art
