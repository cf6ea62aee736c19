#pragma once
// The caller boards, the 75-ball letters and the 90-ball ticket.
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

// The 90-ball caller board: a panel showing all numbers 1..90 unlit, in six
// rows of fifteen. Ball n sits in column c = (n-1) % 15, row r = (n-1) / 15 at
// the rectangle (in units where the board is 10185 x 4095):
//   x = 30 + 675*c, y = 45 + 675*r, size 645 x 645,
// scaled to rect, so that a lit ball drawn there covers the unlit number exactly.
void paintBoard90(QPainter &p, const QRectF &rect);

// The 75-ball caller board: a panel showing all numbers 1..75 unlit, in five
// rows of fifteen (B, I, N, G, O from the top), and a strip at the right with
// each row's letter. In units where the board is 721 x 229 (the caller
// window's pixels), scaled to rect:
//   number n: row r = (n-1) / 15, column c = (n-1) % 15, its lit ball at
//     x = 3 + 45*c, y = 3 + 45*r, size 43 x 43; the numbers end at x = 676;
//   the strip, x 676 to 721: for row r, the letter in the row's colour at
//     the top of the band y = 3 + 45*r to 46 + 45*r, and under it a dark
//     slot x 679 to 719, y = 16.5 + 45*r to 34.5 + 45*r, where the row's red
//     "FREE" label goes (x 683, y 17, 63, 108, 153, 198; a label up to
//     36 x 16 stays on the slot's dark ground).
// A lit ball (paintBall, or a blue ball set file) drawn at its rectangle
// covers the unlit number exactly.
void paintBoard75(QPainter &p, const QRectF &rect);

// The rectangle of number n's lit ball (1..75) on a 75-ball board drawn at
// board, and the slot of row r's "FREE" label (0 = B .. 4 = O): the numbers
// above, scaled.
QRectF board75Ball(const QRectF &board, int n);
QRectF board75FreeSlot(const QRectF &board, int row);

// The 75-ball flash board's letter column: B, I, N, G, O top to bottom, each
// on its own coloured tile one fifth of rect high, the letter as large as the
// tile allows. Tiles leave a small transparent gap round them.
void paintLetterColumn75(QPainter &p, const QRectF &rect);

// A 90-ball ticket (3 rows x 9 columns with some numbers) filling rect. Its
// three rows are of equal height and their centres are at rect.height() * 1/6,
// 3/6 and 5/6, so lines drawn at those heights run through the rows.
void paintTicket(QPainter &p, const QRectF &rect);

}  // namespace tallyhall::art
