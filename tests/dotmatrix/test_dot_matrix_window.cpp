// The dot-matrix sign as the operator meets it: opened with D from a caller
// window, its lines read off the dots on the screen tick by tick, its keys
// pressed, put away and brought back.
#include <QApplication>
#include <QDir>
#include <QHideEvent>
#include <QShowEvent>
#include <QTest>

#include "dotmatrix/dot_geometry.h"
#include "dotmatrix/dot_strip.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using namespace tallyhall::dotmatrix;

namespace {

const QColor kLit(0xFF, 0x80, 0x80);
constexpr int kShownRows = 11;  // the bottom dot row never lights

// The 11 dots of a column as bits, row 0 lowest.
using Column = std::uint16_t;

// What a line adds to the dots' tape as it passes: 7 dark columns, then its
// strip's columns, rows 2 to 12 of the strip in dot rows 0 to 10. A line
// switched off passes as 7 dark columns and one of the strip shown last.
std::vector<Column> pass(const DotStrip &strip, bool active) {
    std::vector<Column> tape(7, 0);
    const int width = active ? strip.width() : 1;
    for (int x = 0; x < width; ++x) {
        Column c = 0;
        for (int r = 0; r < kShownRows; ++r)
            if (strip.ink(x, r + 2)) c |= Column(1u << r);
        tape.push_back(c);
    }
    return tape;
}

void keepShot(QWidget *w, const QString &name) {
    const QString folder = qEnvironmentVariable("TALLYHALL_SHOTS");
    if (!folder.isEmpty()) w->grab().save(QDir(folder).filePath(name));
}

class DotMatrixTest : public StartedAppTest {
protected:
    void SetUp() override {
        StartedAppTest::SetUp();
        const char *texts[] = {"EYES DOWN", "Bingo!", "Raffle at 9"};
        for (int i = 0; i < 3; ++i) settings().setDotMatrixText(i, QString::fromLatin1(texts[i]));
    }
    QWidget *sign() { return app->loadedWindow(Role::DotMatrix); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) Q_EMIT timer(sign(), "Timer1")->tick();
    }
    // The dots as the screen shows them: column k of the field, read from a
    // grab of the window at each dot's centre.
    std::vector<Column> seen() {
        const QImage shot = sign()->grab().toImage();
        const DotLayout layout = dotLayout(sign()->size());
        std::vector<Column> field(kColumns, 0);
        for (int k = 0; k < kColumns; ++k)
            for (int r = 0; r < kRows; ++r) {
                const QPoint centre = layout.dotRect(k, r).center();
                const bool lit = shot.pixelColor(centre * shot.devicePixelRatio()) == kLit;
                if (r == kRows - 1) {
                    EXPECT_FALSE(lit) << "the bottom row lit at column " << k;
                }
                if (lit && r < kShownRows) field[size_t(k)] |= Column(1u << r);
            }
        return field;
    }
    // Ticks `n` times, and after each keeps the newest column the sign shows.
    std::vector<Column> watch(int n) {
        std::vector<Column> tape;
        for (int i = 0; i < n; ++i) {
            tick();
            tape.push_back(seen()[0]);
        }
        return tape;
    }
    QString caption() { return sign()->windowTitle(); }
};

std::vector<Column> join(std::initializer_list<std::vector<Column>> parts) {
    std::vector<Column> all;
    for (const auto &p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

// D in the caller window opens the sign; its three lines pass one after the
// other and come round again, and the picture moves left a column a tick.
TEST_F(DotMatrixTest, TheThreeLinesScrollInTurn) {
    typeKey(f1(), Qt::Key_D);
    ASSERT_NE(sign(), nullptr);
    ASSERT_TRUE(sign()->isVisible());
    EXPECT_TRUE(timer(sign(), "Timer1")->enabled());
    EXPECT_EQ(timer(sign(), "Timer1")->interval(), 50) << "the speed of a new settings file";
    EXPECT_EQ(caption(), "Dot Matrix Active Lines - [1] [2] [3]");
    const DotStrip one = renderStrip("EYES DOWN"), two = renderStrip("Bingo!"), three = renderStrip("Raffle at 9");
    ASSERT_GT(one.width(), 40);
    const std::vector<Column> expected = join({pass(one, true), pass(two, true), pass(three, true), pass(one, true)});
    const std::vector<Column> tape = watch(int(expected.size()));
    EXPECT_EQ(tape, expected);
    EXPECT_EQ(caption(), "Dot Matrix Active Lines - [1] [2] [3] ");
    // Column k shows what the newest column showed k - 1 ticks before.
    const std::vector<Column> field = seen();
    for (int k = 1; k < kColumns; ++k) EXPECT_EQ(field[size_t(k)], tape[tape.size() - size_t(k)]) << k;
    keepShot(sign(), QStringLiteral("dotmatrix.png"));
}

// The keys 1, 2 and 3 switch their lines: the caption and the Settings
// follow at once, and a line switched while it passes finishes its pass
// and is skipped the next time round.
TEST_F(DotMatrixTest, KeysSwitchTheLines) {
    typeKey(f1(), Qt::Key_D);
    const DotStrip one = renderStrip("EYES DOWN"), three = renderStrip("Raffle at 9");
    tick(10);  // line 1 is passing
    typeKey(sign(), Qt::Key_1);
    typeKey(sign(), Qt::Key_2);
    EXPECT_EQ(caption(), "Dot Matrix Active Lines - [-] [-] [3] ");
    EXPECT_EQ(settings()->dotLineActive[0], 0);
    EXPECT_EQ(settings()->dotLineActive[1], 0);
    EXPECT_EQ(settings()->dotLineActive[2], 1);
    const std::vector<Column> wholeOne = pass(one, true);
    const std::vector<Column> restOfOne(wholeOne.begin() + 10, wholeOne.end());
    // A line switched off passes as a dark gap and one column of the strip
    // shown last.
    const std::vector<Column> expected =
        join({restOfOne, pass(one, false), pass(three, true), pass(three, false), pass(three, false)});
    EXPECT_EQ(watch(int(expected.size())), expected);

    // Line 3 has just started: switched off now, it still passes this time.
    typeKey(sign(), Qt::Key_1);
    typeKey(sign(), Qt::Key_3);
    EXPECT_EQ(caption(), "Dot Matrix Active Lines - [1] [-] [-] ");
    EXPECT_EQ(settings()->dotLineActive[2], 0);
    const std::vector<Column> next =
        join({pass(three, true), pass(one, true), pass(one, false), pass(one, false), pass(one, true)});
    EXPECT_EQ(watch(int(next.size())), next);
}

// Every line off: the field stays dark and only the caption changes.
TEST_F(DotMatrixTest, NoLineOnLeavesTheFieldDark) {
    for (int i = 0; i < 3; ++i) settings().setDotLineActive(i, 0);
    typeKey(f1(), Qt::Key_D);
    EXPECT_EQ(caption(), "Dot Matrix Active Lines - [-] [-] [-] ") << "a change shows at once";
    for (int t = 0; t < 30; ++t) {
        tick(8);
        ASSERT_EQ(seen(), std::vector<Column>(kColumns, 0)) << "after " << 8 * (t + 1) << " ticks";
    }
}

// D in the sign puts it away and stops it; D in the caller window brings it
// back where it was, and the caller window's keys work meanwhile.
TEST_F(DotMatrixTest, DPutsTheSignAwayAndBringsItBack) {
    typeKey(f1(), Qt::Key_D);
    tick(60);
    const std::vector<Column> before = seen();
    typeKey(sign(), Qt::Key_D);
    EXPECT_FALSE(sign()->isVisible());
    EXPECT_FALSE(timer(sign(), "Timer1")->isRunning()) << "a hidden sign still ticks";
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), f1()) << "the caller window did not get the keys back";
    typeKey(f1(), Qt::Key_H);
    EXPECT_TRUE(win(Role::History90)->isVisible()) << "the caller window's H did nothing";
    QApplication::setActiveWindow(f1());
    typeKey(f1(), Qt::Key_D);
    EXPECT_TRUE(sign()->isVisible());
    EXPECT_TRUE(timer(sign(), "Timer1")->isRunning());
    EXPECT_EQ(seen(), before);
    menuItem(f1(), "dotMatrix")->trigger();  // the menu entry shows it the same way
    EXPECT_TRUE(sign()->isVisible());
}

// The speed is read as the sign is built: 0 or less still scrolls, at 1 ms.
// A speed changed meanwhile counts once the operator has closed the sign.
TEST_F(DotMatrixTest, TheScrollSpeedIsReadWhenTheSignIsBuilt) {
    struct Case {
        qint16 speed;
        int interval;
    };
    for (const Case c : {Case{40, 40}, Case{99, 99}, Case{1, 1}, Case{0, 1}, Case{-5, 1}}) {
        SCOPED_TRACE(c.speed);
        settings().setDotScrollSpeed(c.speed);
        typeKey(f1(), Qt::Key_D);
        EXPECT_EQ(timer(sign(), "Timer1")->interval(), c.interval);
        settings().setDotScrollSpeed(75);
        EXPECT_EQ(timer(sign(), "Timer1")->interval(), c.interval) << "changed before the sign was built again";
        sign()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(sign(), nullptr);
        QApplication::setActiveWindow(f1());
    }
}

// Smaller than first built it snaps back; larger, the dots grow with it.
TEST_F(DotMatrixTest, TheFieldKeepsItsSizeAndGrowsWithTheWindow) {
    typeKey(f1(), Qt::Key_D);
    tick(20);
    const std::vector<Column> field = seen();
    sign()->resize(400, 100);
    EXPECT_EQ(sign()->size(), QSize(768, 149));
    sign()->resize(1536, 298);
    ASSERT_EQ(sign()->size(), QSize(1536, 298));
    const DotLayout big = dotLayout(sign()->size());
    EXPECT_EQ(big.dot, QSize(16, 20));
    EXPECT_EQ(seen(), field) << "the same dots, larger";
    EXPECT_TRUE(QRect(QPoint(0, 0), sign()->size()).contains(big.dotRect(kColumns - 1, kRows - 1)));
    EXPECT_TRUE(QRect(QPoint(0, 0), sign()->size()).contains(big.dotRect(0, 0)));
}

// Minimising the caller window closes the sign; asked for again, it starts
// afresh with line 1.
TEST_F(DotMatrixTest, MinimisingTheCallerClosesTheSign) {
    typeKey(f1(), Qt::Key_D);
    tick(100);
    f1()->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(app->loadedWindow(Role::DotMatrix), nullptr);
    f1()->showNormal();
    QApplication::setActiveWindow(f1());
    typeKey(f1(), Qt::Key_D);
    EXPECT_EQ(seen(), std::vector<Column>(kColumns, 0));
    const std::vector<Column> first = pass(renderStrip("EYES DOWN"), true);
    EXPECT_EQ(watch(int(first.size())), first);
}

// The sign minimised by its own title bar and brought back from the task
// bar: the window system hides and shows it, and it scrolls on.
TEST_F(DotMatrixTest, MinimisedAndRestoredItScrollsOn) {
    typeKey(f1(), Qt::Key_D);
    tick(10);
    QHideEvent hidden;
    QCoreApplication::sendEvent(sign(), &hidden);
    EXPECT_FALSE(timer(sign(), "Timer1")->enabled()) << "nothing scrolls out of sight";
    QShowEvent shown;
    QCoreApplication::sendEvent(sign(), &shown);
    EXPECT_TRUE(timer(sign(), "Timer1")->enabled());
}

// From the 75-ball window the sign shows too.
TEST_F(DotMatrixTest, OpenedFromTheSeventyFiveBallWindow) {
    menuItem(f1(), "sevenTfive")->trigger();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(f5());
    typeKey(f5(), Qt::Key_D);
    ASSERT_NE(sign(), nullptr);
    EXPECT_TRUE(sign()->isVisible());
    EXPECT_TRUE(timer(sign(), "Timer1")->isRunning());
    const std::vector<Column> first = pass(renderStrip("EYES DOWN"), true);
    EXPECT_EQ(watch(int(first.size())), first);
}
