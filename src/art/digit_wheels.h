#pragma once
// The N Counter's digit wheels: a drum of the digits 0 to 9 turning behind a
// window in a brass bezel, as on a mechanical counter.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

namespace tallyhall::art {

// The wheel filling rect at `position` in digits: 3 shows the 3 at rest, 3.5
// the drum half way from 3 to 4 (the 3 leaving at the top, the 4 coming in
// from below). Positions wrap: 9.5 lies between 9 and 0.
void paintDigitWheel(QPainter &p, const QRectF &rect, qreal position);

// What a wheel shows while it spins past `digit`: the drum caught between
// the digit before and this one, so a roll reads as motion.
inline qreal spinningPosition(int digit) { return digit - 0.5; }

// The wheel drawn into an image of `size` pixels on a transparent background.
QImage digitWheelImage(qreal position, QSize size);

}  // namespace tallyhall::art
