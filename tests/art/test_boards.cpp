/*
 * Renders the 90-number board and the ticket into images and checks them by sampling pixels.
 * socketRect works out where each numbered socket should sit, and the board tests check the socket
 * well, the panel gap beside it, and how a lit ball covers it. The board cases use fractional
 * offsets and a device pixel ratio of 2. The ticket test finds the average height of each third's
 * ink.
 */
#include <gtest/gtest.h>

#include <QtMath>

#include "art/artwork.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

namespace {

// Maps n (1..90) to column (n-1)%15 and row (n-1)/15 in a 10185 x 4095 layout with a 675 pitch and
// 645-wide sockets. For example, n=16 on a 679 x 273 board (scale 1/15) gives left 2, top 48 and
// size 43.
QRectF socketRect(const QRectF &board, int n) {
    const int c = (n - 1) % 15, r = (n - 1) / 15;
    const qreal sx = board.width() / 10185.0, sy = board.height() / 4095.0;
    return QRectF(board.left() + (30 + 675 * c) * sx, board.top() + (45 + 675 * r) * sy, 645 * sx, 645 * sy);
}

}  // namespace

// ---------------------------------------------------------------------------
// Board

TEST(Board, SocketsSitWhereTheLayoutPutsThem) {
    for (QSizeF size : {QSizeF(679, 273), QSizeF(1358, 546)}) {
        SCOPED_TRACE(testing::Message() << "board " << size.width() << "x" << size.height());
        const QRectF board(QPointF(0, 0), size);
        const QImage img = render(size.toSize(), [&](QPainter &p) { paintBoard90(p, board); });
        const QRgb panel = boardColour().rgba();
        for (int n = 1; n <= 90; ++n) {
            SCOPED_TRACE(testing::Message() << "number " << n);
            const QRectF cell = socketRect(board, n);
            // Inside the socket well, below the number: not the panel.
            const QPointF well(cell.center().x(), cell.center().y() + cell.height() * 0.27);
            EXPECT_GT(maxChannelDiff(img.pixel(well.toPoint()), panel), 12);
            // Midway to the next socket on the right: bare panel.
            if ((n - 1) % 15 != 14) {
                // Sockets leave 30 layout units between them (675 - 645), so 15/645 of a width
                // past the right edge is the middle of the gap.
                const QPointF gap(cell.right() + cell.width() * 15.0 / 645, cell.center().y());
                EXPECT_LE(maxChannelDiff(img.pixel(gap.toPoint()), panel), 3);
            }
        }
    }
}

// A lit ball drawn at the number's place hides its socket completely: within
// that square, board + ball looks exactly like bare panel + ball.
TEST(Board, LitBallCoversItsSocketExactly) {
    struct Case {
        QRectF board;
        qreal dpr;
    };
    // A fractional offset and a density of 2 test that the covering holds off the pixel grid.
    const Case cases[] = {{QRectF(0, 0, 679, 273), 1}, {QRectF(7.5, 8.25, 679, 273), 1}, {QRectF(2, 3, 679, 273), 2}};
    for (const Case &c : cases) {
        // Samples the first and last columns and the rows where numbering wraps: 15 ends row 0, 16
        // starts row 1, 76 starts row 5 and 90 is the last.
        for (int n : {1, 15, 16, 45, 76, 90}) {
            SCOPED_TRACE(testing::Message()
                         << "board at " << c.board.x() << "," << c.board.y() << " dpr " << c.dpr << " number " << n);
            const QRectF cell = socketRect(c.board, n);
            // 700 x 290 leaves room for the 679 x 273 board shifted by up to 8.25.
            const QSize canvas = QSize(700, 290) * c.dpr;
            EXPECT_LE(litBallDifference(paintBoard90, c.board, cell, n, c.dpr, canvas), 3);
        }
    }
}

// Fails at the first pixel that is not fully opaque.
TEST(Board, CoversItsWholeRect) {
    const QImage img = render(QSize(679, 273), [](QPainter &p) { paintBoard90(p, QRectF(0, 0, 679, 273)); });
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(qAlpha(img.pixel(x, y)), 255) << x << "," << y;
}

// ---------------------------------------------------------------------------
// Ticket

// The caller window draws the win-stage lines at 1/6, 3/6 and 5/6 of the
// ticket's height; the numbers of each row must sit on them.
TEST(Ticket, RowsAreCentredOnTheSixths) {
    // All three sizes are 8:3, so they test scaling only, not the aspect ratio.
    for (QSize size : {QSize(240, 90), QSize(480, 180), QSize(160, 60)}) {
        SCOPED_TRACE(testing::Message() << "ticket " << size.width() << "x" << size.height());
        const QImage img = render(size, [&](QPainter &p) { paintTicket(p, QRectF(QPointF(0, 0), QSizeF(size))); });
        const double third = size.height() / 3.0;
        for (int row = 0; row < 3; ++row) {
            double sum = 0;
            int ink = 0;
            // For the 90-tall ticket, row 1 scans y 30..59, the +0.5 takes pixel centres, and the
            // ink must centre on 45 within 90/45 = 2.
            for (int y = int(row * third); y < int((row + 1) * third); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (isInk(img.pixel(x, y))) {
                        sum += y + 0.5;
                        ++ink;
                    }
            ASSERT_GT(ink, 20) << "row " << row << " shows no numbers";
            EXPECT_NEAR(sum / ink, (2 * row + 1) * size.height() / 6.0, size.height() / 45.0) << "row " << row;
        }
    }
}
