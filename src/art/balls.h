#pragma once
// Balls: the lit numbers of the caller boards, red or blue.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

enum class BallColour { Red, Blue };

// The flat colour of the caller board's panel around the sockets. Ball
// pictures meant to sit on the board without transparency (the blue ball set
// files) use it as their background so their corners disappear.
QColor boardColour();

// A lit ball showing its number, filling rect (drawn as a circle in the
// largest centred square of rect), antialiased.
void paintBall(QPainter &p, const QRectF &rect, int number, BallColour colour);

// The same ball rendered into an image of size x size pixels with a
// transparent (or, when opaqueBackground is given, that colour) background.
QImage ballImage(int number, BallColour colour, int size, QColor opaqueBackground = Qt::transparent);

}  // namespace tallyhall::art
