#pragma once
// The N Counter's pictures: its walnut panel with the bay the digit wheels
// sit in, the faces of its two buttons, its close mark and the lamp that
// blinks when a draw has gone into the log. All drawn in code, at any size.
#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

// The panel filling `rect`, with a recessed bay round `wheelBay`.
void paintCounterPanel(QPainter &p, const QRectF &rect, const QRectF &wheelBay);

enum class CounterPicture {
    Draw,     // the draw button's face: "DRAW"
    Zero,     // the set-to-zero button's face: "ZERO"
    Close,    // a small brass disc with a cross
    LampOn,   // the logged lamp lit, with "LOGGED" beside it
    LampDim,  // the same lamp between its flashes
};

void paintCounterPicture(QPainter &p, const QRectF &rect, CounterPicture which);

// A picture as a button icon, drawn at whatever size the button asks for.
QIcon counterIcon(CounterPicture which);

}  // namespace tallyhall::art
