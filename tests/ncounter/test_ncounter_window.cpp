// The N Counter as the operator uses it: opened from a caller window's menu,
// bounds typed into the boxes, the draw button clicked and the wheels watched
// until they stop, with the log on disk and the large view on the screen.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <set>

#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Picture;
using platform::TextBox;

namespace {

const QString kPleaseEnterNumbers = QStringLiteral("Please enter numbers.  ");
const QString kNumbersOneToNine = QStringLiteral("Numbers 1 to 9 only.  ");

// Screenshots for a person to look at, when TALLYHALL_SHOTS names a folder.
void keepShot(QWidget *w, const QString &name) {
    const QString folder = qEnvironmentVariable("TALLYHALL_SHOTS");
    if (!folder.isEmpty()) w->grab().save(QDir(folder).filePath(name));
}

class NCounterTest : public StartedAppTest {
protected:
    QWidget *counter() { return win(Role::NCounter); }
    QWidget *large() { return win(Role::NCounterLarge); }
    void open(QWidget *caller = nullptr) {
        menuItem(caller ? caller : f1(), "ncounter")->trigger();
        QCoreApplication::processEvents();
    }
    // Clicks into a bound box and types over what it holds.
    void typeInto(const char *box, const QString &text) {
        TextBox *b = textBox(counter(), box);
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClick(counter()->focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(counter()->focusWidget(), Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(counter()->focusWidget(), text);
    }
    void bounds(const QString &first, const QString &second) {
        typeInto("Text1", first);
        typeInto("Text2", second);
    }
    void click(const char *name) { QTest::mouseClick(ctl(counter(), name), Qt::LeftButton); }
    // A person waits for the wheels to stop before looking.
    void waitSeconds(double s) { svc.clock.advance((long long)(s * 1000)); }
    QString count() { return textBox(counter(), "Text3")->text(); }
    QWidget *wheel(int n) { return ctl(counter(), QStringLiteral("Picture%1").arg(n)); }
    // The number the six wheels show, Picture6 the hundred-thousands.
    int shown() {
        int n = 0;
        for (int w = 6; w >= 1; --w) n = n * 10 + wheel(w)->property("digit").toInt();
        return n;
    }
    bool anyRolling() {
        for (int w = 1; w <= 6; ++w)
            if (wheel(w)->property("rolling").toBool()) return true;
        return false;
    }
    QByteArray log() { return read("System/Ncounterlog.txt"); }
    // The draws' lines, below the three heading lines.
    QList<QByteArray> logLines() {
        QList<QByteArray> lines = log().split('\n');
        lines.removeLast();
        return lines.mid(3);
    }
    int chimes() {
        int n = 0;
        for (const Played &p : svc.sound.played) n += p.path.endsWith(QLatin1String("start.wav")) && !p.waited;
        return n;
    }
    // Raw values that make the counter draw n from low..high.
    void willRoll(int n, int low, int high) {
        const auto range = std::uint32_t(high - low + 1);
        rng->push({range * 1000u + std::uint32_t(n - low)});
    }
};

QByteArray zone(const QByteArray &item) { return item.leftJustified(14, ' '); }

}  // namespace

// Ten clicks over 1 to 10 (typed high first) show every number once, count
// them and log each; the eleventh only sets the counter to zero, and the
// twelfth draws again.
TEST_F(NCounterTest, TenClicksDrawOneToTenOnceEachAndTheNextSetsItToZero) {
    settings().setNCounterLogOn(1);
    open();
    ASSERT_TRUE(counter()->isVisible());
    bounds("10", "1");
    std::set<int> seen;
    for (int drawn = 1; drawn <= 10; ++drawn) {
        click("Command1");
        waitSeconds(3);
        ASSERT_FALSE(anyRolling()) << "click " << drawn;
        const int n = shown();
        EXPECT_TRUE(seen.insert(n).second) << n << " came twice";
        EXPECT_EQ(count(), QString::number(drawn));
        const QList<QByteArray> lines = logLines();
        ASSERT_EQ(lines.size(), drawn);
        // Count, number, 1st and 2nd number as typed, then date and time.
        EXPECT_EQ(lines.last().left(56),
                  zone(QByteArray::number(drawn)) + zone(" " + QByteArray::number(n) + " ") + zone("10") + zone("1"));
        EXPECT_TRUE(lines.last().endsWith('\r'));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    keepShot(counter(), QStringLiteral("ncounter.png"));

    const int chimed = chimes();
    click("Command1");
    waitSeconds(3);
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(logLines().size(), 10);
    EXPECT_EQ(chimes(), chimed) << "nothing rolled";

    click("Command1");
    waitSeconds(3);
    EXPECT_EQ(count(), "1");
    EXPECT_GE(shown(), 1);
    EXPECT_LE(shown(), 10);
    EXPECT_EQ(logLines().size(), 11);
}

// Only the wheels from the number's first digit to the units roll, one after
// the other for about half a second each, each stopping with the chime.
TEST_F(NCounterTest, OnlyTheWheelsTheNumberNeedsRoll) {
    struct Case {
        const char *bound;
        int wheels;
    };
    open();
    for (const Case c :
         {Case{"5", 1}, Case{"10", 2}, Case{"407", 3}, Case{"1000", 4}, Case{"99999", 5}, Case{"999999", 6}}) {
        SCOPED_TRACE(c.bound);
        bounds(c.bound, c.bound);
        std::set<int> rolled;
        svc.clock.onWait = [&](int) {
            for (int w = 1; w <= 6; ++w)
                if (wheel(w)->property("rolling").toBool()) rolled.insert(w);
        };
        const int chimed = chimes();
        const long long from = svc.clock.nowMs;
        click("Command1");
        ASSERT_TRUE(svc.clock.runAll());
        svc.clock.onWait = nullptr;
        std::set<int> expected;
        for (int w = 1; w <= c.wheels; ++w) expected.insert(w);
        EXPECT_EQ(rolled, expected);
        EXPECT_EQ(chimes() - chimed, c.wheels);
        EXPECT_EQ(shown(), QString::fromLatin1(c.bound).toInt());
        EXPECT_FALSE(anyRolling());
        // Half a second a wheel, then the lamp would blink (the log is off).
        EXPECT_EQ(svc.clock.nowMs - from, 500 * c.wheels);
    }
}

// A bound that is no number, or not a whole number from 1 up, is refused
// with its notice; that box is emptied, the other kept, nothing drawn.
TEST_F(NCounterTest, BadBoundsAreRefusedWithTheirNotice) {
    struct Case {
        const char *first, *second;
        QString notice;
        const char *emptied;
    };
    settings().setNCounterLogOn(1);
    const QByteArray before = log();
    open();
    for (const Case &c : {Case{"", "10", kPleaseEnterNumbers, "Text1"}, Case{"abc", "10", kPleaseEnterNumbers, "Text1"},
                          Case{"7", "", kPleaseEnterNumbers, "Text2"}, Case{"-", "5", kPleaseEnterNumbers, "Text1"},
                          Case{"x", "-3", kPleaseEnterNumbers, "Text1"}, Case{"0", "10", kNumbersOneToNine, "Text1"},
                          Case{"5", "000", kNumbersOneToNine, "Text2"}, Case{"-5", "10", kNumbersOneToNine, "Text1"},
                          Case{"1.5", "3", kNumbersOneToNine, "Text1"}}) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        bounds(c.first, c.second);
        svc.dialogs.shown.clear();
        click("Command1");
        ASSERT_TRUE(svc.clock.runAll());
        ASSERT_EQ(svc.dialogs.texts(), QStringList{c.notice});
        const char *kept = QLatin1String(c.emptied) == QLatin1String("Text1") ? "Text2" : "Text1";
        EXPECT_EQ(textBox(counter(), c.emptied)->text(), "");
        EXPECT_EQ(textBox(counter(), kept)->text(),
                  QLatin1String(QLatin1String(c.emptied) == QLatin1String("Text1") ? c.second : c.first));
        EXPECT_EQ(count(), "0");
        EXPECT_EQ(shown(), 0);
    }
    EXPECT_EQ(chimes(), 0);
    EXPECT_EQ(log(), before);
}

// 999999 in both boxes is a range of one: all six wheels roll to 9.
TEST_F(NCounterTest, TheLargestBoundRollsAllSixWheels) {
    open();
    bounds("999999", "999999");
    click("Command1");
    waitSeconds(4);
    EXPECT_EQ(shown(), 999999);
    EXPECT_EQ(chimes(), 6);
    EXPECT_EQ(count(), "1");
    click("Command1");  // the range is used up
    waitSeconds(1);
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(shown(), 0);
}

// The zero button, a click into either bound box and a Tab into one each set
// the counter to zero and clear the marks: a number drawn before can come
// again at once.
TEST_F(NCounterTest, ZeroButtonAndABoundBoxTakingTheFocusStartAfresh) {
    struct Case {
        const char *how;
        std::function<void()> act;
    };
    open();
    bounds("1", "2");
    const Case cases[] = {
        {"zero button", [&] { click("Command2"); }},
        {"click into the 1st number", [&] { QTest::mouseClick(textBox(counter(), "Text1"), Qt::LeftButton); }},
        {"click into the 2nd number", [&] { QTest::mouseClick(textBox(counter(), "Text2"), Qt::LeftButton); }},
        {"Tab into the 2nd number",
         [&] {
             textBox(counter(), "Text1")->setFocus(Qt::OtherFocusReason);  // not by the operator: no zero
             ASSERT_EQ(count(), "1");
             QTest::keyClick(counter()->focusWidget(), Qt::Key_Tab);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        willRoll(1, 1, 2);
        click("Command1");
        waitSeconds(1);
        ASSERT_EQ(shown(), 1);
        c.act();
        EXPECT_EQ(count(), "0");
        EXPECT_EQ(shown(), 0);
        willRoll(1, 1, 2);  // 1 again: drawn only if its mark was cleared
        click("Command1");
        waitSeconds(1);
        EXPECT_EQ(shown(), 1);
        EXPECT_EQ(count(), "1");
        click("Command2");
    }
}

// With the log on, each draw is a line and the lamp blinks: lit, dim, lit,
// dim, lit, gone, 200 ms apart. With the log off nothing is written and the
// lamp stays dark.
TEST_F(NCounterTest, TheLoggedLampBlinksOnlyForALoggedDraw) {
    for (const int logOn : {1, 0}) {
        SCOPED_TRACE(logOn);
        settings().setNCounterLogOn(qint16(logOn));
        const qsizetype linesBefore = logLines().size();
        open();
        bounds("5", "5");
        click("Command1");
        waitSeconds(0.5);  // one wheel
        ASSERT_FALSE(anyRolling());
        std::vector<std::pair<bool, bool>> lamp;
        for (int i = 0; i < 6; ++i) {
            waitSeconds(0.2);
            lamp.emplace_back(picture(counter(), "Picture8")->isVisible(), picture(counter(), "Picture9")->isVisible());
        }
        using L = std::pair<bool, bool>;
        const std::vector<L> blink{L{true, false}, L{false, true}, L{true, false},
                                   L{false, true}, L{true, false}, L{false, false}};
        EXPECT_EQ(lamp, logOn ? blink : std::vector<L>(6, L{false, false}));
        EXPECT_EQ(logLines().size(), linesBefore + logOn);
        click("Picture7");
    }
}

// A log that cannot be written is said so; the draw stands, the lamp stays
// dark, and whatever is in the log's place is left alone.
TEST_F(NCounterTest, ALogThatCannotBeWrittenIsReported) {
    settings().setNCounterLogOn(1);
    ASSERT_TRUE(QFile::remove(file("System/Ncounterlog.txt")));
    ASSERT_TRUE(QDir(root()).mkpath("System/Ncounterlog.txt"));
    open();
    bounds("3", "3");
    click("Command1");
    ASSERT_TRUE(svc.clock.runAll());
    ASSERT_EQ(svc.dialogs.texts().size(), 1);
    EXPECT_TRUE(svc.dialogs.texts().front().startsWith("This draw could not be written to the N Counter log."))
        << svc.dialogs.texts().front().toStdString();
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(shown(), 3);
    EXPECT_FALSE(picture(counter(), "Picture8")->isVisible());
    EXPECT_TRUE(QFileInfo(file("System/Ncounterlog.txt")).isDir());
}

// "Go Large" shows each draw's wheels stretched over the large view, on the
// operator's screen; Esc puts it away, and the next draw brings it back.
TEST_F(NCounterTest, GoLargeShowsTheDrawOnTheLargeView) {
    open();
    QTest::mouseClick(label(counter(), "Label2"), Qt::LeftButton);  // the words tick the box
    ASSERT_TRUE(checkBox(counter(), "Check1")->isChecked());
    bounds("1", "99");
    willRoll(42, 1, 99);
    click("Command1");
    waitSeconds(3);
    ASSERT_EQ(shown(), 42);
    QWidget *view = large();
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "N Counter large (Esc to close)");
    EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(view->frameGeometry()));
    Picture *image = picture(view, "Image1");
    EXPECT_EQ(image->geometry(), QRect(33, 30, view->width() - 67, view->height() - 333));
    // The wheels' brass and cream reach the large view.
    const QImage shot = view->grab(image->geometry()).toImage();
    const QColor back = view->palette().color(QPalette::Window);
    int differing = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) differing += shot.pixelColor(x, y) != back;
    EXPECT_GT(differing, shot.width() * shot.height() / 16 / 2) << "the view is mostly empty";
    keepShot(view, QStringLiteral("ncounter_large.png"));

    typeKey(view, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    click("Command1");
    waitSeconds(3);
    EXPECT_TRUE(view->isVisible());
    click("Check1");  // unticked: the next draw leaves the view alone
    typeKey(view, Qt::Key_Escape);
    click("Command1");
    waitSeconds(3);
    EXPECT_FALSE(view->isVisible());
}

// With the flash board on a second screen, the large view goes there.
class NCounterSecondScreen : public AppTest {};

TEST_F(NCounterSecondScreen, TheLargeViewFollowsTheBoardToTheSecondScreen) {
    svc.screens.secondRect = QRect(1920, 0, 1280, 720);
    write("System/Setuplog.txt",
          " 0 \r\n0 \r\n 0 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
          "\r\n\r\n\r\n 50 \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n");
    ASSERT_TRUE(start());
    menuItem(f1(), "ncounter")->trigger();
    QWidget *counter = win(Role::NCounter);
    checkBox(counter, "Check1")->click();
    textBox(counter, "Text1")->setText("8");
    textBox(counter, "Text2")->setText("8");
    QTest::mouseClick(button(counter, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(svc.clock.runAll());
    QWidget *view = win(Role::NCounterLarge);
    ASSERT_TRUE(view->isVisible());
    EXPECT_TRUE(QRect(1920, 0, 1280, 720).contains(view->frameGeometry())) << view->x() << "," << view->y();
}

// The close picture hides the window and its large view; opened again, it
// starts afresh: empty bounds, a count of 0, every number drawable.
TEST_F(NCounterTest, CloseAndOpenAgainStartsAfresh) {
    open();
    click("Check1");
    bounds("6", "6");
    click("Command1");
    waitSeconds(1);
    ASSERT_TRUE(large()->isVisible());
    click("Picture7");
    EXPECT_FALSE(counter()->isVisible());
    EXPECT_FALSE(large()->isVisible());
    open();
    EXPECT_TRUE(counter()->isVisible());
    EXPECT_EQ(textBox(counter(), "Text1")->text(), "");
    EXPECT_EQ(textBox(counter(), "Text2")->text(), "");
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(shown(), 0);
    bounds("6", "6");
    click("Command1");
    waitSeconds(1);
    EXPECT_EQ(shown(), 6);
}

// The borderless window follows the pointer that holds its background.
TEST_F(NCounterTest, DraggedByItsBackground) {
    open();
    const QPoint before = counter()->pos();
    QTest::mousePress(counter(), Qt::LeftButton, {}, QPoint(10, 150));
    QTest::mouseMove(counter(), QPoint(60, 180));
    QTest::mouseRelease(counter(), Qt::LeftButton, {}, QPoint(60, 180));
    EXPECT_EQ(counter()->pos(), before + QPoint(50, 30));
}

// While the wheels roll the window waits: another draw is refused, and the
// zero button clicked meanwhile acts once the number is shown and logged.
TEST_F(NCounterTest, ClicksDuringTheRollWaitForIt) {
    settings().setNCounterLogOn(1);
    open();
    bounds("100000", "999999");
    willRoll(123456, 100000, 999999);
    click("Command1");
    waitSeconds(1);
    ASSERT_TRUE(anyRolling());
    click("Command1");
    click("Command2");
    EXPECT_TRUE(anyRolling()) << "the roll was cut short";
    QString countWhenShown;
    svc.clock.onWait = [&](int) {
        if (countWhenShown.isEmpty() && !anyRolling()) countWhenShown = count();
    };
    waitSeconds(3);
    svc.clock.onWait = nullptr;
    EXPECT_EQ(countWhenShown, "1");
    EXPECT_EQ(logLines().size(), 1) << "one draw";
    EXPECT_EQ(count(), "0") << "the zero button waited for the roll";
    EXPECT_EQ(shown(), 0);
}

// Minimising the caller window closes the N Counter; the next opening from
// the other caller window starts afresh. Closing it gives the caller window
// its keys back.
TEST_F(NCounterTest, MinimisingTheCallerClosesItAndTheCallerKeepsItsKeys) {
    open();
    bounds("4", "9");
    f1()->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(app->loadedWindow(Role::NCounter), nullptr);
    f1()->showNormal();
    QApplication::setActiveWindow(f1());
    menuItem(f1(), "sevenTfive")->trigger();
    QCoreApplication::processEvents();
    open(f5());
    EXPECT_EQ(textBox(counter(), "Text1")->text(), "");
    click("Picture7");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), f5());
    typeKey(f5(), Qt::Key_H);
    EXPECT_TRUE(win(Role::History75)->isVisible()) << "the 75-ball window's H did nothing";
}
