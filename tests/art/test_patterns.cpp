#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "art/artwork.h"
#include "support.h"

using namespace tallyhall::art;
using namespace arttest;

TEST(MultiLine, FiveDifferentOpaqueFrames) {
    QSet<QByteArray> seen;
    for (int f = 1; f <= 5; ++f) {
        const QImage img =
            render(QSize(150, 150), [&](QPainter &p) { paintMultiLineFrame(p, QRectF(0, 0, 150, 150), f); });
        for (QPoint pt : {QPoint(0, 0), QPoint(149, 149), QPoint(75, 75)})
            EXPECT_EQ(qAlpha(img.pixel(pt)), 255) << "frame " << f;
        seen.insert(digest(img));
    }
    EXPECT_EQ(seen.size(), 5);
}

namespace {

bool isDark(QRgb c) { return qGray(c) < 80; }

// The squares (1..25, row by row) a mark string covers; mark k is square k up
// to 12 and square k + 1 from 13 on.
QSet<int> squaresOf(const QString &marks) {
    QSet<int> on;
    for (int k = 1; k <= 24 && k <= marks.size(); ++k)
        if (marks.at(k - 1) == QLatin1Char('1')) on.insert(k <= 12 ? k : k + 1);
    return on;
}

// Checks that exactly the marked squares of a card painted at card are dark.
void expectCardShows(const QImage &img, const QRectF &card, const QString &marks, qreal dpr = 1) {
    const QSet<int> on = squaresOf(marks);
    for (int s = 1; s <= 25; ++s) {
        const QPointF c = patternCardSquare(card, s).center() * dpr;
        const QRgb px = img.pixel(int(c.x()), int(c.y()));
        EXPECT_EQ(isDark(px), on.contains(s)) << "square " << s << " grey " << qGray(px);
    }
}

// 81 different mark strings: none, then bits of a simple sequence.
std::vector<QString> sampleMarks() {
    std::vector<QString> all{QString(24, QLatin1Char('0'))};
    quint32 x = 12345;
    while (all.size() < 81) {
        QString m;
        for (int k = 0; k < 24; ++k) {
            x = x * 1103515245u + 12345u;
            m += (x >> 16) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        }
        all.push_back(m);
    }
    return all;
}

}  // namespace

// Each of the five frames lights one of the line patterns the win check tries
// (a row, a column, a diagonal, the four corners), and together they show
// every kind.
TEST(MultiLine, FramesShowTheLinesTheCheckTries) {
    struct Line {
        const char *kind;
        QSet<int> squares;
    };
    const Line lines[] = {
        {"row", {1, 2, 3, 4, 5}},
        {"row", {6, 7, 8, 9, 10}},
        {"row", {11, 12, 13, 14, 15}},
        {"row", {16, 17, 18, 19, 20}},
        {"row", {21, 22, 23, 24, 25}},
        {"column", {1, 6, 11, 16, 21}},
        {"column", {2, 7, 12, 17, 22}},
        {"column", {3, 8, 13, 18, 23}},
        {"column", {4, 9, 14, 19, 24}},
        {"column", {5, 10, 15, 20, 25}},
        {"diagonal L/R", {1, 7, 13, 19, 25}},
        {"diagonal R/L", {5, 9, 13, 17, 21}},
        {"four corners", {1, 5, 21, 25}},
    };
    const QRectF rect(0, 0, 150, 150);
    QSet<QString> kinds;
    for (int f = 1; f <= 5; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const QImage img = render(QSize(150, 150), [&](QPainter &p) { paintMultiLineFrame(p, rect, f); });
        QSet<int> lit;
        for (int s = 1; s <= 25; ++s) {
            const QColor c = img.pixelColor(patternCardSquare(rect, s).center().toPoint());
            const bool dab = c.red() > 180 && c.green() < 120;                                   // red ink
            const bool goldStar = s == 13 && c.red() > 200 && c.green() > 140 && c.blue() < 80;  // lit centre
            if (dab || goldStar) lit.insert(s);
        }
        const auto match =
            std::find_if(std::begin(lines), std::end(lines), [&](const Line &l) { return l.squares == lit; });
        ASSERT_NE(match, std::end(lines)) << "lights no line the check tries";
        kinds.insert(QString::fromLatin1(match->kind));
    }
    EXPECT_EQ(kinds, QSet<QString>({"row", "column", "diagonal L/R", "diagonal R/L", "four corners"}));
}

TEST(PatternCard, ExactlyTheMarkedSquaresAreDark) {
    const QString cases[] = {
        "111110010000000010000100",          // Letter T: top row and the N column, through the free centre
        "100000100000000001000001",          // diagonal, top left to bottom right
        "100001000010001000010000",          // the B column
        "111111111111111111111111",          // every square
        "101010101010010101010101",          // chess board
        "000000000000000000000000",          // Multi Line: no square
        "1",                                 // a short string marks what it has
        "111110010000000010000100Letter T",  // a whole table entry: the name is ignored
    };
    for (const QString &marks : cases) {
        for (QRectF card : {QRectF(0, 0, 90, 90), QRectF(3.5, 2.25, 41, 53), QRectF(0, 0, 300, 300)}) {
            SCOPED_TRACE(testing::Message() << marks.toStdString() << " at " << card.width() << "x" << card.height());
            const QImage img = render(QSize(310, 310), [&](QPainter &p) { paintPatternCard(p, card, marks); });
            expectCardShows(img, card, marks);
        }
    }
}

TEST(PatternCard, SquaresAreInOrderInsideTheCard) {
    const QRectF card(10, 20, 200, 120);
    const QRectF square(50, 20, 120, 120);  // the largest centred square
    for (int s = 1; s <= 25; ++s) {
        SCOPED_TRACE(testing::Message() << "square " << s);
        const QRectF r = patternCardSquare(card, s);
        EXPECT_TRUE(square.contains(r));
        EXPECT_NEAR(r.width(), 120 / 5.0 * 0.85, 120 / 5.0 * 0.15);
        if (s % 5 != 1) {
            EXPECT_GT(r.left(), patternCardSquare(card, s - 1).right()) << "left to right";
        }
        if (s > 5) {
            EXPECT_GT(r.top(), patternCardSquare(card, s - 5).bottom()) << "top to bottom";
        }
    }
}

// The picker lays its caption boxes over the sheet by the documented numbers:
// six slots to a row, fourteen rows, 107 x 1667/14 pixels each.
TEST(PatternSheet, CardsAndCaptionsSitInTheirSlots) {
    for (qreal scale : {1.0, 2.0}) {
        const QRectF sheet(5, 7, 642 * scale, 1667 * scale);
        for (int i = 0; i < 81; ++i) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " pattern " << i);
            const int col = i % 6, row = i / 6;
            const QRectF slot(sheet.left() + 107 * col * scale, sheet.top() + 1667.0 / 14 * row * scale, 107 * scale,
                              1667.0 / 14 * scale);
            const QRectF card = patternSheetCard(sheet, i), caption = patternSheetCaption(sheet, i);
            EXPECT_TRUE(slot.contains(card));
            EXPECT_TRUE(slot.contains(caption));
            EXPECT_FALSE(card.intersects(caption));
            EXPECT_GT(caption.top(), card.bottom()) << "the caption goes under its card";
            EXPECT_NEAR(caption.left(), slot.left() + 4 * scale, 1e-9);
            EXPECT_NEAR(caption.top(), slot.top() + 93 * scale, 1e-9);
            EXPECT_NEAR(caption.width(), 99 * scale, 1e-9);
            EXPECT_NEAR(caption.height(), 22 * scale, 1e-9);
            EXPECT_NEAR(card.center().x(), slot.center().x(), 1e-9);
            EXPECT_NEAR(card.width(), 84 * scale, 1e-9);
        }
    }
}

TEST(PatternSheet, EveryCardShowsItsOwnMarks) {
    const std::vector<QString> marks = sampleMarks();
    for (qreal dpr : {1.0, 2.0}) {
        const QRectF sheet(0, 0, 642, 1667);
        const QImage img = render(
            QSize(642, 1667) * dpr, [&](QPainter &p) { paintPatternSheet(p, sheet, marks); }, Qt::transparent, dpr);
        for (int i = 0; i < 81; ++i) {
            SCOPED_TRACE(testing::Message() << "dpr " << dpr << " pattern " << i);
            expectCardShows(img, patternSheetCard(sheet, i), marks[i], dpr);
        }
    }
}

// Slots past the last pattern given stay bare: no card is drawn there.
TEST(PatternSheet, SlotsWithoutAPatternStayEmpty) {
    const std::vector<QString> marks = sampleMarks();
    const QRectF sheet(0, 0, 642, 1667);
    const QImage img = render(
        QSize(642, 1667), [&](QPainter &p) { paintPatternSheet(p, sheet, std::span<const QString>(marks).first(3)); });
    auto creamIn = [&](const QRectF &r) {
        int cream = 0;
        const QRect px = r.toAlignedRect().intersected(img.rect());
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x) cream += qGray(img.pixel(x, y)) > 200;
        return cream;
    };
    for (int i = 0; i < 3; ++i) EXPECT_GT(creamIn(patternSheetCard(sheet, i)), 100) << "pattern " << i;
    for (int i = 3; i < 84; ++i) EXPECT_EQ(creamIn(patternSheetCard(sheet, i)), 0) << "slot " << i;
}
