/*
 * Checks dotLayout, which turns a window's inner size into a DotLayout: the client size, the dot
 * size and dotRect(column, row). Column 0 lies at the right and kColumns - 1 at the left. Sizes
 * below 768 x 149 snap back axis by axis, and larger ones scale the dots up while each dot stays
 * inside the client and apart from its neighbours.
 */
#include <gtest/gtest.h>

#include "dotmatrix/dot_geometry.h"

using namespace tallyhall::dotmatrix;

// The window as first built: 768 x 149 pixels inside.
TEST(DotLayout, DotsAtTheFirstSize) {
    const DotLayout L = dotLayout(QSize(768, 149));
    EXPECT_EQ(L.dot, QSize(8, 10));
    // The gaps between row tops are 10 or 11 pixels at this size, not a fixed step.
    const int tops[kRows] = {14, 24, 34, 44, 55, 65, 75, 85, 96, 106, 116, 127};
    for (int row = 0; row < kRows; ++row) EXPECT_EQ(L.dotRect(0, row).top(), tops[row]) << row;
    EXPECT_EQ(L.dotRect(kColumns - 1, 0).left(), 20);  // the leftmost column
    EXPECT_EQ(L.dotRect(0, 0).left(), 739);            // the rightmost
}

TEST(DotLayout, ASmallerWindowSnapsBackToTheFirstSize) {
    // Each case is short in at least one axis, including a zero and a negative size.
    for (QSize s : {QSize(100, 50), QSize(767, 149), QSize(768, 148), QSize(0, 0), QSize(-5, -5)}) {
        const DotLayout L = dotLayout(s);
        EXPECT_EQ(L.client, QSize(768, 149)) << s.width() << "x" << s.height();
        EXPECT_EQ(L.dotRect(0, 0), dotLayout(QSize(768, 149)).dotRect(0, 0));
    }
    // Larger in one direction only: that direction grows, the other snaps.
    EXPECT_EQ(dotLayout(QSize(1000, 100)).client, QSize(1000, 149));
}

TEST(DotLayout, DotsStayInsideInOrderAndApart) {
    for (QSize s : {QSize(768, 149), QSize(1000, 200), QSize(1536, 298), QSize(1920, 1080), QSize(3840, 600)}) {
        SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height());
        const DotLayout L = dotLayout(s);
        const QRect inside(QPoint(0, 0), L.client);
        EXPECT_GE(L.dot.width(), 8);
        EXPECT_GE(L.dot.height(), 10);
        for (int k = 0; k < kColumns; ++k)
            for (int j = 0; j < kRows; ++j) {
                const QRect d = L.dotRect(k, j);
                ASSERT_TRUE(inside.contains(d)) << k << "," << j;
                if (k > 0) {
                    // Columns run right to left, so column k must end before column k - 1 begins.
                    ASSERT_LT(d.right(), L.dotRect(k - 1, j).left()) << "column " << k << " overlaps";
                }
                if (j > 0) {
                    ASSERT_LT(L.dotRect(k, j - 1).bottom(), d.top()) << "row " << j << " overlaps";
                }
            }
    }
}

// Twice the first size draws the same field twice as large.
TEST(DotLayout, ScalesWithTheWindow) {
    const DotLayout L = dotLayout(QSize(1536, 298));
    EXPECT_EQ(L.dot, QSize(16, 20));
    EXPECT_EQ(L.dotRect(kColumns - 1, 0).topLeft(), QPoint(12 + 16, 4 + 20));
    // At the first size the span is 739 - 20 = 719, so about 1438 here, with 2 pixels allowed for
    // rounding.
    EXPECT_NEAR(L.dotRect(0, 0).left() - L.dotRect(kColumns - 1, 0).left(),
                2.0 * (dotLayout(QSize(768, 149)).dotRect(0, 0).left() - 20), 2.0);
}
