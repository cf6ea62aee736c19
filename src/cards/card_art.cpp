/*
 * Draws card headers, card grids and button wording with QPainter, each through paintMaybeCached
 * under a key that names the variant being drawn. The public painters skip empty rectangles and
 * wrap the drawing in save/restore. Because of that, the private draw functions change pens,
 * brushes, fonts and antialiasing without putting them back.
 */
#include "cards/card_art.h"

#include <QPainterPath>

#include "art/lettering.h"
#include "art/palette.h"
#include "art/render_cache.h"

namespace tallyhall::printing {

using namespace art::detail;

namespace {

const QString kLetters = QStringLiteral("BINGO");

QFont boldFont(qreal pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qMax(1, int(pixels)));
    f.setBold(true);
    return f;
}

// The letter as a path centred in cell, `height` pixels of capital.
QPainterPath letterPath(QChar letter, const QRectF &cell, qreal height) {
    QPainterPath path;
    // The pixel size is height / 0.72, so capitals come out about height pixels tall. The path is
    // then centred on the cell by its real bounding box rather than by font metrics.
    path.addText(QPointF(0, 0), boldFont(height / 0.72), QString(letter));
    const QRectF box = path.boundingRect();
    path.translate(cell.center() - box.center());
    return path;
}

void drawHeader(QPainter &p, const QRectF &rect, bool outlined) {
    const qreal w = rect.width() / 5;
    // Five equal cells, separated by a gap of 6% of a cell width and at least one pixel. A
    // 200-pixel-wide header gives 40-pixel cells, 2.4-pixel gaps and boxes 37.6 wide.
    const qreal gap = qMax<qreal>(1, w * 0.06);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        const QRectF cell(rect.left() + i * w + gap / 2, rect.top() + gap / 2, w - gap, rect.height() - gap);
        const qreal radius = qMin(cell.width(), cell.height()) * 0.18;
        const QPainterPath letter = letterPath(kLetters[i], cell, cell.height() * 0.66);
        // Ink saver draws a black stroke with no fill and skips the gradient.
        if (outlined) {
            p.setPen(QPen(Qt::black, qMax<qreal>(0.6, cell.height() * 0.03)));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(cell, radius, radius);
            p.drawPath(letter);
            continue;
        }
        // The coloured cell fades vertically from the letter's light colour to its deep one; the
        // letter is then filled white and stroked in kOutline.
        QLinearGradient fill(cell.topLeft(), cell.bottomLeft());
        fill.setColorAt(0, QColor::fromRgb(kLetterColours[i].light));
        fill.setColorAt(1, QColor::fromRgb(kLetterColours[i].deep));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(cell, radius, radius);
        p.setPen(QPen(QColor::fromRgba(kOutline), qMax<qreal>(0.8, cell.height() * 0.05)));
        p.setBrush(Qt::white);
        p.drawPath(letter);
    }
}

void drawGrid(QPainter &p, const QRectF &rect, bool withFree) {
    const qreal cw = rect.width() / 5, ch = rect.height() / 5;
    // Antialiasing is off so the one-pixel grid lines stay sharp and are not smeared across two
    // pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i <= 5; ++i) {
        // There are six lines each way; the closing ones are pulled half a pixel inside the right
        // and bottom edges so they still fall inside the rectangle.
        const qreal x = qMin(rect.left() + i * cw, rect.right() - 0.5);
        const qreal y = qMin(rect.top() + i * ch, rect.bottom() - 0.5);
        p.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
        p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
    if (!withFree) return;
    // FREE in the upper part of the centre cell; the card's number goes below.
    const QRectF centre(rect.left() + 2 * cw, rect.top() + 2 * ch, cw, ch);
    p.setFont(boldFont(ch * 0.3));
    p.setPen(Qt::black);
    // The text box is the centre cell trimmed by 10% of a row at the top and 45% at the bottom,
    // which keeps FREE clear of the card number placed below it.
    p.drawText(centre.adjusted(0, ch * 0.1, 0, -ch * 0.45), Qt::AlignCenter, QStringLiteral("FREE"));
}

void drawWords(QPainter &p, const QRectF &rect, const QStringList &lines) {
    const LetterStyle style{QColor(0x5A, 0x9A, 0xFF), QColor(0x1C, 0x4C, 0xB4), QColor(0x0A, 0x17, 0x45)};
    drawLettering(p, rect, lines, 0.2, style);
}

}  // namespace

void paintCardHeader(QPainter &p, const QRectF &rect, bool outlined) {
    if (rect.isEmpty()) return;
    p.save();
    // Outlined and coloured headers get separate keys because they draw differently into the same
    // rectangle.
    paintMaybeCached(p, rect, outlined ? QStringLiteral("cardheader-outline") : QStringLiteral("cardheader"),
                     [outlined](QPainter &q, const QRectF &r) { drawHeader(q, r, outlined); });
    p.restore();
}

void paintCardGrid(QPainter &p, const QRectF &rect, bool withFree) {
    if (rect.isEmpty()) return;
    p.save();
    paintMaybeCached(p, rect, withFree ? QStringLiteral("cardgrid-free") : QStringLiteral("cardgrid"),
                     [withFree](QPainter &q, const QRectF &r) { drawGrid(q, r, withFree); });
    p.restore();
}

void paintButtonWords(QPainter &p, const QRectF &rect, const QStringList &lines) {
    if (rect.isEmpty()) return;
    p.save();
    // The key contains the words themselves, so each caption is cached on its own. The lambda
    // captures lines by value, so it holds its own copy of the list.
    paintMaybeCached(p, rect, QStringLiteral("words-") + lines.join(QLatin1Char('-')),
                     [lines](QPainter &q, const QRectF &r) { drawWords(q, r, lines); });
    p.restore();
}

}  // namespace tallyhall::printing
