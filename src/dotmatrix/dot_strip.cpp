#include "dotmatrix/dot_strip.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <cmath>

namespace tallyhall::dotmatrix {

namespace {

// Room either side of a glyph's own image for ink that reaches past its
// origin or its advance.
constexpr int kMargin = 3;

// One glyph drawn black on white with its origin at (kMargin, baseline).
QImage glyphImage(const QRawFont &font, quint32 glyph, int advance) {
    QImage img(advance + 2 * kMargin, kStripHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(font.pathForGlyph(glyph).translated(kMargin, kStripBaseline), Qt::black);
    return img;
}

}  // namespace

bool DotStrip::ink(int x, int y) const {
    if (x < 0 || x >= width() || y < 0 || y >= kStripHeight) return false;
    return (columns[size_t(x)] >> y) & 1u;
}

QFont dotStripFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return f;
}

DotStrip sampleStrip(const QImage &image) {
    DotStrip strip;
    strip.columns.assign(size_t(std::max(image.width(), 0)), 0);
    const int rows = std::min(image.height(), kStripHeight);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) strip.columns[size_t(x)] |= std::uint16_t(1u << y);
    return strip;
}

DotStrip renderStrip(const QString &text) {
    const QRawFont font = QRawFont::fromFont(dotStripFont());
    DotStrip strip;
    if (!font.isValid() || text.isEmpty()) return strip;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    std::vector<int> widths;
    int total = 0;
    for (const QPointF &a : advances) total += widths.emplace_back(std::max(0, int(std::lround(a.x()))));
    strip.columns.assign(size_t(total), 0);
    int x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Each glyph is drawn alone, so a line of any length needs no image
        // wider than one letter; ink past its advance overlaps its neighbour.
        const DotStrip glyph = sampleStrip(glyphImage(font, glyphs[i], widths[size_t(i)]));
        for (int gx = 0; gx < glyph.width(); ++gx) {
            const int sx = x + gx - kMargin;
            if (sx >= 0 && sx < total) strip.columns[size_t(sx)] |= glyph.columns[size_t(gx)];
        }
        x += widths[size_t(i)];
    }
    return strip;
}

}  // namespace tallyhall::dotmatrix
