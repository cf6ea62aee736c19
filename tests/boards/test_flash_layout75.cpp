#include <gtest/gtest.h>

#include <vector>

#include "boards/board_rules.h"
#include "boards/flash_geometry.h"

using namespace tallyhall;

namespace {

struct ScreenCase {
    int W, H;
    double cellWidth, cellHeight, cellPoints;
    int letterLeft, numberLeft, bigTop;
};

// The figures worked out by hand from the screen: cells cw = W / 18.3 wide
// and 1.3 x H / 18.3 high, font 0.75 x H / 18.3, the letter at W / 2 - 270
// and the number at W / 2 - 50, both at H / 2 + 40. On 1024 x 768 the
// letter would sit under the game counter (20..270, 562..658): the pair
// moves right to 282 and 502.
const ScreenCase kScreens[] = {
    {1920, 1080, 104.92, 76.72, 44.26, 690, 910, 580},
    {1024, 768, 55.96, 54.56, 31.48, 282, 502, 424},
    {3840, 2160, 209.84, 153.44, 88.52, 1650, 1870, 1120},
    {1280, 720, 69.95, 51.15, 29.51, 370, 590, 400},
};

}  // namespace

TEST(FlashLayout75, FiguresFromTheScreenSize) {
    for (const ScreenCase &c : kScreens) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        const FlashLayout75 L = flashLayout75(c.W, c.H);
        EXPECT_NEAR(L.cellPoints, c.cellPoints, 0.01);
        for (int k = 1; k <= 75; ++k) {
            EXPECT_NEAR(L.cells[size_t(k)].width(), c.cellWidth, 1.0) << k;
            EXPECT_NEAR(L.cells[size_t(k)].height(), c.cellHeight, 1.0) << k;
        }
        EXPECT_EQ(L.letter.topLeft(), QPoint(c.letterLeft, c.bigTop));
        EXPECT_EQ(L.number.topLeft(), QPoint(c.numberLeft, c.bigTop));
        EXPECT_EQ(L.bigPoints, 180);
        EXPECT_EQ(L.count.top(), c.H - 64);
        EXPECT_EQ(L.countCaption.top(), c.H - 49);
        EXPECT_EQ(L.patternFrame.topLeft(), QPoint(c.W - 224, c.H - 223));
        EXPECT_EQ(L.cardHint.topLeft(), QPoint(c.W - 224, c.H - 30));
        EXPECT_EQ(L.gameNoFrame.topLeft(), QPoint(c.W / 2 - 214, c.H - 38));
        EXPECT_EQ(L.keyLine.left(), L.cells[1].left());  // in from the screen's edge, with the board
        EXPECT_LT(L.keyLine.bottom(), L.cells[1].top());
        // "Game Paused": over the letter under automatic calling, over the
        // number for calling by Enter.
        EXPECT_EQ(L.pausedAutomatic.topLeft(), L.letter.topLeft() + QPoint(10, -75));
        EXPECT_EQ(L.pausedManual.topLeft(), L.number.topLeft() + QPoint(-120, -75));
    }
}

TEST(FlashLayout75, FiveRowsOfFifteenOneCellInWithTheLetterColumnAtTheirEnd) {
    const FlashLayout75 L = flashLayout75(1920, 1080);
    EXPECT_EQ(L.cells[1].topLeft(), QPoint(105, 77));  // one cell in from the left, one row down
    for (int k = 1; k <= 75; ++k) {
        const QRect &cell = L.cells[size_t(k)];
        if (k % 15 != 0) {
            EXPECT_EQ(L.cells[size_t(k + 1)].left(), cell.right() + 1) << k;  // no seams
        }
        if (k <= 60) {
            EXPECT_EQ(L.cells[size_t(k + 15)].top(), cell.bottom() + 1) << k;  // the next letter's row below
            EXPECT_EQ(L.cells[size_t(k + 15)].left(), cell.left()) << k;
        }
    }
    // The letter column: from the right edge of 15 down past 75, a cell wide.
    EXPECT_EQ(L.letterColumn.left(), L.cells[15].right() + 1);
    EXPECT_EQ(L.letterColumn.top(), L.cells[15].top());
    EXPECT_EQ(L.letterColumn.bottom(), L.cells[75].bottom());
    EXPECT_NEAR(L.letterColumn.width(), 1920 / 18.3, 1.0);
    EXPECT_NEAR(L.letterColumn.height(), 1.3 * 5 * 1080 / 18.3, 1.0);
}

TEST(FlashLayout75, EverythingOnTheScreenAndNothingOverlaps) {
    for (const ScreenCase &c : kScreens) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        const FlashLayout75 L = flashLayout75(c.W, c.H);
        const QRect screen(0, 0, c.W, c.H);
        QRect board = L.letterColumn;
        for (int k = 1; k <= 75; ++k) board |= L.cells[size_t(k)];
        const std::vector<QRect> parts = {board,      L.keyLine,      L.letter,         L.number,
                                          L.count,    L.countCaption, L.counterFrame,   L.patternFrame,
                                          L.cardHint, L.gameNoFrame,  L.pausedAutomatic};
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(screen.contains(parts[i])) << i;
            for (size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " " << j;
        }
        for (const QRect &r : {L.pausedManual, L.pausedAutomatic}) {
            EXPECT_FALSE(r.intersects(board));
            EXPECT_FALSE(r.intersects(L.number));
            EXPECT_FALSE(r.intersects(L.letter));
        }
        // The card's squares stand apart inside the grid, inside the frame.
        const QRect frame(QPoint(0, 0), L.patternFrame.size());
        EXPECT_TRUE(frame.contains(L.cardGrid));
        for (int s = 1; s <= 25; ++s) {
            EXPECT_TRUE(L.cardGrid.contains(L.cardSquares[size_t(s)])) << s;
            if (s % 5 != 0) {
                EXPECT_LT(L.cardSquares[size_t(s)].right(), L.cardSquares[size_t(s + 1)].left()) << s;
            }
        }
    }
}
