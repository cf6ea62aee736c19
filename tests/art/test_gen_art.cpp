/*
 * Runs the art generator as a separate process on a temporary folder, then reads back the ball
 * bitmaps, the five multi-line frames and the backdrop it wrote. A second test checks that the
 * tool exits with an error when it gets no folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "art/artwork.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

// ---------------------------------------------------------------------------
// The generator tool

TEST(GenArt, WritesEveryPictureTheProgramLoads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder name with a blank, as program folders often have.
    const QString appDir = dir.filePath(QStringLiteral("Tally hall"));
    QProcess proc;
    // The executable path comes from the TALLYHALL_GEN_ART build macro.
    proc.start(QStringLiteral(TALLYHALL_GEN_ART), {appDir});
    // waitForFinished returns false both on timeout and when the process never started.
    ASSERT_TRUE(proc.waitForFinished(60000));
    ASSERT_EQ(proc.exitStatus(), QProcess::NormalExit);
    // Shows the tool's error output when the exit code is nonzero.
    ASSERT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();

    // rgb() has full alpha, matching what pixel() returns for an opaque bitmap.
    const QRgb board = boardColour().rgb();
    QSet<QByteArray> balls;
    for (int n = 1; n <= 90; ++n) {
        SCOPED_TRACE(testing::Message() << "ball " << n);
        const QString path = appDir + QStringLiteral("/System/Ball Set/Blue set/%1.bmp").arg(n);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "bmp");
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(img.width(), img.height());
        EXPECT_GE(img.width(), 43);
        EXPECT_EQ(img.pixel(0, 0), board) << "corners must blend into the board";
        // A point on the ball's right side at mid-height, away from the number in the middle.
        const QColor bodySide = img.pixelColor(img.width() * 7 / 8, img.height() / 2);
        EXPECT_GT(bodySide.blue(), bodySide.red() + 40) << "should be a blue ball";
        balls.insert(digest(img));
    }
    // Comparing digests proves that no two of the 90 ball files are identical.
    EXPECT_EQ(balls.size(), 90);

    QSet<QByteArray> frames;
    QSize frameSize;
    for (int f = 1; f <= 5; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const QImage img(appDir + QStringLiteral("/System/Multi/%1.bmp").arg(f));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), img.height());
        // The first frame sets the size that all later frames must match.
        if (f == 1) frameSize = img.size();
        EXPECT_EQ(img.size(), frameSize) << "frames replace each other in one picture box";
        frames.insert(digest(img));
    }
    EXPECT_EQ(frames.size(), 5);

    QImageReader backdrop(appDir + QStringLiteral("/System/backdrop.jpg"));
    EXPECT_EQ(backdrop.format(), "jpeg");
    const QImage b = backdrop.read();
    ASSERT_FALSE(b.isNull());
    // The backdrop must be full-HD in size and stored as JPEG.
    EXPECT_EQ(b.size(), QSize(1920, 1080));
}

TEST(GenArt, RefusesToRunWithoutAFolder) {
    QProcess proc;
    proc.start(QStringLiteral(TALLYHALL_GEN_ART), {});
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_NE(proc.exitCode(), 0);
}
