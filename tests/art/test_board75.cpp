#include <gtest/gtest.h>

#include <QSet>
#include <QtMath>

#include "art/artwork.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

namespace {

// The board's documented layout, in its own 721 x 229 pixels, scaled to board.
QRectF scaledFrom721(const QRectF &board, qreal x, qreal y, qreal w, qreal h) {
    const qreal sx = board.width() / 721, sy = board.height() / 229;
    return QRectF(board.left() + x * sx, board.top() + y * sy, w * sx, h * sy);
}

QRectF ballRect(const QRectF &board, int n) {
    const int c = (n - 1) % 15, r = (n - 1) / 15;
    return scaledFrom721(board, 3 + 45 * c, 3 + 45 * r, 43, 43);
}

// Where the caller window puts row r's "FREE" label: x 683 and these tops;
// the slot promises a dark ground under a label of up to 36 x 16 pixels.
QRectF freeLabel(const QRectF &board, int r) {
    static const int tops[] = {17, 63, 108, 153, 198};
    return scaledFrom721(board, 683, tops[r], 36, 16);
}

QRect pixelsOf(const QRectF &r, qreal dpr = 1) {
    return QRect(qCeil(r.left() * dpr), qCeil(r.top() * dpr), qFloor(r.width() * dpr) - 1,
                 qFloor(r.height() * dpr) - 1);
}

}  // namespace

// Within a lit ball's square, board + ball looks exactly like bare panel +
// ball, for every number, wherever the board sits and at any density.
TEST(Board75, LitBallCoversItsCellExactlyForEveryNumber) {
    struct Case {
        QRectF board;
        qreal dpr;
    };
    const Case cases[] = {{QRectF(0, 0, 721, 229), 1},
                          {QRectF(7.5, 8.25, 721, 229), 1},
                          {QRectF(2, 3, 721, 229), 2},
                          {QRectF(0, 0, 1442, 458), 1}};
    for (const Case &c : cases) {
        const QSize canvas = (c.board.size() + QSizeF(12, 12)).toSize() * c.dpr;
        for (int n = 1; n <= 75; ++n) {
            SCOPED_TRACE(testing::Message() << "board " << c.board.width() << " at " << c.board.x() << ","
                                            << c.board.y() << " dpr " << c.dpr << " number " << n);
            const QRectF cell = board75Ball(c.board, n);
            const QRectF expected = ballRect(c.board, n);
            ASSERT_NEAR(cell.left(), expected.left(), 1e-9);
            ASSERT_NEAR(cell.top(), expected.top(), 1e-9);
            ASSERT_NEAR(cell.width(), expected.width(), 1e-9);
            ASSERT_NEAR(cell.height(), expected.height(), 1e-9);
            EXPECT_LE(litBallDifference(paintBoard75, c.board, cell, n, c.dpr, canvas), 3);
        }
    }
}

// The blue ball files are opaque squares with panel-coloured corners; they
// blend in only if the board is bare panel at every cell's corners.
TEST(Board75, CellCornersAreBarePanel) {
    for (QSizeF size : {QSizeF(721, 229), QSizeF(1442, 458)}) {
        const QRectF board(QPointF(0, 0), size);
        const QImage img = render(size.toSize(), [&](QPainter &p) { paintBoard75(p, board); });
        for (int n = 1; n <= 75; ++n) {
            SCOPED_TRACE(testing::Message() << "board " << size.width() << " number " << n);
            const QRect px = pixelsOf(ballRect(board, n));
            for (QPoint corner : {px.topLeft(), px.topRight(), px.bottomLeft(), px.bottomRight()})
                EXPECT_LE(maxChannelDiff(img.pixel(corner), boardColour().rgba()), 3);
        }
    }
}

TEST(Board75, EachRowShowsItsLetterAboveADarkSlotForFree) {
    for (QSizeF size : {QSizeF(721, 229), QSizeF(1442, 458)}) {
        const QRectF board(QPointF(0, 0), size);
        const QImage img = render(size.toSize(), [&](QPainter &p) { paintBoard75(p, board); });
        const qreal s = size.width() / 721;
        QSet<QByteArray> letters;
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(testing::Message() << "board " << size.width() << " row " << r);
            const QRectF label = freeLabel(board, r);
            EXPECT_TRUE(board75FreeSlot(board, r).contains(label)) << "the label must fit its slot";
            // Red label text needs a dark ground everywhere under it.
            const QRect under = pixelsOf(label.adjusted(s, s, -s, -s));
            for (int y = under.top(); y <= under.bottom(); ++y)
                for (int x = under.left(); x <= under.right(); ++x)
                    ASSERT_LE(qGray(img.pixel(x, y)), 40) << x << "," << y;
            // Above the slot, inside the strip: the row's letter, clearly
            // brighter than the panel.
            const QRect letterArea = pixelsOf(scaledFrom721(board, 676, 1 + 45 * r, 45, 13));
            int ink = 0;
            for (int y = letterArea.top(); y <= letterArea.bottom(); ++y)
                for (int x = letterArea.left(); x <= letterArea.right(); ++x) ink += qGray(img.pixel(x, y)) > 100;
            EXPECT_GT(ink, 12 * s * s) << "no letter above the slot";
            letters.insert(digest(img.copy(letterArea)));
        }
        EXPECT_EQ(letters.size(), 5) << "each row has its own letter";
    }
}

TEST(Board75, CoversItsWholeRect) {
    const QImage img = render(QSize(721, 229), [](QPainter &p) { paintBoard75(p, QRectF(0, 0, 721, 229)); });
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(qAlpha(img.pixel(x, y)), 255) << x << "," << y;
}

// ---------------------------------------------------------------------------
// The flash board's letter column

// At the flash board's sizes for 1920 x 1080, 4K and 1024 x 768 screens.
TEST(LetterColumn75, FiveTilesTopToBottomEachInItsColourWithItsLetter) {
    // Hue ranges (degrees) of B, I, N, G, O; N is silver (no hue).
    struct Tile {
        int hueFrom, hueTo;
    };
    const Tile tiles[5] = {{200, 235}, {345, 375}, {-1, -1}, {110, 150}, {25, 45}};
    for (QSizeF size : {QSizeF(105, 384), QSizeF(210, 767), QSizeF(56, 273)}) {
        const QRectF rect(QPointF(6.5, 4.25), size);
        const QImage img = render((size + QSizeF(14, 10)).toSize(), [&](QPainter &p) { paintLetterColumn75(p, rect); });
        const QRect inside = inkBounds(img);
        EXPECT_TRUE(rect.adjusted(-1, -1, 1, 1).contains(QRectF(inside))) << "drawn outside its rectangle";
        QSet<QByteArray> shapes;
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << " tile " << r);
            const qreal h = size.height() / 5;
            const QColor face =
                img.pixelColor(qRound(rect.left() + size.width() * 0.14), qRound(rect.top() + h * (r + 0.5)));
            if (tiles[r].hueFrom < 0) {
                EXPECT_LT(face.hsvSaturation(), 60);
            } else {
                const int hue = face.hsvHue() < tiles[r].hueFrom ? face.hsvHue() + 360 : face.hsvHue();
                EXPECT_GE(hue, tiles[r].hueFrom);
                EXPECT_LE(hue, tiles[r].hueTo);
            }
            // The letter: near-white pixels in the middle of the tile.
            const QRect middle(qRound(rect.left() + size.width() * 0.2), qRound(rect.top() + h * r + h * 0.15),
                               qRound(size.width() * 0.6), qRound(h * 0.7));
            QImage mask(middle.size(), QImage::Format_Mono);
            int white = 0;
            for (int y = 0; y < middle.height(); ++y)
                for (int x = 0; x < middle.width(); ++x) {
                    const QColor c = img.pixelColor(middle.topLeft() + QPoint(x, y));
                    const bool on = c.lightness() > 200 && c.hsvSaturation() < 40;
                    mask.setPixel(x, y, on);
                    white += on;
                }
            EXPECT_GT(white, middle.width() * middle.height() / 20) << "no letter";
            shapes.insert(digest(mask.convertToFormat(QImage::Format_ARGB32)));
        }
        EXPECT_EQ(shapes.size(), 5) << "five different letters";
    }
}
