#pragma once
// The win checks' pictures: the check button's words and the verdicts.
// Each fits its words to any rectangle: every glyph, with its outline and
// shadow, stays inside rect, on a transparent background.
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

// "CHECK CALL" for the check button's face: on one line when rect is wide,
// otherwise "CHECK" over "CALL", whichever gives the larger letters.
void paintCheckCall(QPainter &p, const QRectF &rect);

// "BINGO" in red letters written top to bottom, one upright letter under the
// other, as large as rect allows (the 90-ball check's 56 x 300 pixel pictures,
// the 75-ball check's 90 x 400).
void paintBingoColumn(QPainter &p, const QRectF &rect);

// "WINNER" in green letters written top to bottom (52 x 184 pixels).
void paintWinnerColumn(QPainter &p, const QRectF &rect);

// "SORRY" over "NO" over "WIN" in slate blue letters (153 x 155 pixels).
void paintSorryNoWin(QPainter &p, const QRectF &rect);

}  // namespace tallyhall::art
