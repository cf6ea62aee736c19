/*
 * Checks the ball artwork by rendering it and reading pixels, using the render, digest, isInk and
 * maxDiffIn helpers from support.h. Balls are drawn either through paintBall, which applies the
 * painter's transform and device pixel ratio, or through ballImage, which returns a square image
 * of a given size, and one test requires the two routes to agree. The properties measured are a
 * distinct digest per number and colour, ink centroid and reach within the white disc,
 * transparency outside the largest centred square, corner fill, and pixel agreement at device
 * resolution.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cmath>

#include "art/artwork.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

// ---------------------------------------------------------------------------
// Balls

// Drawn through paintBall (the cached path) so a cache keyed too coarsely
// would hand one number's or colour's picture to another.
TEST(Balls, EveryNumberAndColourDrawsItsOwnPicture) {
    QSet<QByteArray> seen;
    for (BallColour colour : {BallColour::Red, BallColour::Blue})
        for (int n = 1; n <= 90; ++n)
            seen.insert(
                digest(render(QSize(43, 43), [&](QPainter &p) { paintBall(p, QRectF(0, 0, 43, 43), n, colour); })));
    // 180 is 90 numbers times 2 colours, so any two identical renders fail the count.
    EXPECT_EQ(seen.size(), 180);
}

TEST(Balls, NumberIsCentredInsideTheWhiteDisc) {
    // kR is both the radius and the centre coordinate, since the ball fills the 200 px image.
    constexpr int kSize = 200;
    constexpr double kR = kSize / 2.0;
    for (BallColour colour : {BallColour::Red, BallColour::Blue}) {
        for (int n : {1, 7, 8, 11, 38, 47, 66, 88, 90}) {
            SCOPED_TRACE(testing::Message() << "ball " << n << " colour " << int(colour));
            const QImage img = ballImage(n, colour, kSize).convertToFormat(QImage::Format_ARGB32);
            int ink = 0;
            double sx = 0, sy = 0, worst = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    if (isInk(img.pixel(x, y))) {
                        ++ink;
                        sx += x + 0.5;
                        sy += y + 0.5;
                        worst = std::max(worst, std::hypot(x + 0.5 - kR, y + 0.5 - kR));
                    }
            // Needs more than 666 ink pixels, all within 64 px of the centre, with the centroid
            // within 10 px of 100 on each axis.
            ASSERT_GT(ink, kSize * kSize / 60) << "no legible number";
            EXPECT_LT(worst, 0.64 * kR) << "number spills out of the white disc";
            EXPECT_NEAR(sx / ink, kR, 0.10 * kR);
            EXPECT_NEAR(sy / ink, kR, 0.10 * kR);
        }
    }
}

TEST(Balls, CircleSitsInTheLargestCentredSquare) {
    const QImage img =
        render(QSize(300, 200), [](QPainter &p) { paintBall(p, QRectF(0, 0, 300, 200), 5, BallColour::Red); });
    for (int y = 0; y < 200; ++y)
        for (int x : {0, 49, 250, 299}) ASSERT_EQ(qAlpha(img.pixel(x, y)), 0) << x << "," << y;
    for (QPoint inside : {QPoint(150, 100), QPoint(150, 6), QPoint(150, 194), QPoint(56, 100), QPoint(244, 100)})
        EXPECT_EQ(qAlpha(img.pixel(inside)), 255) << inside.x() << "," << inside.y();
}

TEST(Balls, BallImageBackground) {
    const QColor board = boardColour();
    const QImage opaque = ballImage(42, BallColour::Blue, 86, board);
    const QImage clear = ballImage(42, BallColour::Blue, 86);
    for (QPoint corner : {QPoint(0, 0), QPoint(85, 0), QPoint(0, 85), QPoint(85, 85)}) {
        EXPECT_EQ(opaque.pixelColor(corner).rgba(), board.rgba());
        EXPECT_EQ(qAlpha(clear.pixel(corner)), 0);
    }
}

// Whatever route paintBall takes (cache, scale, device pixel ratio, fractional
// position), the result is the ball drawn sharp at device resolution.
TEST(Balls, PaintedBallMatchesBallImageAtDeviceResolution) {
    struct Case {
        const char *name;
        qreal dpr, scale, x, y;
        int device;  // expected device size of a 43 px ball
    };
    // Device size is 43 * scale * dpr; the fractional position is expected at the rounded pixel
    // 10, 10.
    const Case cases[] = {
        {"plain", 1, 1, 10, 10, 43},
        {"fractional position", 1, 1, 10.3, 9.8, 43},
        {"2x screen", 2, 1, 10, 10, 86},
        {"scaled painter", 1, 3, 10, 10, 129},
    };
    for (const Case &c : cases) {
        for (BallColour colour : {BallColour::Red, BallColour::Blue}) {
            SCOPED_TRACE(testing::Message() << c.name << " colour " << int(colour));
            const int canvas = int(std::ceil((c.x + 60) * c.scale));
            const QImage painted = render(
                QSize(canvas, canvas) * c.dpr,
                [&](QPainter &p) {
                    p.scale(c.scale, c.scale);
                    paintBall(p, QRectF(c.x, c.y, 43, 43), 57, colour);
                },
                Qt::transparent, c.dpr);
            const QImage expected = ballImage(57, colour, c.device).convertToFormat(QImage::Format_ARGB32);
            // The device top-left where the ball should land, for example 20 in the 2x case; the
            // match allows 2 per channel.
            const QPoint at(qRound(c.x * c.scale * c.dpr), qRound(c.y * c.scale * c.dpr));
            EXPECT_LE(maxDiffIn(painted.copy(QRect(at, expected.size())), expected, expected.rect()), 2);
        }
    }
}
