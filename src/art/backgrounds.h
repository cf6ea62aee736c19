#pragma once
// The backgrounds behind the windows' controls.
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

// The full-screen flash board background for the players (dark, calm, lets
// light grey/white numbers and #404040 unlit numbers read well). Both flash
// boards use it: the 90-ball board's six rows and the 75-ball board's five
// taller rows with their letter column all sit in its darkest band.
void paintFlashBackground(QPainter &p, const QRectF &rect);

// The caller window background (behind the board and the buttons).
void paintCallerBackground(QPainter &p, const QRectF &rect);

// The picture shipped as the backdrop behind the caller windows: a deep,
// quiet gradient with a faint motif of out-of-focus balls.
void paintBackdrop(QPainter &p, const QRectF &rect);

}  // namespace tallyhall::art
