#pragma once
// The printed sheets' own artwork, drawn in code so a page printed at the
// printer's full resolution stays sharp: the cards' BINGO headers and grids,
// and the words on the print windows' buttons.
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace tallyhall::printing {

// B I N G O over a card's five columns: white letters on the letters' own
// colours, or, to save ink, black outlines on white.
void paintCardHeader(QPainter &p, const QRectF &rect, bool outlined);

// A card's 5 x 5 grid, with FREE in the upper part of the centre cell or
// without (where a label says it).
void paintCardGrid(QPainter &p, const QRectF &rect, bool withFree);

// A button's words, one line each, as large as the rectangle allows.
void paintButtonWords(QPainter &p, const QRectF &rect, const QStringList &lines);

}  // namespace tallyhall::printing
