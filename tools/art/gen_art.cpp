// tallyhall_gen_art: draws the picture files the program loads at run time
// (the blue ball set, the "Multi Line" animation frames and the backdrop)
// into a program folder. Usage: tallyhall_gen_art <appdir>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

#include "art/artwork.h"

namespace {

using namespace tallyhall::art;

// The blue balls replace the red ones over the board's sockets: 43 px on the
// caller window, so 86 px keeps them crisp on a 2x screen. Their background is
// the board panel colour, so the square corners vanish on the board.
constexpr int kBallSize = 86;
// The "Multi Line" picture covers the 5 x 5 pattern grid; 150 px (30 px a
// square) is larger than the grid on either caller or flash board, so it is
// only ever scaled down.
constexpr int kMultiSize = 150;
constexpr int kBackdropWidth = 1920;
constexpr int kBackdropHeight = 1080;

bool save(const QImage &img, const QString &path, const char *format, int quality = -1) {
    if (img.save(path, format, quality)) return true;
    std::fprintf(stderr, "tallyhall_gen_art: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tallyhall_gen_art <appdir>\n");
        return 2;
    }
    const QDir appDir(args.at(1));
    const QString ballDir = appDir.filePath(QStringLiteral("System/Ball Set/Blue set"));
    const QString multiDir = appDir.filePath(QStringLiteral("System/Multi"));
    if (!QDir().mkpath(ballDir) || !QDir().mkpath(multiDir)) {
        std::fprintf(stderr, "tallyhall_gen_art: cannot create folders under %s\n", qPrintable(args.at(1)));
        return 1;
    }

    bool ok = true;
    for (int n = 1; n <= 90; ++n) {
        const QImage ball =
            ballImage(n, BallColour::Blue, kBallSize, boardColour()).convertToFormat(QImage::Format_RGB888);
        ok &= save(ball, QDir(ballDir).filePath(QStringLiteral("%1.bmp").arg(n)), "BMP");
    }

    for (int f = 1; f <= 5; ++f) {
        QImage img(kMultiSize, kMultiSize, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            paintMultiLineFrame(p, QRectF(0, 0, kMultiSize, kMultiSize), f);
        }
        ok &= save(img.convertToFormat(QImage::Format_RGB888), QDir(multiDir).filePath(QStringLiteral("%1.bmp").arg(f)),
                   "BMP");
    }

    QImage backdrop(kBackdropWidth, kBackdropHeight, QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    {
        QPainter p(&backdrop);
        paintBackdrop(p, QRectF(0, 0, kBackdropWidth, kBackdropHeight));
    }
    ok &= save(backdrop, appDir.filePath(QStringLiteral("System/backdrop.jpg")), "JPG", 92);

    return ok ? 0 : 1;
}
