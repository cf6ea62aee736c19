#pragma once
// How a captured picture goes onto a printed page: scaled into the target
// rectangle. The program's printer and the tests' PDF printer share it, so a
// test of a printed page checks the program's own drawing.
#include <QPainter>
#include <QPicture>

namespace tallyhall::platform {

void drawPictureScaled(QPainter &p, const QPicture &picture, const QRectF &target);

}  // namespace tallyhall::platform
