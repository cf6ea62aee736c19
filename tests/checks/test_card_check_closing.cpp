// The 75-ball check window around its verdict: where it goes on a second
// screen, what typing during a win display does, how it closes and what a
// running session is told, and how it looks.
#include <QDir>
#include <QImage>
#include <QSignalSpy>

#include "checks/card_check_fixture.h"
#include "support/controls.h"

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
        std::int16_t widthPx;
        int left;  // pixels afterwards
    };
    // 1920 + width / 2 - 5300 / 15, in pixels, the twips rounded.
    const Case cases[] = {
        {"1920 wide", 1, true, 100, 1920, 2527},
        {"odd width", 1, true, 100, 1367, 2250},
        {"4K", 1, true, 100, 3840, 3487},
        {"the widest the state holds", 1, true, 100, 32767, 17950},
        {"option off", 0, true, 100, 1920, 100},
        {"board on the operator's screen", 1, false, 100, 1920, 100},
        {"already on the second screen", 1, true, 1920, 1920, 1920},
    };
    for (const Case &c : cases) {
        st().winCheckToSecondScreen = c.option;
        st().flashBoardOnSecondScreen = c.boardOnSecond;
        st().screenWidthPx = c.widthPx;
        open(tablePattern(1));
        f15->move(c.startLeft, 40);
        check(card);
        EXPECT_EQ(f15->x(), c.left) << c.what;
        EXPECT_EQ(f15->y(), 40) << c.what;
        key(Qt::Key_Escape);
    }
}

TEST_F(CardCheckTest, InputDuringTheWinDisplayFollowsTheVerdict) {
    constexpr int card = 77;
    newGameCalling(card, {11, 12, 14, 15});
    open(tablePattern(46));
    int round = 0;
    std::vector<QString> entryDuring;
    std::vector<bool> showingDuring;
    waiting.onEvents = [&] {
        if (++round == 2) {
            type("12");  // the next claim's number, typed early
            key(Qt::Key_Escape);
        }
        entryDuring.push_back(textBox(f15, "Text2")->text());
        showingDuring.push_back(f15->isVisible());
    };
    check(card);
    EXPECT_EQ(round, kWinBlinks);
    EXPECT_EQ(entryDuring, std::vector<QString>(size_t(kWinBlinks), QString::number(card)));
    EXPECT_EQ(showingDuring, std::vector<bool>(size_t(kWinBlinks), true));
    // The verdict has been shown in full; now the keys arrive, in order.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(f15->isVisible());
    EXPECT_EQ(f15->shownCard(), 0);  // Esc came after "12" and cleared it
    EXPECT_EQ(textBox(f15, "Text2")->text(), "");
}

TEST_F(CardCheckTest, KeysTypedDuringTheDisplayReachTheEntryAfterIt) {
    constexpr int card = 78;
    newGameCalling(card, {1, 2, 3, 4, 5});
    open(tablePattern(44));
    bool typed = false;
    waiting.onEvents = [&] {
        if (!std::exchange(typed, true)) type("12");
    };
    check(card);
    EXPECT_EQ(f15->shownCard(), card);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(textBox(f15, "Text2")->text(), "12");
    EXPECT_EQ(f15->shownCard(), 12);
    EXPECT_EQ(textBox(f15, "Text3")->text(), "0012");
}

TEST_F(CardCheckTest, ClosingTellsARunningSessionOnce) {
    constexpr int card = 500;
    QSignalSpy ended(f15.get(), &CardCheckWindow::sessionCheckEnded);
    QSignalSpy verified(f15.get(), &CardCheckWindow::sessionWinVerified);
    QSignalSpy closed(f15.get(), &CardCheckWindow::sessionCheckClosed);
    struct Case {
        const char *what;
        bool session;
        bool wins;
        bool byCloseBox;
        std::int16_t confirmed;  // winConfirmed afterwards
        bool winFound;
    };
    const Case cases[] = {
        {"win in a session, Esc", true, true, false, 1, true},
        {"win in a session, close box", true, true, true, 1, true},
        {"loss in a session", true, false, false, 0, false},
        {"win with no session", false, true, false, 0, false},
    };
    for (const Case &c : cases) {
        ended.clear();
        verified.clear();
        closed.clear();
        newGameCalling(card, c.wins ? std::vector<int>{1, 7, 19, 25} : std::vector<int>{1, 7, 19});
        st().sessionRunning = c.session;
        st().winConfirmed = 0;  // as the caller's check button leaves it
        st().winFound = false;
        open(tablePattern(42));
        check(card);
        EXPECT_EQ(st().winConfirmed, c.confirmed) << c.what;
        EXPECT_FALSE(st().winFound) << c.what;  // cleared for the next check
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
        EXPECT_EQ(st().winFound, c.winFound) << c.what;
        EXPECT_EQ(verified.count(), c.session && c.wins ? 1 : 0) << c.what;
        EXPECT_EQ(closed.count(), c.session ? 1 : 0) << c.what;
    }
}

TEST_F(CardCheckTest, CloseBoxDuringTheWinDisplayClosesAfterIt) {
    constexpr int card = 501;
    newGameCalling(card, {1, 7, 19, 25});
    st().sessionRunning = true;
    QSignalSpy verified(f15.get(), &CardCheckWindow::sessionWinVerified);
    open(tablePattern(42));
    std::vector<bool> showing;
    waiting.onEvents = [&] {
        if (showing.empty()) f15->close();
        showing.push_back(f15->isVisible());
    };
    check(card);
    EXPECT_EQ(showing, std::vector<bool>(size_t(kWinBlinks), true));
    EXPECT_FALSE(f15->isVisible());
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
    waiting.onEvents = [&] {
        if (waiting.rounds == 1) f15->grab().save(QDir(shots).filePath("card_check_winner.png"));
    };
    check(card);
    waiting.onEvents = nullptr;
    newGameCalling(card, {1, 2, 3, 4, 5, 8, 18, 6, 25});
    check(card);
    f15->grab().save(QDir(shots).filePath("card_check_loser.png"));
}
