#include "art/lettering.h"

#include <QLinearGradient>
#include <cmath>

#include "art/glyphs.h"

namespace tallyhall::art::detail {
namespace {

// In letter heights: the outline's width and the shadow's offset. The fit
// keeps half the outline plus the shadow inside the box.
constexpr qreal kOutline = 0.07;
constexpr qreal kShadow = 0.05;

// One device pixel of p, in p's own units.
qreal devicePixel(const QPainter &p) {
    const qreal scale = std::sqrt(std::abs(p.combinedTransform().determinant()));
    return scale > 0 ? 1 / scale : 1;
}

FittedLines fit(const QPainter &p, const QRectF &box, const QStringList &lines, qreal leading) {
    // One device pixel all round for antialiasing.
    const qreal px = devicePixel(p);
    const QRectF inner = box.adjusted(px, px, -px, -px);
    if (inner.width() <= 0 || inner.height() <= 0) return {};
    return fittedLines(lines, inner, leading, kOutline / 2 + kShadow);
}

}  // namespace

qreal letteringHeight(const QPainter &p, const QRectF &box, const QStringList &lines, qreal leading) {
    return fit(p, box, lines, leading).letterHeight;
}

void drawLettering(QPainter &p, const QRectF &box, const QStringList &lines, qreal leading, const LetterStyle &style) {
    const FittedLines f = fit(p, box, lines, leading);
    const qreal h = f.letterHeight;
    if (h <= 0) return;
    // Centre the outlined ink and its shadow together.
    const qreal shadow = kShadow * h;
    const QPainterPath path = f.path.translated(-shadow / 2, -shadow / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(path.translated(shadow, shadow));

    // The gradient runs down each line again, so every line is lit alike.
    const qreal top = path.boundingRect().top();
    const qreal pitch = (1 + leading) * h;
    QLinearGradient fill(0, top, 0, top + pitch);
    fill.setSpread(QGradient::RepeatSpread);
    fill.setColorAt(0, style.top);
    fill.setColorAt(1 / (1 + leading), style.bottom);
    fill.setColorAt(1, style.bottom);
    p.setPen(QPen(style.outline, kOutline * h, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QStringList lettersOf(const QString &word) {
    QStringList letters;
    for (QChar c : word) letters << QString(c);
    return letters;
}

}  // namespace tallyhall::art::detail
