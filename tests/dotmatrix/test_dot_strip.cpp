#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "dotmatrix/dot_strip.h"

using namespace tallyhall::dotmatrix;

// Failures name pixels as (x, y).
void PrintTo(const QPoint &p, std::ostream *os) { *os << '(' << p.x() << ", " << p.y() << ')'; }

namespace {

// Rows `top` to `bottom` of a strip hold ink somewhere, and no other row.
std::pair<int, int> inkRows(const DotStrip &s) {
    int top = kStripHeight, bottom = -1;
    for (int x = 0; x < s.width(); ++x)
        for (int y = 0; y < kStripHeight; ++y)
            if (s.ink(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

// The ink a character should leave, worked out from the font's outline on
// its own: a pixel is ink when its centre lies inside the character's shape
// set on the strip's baseline at x = 0. A centre on the outline itself
// (outlines come in 1/64 pixel steps) could go either way: such pixels are
// left out of both lists.
struct OutlineInk {
    std::vector<QPoint> ink;
    std::vector<QPoint> undecided;
};
OutlineInk outlineInk(QChar c, int width) {
    QPainterPath shape;
    shape.addText(0, kStripBaseline, dotStripFont(), QString(c));
    constexpr double e = 1.0 / 256;
    OutlineInk out;
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < width; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            int inside = 0;
            for (QPointF d : {QPointF(0, 0), QPointF(e, 0), QPointF(-e, 0), QPointF(0, e), QPointF(0, -e)})
                inside += shape.contains(centre + d);
            if (inside == 5) out.ink.emplace_back(x, y);
            if (inside > 0 && inside < 5) out.undecided.emplace_back(x, y);
        }
    return out;
}

std::vector<QPoint> stripInk(const DotStrip &s, int dx = 0) {
    std::vector<QPoint> ink;
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.ink(x, y)) ink.emplace_back(x - dx, y);
    return ink;
}

}  // namespace

// The strip must not depend on what the machine's font set-up offers.
TEST(DotStrip, TheFontIsLiberationSansAlone) {
    const QFont f = dotStripFont();
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QRawFont::fromFont(f).familyName(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(f.pixelSize(), 11);
}

TEST(DotStrip, SamplerReadsAKnownPattern) {
    QImage img(5, 16, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QPoint inks[] = {{0, 0}, {1, 2}, {1, 12}, {4, 7}, {2, 5}};
    for (QPoint p : inks) img.setPixel(p, qRgb(0, 0, 0));
    img.setPixel(3, 3, qRgb(100, 100, 100));  // dark grey: ink
    img.setPixel(3, 4, qRgb(200, 200, 200));  // light grey: not
    img.setPixel(0, 13, qRgb(0, 0, 0));       // below the strip: ignored
    const DotStrip s = sampleStrip(img);
    ASSERT_EQ(s.width(), 5);
    std::vector<QPoint> expected(std::begin(inks), std::end(inks));
    expected.emplace_back(3, 3);
    std::vector<QPoint> got = stripInk(s);
    auto byPlace = [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); };
    std::sort(expected.begin(), expected.end(), byPlace);
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(s.ink(-1, 0));
    EXPECT_FALSE(s.ink(5, 0));
    EXPECT_FALSE(s.ink(0, 13));
}

// Letters of straight strokes: the strip must light exactly the pixels
// whose centres lie inside the outline.
TEST(DotStrip, ACharacterLightsThePixelsInsideItsOutline) {
    for (QChar c : QStringLiteral("HILTEF._|")) {
        SCOPED_TRACE(QString(c).toStdString());
        const DotStrip s = renderStrip(QString(c));
        ASSERT_GT(s.width(), 0);
        const OutlineInk expected = outlineInk(c, s.width());
        ASSERT_FALSE(expected.ink.empty());
        std::vector<QPoint> decided;
        for (QPoint p : stripInk(s))
            if (std::find(expected.undecided.begin(), expected.undecided.end(), p) == expected.undecided.end())
                decided.push_back(p);
        EXPECT_EQ(decided, expected.ink);
        EXPECT_LE(expected.undecided.size(), 8u);  // the outline decides nearly every pixel
    }
}

// Each character stands at a whole pixel, so a letter looks the same
// wherever it stands, and the strip is as wide as its letters together.
TEST(DotStrip, CharactersFollowEachOtherWhole) {
    const DotStrip h = renderStrip(QStringLiteral("H"));
    const DotStrip l = renderStrip(QStringLiteral("L"));
    const DotStrip hl = renderStrip(QStringLiteral("HL"));
    ASSERT_EQ(hl.width(), h.width() + l.width());
    for (int x = 0; x < hl.width(); ++x)
        for (int y = 0; y < kStripHeight; ++y)
            ASSERT_EQ(hl.ink(x, y), x < h.width() ? h.ink(x, y) : l.ink(x - h.width(), y)) << x << "," << y;
    // The width is the text's, within the rounding of each letter.
    const QString line = QStringLiteral("Eyes down at half past seven");
    EXPECT_NEAR(renderStrip(line).width(), QFontMetricsF(dotStripFont()).horizontalAdvance(line), line.size() / 2.0);
}

// The sign shows strip rows 2 to 12: capitals stand on rows 2 to 9 and the
// descenders reach no lower than row 11.
TEST(DotStrip, InkStaysInTheRowsTheSignShows) {
    EXPECT_EQ(inkRows(renderStrip(QStringLiteral("BINGO TONIGHT"))), std::pair(2, 9));
    const auto [top, bottom] = inkRows(renderStrip(QStringLiteral("Jackpot quiz: gypsy 7/8 (£250) @ 7pm!")));
    EXPECT_GE(top, 2);
    EXPECT_LE(bottom, 11);
    EXPECT_GE(bottom, 10);
}

TEST(DotStrip, EmptyOddAndLongTexts) {
    EXPECT_EQ(renderStrip(QString()).width(), 0);
    // A character the font lacks draws its empty box, never a fallback font.
    const DotStrip snow = renderStrip(QStringLiteral("\u2603"));
    EXPECT_GT(snow.width(), 0);
    // Far wider than any one image the raster engine could take.
    const DotStrip h = renderStrip(QStringLiteral("H"));
    const DotStrip many = renderStrip(QString(5000, u'H'));
    ASSERT_EQ(many.width(), 5000 * h.width());
    for (int x = 0; x < h.width(); ++x)
        for (int y = 0; y < kStripHeight; ++y) ASSERT_EQ(many.ink(many.width() - h.width() + x, y), h.ink(x, y));
}
