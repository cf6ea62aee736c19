#pragma once
// Pieces shared by the two caller boards (internal).
#include <QPainter>
#include <QRectF>

#include "art/palette.h"

namespace tallyhall::art::detail {

// The board's panel with its brass edge and an unlit socket for every
// number, laid out by grid and scaled to rect.
void drawSocketBoard(QPainter &p, const BoardGrid &grid, const QRectF &rect);

// Number n's socket square on a board laid out by grid, scaled to rect.
QRectF socketRect(const BoardGrid &grid, const QRectF &rect, int n);

}  // namespace tallyhall::art::detail
