/*
 * Implements the pixel helpers the artwork tests share, and registers a global test environment
 * that starts a QGuiApplication before any test runs. render paints through the caller's lambda
 * into a premultiplied image and returns plain ARGB32, the format that digest, maxChannelDiff and
 * maxDiffIn read. litBallDifference chains render and maxDiffIn: it draws the same red ball once
 * over a board and once over flat panel colour, then compares only the ball's device-pixel square.
 */
#include "support.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "art/balls.h"

namespace arttest {
namespace {

// Fonts and pixmaps need a QGuiApplication; one for the whole test program.
class GuiEnvironment : public ::testing::Environment {
public:
    // QT_QPA_PLATFORM is set to offscreen only when unset, so tests run without a display while a
    // platform chosen by the environment still wins; it has to be set before the application is
    // constructed.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // argc and argv are static because QGuiApplication keeps references to them for its
        // lifetime, which outlasts SetUp.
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

}  // namespace

// The fill happens before the device pixel ratio is set, and the painter is scoped so it ends
// before conversion. With dpr 2, a QSize(128, 128) image gives draw 64x64 logical units.
QImage render(QSize size, const std::function<void(QPainter &)> &draw, QColor background, qreal dpr) {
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

// Converting first makes images with equal pixels but different formats hash alike; hashing the
// raw bytes means size and every channel, alpha included, count.
QByteArray digest(const QImage &img) {
    const QImage c = img.convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(c.constBits()), c.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// Example: opaque (40, 40, 50) has hi 50 and spread 10, so it counts; opaque (80, 20, 20) has
// spread 60 and does not; a pixel with any transparency never counts.
bool isInk(QRgb c) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return qAlpha(c) == 255 && hi < 90 && hi - lo < 30;
}

int maxChannelDiff(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// rect is inclusive on all edges, as QRect's right() and bottom() are, and must lie inside both
// images; an empty rect returns 0 because neither loop runs.
int maxDiffIn(const QImage &a, const QImage &b, const QRect &rect) {
    int worst = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            worst = std::max(worst, maxChannelDiff(a.pixel(x, y), b.pixel(x, y)));
    return worst;
}

// Grows r by union with each qualifying 1x1 rect; a default QRect is null, so with no such pixel
// the result stays null. Example: pixels at (2,3) and (5,1) give QRect(2, 1, 4, 3).
QRect inkBounds(const QImage &img, int minAlpha) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) >= minAlpha) r |= QRect(x, y, 1, 1);
    return r;
}

// Both renders share canvas and dpr so their pixels line up; the board render starts transparent,
// the panel render starts filled with boardColour().
int litBallDifference(void (*paintBoard)(QPainter &, const QRectF &), const QRectF &board, const QRectF &cell, int n,
                      qreal dpr, QSize canvas) {
    using namespace tallyhall::art;
    const QImage onBoard = render(
        canvas,
        [&](QPainter &p) {
            paintBoard(p, board);
            paintBall(p, cell, n, BallColour::Red);
        },
        Qt::transparent, dpr);
    const QImage onPanel = render(
        canvas, [&](QPainter &p) { paintBall(p, cell, n, BallColour::Red); }, boardColour(), dpr);
    // Each of x, y, width and height is floored separately in device pixels: cell (10.3, 9.8,
    // 42.9, 42.9) at dpr 2 becomes (20, 19, 85, 85).
    const QRect px(qFloor(cell.left() * dpr), qFloor(cell.top() * dpr), qFloor(cell.width() * dpr),
                   qFloor(cell.height() * dpr));
    return maxDiffIn(onBoard, onPanel, px);
}

}  // namespace arttest
