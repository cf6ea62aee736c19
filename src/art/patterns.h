#pragma once
// 75-ball winning patterns: single cards, the picker's sheet of all of them
// and the "Multi Line" animation.
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <span>

namespace tallyhall::art {

// One frame (1 to 5) of the "Multi Line" animation, filling rect: a 5 x 5
// card whose winning line changes from frame to frame (a row, a column, the
// two diagonals, the four corners), the free centre starred.
void paintMultiLineFrame(QPainter &p, const QRectF &rect, int frame);

// A 5 x 5 card showing a pattern, in the largest centred square of rect:
// cream squares on a burgundy frame, the marked ones filled dark, the free
// centre starred. marks holds 24 characters, "1" for a marked square,
// taking the 24 squares other than the centre row by row (mark k is square k
// for k up to 12 and square k + 1 from 13 on, squares numbered 1 to 25 row by
// row); anything after the 24th (a pattern's name) is ignored. A card with no
// mark at all ("Multi Line") shows gold lines through the star instead: any
// line wins.
void paintPatternCard(QPainter &p, const QRectF &rect, QStringView marks);

// Square s (1..25, row by row, 13 the free centre) of a card painted at rect
// (by paintPatternCard or paintMultiLineFrame), for controls laid over it.
QRectF patternCardSquare(const QRectF &rect, int square);

// The picker's sheet of all patterns: a 642 x 1667 pixel picture (the
// picker's 9630 x 25005 twips) of six slots to a row and fourteen rows, in
// index order (the last row holds 78 to 80). patterns holds each pattern's
// mark string (or a whole pattern table entry: marks, then the name). In the
// sheet's own pixels, scaled to rect, slot i is
//   x = 107 * (i % 6), y = 1667 / 14 * (i / 6), 107 x 1667 / 14 (about 119),
// its card a square of side 84 centred across the slot, 5 from the slot's
// top, and its caption box (where the picker lays Text1(i)) x + 4, y + 93,
// 99 x 22. Slots after the last pattern are left empty.
inline constexpr int kPatternSheetColumns = 6;
inline constexpr int kPatternSheetRows = 14;
inline constexpr qreal kPatternSheetWidth = 642;
inline constexpr qreal kPatternSheetHeight = 1667;
// Eighty-one cards take tens of milliseconds to draw: a window that scrolls
// the sheet keeps the picture while it shows.
void paintPatternSheet(QPainter &p, const QRectF &rect, std::span<const QString> patterns);
QRectF patternSheetCard(const QRectF &sheet, int index);
QRectF patternSheetCaption(const QRectF &sheet, int index);

}  // namespace tallyhall::art
