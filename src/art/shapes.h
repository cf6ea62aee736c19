#pragma once
// Drawing pieces shared between the artwork's subjects (internal).
#include <QBrush>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include "art/balls.h"

namespace tallyhall::art::detail {

// A ball of radius 1 centred on the origin (the painter carries the scale),
// with label on its white disc (none when empty).
void drawBallUnit(QPainter &p, const QString &label, BallColour colour);

// The outline of a thick line along centreLine, as a fillable shape.
QPainterPath strokeOf(const QPainterPath &centreLine, qreal width, Qt::PenCapStyle cap = Qt::RoundCap,
                      Qt::PenJoinStyle join = Qt::RoundJoin);

// An icon shape (in the icons' 100 x 100 box) filled and outlined in the
// icons' dark outline.
void fillOutlined(QPainter &p, const QPainterPath &shape, const QBrush &fill);

// A top-to-bottom gradient, by default across the icons' working height.
QLinearGradient vertical(const QColor &top, const QColor &bottom, qreal y0 = 10, qreal y1 = 90);

}  // namespace tallyhall::art::detail
