/*
 * Checks that a window captured as a picture keeps just the rectangle asked for, however large it
 * is later drawn, and that a captured picture printed through the tests' printer comes out as a
 * PDF file. Sheet is a form with two coloured labels. render scales a picture to fill an image, so
 * its pixels can be checked against window points. The print test finally marks the printer
 * unavailable to see begin fail with a message.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/controls.h"
#include "platform/form.h"
#include "support/scripted_services.h"

using namespace tallyhall::platform;
using tallyhall::testing::ScriptedPrinter;

namespace {

// A window with a red square at (10, 10) and a blue one at (60, 10).
class Sheet : public Form {
public:
    Sheet() : Form("Sheet") {
        resize(120, 60);
        // 255 has only its low byte set, which the kit reads as pure red, while rgbHex(0x0000FF)
        // gives the blue.
        for (auto [x, colour] : {std::pair{10, 255}, std::pair{60, rgbHex(0x0000FF)}}) {
            auto *l = new Label(this);
            l->setGeometry(x, 10, 40, 40);
            l->setBackColor(colour);
        }
    }
};

QImage render(const QPicture &picture, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // The scale is the target size over the picture's bounding size, so a 100x50 capture drawn
    // into 400x200 is scaled by 4 on both axes.
    p.scale(double(size.width()) / picture.boundingRect().width(),
            double(size.height()) / picture.boundingRect().height());
    p.drawPicture(0, 0, picture);
    return img;
}

}  // namespace

TEST(Capture, TakesTheRectangleOfTheWindowAtAnyScale) {
    Sheet sheet;
    WidgetCapture capture;
    // The rectangle starts at window (1, 1), so the picture is shifted one pixel up and left: the
    // red square at window 10..49 shows at 9..48 in the picture.
    const QPicture picture = capture.captureWindow(&sheet, QRect(1, 1, 100, 50));
    EXPECT_EQ(picture.boundingRect().size(), QSize(100, 50));
    const QImage one = render(picture, QSize(100, 50));
    EXPECT_EQ(one.pixelColor(20, 20), QColor(255, 0, 0));  // window (21, 21)
    EXPECT_EQ(one.pixelColor(70, 20), QColor(0, 0, 255));
    // Drawn four times as large it stays a picture of the same window, sharp.
    const QImage four = render(picture, QSize(400, 200));
    // At scale 4, picture (20, 20) lands at (80, 80) and (70, 20) at (280, 80), the same window
    // points as above.
    EXPECT_EQ(four.pixelColor(80, 80), QColor(255, 0, 0));
    EXPECT_EQ(four.pixelColor(280, 80), QColor(0, 0, 255));
}

TEST(Capture, APrintJobBecomesAPdfAndAMissingPrinterIsAnError) {
    QTemporaryDir dir;
    ScriptedPrinter printer(dir.path());
    Sheet sheet;
    WidgetCapture capture;
    QString error;
    ASSERT_TRUE(printer.begin(&error));
    // The capture is stretched over the printer's whole page rectangle.
    printer.drawPicture(capture.captureWindow(&sheet, QRect(1, 1, 100, 50)), QRectF(printer.pageRect()));
    ASSERT_TRUE(printer.endDocument(&error)) << error.toStdString();
    ASSERT_EQ(printer.jobs.size(), 1u);
    QFile pdf(printer.jobs[0].file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with the bytes %PDF.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // With no printer, begin fails before any job is made and fills in the error text.
    printer.available = false;
    EXPECT_FALSE(printer.begin(&error));
    EXPECT_FALSE(error.isEmpty());
}
