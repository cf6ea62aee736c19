/*
 * Draws the 75-ball caller board and the flash board's letter column, and maps numbers and rows to
 * rectangles on that board. The strip is laid out in the board's 721 x 229 pixels and scaled to
 * the target by scaled(). board75Ball and board75FreeSlot use the same arithmetic as the drawing,
 * so anything placed at their rectangles lands on what the board drew.
 */
#include <QLinearGradient>
#include <algorithm>

#include "art/board_parts.h"
#include "art/boards.h"
#include "art/lettering.h"
#include "art/palette.h"
#include "art/render_cache.h"

namespace tallyhall::art {

using namespace detail;

namespace {

// Indexed by row alongside kLetterColours, so row 0 is B.
constexpr const char *kLetters[5] = {"B", "I", "N", "G", "O"};

// The letter strip, in the 721 x 229 board's pixels (the board's units / 15).
constexpr qreal kStripLeft = 676, kStripRight = 721;
constexpr qreal kSlotLeft = 679, kSlotRight = 719;
constexpr qreal kSlotTop = 13.5, kSlotHeight = 18;  // below the row's ball top

// Each row sits 45 pixels below the last. Row 2 starts at 93, so its slot runs from 106.5 to
// 124.5.
qreal rowTop(int row) { return 3 + 45.0 * row; }

QRectF scaled(const QRectF &board, const QRectF &px) {
    // Dividing by 15 turns kGrid75's units into the 721 x 229 pixel space. x and y scale
    // separately, so the strip follows a stretched board.
    const qreal sx = board.width() / (kGrid75.width / 15), sy = board.height() / (kGrid75.height / 15);
    return QRectF(board.left() + px.left() * sx, board.top() + px.top() * sy, px.width() * sx, px.height() * sy);
}

// One row's part of the strip: its letter over the dark slot for "FREE".
void drawStripRow(QPainter &p, const QRectF &board, int row) {
    // One uniform scale for the pen and the corners keeps them undistorted on a stretched board.
    // The lip width 16/15 * s matches the sockets' 16 grid units.
    const qreal s = std::min(board.width() / 721, board.height() / 229);
    const QRectF slot = board75FreeSlot(board, row);
    QLinearGradient well(slot.topLeft(), slot.bottomLeft());
    well.setColorAt(0, QColor::fromRgba(kSocketWell).darker(130));
    well.setColorAt(1, QColor::fromRgba(kSocketWell).lighter(135));
    p.setPen(QPen(QColor::fromRgba(kSocketLip), std::max(0.8, 16.0 / 15 * s)));
    p.setBrush(well);
    p.drawRoundedRect(slot, 3 * s, 3 * s);

    const qreal top = rowTop(row);
    // The box runs from 2.5 above the row top down to the slot's top. For row 0 that is y 0.5 to
    // 16.5, so the letter never overlaps the slot.
    const QRectF letterBox =
        scaled(board, QRectF(kStripLeft - 1, top - 2.5, kStripRight - kStripLeft - 1, kSlotTop + 2.5));
    const QColor light = QColor::fromRgba(kLetterColours[row].light);
    drawLettering(p, letterBox, {QString::fromLatin1(kLetters[row])}, 0, {light, light.darker(120), Qt::transparent});
}

void drawBoard75Vector(QPainter &p, const QRectF &rect) {
    drawSocketBoard(p, kGrid75, rect);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < 5; ++row) drawStripRow(p, rect, row);
    p.restore();
}

// One tile of the flash board's letter column.
void drawLetterTile(QPainter &p, const QRectF &tile, int row) {
    const LetterColours &c = kLetterColours[row];
    const qreal radius = std::min(tile.width(), tile.height()) * 0.14;
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    face.setColorAt(0, QColor::fromRgba(c.light));
    face.setColorAt(1, QColor::fromRgba(c.deep));
    p.setPen(QPen(QColor::fromRgba(c.deep).darker(160), std::max(1.0, tile.height() * 0.03)));
    p.setBrush(face);
    p.drawRoundedRect(tile, radius, radius);
    const qreal pad = std::min(tile.width(), tile.height()) * 0.12;
    drawLettering(p, tile.adjusted(pad, pad, -pad, -pad), {QString::fromLatin1(kLetters[row])}, 0,
                  {QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0xE4, 0xDC), QColor::fromRgba(c.deep).darker(200)});
}

void drawLetterColumn(QPainter &p, const QRectF &rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = rect.height() / 5;
    // Tiles are inset by gap on every side, so neighbours sit 2 * gap apart. A 100 x 500 column
    // gives h = 100, gap = 5 and 90 x 90 tiles at y = 5, 105, and so on.
    const qreal gap = std::max(1.0, std::min(rect.width(), h) * 0.05);
    for (int row = 0; row < 5; ++row) {
        const QRectF tile(rect.left() + gap, rect.top() + row * h + gap, rect.width() - 2 * gap, h - 2 * gap);
        drawLetterTile(p, tile, row);
    }
    p.restore();
}

}  // namespace

void paintBoard75(QPainter &p, const QRectF &rect) {
    paintMaybeCached(p, rect, QStringLiteral("board75"), drawBoard75Vector);
}

// Clamping sends an out-of-range n to socket 1 or socket 75 rather than off the board.
QRectF board75Ball(const QRectF &board, int n) { return socketRect(kGrid75, board, std::clamp(n, 1, 75)); }

QRectF board75FreeSlot(const QRectF &board, int row) {
    const qreal top = rowTop(std::clamp(row, 0, 4)) + kSlotTop;
    return scaled(board, QRectF(kSlotLeft, top, kSlotRight - kSlotLeft, kSlotHeight));
}

// Kept per size like the board: the flash board repaints it with every call.
void paintLetterColumn75(QPainter &p, const QRectF &rect) {
    paintMaybeCached(p, rect, QStringLiteral("letters75"), drawLetterColumn);
}

}  // namespace tallyhall::art
