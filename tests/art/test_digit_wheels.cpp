#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "art/digit_wheels.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

namespace {

constexpr QSize kWheel(90, 150);  // one of the counter's six wheels

QImage wheel(qreal position, QSize size = kWheel) {
    return render(size, [&](QPainter &p) { paintDigitWheel(p, QRectF(QPointF(0, 0), QSizeF(size)), position); });
}

// Dark digit ink, row by row.
std::vector<int> inkPerRow(const QImage &img) {
    std::vector<int> rows(size_t(img.height()), 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isInk(img.pixel(x, y))) ++rows[size_t(y)];
    return rows;
}

int inkIn(const std::vector<int> &rows, int from, int to) {
    int n = 0;
    for (int y = from; y < to; ++y) n += rows[size_t(y)];
    return n;
}

// Pixels where one picture has digit ink and the other not.
int inkDifference(const QImage &a, const QImage &b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += isInk(a.pixel(x, y)) != isInk(b.pixel(x, y));
    return n;
}

}  // namespace

// Each digit stands in the middle of the window, legible and unlike any
// other; drawn through the cache, so a key too coarse would show here.
TEST(DigitWheels, EveryDigitIsItsOwn) {
    std::vector<QImage> digits;
    QSet<QByteArray> seen;
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE(d);
        const QImage img = wheel(d);
        const std::vector<int> rows = inkPerRow(img);
        const int h = kWheel.height();
        EXPECT_GT(inkIn(rows, h / 4, 3 * h / 4), 250) << "no legible digit";
        digits.push_back(img);
        seen.insert(digest(img));
    }
    EXPECT_EQ(seen.size(), 10);
    for (int a = 0; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b) EXPECT_GT(inkDifference(digits[a], digits[b]), 60) << a << " and " << b;
}

// Half way between two digits the one leaves at the top and the next comes
// in from below: ink above and below the middle, little across it.
TEST(DigitWheels, InBetweenFramesShowBothDigitsPassing) {
    for (qreal at : {3.5, 9.5, -0.5}) {
        SCOPED_TRACE(at);
        const std::vector<int> rows = inkPerRow(wheel(at));
        const int h = kWheel.height();
        const int above = inkIn(rows, 0, h / 2 - 10);
        const int below = inkIn(rows, h / 2 + 10, h);
        const int across = inkIn(rows, h / 2 - 4, h / 2 + 4);
        EXPECT_GT(above, 120);
        EXPECT_GT(below, 120);
        EXPECT_LT(across * 10, above + below);
    }
    // Positions wrap round the drum, and a spinning frame lies half way.
    EXPECT_EQ(digest(wheel(-0.5)), digest(wheel(9.5)));
    EXPECT_EQ(digest(wheel(spinningPosition(0))), digest(wheel(9.5)));
    EXPECT_GT(inkDifference(wheel(3.5), wheel(3)), 100);
    EXPECT_GT(inkDifference(wheel(3.5), wheel(4)), 100);
}

// Drawn as outlines, the wheel is as sharp on a large view as on the
// counter: across the middle of the window, where the drum is evenly lit,
// the digit's edge stays about a pixel wide at ten times the size.
TEST(DigitWheels, SharpAtAnySize) {
    const QSize big(900, 1500);
    const QImage img = digitWheelImage(8, big).convertToFormat(QImage::Format_ARGB32);
    int solid = 0, edge = 0;
    // Inside the brass bezel, across the middle rows.
    for (int y = 2 * big.height() / 5; y < 3 * big.height() / 5; ++y)
        for (int x = big.width() / 8; x < 7 * big.width() / 8; ++x) {
            const int g = qGray(img.pixel(x, y));
            if (g < 40)
                ++solid;
            else if (g > 60 && g < 200 && qAlpha(img.pixel(x, y)) == 255)
                ++edge;
        }
    EXPECT_GT(solid, 20000);
    EXPECT_LT(edge * 20, solid);
    // The same picture, smaller: the image and the painted wheel agree.
    EXPECT_EQ(digest(digitWheelImage(8, kWheel).convertToFormat(QImage::Format_ARGB32)), digest(wheel(8)));
}
