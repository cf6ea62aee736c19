// The 75-ball check window around its verdict: where it goes on a second
// screen, what typing during a win display does, how it closes and what a
// running session is told, and how it looks.
#include <QDir>
#include <QImage>
#include <QSignalSpy>

#include "checks/card_check_fixture.h"
#include "support/controls.h"
#include "support/fixed_standing.h"

using namespace tallyhall;
using namespace tallyhall::testing;

TEST_F(CardCheckTest, CheckMovesToTheMiddleOfTheSecondScreen) {
    constexpr int card = 20;
    newGameCalling(card, {1});
    struct Case {
        const char *what;
        std::int16_t option;
        bool boardOnSecond;
        int startLeft;
        int widthPx;
        int left;  // pixels afterwards
    };
    // 1920 + width / 2 - 5300 / 15, in pixels, the twips rounded.
    const Case cases[] = {
        {"1920 wide", 1, true, 100, 1920, 2527},
        {"odd width", 1, true, 100, 1367, 2250},
        {"4K", 1, true, 100, 3840, 3487},
        {"a very wide board", 1, true, 100, 32767, 17950},
        {"option off", 0, true, 100, 1920, 100},
        {"board on the operator's screen", 1, false, 100, 1920, 100},
        {"already on the second screen", 1, true, 1920, 1920, 1920},
    };
    for (const Case &c : cases) {
        settings().setSecondScreens(settings()->flashBoardToSecondScreen, c.option);
        board.second = c.boardOnSecond;
        board.rect.setWidth(c.widthPx);
        open(tablePattern(1));
        f15->move(c.startLeft, 40);
        check(card);
        EXPECT_EQ(f15->x(), c.left) << c.what;
        EXPECT_EQ(f15->y(), 40) << c.what;
        key(Qt::Key_Escape);
    }
}

// Esc during the display ends it at once and leaves the window; what was
// typed before it arrives first, in order, and goes with the window.
TEST_F(CardCheckTest, EscDuringTheWinDisplayEndsItAndLeaves) {
    constexpr int card = 77;
    newGameCalling(card, {11, 12, 14, 15});
    open(tablePattern(46));
    int waits = 0;
    std::vector<QString> entryDuring;
    svc.clock.onWait = [&](int) {
        if (++waits == 3) {  // the second blink
            type("12");      // the next claim's number, typed early
            key(Qt::Key_Escape);
        }
        entryDuring.push_back(textBox(f15, "Text2")->text());
    };
    check(card);
    EXPECT_EQ(waits, 3) << "the display went on after Esc";
    EXPECT_EQ(entryDuring, std::vector<QString>(3, QString::number(card)));
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(f15->isVisible());
    EXPECT_EQ(f15->shownCard(), 0);  // Esc came after "12" and cleared it
    EXPECT_EQ(textBox(f15, "Text2")->text(), "");
}

// Enter during the display would show the verdict again: it does nothing,
// and the display runs once.
TEST_F(CardCheckTest, EnterDuringTheWinDisplayQueuesNoOther) {
    constexpr int card = 79;
    newGameCalling(card, {1, 2, 3, 4, 5});
    open(tablePattern(44));
    int waits = 0;
    svc.clock.onWait = [&](int) {
        if (++waits <= 3) {
            key(Qt::Key_Return);
            QTest::mouseClick(button(f15, "Command1"), Qt::LeftButton);
        }
    };
    check(card);
    QCoreApplication::sendPostedEvents();
    svc.clock.runAll();
    EXPECT_EQ(waits, 2 * kWinBlinks);
    EXPECT_TRUE(f15->isVisible());
}

TEST_F(CardCheckTest, KeysTypedDuringTheDisplayReachTheEntryAfterIt) {
    constexpr int card = 78;
    newGameCalling(card, {1, 2, 3, 4, 5});
    open(tablePattern(44));
    std::vector<int> cardDuring;
    svc.clock.onWait = [&](int) {
        if (cardDuring.empty()) type("12");
        cardDuring.push_back(f15->shownCard());
    };
    check(card);
    EXPECT_EQ(cardDuring, std::vector<int>(2 * kWinBlinks, card)) << "a key typed during the display came inside it";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(textBox(f15, "Text2")->text(), "12");
    EXPECT_EQ(f15->shownCard(), 12);
    EXPECT_EQ(textBox(f15, "Text3")->text(), "0012");
}

TEST_F(CardCheckTest, ClosingTellsARunningSessionOnce) {
    constexpr int card = 500;
    QSignalSpy ended(&session(), &Session::checkEnded);
    QSignalSpy verified(&session(), &Session::winVerified);
    QSignalSpy closed(&session(), &Session::checkClosed);
    struct Case {
        const char *what;
        bool session;
        bool wins;
        bool byCloseBox;
        bool confirmed;  // afterwards
        bool winFound;
    };
    const Case cases[] = {
        {"win in a session, Esc", true, true, false, true, true},
        {"win in a session, close box", true, true, true, true, true},
        {"loss in a session", true, false, false, false, false},
        {"win with no session", false, true, false, false, false},
    };
    FixedStanding standing(session());
    for (const Case &c : cases) {
        ended.clear();
        verified.clear();
        closed.clear();
        newGameCalling(card, c.wins ? std::vector<int>{1, 7, 19, 25} : std::vector<int>{1, 7, 19});
        standing.isRunning = c.session;
        session().clearWinConfirmed();  // as the caller's check button leaves it
        session().clearWinFound();
        open(tablePattern(42));
        check(card);
        EXPECT_EQ(session().winConfirmed(), c.confirmed) << c.what;
        EXPECT_FALSE(session().winFound()) << c.what;  // cleared for the next check
        ASSERT_EQ(ended.count(), c.session ? 1 : 0) << c.what;
        if (c.session) {
            EXPECT_EQ(ended.at(0).at(0).toBool(), c.wins) << c.what;
        }

        if (c.byCloseBox)
            f15->close();
        else
            key(Qt::Key_Escape);
        QCoreApplication::processEvents();  // the lost activation follows
        EXPECT_FALSE(f15->isVisible()) << c.what;
        EXPECT_EQ(f15->shownCard(), c.byCloseBox ? card : 0) << c.what;
        EXPECT_EQ(session().winFound(), c.winFound) << c.what;
        EXPECT_EQ(verified.count(), c.session && c.wins ? 1 : 0) << c.what;
        EXPECT_EQ(closed.count(), c.session ? 1 : 0) << c.what;
    }
}

// The close box during the display ends it at once: the verdict stands, and
// the window goes.
TEST_F(CardCheckTest, CloseBoxDuringTheWinDisplayEndsItAndCloses) {
    constexpr int card = 501;
    newGameCalling(card, {1, 7, 19, 25});
    FixedStanding standing(session());
    standing.isRunning = true;
    QSignalSpy verified(&session(), &Session::winVerified);
    open(tablePattern(42));
    int waits = 0;
    svc.clock.onWait = [&](int) {
        if (++waits == 1) f15->close();
    };
    check(card);
    QCoreApplication::processEvents();
    EXPECT_EQ(waits, 1);
    EXPECT_FALSE(f15->isVisible());
    EXPECT_TRUE(session().winConfirmed());
    EXPECT_EQ(verified.count(), 1);  // the win was confirmed before the window went
}

// Every control lies inside the window; with TALLYHALL_SHOTS set to a
// folder, the winner and the loser are saved there as pictures to look at.
TEST_F(CardCheckTest, WindowHoldsEveryControl) {
    EXPECT_EQ(f15->size(), QSize(710, 461));
    const QRect inside = f15->rect();
    for (QWidget *w : f15->findChildren<QWidget *>()) {
        if (w == textBox(f15, "Text1", kFreeCentreSquare)) continue;
        EXPECT_TRUE(inside.contains(QRect(w->mapTo(f15.get(), QPoint(0, 0)), w->size())))
            << w->objectName().toStdString() << " is cut off";
    }
    EXPECT_FALSE(
        textBox(f15, "Text1", kFreeCentreSquare)->geometry().intersects(inside));  // the centre's number is never seen

    const QString shots = qEnvironmentVariable("TALLYHALL_SHOTS");
    if (shots.isEmpty()) return;
    constexpr int card = 7;
    newGameCalling(card, {1, 2, 3, 4, 5, 8, 18, 23, 6, 25}, {stranger(card)});
    open(tablePattern(18));
    bool saved = false;
    svc.clock.onWait = [&](int) {
        if (!std::exchange(saved, true)) f15->grab().save(QDir(shots).filePath("card_check_winner.png"));
    };
    check(card);
    svc.clock.onWait = nullptr;
    newGameCalling(card, {1, 2, 3, 4, 5, 8, 18, 6, 25});
    check(card);
    f15->grab().save(QDir(shots).filePath("card_check_loser.png"));
}
