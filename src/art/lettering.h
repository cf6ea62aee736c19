#pragma once
// Display lettering: words fitted to a box with a gradient fill, a dark
// outline and a soft shadow, none of which leaves the box (internal).
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace tallyhall::art::detail {

struct LetterStyle {
    QColor top, bottom;  // the fill, down each line
    QColor outline;
};

// The letter height at which lines, stacked top to bottom with `leading`
// letter heights between them, fit box with their outline and shadow, as
// drawn by p (0 when nothing fits).
qreal letteringHeight(const QPainter &p, const QRectF &box, const QStringList &lines, qreal leading);

// The lines drawn at that height, each centred, the whole block centred in box.
void drawLettering(QPainter &p, const QRectF &box, const QStringList &lines, qreal leading, const LetterStyle &style);

// The letters of word, one per line.
QStringList lettersOf(const QString &word);

}  // namespace tallyhall::art::detail
