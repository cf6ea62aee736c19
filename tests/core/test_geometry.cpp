/*
 * Checks the pixel layout flashLayout90 computes for the 90-ball board. It tests exact positions
 * on a 1920 x 1080 screen. On four screen sizes it checks that every cell and text area lies on
 * screen and that the instruction line sits below the board.
 */
#include <gtest/gtest.h>

#include "boards/flash_geometry.h"

using namespace tallyhall;

TEST(FlashLayout, FullHdScreen) {
    const FlashLayout90 L = flashLayout90(1920, 1080);
    EXPECT_EQ(L.number.left(), 780);
    EXPECT_EQ(L.number.top(), 1080 - 310);
    EXPECT_NEAR(L.cellPoints, 37.9, 0.05);
    for (int k = 1; k <= 90; ++k) {
        // A tolerance of one pixel allows for cell edges rounded to whole pixels.
        EXPECT_NEAR(L.cells[size_t(k)].width(), 112.3, 1.0) << k;
        EXPECT_NEAR(L.cells[size_t(k)].height(), 63.2, 1.0) << k;
    }
    EXPECT_EQ(L.cells[1].topLeft(), QPoint(112, 63));       // one cell in from the left and the top
    EXPECT_EQ(L.cells[16].top(), L.cells[1].bottom() + 1);  // row 2 starts under row 1
    EXPECT_EQ(L.cells[2].left(), L.cells[1].right() + 1);   // no seams between cells
    // Cells 15 and 90 share a column, as each ends a row of fifteen.
    EXPECT_EQ(L.cells[90].left(), L.cells[15].left());
    EXPECT_EQ(L.card, QRect(1640, 960, 240, 90));
    EXPECT_EQ(L.lines[0], QLine(1640, 1032, 1880, 1032));
}

TEST(FlashLayout, EverythingStaysOnTheScreen) {
    for (QSize s : {QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)}) {
        const FlashLayout90 L = flashLayout90(s.width(), s.height());
        const QRect screen(QPoint(0, 0), s);
        for (int k = 1; k <= 90; ++k) EXPECT_TRUE(screen.contains(L.cells[size_t(k)])) << k;
        for (QRect r : {L.number, L.callName, L.count, L.countCaption, L.card, L.cardHint, L.stageText, L.gameNoFrame,
                        L.instructions, L.paused})
            EXPECT_TRUE(screen.contains(r)) << s.width() << "x" << s.height();
        // The instruction line sits between the board and the big number.
        EXPECT_GT(L.instructions.top(), L.cells[90].bottom());
        // The line may reach up to 40 pixels into the number's area.
        EXPECT_LT(L.instructions.bottom(), L.number.top() + 40);
    }
}
