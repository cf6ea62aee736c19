#include <gtest/gtest.h>

#include <QPicture>
#include <QtMath>
#include <functional>
#include <utility>

#include "art/artwork.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

namespace {

// Runs of pixel rows holding solid ink (the soft shadow does not count):
// one per line of lettering.
int inkBands(const QImage &img) {
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < img.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < img.width() && !ink; ++x) ink = qAlpha(img.pixel(x, y)) >= 160;
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

enum class Hue { Any, Red, Green };

bool hasHue(QRgb c, Hue hue) {
    switch (hue) {
    case Hue::Red: return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
    case Hue::Green: return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 20;
    case Hue::Any: return true;
    }
    return false;
}

}  // namespace

// Every lettering picture, at the sizes the check windows give it, at twice
// those, and at awkward ones: nothing outside its rectangle, the words as
// large as the rectangle allows, one band of ink per line (so the vertical
// words really run top to bottom), in their colour.
TEST(WinCheckLettering, FitsItsRectangleAtEverySize) {
    struct Case {
        const char *name;
        std::function<void(QPainter &, const QRectF &)> paint;
        QSizeF size;
        int lines;
        Hue hue;
    };
    const auto bingo = paintBingoColumn, winner = paintWinnerColumn, sorry = paintSorryNoWin;
    const auto checkCall = paintCheckCall;
    const auto checkCallIcon = [](QPainter &p, const QRectF &r) { icon(Icon::CheckCall).paint(&p, r.toRect()); };
    const Case cases[] = {
        {"BINGO, 90-ball check", bingo, {56, 300}, 5, Hue::Red},
        {"BINGO, 75-ball check", bingo, {90, 400}, 5, Hue::Red},
        {"BINGO, 2x", bingo, {112, 600}, 5, Hue::Red},
        {"BINGO, small", bingo, {14, 60}, 5, Hue::Red},
        {"BINGO, wide", bingo, {300, 120}, 5, Hue::Red},
        {"WINNER", winner, {52, 184}, 6, Hue::Green},
        {"WINNER, 2x", winner, {104, 368}, 6, Hue::Green},
        {"WINNER, odd", winner, {37.5, 211.25}, 6, Hue::Green},
        {"SORRY NO WIN", sorry, {153, 155}, 3, Hue::Any},
        {"SORRY NO WIN, 2x", sorry, {306, 310}, 3, Hue::Any},
        {"SORRY NO WIN, flat", sorry, {300, 60}, 3, Hue::Any},
        {"CHECK CALL, wide button", checkCall, {240, 32}, 1, Hue::Any},
        {"CHECK CALL, square button", checkCall, {64, 64}, 2, Hue::Any},
        {"CHECK CALL icon, wide", checkCallIcon, {160, 30}, 1, Hue::Any},
        {"CHECK CALL icon, square", checkCallIcon, {48, 48}, 2, Hue::Any},
    };
    for (const Case &c : cases) {
        // On screen the picture is copied from a cache; printed, it is drawn
        // as outlines (replayed here from a recording).
        for (auto [at, printed] :
             {std::pair{QPointF(6, 4), false}, {QPointF(6.5, 4.25), false}, {QPointF(6.5, 4.25), true}}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " at " << at.x() << "," << at.y() << (printed ? " printed" : ""));
            const QRectF rect(at, c.size);
            const QImage img = render((c.size + QSizeF(14, 10)).toSize(), [&](QPainter &p) {
                if (!printed) {
                    c.paint(p, rect);
                    return;
                }
                QPicture recording;
                QPainter rp(&recording);
                c.paint(rp, rect);
                rp.end();
                p.drawPicture(0, 0, recording);
            });
            const QRect ink = inkBounds(img);
            const QRect allowed(qFloor(rect.left()), qFloor(rect.top()), qCeil(rect.right()) - qFloor(rect.left()),
                                qCeil(rect.bottom()) - qFloor(rect.top()));
            ASSERT_FALSE(ink.isEmpty()) << "blank";
            EXPECT_TRUE(allowed.contains(ink))
                << "ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
            EXPECT_TRUE(ink.width() >= 0.8 * c.size.width() || ink.height() >= 0.8 * c.size.height())
                << "words smaller than their rectangle allows";
            EXPECT_EQ(inkBands(img), c.lines);
            int solid = 0, coloured = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) >= 160) {
                        ++solid;
                        coloured += hasHue(img.pixel(x, y), c.hue);
                    }
            EXPECT_GT(solid, ink.width() * ink.height() / 10) << "hairline letters";
            EXPECT_GT(coloured, solid / 2) << "not in its colour";
        }
    }
}
