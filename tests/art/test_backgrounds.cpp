#include <gtest/gtest.h>

#include <algorithm>

#include "art/artwork.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

// ---------------------------------------------------------------------------
// Backgrounds

TEST(Backgrounds, OpaqueAndDarkEnoughForTheirText) {
    struct Case {
        const char *name;
        void (*paint)(QPainter &, const QRectF &);
        QSize size;
        int maxLuma;  // brightest allowed pixel
    };
    // The flash board's numbers are white when called and #404040 (luma 64)
    // when not; the caller shows its latest number in #80FFFF.
    const Case cases[] = {
        {"flash board", paintFlashBackground, QSize(960, 540), 60},
        {"flash board, odd size", paintFlashBackground, QSize(1023, 577), 60},
        {"caller", paintCallerBackground, QSize(681, 413), 90},
        {"backdrop", paintBackdrop, QSize(960, 540), 110},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = render(c.size, [&](QPainter &p) { c.paint(p, QRectF(QPointF(0, 0), QSizeF(c.size))); });
        int brightest = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb px = img.pixel(x, y);
                ASSERT_EQ(qAlpha(px), 255) << x << "," << y;
                brightest = std::max(brightest, qGray(px));
            }
        EXPECT_LE(brightest, c.maxLuma);
    }
}

// The unlit numbers (#404040) sit in the upper band of either flash board:
// 90-ball, six rows of H/17.1 from one cell down and one cell in; 75-ball,
// five rows of 1.3 * H/18.3 and the letter column beside them. Behind them the
// background must stay clearly darker than they are.
TEST(Backgrounds, FlashBoardNumberBandLetsUnlitNumbersShow) {
    struct Band {
        const char *name;
        QRect cells;  // on a 960 x 540 board
    };
    const Band bands[] = {
        {"90-ball", QRect(QPoint(960 / 17, 540 / 17), QPoint(960 * 16 / 17 - 1, 540 * 7 / 17 - 1))},
        {"75-ball",
         QRect(QPoint(int(960 / 18.3), int(540 * 1.3 / 18.3)), QPoint(int(960 * 17 / 18.3), int(540 * 7.8 / 18.3)))},
    };
    const QImage img = render(QSize(960, 540), [](QPainter &p) { paintFlashBackground(p, QRectF(0, 0, 960, 540)); });
    for (const Band &b : bands) {
        int brightest = 0;
        for (int y = b.cells.top(); y <= b.cells.bottom(); ++y)
            for (int x = b.cells.left(); x <= b.cells.right(); ++x)
                brightest = std::max(brightest, qGray(img.pixel(x, y)));
        EXPECT_LE(brightest, 24) << b.name;
    }
}
