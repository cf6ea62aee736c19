#pragma once
// The caller board and the 90-ball ticket.
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

// The 90-ball caller board: a panel showing all numbers 1..90 unlit, in six
// rows of fifteen. Ball n sits in column c = (n-1) % 15, row r = (n-1) / 15 at
// the rectangle (in units where the board is 10185 x 4095):
//   x = 30 + 675*c, y = 45 + 675*r, size 645 x 645,
// scaled to rect, so that a lit ball drawn there covers the unlit number exactly.
void paintBoard90(QPainter &p, const QRectF &rect);

// A 90-ball ticket (3 rows x 9 columns with some numbers) filling rect. Its
// three rows are of equal height and their centres are at rect.height() * 1/6,
// 3/6 and 5/6, so lines drawn at those heights run through the rows.
void paintTicket(QPainter &p, const QRectF &rect);

}  // namespace tallyhall::art
