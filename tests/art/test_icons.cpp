/*
 * Checks each icon's image at several sizes and in both the normal and disabled looks. The icons
 * must show a visible glyph with clear space around it, all be different, and paint at device
 * resolution inside the given rectangle. Each test loops over every value in kAllIcons, so a new
 * icon is tested only once it is added there.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QSet>
#include <iterator>

#include "art/artwork.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

namespace {

// AllDifferent compares its count of distinct images with the length of this array, so each entry
// must be a distinct icon.
const Icon kAllIcons[] = {Icon::Call,        Icon::Reset,           Icon::AutoPlay,  Icon::Pause,
                          Icon::FullScreen,  Icon::Check,           Icon::StageDown, Icon::StageUp,
                          Icon::PatternNext, Icon::PatternPrevious, Icon::ClearGrid, Icon::PickPattern,
                          Icon::PrintCards,  Icon::BoardActive,     Icon::CheckCall};

}  // namespace

// ---------------------------------------------------------------------------
// Icons

TEST(Icons, VisibleOnTransparentAtSmallAndLargeSizes) {
    for (Icon which : kAllIcons) {
        for (int size : {16, 256}) {
            SCOPED_TRACE(testing::Message() << "icon " << int(which) << " at " << size << " px");
            const QImage img = icon(which).pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(img.size(), QSize(size, size));
            int solid = 0, clear = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const int a = qAlpha(img.pixel(x, y));
                    // Alpha of 128 or more counts as solid and only alpha 0 counts as clear. At 16
                    // px the area is 256, so more than 21 pixels must be solid and more than 16
                    // clear.
                    solid += a >= 128;
                    clear += a == 0;
                }
            const int area = size * size;
            EXPECT_GT(solid, area / 12) << "glyph too faint or missing";
            EXPECT_GT(clear, area / 16) << "the button face should show around the glyph";
        }
    }
}

TEST(Icons, DisabledLookIsGreyAndFainter) {
    // Saturation is averaged over non-transparent pixels only, and is 0 when the icon has none;
    // alpha is averaged over the whole image.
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
        EXPECT_GT(satN, 60) << "normal look should be in colour";
        EXPECT_LT(satD, 12) << "disabled look should be grey";
        // The disabled look's average alpha must lie between 20% and 70% of the normal look's.
        EXPECT_LT(alphaD, alphaN * 0.7) << "disabled look should be fainter";
        EXPECT_GT(alphaD, alphaN * 0.2) << "disabled look should still show the glyph";
    }
}

TEST(Icons, AllDifferent) {
    QSet<QByteArray> seen;
    for (Icon which : kAllIcons) seen.insert(digest(icon(which).pixmap(QSize(32, 32)).toImage()));
    EXPECT_EQ(seen.size(), int(std::size(kAllIcons)));
}

// QIcon::paint on a high-density surface must draw at device resolution (in
// both looks) and stay inside the rectangle it was given.
TEST(Icons, PaintUsesDeviceResolutionAndStaysInItsRect) {
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        for (Icon which : kAllIcons) {
            SCOPED_TRACE(testing::Message() << "icon " << int(which) << " mode " << int(mode));
            const QIcon ic = icon(which);
            // The canvas is 128 device pixels square at density 2, so the logical rectangle
            // (16,16,32,32) covers device pixels 32..95.
            const QImage painted = render(
                QSize(128, 128), [&](QPainter &p) { ic.paint(&p, QRect(16, 16, 32, 32), Qt::AlignCenter, mode); },
                Qt::transparent, 2.0);
            const QImage direct = ic.pixmap(QSize(64, 64), mode).toImage().convertToFormat(QImage::Format_ARGB32);
            // The 64-pixel square painted there must match the pixmap requested at 64 px to within
            // 8 per channel.
            EXPECT_LE(maxDiffIn(painted.copy(32, 32, 64, 64), direct, QRect(0, 0, 64, 64)), 8);
            for (int y = 0; y < 128; ++y) {
                for (int x = 0; x < 128; ++x) {
                    // Everything outside the painted square must stay fully transparent.
                    if (x < 32 || x >= 96 || y < 32 || y >= 96) {
                        ASSERT_EQ(qAlpha(painted.pixel(x, y)), 0) << "outside the rect at " << x << "," << y;
                    }
                }
            }
        }
    }
}
