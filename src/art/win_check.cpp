/*
 * Draws the win-check pictures. Each public function passes a fixed key and a private drawing
 * routine to paintMaybeCached. On a raster device whose transform has no rotation or shear, the
 * picture is rendered once per device pixel size into an image, and later paints copy that image.
 * Otherwise the routine draws straight onto the painter. Each private routine only picks a colour
 * style, its lines and the number passed to drawLettering.
 */
#include "art/win_check.h"

#include "art/lettering.h"
#include "art/render_cache.h"

namespace tallyhall::art {

using namespace detail;

namespace {

void drawCheckCall(QPainter &p, const QRectF &rect) {
    const LetterStyle blue{QColor(0x5A, 0x9A, 0xFF), QColor(0x1C, 0x4C, 0xB4), QColor(0x0A, 0x17, 0x45)};
    const QStringList oneLine{QStringLiteral("CHECK CALL")};
    const QStringList twoLines{QStringLiteral("CHECK"), QStringLiteral("CALL")};
    // Both layouts are measured for the same rect with the same 0.2 argument, and the taller
    // lettering wins. On a tie the single line is used.
    const bool wide = letteringHeight(p, rect, oneLine, 0.2) >= letteringHeight(p, rect, twoLines, 0.2);
    drawLettering(p, rect, wide ? oneLine : twoLines, 0.2, blue);
}

void drawBingoColumn(QPainter &p, const QRectF &rect) {
    const LetterStyle red{QColor(0xFF, 0x6A, 0x5E), QColor(0xB0, 0x13, 0x1C), QColor(0x48, 0x03, 0x07)};
    // Each string in the list is drawn as its own line, top to bottom (as the two-line "CHECK"
    // over "CALL" shows), so a list of single letters gives the upright column.
    drawLettering(p, rect, lettersOf(QStringLiteral("BINGO")), 0.22, red);
}

void drawWinnerColumn(QPainter &p, const QRectF &rect) {
    const LetterStyle green{QColor(0x7A, 0xE8, 0x8E), QColor(0x18, 0x7A, 0x38), QColor(0x0A, 0x3A, 0x18)};
    drawLettering(p, rect, lettersOf(QStringLiteral("WINNER")), 0.2, green);
}

void drawSorryNoWin(QPainter &p, const QRectF &rect) {
    const LetterStyle slate{QColor(0x9F, 0xB4, 0xD8), QColor(0x34, 0x46, 0x6E), QColor(0x14, 0x1C, 0x30)};
    drawLettering(p, rect, {QStringLiteral("SORRY"), QStringLiteral("NO"), QStringLiteral("WIN")}, 0.25, slate);
}

}  // namespace

// Outlined lettering takes milliseconds to draw, so each picture is kept per
// size: a blinking win display or a button repaint only copies it.
void paintCheckCall(QPainter &p, const QRectF &rect) {
    // The cache stores the key joined with the device size, so each picture needs its own key. Two
    // pictures sharing one key would copy each other's image.
    paintMaybeCached(p, rect, QStringLiteral("checkcall"), drawCheckCall);
}

void paintBingoColumn(QPainter &p, const QRectF &rect) {
    paintMaybeCached(p, rect, QStringLiteral("bingo"), drawBingoColumn);
}

void paintWinnerColumn(QPainter &p, const QRectF &rect) {
    paintMaybeCached(p, rect, QStringLiteral("winner"), drawWinnerColumn);
}

void paintSorryNoWin(QPainter &p, const QRectF &rect) {
    paintMaybeCached(p, rect, QStringLiteral("sorry"), drawSorryNoWin);
}

}  // namespace tallyhall::art
