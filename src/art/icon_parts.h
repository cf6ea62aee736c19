#pragma once
// The button pictures, each drawn in a 100 x 100 box (internal).
#include <QPainter>

namespace tallyhall::art::detail {

// A red ball with an empty disc, centred on centre.
void drawBlankBall(QPainter &p, const QPointF &centre, qreal radius);

void drawCallIcon(QPainter &p);
void drawResetIcon(QPainter &p);
void drawAutoPlayIcon(QPainter &p);
void drawPauseIcon(QPainter &p);
void drawFullScreenIcon(QPainter &p);
void drawCheckIcon(QPainter &p);
void drawChevron(QPainter &p, bool up);

void drawPatternArrow(QPainter &p, bool up);
void drawClearGridIcon(QPainter &p);
void drawPickPatternIcon(QPainter &p);
void drawPrintCardsIcon(QPainter &p);
void drawBoardActiveIcon(QPainter &p);

}  // namespace tallyhall::art::detail
