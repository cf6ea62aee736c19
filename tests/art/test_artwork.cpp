/*
 * Exercises the artwork drawing functions by reading rendered pixels: icons, number balls, the
 * 90-number board, tickets, backgrounds, multi-line frames and an external generator program.
 * Rather than comparing with stored reference pictures, the tests check measurable properties such
 * as alpha coverage, HSV saturation, ink centroids, SHA-1 digests for distinctness, and
 * per-channel differences between two drawing routes that should agree. A global environment
 * creates the QGuiApplication that icon, font and pixmap calls need before any test runs. Local
 * helpers render, digest, isInk, maxDiffIn and socketRect feed every board and ball comparison.
 */
#include "art/artwork.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace tallyhall::art;

namespace {

// Fonts and pixmaps need a QGuiApplication; one for the whole test program.
class GuiEnvironment : public ::testing::Environment
{
public:
    // QT_QPA_PLATFORM becomes offscreen only when unset, and it must be set before QGuiApplication
    // is constructed; argc and argv are static because the application keeps references to them.
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tallyhall_test_art";
        static char *argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QGuiApplication *app_ = nullptr;
};
::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Eight Icon values that each icon test loops over; AllDifferent expects one distinct digest per
// entry, so an icon added here must also draw differently from the rest.
const Icon kAllIcons[] = {Icon::Call,       Icon::Reset, Icon::AutoPlay,  Icon::Pause,
                          Icon::FullScreen, Icon::Check, Icon::StageDown, Icon::StageUp};

// Fills, then sets the device pixel ratio, paints antialiased, and ends the painter at the closing
// brace before converting to unpremultiplied ARGB32.
QImage render(QSize size, const std::function<void(QPainter &)> &draw, QColor background = Qt::transparent,
              qreal dpr = 1.0)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    img.setDevicePixelRatio(dpr);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Converting first makes equal pixels hash alike whatever the source format; size and all four
// channels affect the SHA-1.
QByteArray digest(const QImage &img)
{
    const QImage c = img.convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(c.constBits()), c.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// Number ink: opaque, dark and without colour (the balls' own dark edges are
// strongly tinted, so they never count).
bool isInk(QRgb c)
{
    // Example: opaque (40, 40, 50) counts as ink (hi 50, spread 10); opaque (80, 20, 20) does not
    // (spread 60).
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return qAlpha(c) == 255 && hi < 90 && hi - lo < 30;
}

int maxChannelDiff(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// Largest per-channel difference between two same-sized images inside rect.
int maxDiffIn(const QImage &a, const QImage &b, const QRect &rect)
{
    // rect is inclusive on all edges and must lie inside both images; an empty rect yields 0.
    int worst = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            worst = std::max(worst, maxChannelDiff(a.pixel(x, y), b.pixel(x, y)));
    return worst;
}

// Maps number n to its socket square: 15 sockets per row, left to right then downward, on a board
// treated as 10185 by 4095 units scaled separately in x and y. Example: n = 16 gives c = 0, r = 1;
// on a 679x273 board sx = sy = 1/15, so the rect is (2, 48, 43, 43).
QRectF socketRect(const QRectF &board, int n)
{
    const int c = (n - 1) % 15, r = (n - 1) / 15;
    const qreal sx = board.width() / 10185.0, sy = board.height() / 4095.0;
    return QRectF(board.left() + (30 + 675 * c) * sx, board.top() + (45 + 675 * r) * sy, 645 * sx, 645 * sy);
}

}  // namespace

// ---------------------------------------------------------------------------
// Icons

TEST(Icons, VisibleOnTransparentAtSmallAndLargeSizes)
{
    // Each glyph must cover more than a twelfth of the area at alpha of at least 128 and leave
    // more than a sixteenth fully clear; at 16 px that means over 21 solid and over 16 clear
    // pixels.
    for (Icon which : kAllIcons) {
        for (int size : {16, 256}) {
            SCOPED_TRACE(testing::Message() << "icon " << int(which) << " at " << size << " px");
            const QImage img = icon(which).pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
            // A pixmap can come back smaller than requested; asserting the size keeps the counts
            // relative to size * size.
            ASSERT_EQ(img.size(), QSize(size, size));
            int solid = 0, clear = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const int a = qAlpha(img.pixel(x, y));
                    solid += a >= 128;
                    clear += a == 0;
                }
            const int area = size * size;
            EXPECT_GT(solid, area / 12) << "glyph too faint or missing";
            EXPECT_GT(clear, area / 16) << "the button face should show around the glyph";
        }
    }
}

TEST(Icons, DisabledLookIsGreyAndFainter)
{
    // Saturation is averaged only over pixels with nonzero alpha, so the clear margin does not
    // dilute it, while alpha is averaged over the whole image; an all-clear image gives saturation
    // 0.
    auto saturationAndAlpha = [](const QImage &img, double &sat, double &alpha) {
        double s = 0, a = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                a += qAlpha(c);
                if (qAlpha(c) > 0) {
                    s += QColor::fromRgba(c).hsvSaturation();
                    ++n;
                }
            }
        sat = n ? s / n : 0;
        alpha = a / (img.width() * img.height());
    };
    for (Icon which : kAllIcons) {
        SCOPED_TRACE(testing::Message() << "icon " << int(which));
        const QIcon ic = icon(which);
        const QImage normal = ic.pixmap(QSize(48, 48), QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage disabled =
            ic.pixmap(QSize(48, 48), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        double satN, alphaN, satD, alphaD;
        saturationAndAlpha(normal, satN, alphaN);
        saturationAndAlpha(disabled, satD, alphaD);
        // hsvSaturation runs from 0 to 255, so 60 and 12 are on that scale; the disabled mean
        // alpha must fall between 20% and 70% of the normal one.
        EXPECT_GT(satN, 60) << "normal look should be in colour";
        EXPECT_LT(satD, 12) << "disabled look should be grey";
        EXPECT_LT(alphaD, alphaN * 0.7) << "disabled look should be fainter";
        EXPECT_GT(alphaD, alphaN * 0.2) << "disabled look should still show the glyph";
    }
}

TEST(Icons, AllDifferent)
{
    QSet<QByteArray> seen;
    for (Icon which : kAllIcons)
        seen.insert(digest(icon(which).pixmap(QSize(32, 32)).toImage()));
    // Two icons with identical 32 px pixels collapse into one set entry, so the count drops below
    // eight.
    EXPECT_EQ(seen.size(), int(std::size(kAllIcons)));
}

// QIcon::paint on a high-density surface must draw at device resolution (in
// both looks) and stay inside the rectangle it was given.
TEST(Icons, PaintUsesDeviceResolutionAndStaysInItsRect)
{
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        for (Icon which : kAllIcons) {
            SCOPED_TRACE(testing::Message() << "icon " << int(which) << " mode " << int(mode));
            const QIcon ic = icon(which);
            // A 32x32 logical rect at (16, 16) with dpr 2 spans device pixels 32 to 95 of the
            // 128x128 image; that square is compared with a 64 px pixmap, allowing up to 8 per
            // channel.
            const QImage painted = render(
                QSize(128, 128), [&](QPainter &p) { ic.paint(&p, QRect(16, 16, 32, 32), Qt::AlignCenter, mode); },
                Qt::transparent, 2.0);
            const QImage direct = ic.pixmap(QSize(64, 64), mode).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_LE(maxDiffIn(painted.copy(32, 32, 64, 64), direct, QRect(0, 0, 64, 64)), 8);
            // Every device pixel outside that square must stay fully transparent; ASSERT stops at
            // the first stray pixel instead of flooding the log.
            for (int y = 0; y < 128; ++y) {
                for (int x = 0; x < 128; ++x) {
                    if (x < 32 || x >= 96 || y < 32 || y >= 96) {
                        ASSERT_EQ(qAlpha(painted.pixel(x, y)), 0) << "outside the rect at " << x << "," << y;
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Balls

// Drawn through paintBall (the cached path) so a cache keyed too coarsely
// would hand one number's or colour's picture to another.
TEST(Balls, EveryNumberAndColourDrawsItsOwnPicture)
{
    QSet<QByteArray> seen;
    for (BallColour colour : {BallColour::Red, BallColour::Blue})
        for (int n = 1; n <= 90; ++n)
            seen.insert(digest(render(QSize(43, 43), [&](QPainter &p) {
                paintBall(p, QRectF(0, 0, 43, 43), n, colour);
            })));
    // 180 is 90 numbers times 2 colours, each needing its own digest.
    EXPECT_EQ(seen.size(), 180);
}

TEST(Balls, NumberIsCentredInsideTheWhiteDisc)
{
    // kR serves as both the radius and the centre coordinate because the ball fills the 200 px
    // image.
    constexpr int kSize = 200;
    constexpr double kR = kSize / 2.0;
    for (BallColour colour : {BallColour::Red, BallColour::Blue}) {
        for (int n : {1, 7, 8, 11, 38, 47, 66, 88, 90}) {
            SCOPED_TRACE(testing::Message() << "ball " << n << " colour " << int(colour));
            const QImage img = ballImage(n, colour, kSize).convertToFormat(QImage::Format_ARGB32);
            int ink = 0;
            // Pixel centres (x + 0.5) are used so that symmetric ink has its centroid exactly at
            // 100; worst tracks the ink pixel farthest from the centre.
            double sx = 0, sy = 0, worst = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    if (isInk(img.pixel(x, y))) {
                        ++ink;
                        sx += x + 0.5;
                        sy += y + 0.5;
                        worst = std::max(worst, std::hypot(x + 0.5 - kR, y + 0.5 - kR));
                    }
            // Requires more than 666 ink pixels (40000 / 60); all ink must lie within 64 px of the
            // centre and its centroid within 10 px of 100 on each axis.
            ASSERT_GT(ink, kSize * kSize / 60) << "no legible number";
            EXPECT_LT(worst, 0.64 * kR) << "number spills out of the white disc";
            EXPECT_NEAR(sx / ink, kR, 0.10 * kR);
            EXPECT_NEAR(sy / ink, kR, 0.10 * kR);
        }
    }
}

TEST(Balls, CircleSitsInTheLargestCentredSquare)
{
    // In a 300x200 rect the largest centred square is 200x200 at x 50 to 249, so columns 0, 49,
    // 250 and 299 must be clear, and points 6 px inside its edges must be opaque.
    const QImage img = render(QSize(300, 200), [](QPainter &p) { paintBall(p, QRectF(0, 0, 300, 200), 5, BallColour::Red); });
    for (int y = 0; y < 200; ++y)
        for (int x : {0, 49, 250, 299})
            ASSERT_EQ(qAlpha(img.pixel(x, y)), 0) << x << "," << y;
    for (QPoint inside : {QPoint(150, 100), QPoint(150, 6), QPoint(150, 194), QPoint(56, 100), QPoint(244, 100)})
        EXPECT_EQ(qAlpha(img.pixel(inside)), 255) << inside.x() << "," << inside.y();
}

TEST(Balls, BallImageBackground)
{
    const QColor board = boardColour();
    // With the fourth argument the square's corners are filled with that colour; without it they
    // stay transparent. The corners of an 86 px image are (0,0) to (85,85).
    const QImage opaque = ballImage(42, BallColour::Blue, 86, board);
    const QImage clear = ballImage(42, BallColour::Blue, 86);
    for (QPoint corner : {QPoint(0, 0), QPoint(85, 0), QPoint(0, 85), QPoint(85, 85)}) {
        EXPECT_EQ(opaque.pixelColor(corner).rgba(), board.rgba());
        EXPECT_EQ(qAlpha(clear.pixel(corner)), 0);
    }
}

// Whatever route paintBall takes (cache, scale, device pixel ratio, fractional
// position), the result is the ball drawn sharp at device resolution.
TEST(Balls, PaintedBallMatchesBallImageAtDeviceResolution)
{
    struct Case {
        const char *name;
        qreal dpr, scale, x, y;
        int device;  // expected device size of a 43 px ball
    };
    // Device size is 43 * scale * dpr (86 for dpr 2, 129 for scale 3); the fractional case expects
    // 10.3, 9.8 to land at the rounded pixel position 10, 10.
    const Case cases[] = {
        {"plain", 1, 1, 10, 10, 43},
        {"fractional position", 1, 1, 10.3, 9.8, 43},
        {"2x screen", 2, 1, 10, 10, 86},
        {"scaled painter", 1, 3, 10, 10, 129},
    };
    for (const Case &c : cases) {
        for (BallColour colour : {BallColour::Red, BallColour::Blue}) {
            SCOPED_TRACE(testing::Message() << c.name << " colour " << int(colour));
            // The logical canvas leaves the position plus 60 units, scaled (scale 3 gives ceil(70
            // * 3) = 210); multiplying by dpr makes the image size device pixels.
            const int canvas = int(std::ceil((c.x + 60) * c.scale));
            const QImage painted = render(
                QSize(canvas, canvas) * c.dpr,
                [&](QPainter &p) {
                    p.scale(c.scale, c.scale);
                    paintBall(p, QRectF(c.x, c.y, 43, 43), 57, colour);
                },
                Qt::transparent, c.dpr);
            const QImage expected = ballImage(57, colour, c.device).convertToFormat(QImage::Format_ARGB32);
            // The device-pixel top-left where the ball should land, for example 10 * 1 * 2 = 20 in
            // the 2x case; the copied block must match within 2 per channel.
            const QPoint at(qRound(c.x * c.scale * c.dpr), qRound(c.y * c.scale * c.dpr));
            EXPECT_LE(maxDiffIn(painted.copy(QRect(at, expected.size())), expected, expected.rect()), 2);
        }
    }
}

// ---------------------------------------------------------------------------
// Board

TEST(Board, SocketsSitWhereTheLayoutPutsThem)
{
    // The second size is exactly double the first, so the same socket positions are checked at two
    // scales.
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
                // cell.width() * 15 / 645 moves 15 units right of the socket's edge; with sockets
                // 645 wide on a 675 pitch, the 30-unit gap's middle is there. On the 679 px board
                // that is 1 px.
                const QPointF gap(cell.right() + cell.width() * 15.0 / 645, cell.center().y());
                EXPECT_LE(maxChannelDiff(img.pixel(gap.toPoint()), panel), 3);
            }
        }
    }
}

// A lit ball drawn at the number's place hides its socket completely: within
// that square, board + ball looks exactly like bare panel + ball.
TEST(Board, LitBallCoversItsSocketExactly)
{
    struct Case {
        QRectF board;
        qreal dpr;
    };
    // Integer, fractional and dpr-2 board offsets: at (7.5, 8.25) socket 1 starts at (9.5, 11.25),
    // off the pixel grid.
    const Case cases[] = {{QRectF(0, 0, 679, 273), 1}, {QRectF(7.5, 8.25, 679, 273), 1}, {QRectF(2, 3, 679, 273), 2}};
    for (const Case &c : cases) {
        for (int n : {1, 15, 16, 45, 76, 90}) {
            SCOPED_TRACE(testing::Message() << "board at " << c.board.x() << "," << c.board.y() << " dpr " << c.dpr
                                            << " number " << n);
            const QRectF cell = socketRect(c.board, n);
            const QSize canvas = QSize(700, 290) * c.dpr;
            const QImage onBoard = render(
                canvas,
                [&](QPainter &p) {
                    paintBoard90(p, c.board);
                    paintBall(p, cell, n, BallColour::Red);
                },
                Qt::transparent, c.dpr);
            // The reference render: the same ball over a canvas pre-filled with boardColour, with
            // no board painted.
            const QImage onPanel = render(
                canvas, [&](QPainter &p) { paintBall(p, cell, n, BallColour::Red); }, boardColour(), c.dpr);
            // Floors each of x, y, width and height in device pixels: at dpr 2 with the board at
            // (2, 3), socket 1 at (4, 6, 43, 43) becomes (8, 12, 86, 86).
            const QRect px(qFloor(cell.left() * c.dpr), qFloor(cell.top() * c.dpr), qFloor(cell.width() * c.dpr),
                           qFloor(cell.height() * c.dpr));
            EXPECT_LE(maxDiffIn(onBoard, onPanel, px), 3);
        }
    }
}

TEST(Board, CoversItsWholeRect)
{
    // The image starts transparent, so any pixel short of full alpha marks a spot the board left
    // unpainted.
    const QImage img = render(QSize(679, 273), [](QPainter &p) { paintBoard90(p, QRectF(0, 0, 679, 273)); });
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(qAlpha(img.pixel(x, y)), 255) << x << "," << y;
}

// ---------------------------------------------------------------------------
// Ticket

// The caller window draws the win-stage lines at 1/6, 3/6 and 5/6 of the
// ticket's height; the numbers of each row must sit on them.
TEST(Ticket, RowsAreCentredOnTheSixths)
{
    // Three sizes, all at the same 8:3 ratio.
    for (QSize size : {QSize(240, 90), QSize(480, 180), QSize(160, 60)}) {
        SCOPED_TRACE(testing::Message() << "ticket " << size.width() << "x" << size.height());
        const QImage img = render(size, [&](QPainter &p) { paintTicket(p, QRectF(QPointF(0, 0), QSizeF(size))); });
        const double third = size.height() / 3.0;
        for (int row = 0; row < 3; ++row) {
            double sum = 0;
            int ink = 0;
            // Each row scans its own third of the height; for a 90 px ticket, row 0 covers y 0 to
            // 29, the target is 15 and the tolerance is 90 / 45 = 2.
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

// ---------------------------------------------------------------------------
// Backgrounds

TEST(Backgrounds, OpaqueAndDarkEnoughForTheirText)
{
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
        // Every pixel must be fully opaque and have a qGray luma at or below the case limit;
        // 1023x577 checks a size that does not divide evenly.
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

// The unlit flash-board numbers (#404040) sit in the top 40 % of the screen;
// behind them the background must stay clearly darker than they are.
TEST(Backgrounds, FlashBoardNumberBandLetsUnlitNumbersShow)
{
    // Scans x 56 to 902 and y 31 to 221, that is 1/17 to 16/17 across and 1/17 to 7/17 down; at
    // most 24 keeps the band well under the unlit numbers' luma of 64.
    const QImage img = render(QSize(960, 540), [](QPainter &p) { paintFlashBackground(p, QRectF(0, 0, 960, 540)); });
    int brightest = 0;
    for (int y = 540 / 17; y < 540 * 7 / 17; ++y)
        for (int x = 960 / 17; x < 960 * 16 / 17; ++x)
            brightest = std::max(brightest, qGray(img.pixel(x, y)));
    EXPECT_LE(brightest, 24);
}

TEST(MultiLine, FiveDifferentOpaqueFrames)
{
    QSet<QByteArray> seen;
    // Frames are numbered from 1; each must be opaque at two corners and the centre, and must hash
    // differently from the others.
    for (int f = 1; f <= 5; ++f) {
        const QImage img = render(QSize(150, 150), [&](QPainter &p) { paintMultiLineFrame(p, QRectF(0, 0, 150, 150), f); });
        for (QPoint pt : {QPoint(0, 0), QPoint(149, 149), QPoint(75, 75)})
            EXPECT_EQ(qAlpha(img.pixel(pt)), 255) << "frame " << f;
        seen.insert(digest(img));
    }
    EXPECT_EQ(seen.size(), 5);
}

// ---------------------------------------------------------------------------
// The generator tool

TEST(GenArt, WritesEveryPictureTheProgramLoads)
{
    // appDir itself is not created here; the generator receives the path, and every file is read
    // from beneath it, then removed along with the temporary directory.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder name with a blank, as program folders often have.
    const QString appDir = dir.filePath(QStringLiteral("Tally hall"));
    QProcess proc;
    // Runs the program named by TALLYHALL_GEN_ART with the folder as its only argument, waiting up
    // to 60 s; a non-zero exit prints its stderr.
    proc.start(QStringLiteral(TALLYHALL_GEN_ART), {appDir});
    ASSERT_TRUE(proc.waitForFinished(60000));
    ASSERT_EQ(proc.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();

    // rgb() gives an opaque value, matching pixels read from a BMP.
    const QRgb board = boardColour().rgb();
    QSet<QByteArray> balls;
    for (int n = 1; n <= 90; ++n) {
        SCOPED_TRACE(testing::Message() << "ball " << n);
        // Ball files are 1.bmp to 90.bmp; reader.format() checks the detected format, not just the
        // name.
        const QString path = appDir + QStringLiteral("/System/Ball Set/Blue set/%1.bmp").arg(n);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "bmp");
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(img.width(), img.height());
        EXPECT_GE(img.width(), 43);
        EXPECT_EQ(img.pixel(0, 0), board) << "corners must blend into the board";
        // Samples 7/8 across at mid-height and needs blue to exceed red by more than 40 there.
        const QColor bodySide = img.pixelColor(img.width() * 7 / 8, img.height() / 2);
        EXPECT_GT(bodySide.blue(), bodySide.red() + 40) << "should be a blue ball";
        balls.insert(digest(img));
    }
    EXPECT_EQ(balls.size(), 90);

    QSet<QByteArray> frames;
    QSize frameSize;
    for (int f = 1; f <= 5; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const QImage img(appDir + QStringLiteral("/System/Multi/%1.bmp").arg(f));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), img.height());
        // Frame 1 sets the size that every later frame must match.
        if (f == 1)
            frameSize = img.size();
        EXPECT_EQ(img.size(), frameSize) << "frames replace each other in one picture box";
        frames.insert(digest(img));
    }
    EXPECT_EQ(frames.size(), 5);

    QImageReader backdrop(appDir + QStringLiteral("/System/backdrop.jpg"));
    EXPECT_EQ(backdrop.format(), "jpeg");
    const QImage b = backdrop.read();
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(b.size(), QSize(1920, 1080));
}

// With no arguments the program must exit non-zero; only the exit code is checked.
TEST(GenArt, RefusesToRunWithoutAFolder)
{
    QProcess proc;
    proc.start(QStringLiteral(TALLYHALL_GEN_ART), {});
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_NE(proc.exitCode(), 0);
}
