#include <gtest/gtest.h>

#include "dotmatrix/dot_scroller.h"

using namespace tallyhall::dotmatrix;

namespace {

DotLines lines(QString a, QString b, QString c, std::array<bool, 3> active = {true, true, true}) {
    return DotLines{{std::move(a), std::move(b), std::move(c)}, active};
}

// A strip `width` columns wide in which (x, y) is ink where x + y is a
// multiple of 3: no two neighbouring columns alike.
DotStrip diagonalStrip(int width) {
    DotStrip s;
    for (int x = 0; x < width; ++x) {
        std::uint16_t c = 0;
        for (int y = 0; y < kStripHeight; ++y)
            if ((x + y) % 3 == 0) c |= std::uint16_t(1u << y);
        s.columns.push_back(c);
    }
    return s;
}

// Texts name their strips by their length: "aaa" is three columns wide.
DotScroller::Renderer diagonalRenderer() {
    return [](const QString &text) { return diagonalStrip(int(text.size())); };
}

// Ticks until the line passing now has passed.
int ticksToPass(DotScroller &s, const DotLines &l) {
    const int line = s.line();
    int ticks = 0;
    do {
        s.tick(l);
        ++ticks;
    } while (s.line() == line && ticks < 100000);
    return ticks;
}

}  // namespace

// A text 300 pixels wide passes in 307 ticks: the 7 dark columns left of the
// strip come first, then its 300 columns (12.3 s at 40 ms a tick).
TEST(DotScroller, A300PixelTextPassesIn307Ticks) {
    // A real text, built up from the font's own letters to exactly 300 pixels.
    QString text;
    while (renderStrip(text).width() < 300) {
        const QString more = text + u'H';
        text = renderStrip(more).width() <= 300 ? more : text + u'i';
    }
    ASSERT_EQ(renderStrip(text).width(), 300) << text.toStdString();
    const DotLines l = lines(text, text, text);
    DotScroller s(l);
    EXPECT_EQ(s.passLength(), 307);
    EXPECT_EQ(ticksToPass(s, l), 307);
    EXPECT_EQ(s.line(), 1);
    EXPECT_EQ(ticksToPass(s, l), 307);
}

// Tick t samples strip column t - 8 into the rightmost column; the picture
// then moves left, so the rightmost two columns show the newest pixel
// column and column k >= 1 the one sampled k - 1 ticks before. Strip row
// r + 2 shows in dot row r; the bottom row stays dark.
TEST(DotScroller, TheFieldShowsTheStripMovingLeft) {
    const DotStrip strip = diagonalStrip(120);
    const DotLines l = lines(QString(120, u'a'), QString(), QString());
    DotScroller s(l, diagonalRenderer());
    for (int t = 1; t <= 127; ++t) {
        s.tick(l);
        for (int k = 0; k < kColumns; ++k) {
            const int sampledAt = k == 0 ? t : t - k + 1;
            for (int row = 0; row < kRows; ++row) {
                const bool expected = sampledAt >= 1 && row < 11 && strip.ink(sampledAt - 8, row + 2);
                ASSERT_EQ(s.field().lit(k, row), expected) << "tick " << t << " dot " << k << "," << row;
            }
        }
    }
}

// Lines follow each other 1, 2, 3, 1, ...; one switched off passes in 8
// dark ticks, an empty one in 7.
TEST(DotScroller, LinesTakeTurnsEndlessly) {
    const DotLines l = lines(QString(20, u'a'), QString(), QString(5, u'a'), {true, true, false});
    DotScroller s(l, diagonalRenderer());
    std::vector<std::pair<int, int>> passes;
    for (int i = 0; i < 7; ++i) {
        const int line = s.line();
        passes.emplace_back(line, ticksToPass(s, l));
    }
    const std::vector<std::pair<int, int>> expected{{0, 27}, {1, 7}, {2, 8}, {0, 27}, {1, 7}, {2, 8}, {0, 27}};
    EXPECT_EQ(passes, expected);
}

TEST(DotScroller, NoActiveLineLeavesTheFieldDark) {
    const DotLines l =
        lines(QStringLiteral("Eyes down"), QStringLiteral("Bingo"), QStringLiteral("Raffle"), {false, false, false});
    DotScroller s(l);
    for (int t = 0; t < 240; ++t) {
        EXPECT_FALSE(s.tick(l)) << t;
        ASSERT_EQ(s.field().litCount(), 0) << t;
    }
    EXPECT_EQ(s.line(), 0);  // thirty lines of 8 ticks
}

// A line switched off while it passes finishes its pass; it is skipped the
// next time round, and comes back when switched on again.
TEST(DotScroller, SwitchingALineTakesEffectAtItsNextStart) {
    DotLines l = lines(QString(30, u'a'), QString(10, u'a'), QString(10, u'a'));
    DotScroller s(l, diagonalRenderer());
    for (int t = 0; t < 5; ++t) s.tick(l);
    l.active[0] = false;
    EXPECT_EQ(ticksToPass(s, l) + 5, 37);
    EXPECT_EQ(ticksToPass(s, l), 17);
    EXPECT_EQ(ticksToPass(s, l), 17);
    EXPECT_EQ(ticksToPass(s, l), 8);
    l.active[0] = true;
    l.texts[0] = QString(3, u'a');  // a text changed meanwhile shows at the next start too
    ticksToPass(s, l);
    ticksToPass(s, l);
    EXPECT_EQ(ticksToPass(s, l), 10);
}

TEST(DotScroller, BottomRowStaysDarkUnderFullInk) {
    const DotLines l = lines(QString(80, u'a'), QString(), QString());
    DotScroller s(l, [](const QString &t) { return DotStrip{std::vector<std::uint16_t>(size_t(t.size()), 0x1FFF)}; });
    for (int t = 0; t < 80; ++t) s.tick(l);
    for (int k = 0; k < kColumns; ++k) {
        for (int row = 0; row < 11; ++row) ASSERT_TRUE(s.field().lit(k, row)) << k << "," << row;
        ASSERT_FALSE(s.field().lit(k, 11)) << k;
    }
}

TEST(DotMatrixCaption, ShowsTheActiveLines) {
    EXPECT_EQ(kDotMatrixDesignCaption, QStringLiteral("Dot Matrix Active Lines - [1] [2] [3]"));
    struct Case {
        std::array<bool, 3> active;
        const char *caption;
    };
    const Case cases[] = {
        {{true, true, true}, "Dot Matrix Active Lines - [1] [2] [3] "},
        {{true, false, true}, "Dot Matrix Active Lines - [1] [-] [3] "},
        {{false, true, false}, "Dot Matrix Active Lines - [-] [2] [-] "},
        {{false, false, false}, "Dot Matrix Active Lines - [-] [-] [-] "},
    };
    for (const Case &c : cases) EXPECT_EQ(dotMatrixCaption(c.active), QString::fromLatin1(c.caption));
}

TEST(DotMatrixSpeed, TheTimerAlwaysTicks) {
    const std::pair<int, int> cases[] = {{50, 50}, {40, 40}, {1, 1}, {99, 99}, {0, 1}, {-20, 1}};
    for (auto [speed, interval] : cases) EXPECT_EQ(dotTickIntervalMs(speed), interval) << speed;
}
