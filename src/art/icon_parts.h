#pragma once
// The button pictures, each drawn in a 100 x 100 box (internal).
#include <QPainter>

namespace tallyhall::art::detail {

void drawCallIcon(QPainter &p);
void drawResetIcon(QPainter &p);
void drawAutoPlayIcon(QPainter &p);
void drawPauseIcon(QPainter &p);
void drawFullScreenIcon(QPainter &p);
void drawCheckIcon(QPainter &p);
void drawChevron(QPainter &p, bool up);

}  // namespace tallyhall::art::detail
