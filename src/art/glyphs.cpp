/*
 * Turns text into painter paths sized by their own outlines rather than by font metrics. glyphRun
 * builds each string's outline once, normalised so the shared digit box is one unit tall, and
 * caches it by text. fittedText and fittedLines then scale and centre those runs into a given box,
 * so every number sits on the same vertical centre.
 */
#include "art/glyphs.h"

#include <QFont>
#include <QHash>
#include <QTransform>
#include <algorithm>

namespace tallyhall::art::detail {
namespace {

QFont numberFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(QFont::Bold);
    f.setPixelSize(200);
    // A large pixel size without hinting gives outlines that stay accurate when scaled to any
    // size.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace

// Everything is painted on the window thread (and the generator tool has only
// one), so the cache needs no lock.
GlyphRun glyphRun(const QString &text) {
    // Filled on the first use of each string and never cleared here, so it grows with each
    // distinct text.
    static QHash<QString, GlyphRun> cache;
    static QRectF digitBox;
    auto it = cache.constFind(text);
    if (it != cache.constEnd()) return *it;
    const QFont font = numberFont();
    // Measured once from all ten digits. If the font yields no outline, a fixed 100 x 140 box is
    // used, so h is never zero.
    if (digitBox.isNull()) {
        QPainterPath ref;
        ref.addText(0, 0, font, QStringLiteral("0123456789"));
        digitBox = ref.boundingRect();
        if (digitBox.height() <= 0) digitBox = QRectF(0, -140, 100, 140);
    }
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF ink = raw.boundingRect();
    const qreal h = digitBox.height();
    QTransform t;
    t.scale(1.0 / h, 1.0 / h);
    // Points take the translate first, then the scale. Each point is shifted so the ink's
    // horizontal centre and the digit box's vertical centre sit at 0, then divided by h. With h =
    // 140, ink 210 wide gives width 1.5.
    t.translate(-ink.center().x(), -digitBox.center().y());
    GlyphRun run{t.map(raw), ink.width() / h};
    cache.insert(text, run);
    return run;
}

QPainterPath fittedText(const QString &text, const QRectF &box) {
    const GlyphRun run = glyphRun(text);
    qreal s = box.height();
    // Full box height unless that makes it too wide. A run of width 3 in a 40 x 20 box would need
    // 60, so s becomes 40 / 3, about 13.3.
    if (run.width * s > box.width()) s = box.width() / run.width;
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    return t.map(run.path);
}

FittedLines fittedLines(const QStringList &lines, const QRectF &box, qreal leading, qreal margin) {
    QPainterPath unit;
    // Line i is moved down i * (1 + leading) digit heights.
    for (int i = 0; i < lines.size(); ++i) unit.addPath(glyphRun(lines.at(i)).path.translated(0, i * (1 + leading)));
    const QRectF ink = unit.boundingRect();
    // Empty ink or a box with no area returns an empty path with letterHeight 0.
    if (ink.isEmpty() || box.width() <= 0 || box.height() <= 0) return {};
    const qreal s = std::min(box.width() / (ink.width() + 2 * margin), box.height() / (ink.height() + 2 * margin));
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-ink.center().x(), -ink.center().y());
    return {t.map(unit), s};
}

QRectF centredSquare(const QRectF &rect) {
    const qreal side = std::min(rect.width(), rect.height());
    return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
}

}  // namespace tallyhall::art::detail
