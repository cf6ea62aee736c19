#pragma once
// Text as outlines: the same shapes at 10 px and at 4K, sized to the space
// they are given instead of trusting font metrics.
#include <QPainterPath>
#include <QRectF>
#include <QStringList>

namespace tallyhall::art::detail {

// Text as a path normalised to digit height 1, centred horizontally on its ink
// and vertically on the digit box, so every number sits on the same baseline.
struct GlyphRun {
    QPainterPath path;  // centred on (0, 0), digit height 1
    qreal width = 0;    // ink width in digit heights
};
GlyphRun glyphRun(const QString &text);

// The number fitted into box: as tall as the box unless that would make it
// wider than the box.
QPainterPath fittedText(const QString &text, const QRectF &box);

// Lines of text stacked top to bottom, each centred, all at one size: the
// largest at which the ink, grown by `margin` letter heights on every side
// (room for an outline or a shadow), fits box. `leading` is the space between
// lines in letter heights. Returns the path and the letter height used.
struct FittedLines {
    QPainterPath path;
    qreal letterHeight = 0;
};
FittedLines fittedLines(const QStringList &lines, const QRectF &box, qreal leading, qreal margin);

// The largest square centred in rect.
QRectF centredSquare(const QRectF &rect);

}  // namespace tallyhall::art::detail
