#pragma once
// The "Multi Line" animation of the 75-ball patterns.
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

// One frame (1 to 5) of the "Multi Line" animation, filling rect: a 5 x 5
// card whose winning line changes from frame to frame (a row, a column, the
// two diagonals, the four corners), the free centre starred.
void paintMultiLineFrame(QPainter &p, const QRectF &rect, int frame);

}  // namespace tallyhall::art
