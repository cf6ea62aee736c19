// A captured picture drawn on a page fills the rectangle asked for, whatever
// the resolution of the device it is drawn on.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/print_picture.h"

using tallyhall::platform::drawPictureScaled;

TEST(PrintPicture, FillsTheTargetAtAnyResolution) {
    // A picture whose bounding rectangle does not start at the origin, as a
    // capture of part of a window may not.
    const QRect box(10, 20, 100, 50);
    QPicture picture;
    {
        QPainter p(&picture);
        p.fillRect(box, Qt::black);
    }
    picture.setBoundingRect(box);

    const QRect target(30, 40, 200, 100);
    for (int dpi : {96, 300, 600, 1200}) {
        SCOPED_TRACE(dpi);
        QImage page(300, 200, QImage::Format_RGB32);
        page.setDotsPerMeterX(qRound(dpi / 0.0254));
        page.setDotsPerMeterY(qRound(dpi / 0.0254));
        page.fill(Qt::white);
        {
            QPainter p(&page);
            drawPictureScaled(p, picture, target);
        }
        const auto black = [&](int x, int y) { return page.pixelColor(x, y) == QColor(Qt::black); };
        EXPECT_TRUE(black(target.center().x(), target.center().y()));
        EXPECT_TRUE(black(target.left() + 2, target.top() + 2));
        EXPECT_TRUE(black(target.right() - 2, target.bottom() - 2));
        EXPECT_FALSE(black(target.left() - 2, target.top() - 2));
        EXPECT_FALSE(black(target.right() + 2, target.bottom() + 2));
    }
}
