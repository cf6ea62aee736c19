// The check windows as the caller windows open them: a claim checked from
// the 90-ball window's check button or the flash board's Space, against the
// stage on show, and from the 75-ball window's check button, against the
// pattern on its grid.
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "checks/card_check_window.h"
#include "checks/ticket_check_window.h"
#include "checks/win_rules.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

class TicketChecksFromCaller : public StartedAppTest {
protected:
    // The numbers of row r (0..2) of a ticket in the shipped store.
    std::vector<int> row(int ticket, int r) {
        std::vector<int> numbers;
        for (int c = 0; c < kTicketColumns; ++c)
            if (int n = app->tickets().square(ticket, r * kTicketColumns + c)) numbers.push_back(n);
        return numbers;
    }
    // The caller types the ticket number into the focused entry and presses Enter.
    void claim(const QString &typed) {
        // The operator waits for the window to come up before typing.
        QCoreApplication::processEvents();
        f14()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f14()));
        QWidget *entry = f14()->focusWidget();
        ASSERT_NE(entry, nullptr);
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
        svc.clock.runAll();  // the verdict's display
    }
    bool announcedWin() const {
        return std::count(svc.clock.waits.begin(), svc.clock.waits.end(), kWinBlinkHalfMs) > 0;
    }
};

class ChecksFromCallers : public StartedAppTest {
protected:
    void SetUp() override {
        StartedAppTest::SetUp();
        menuItem(f1(), "sevenTfive")->trigger();
    }
    // Calls every number of card `card` (as board clicks would), but `skip`.
    void callCard(int card, int skip = -1) {
        const CardNumbers numbers = cardNumbers(app->cards(), card);
        for (int square = 1; square <= 25; ++square)
            if (square != 13 && square != skip) game75().call(numbers[size_t(square - 1)]);
    }
    // The caller types the card number into the check window and presses Enter.
    void claim(int card) {
        QCoreApplication::processEvents();
        f15()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f15()));
        QWidget *entry = f15()->focusWidget();
        ASSERT_NE(entry, nullptr);
        QTest::keyClicks(entry, QString::number(card));
        QTest::keyClick(entry, Qt::Key_Return);
        svc.clock.runAll();  // the verdict's display
    }
    bool announcedWin() const {
        return std::count(svc.clock.waits.begin(), svc.clock.waits.end(), kWinBlinkHalfMs) > 0;
    }
};

}  // namespace

TEST_F(TicketChecksFromCaller, TwoLinesClaimedFromTheCheckButtonWhileCallingAutomatically) {
    game90().setWinStage(2);
    Q_EMIT timer(f1(), "Timer2")->tick();
    ASSERT_EQ(label(f1(), "Label5")->text(), "ANY TWO LINES");
    std::vector<int> lines = row(42, 0);
    const std::vector<int> second = row(42, 2);
    lines.insert(lines.end(), second.begin(), second.end() - 1);  // one short
    call(lines);
    timer(f1(), "Timer1")->setEnabled(true);

    QTest::mouseClick(button(f1(), "Command6"), Qt::LeftButton);
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled()) << "automatic calling stops for a claim";
    ASSERT_TRUE(f14()->isVisible());
    EXPECT_EQ(label(f14(), "Label2")->text(), "ANY TWO LINES");
    claim(QStringLiteral("42"));
    EXPECT_FALSE(announcedWin());
    EXPECT_EQ(label(f14(), "Label1")->text(), "SORRY NO WIN");

    // Esc leaves; the caller goes on and the missing number comes up.
    QTest::keyClick(f14()->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f14()->isVisible());
    call({second.back()});
    QTest::mouseClick(button(f1(), "Command6"), Qt::LeftButton);
    svc.clock.waits.clear();
    claim(QStringLiteral("42"));
    EXPECT_TRUE(announcedWin());
    EXPECT_EQ(label(f14(), "Label1")->text(), "WINNER");
}

TEST_F(TicketChecksFromCaller, SpaceOnTheFlashBoardOpensTheCheckAndANumberTooHighShowsTheLastTicket) {
    typeKey(f1(), Qt::Key_F);  // the flash board, full screen
    ASSERT_TRUE(f3()->isVisible());
    typeKey(f3(), Qt::Key_Space);
    ASSERT_TRUE(f14()->isVisible());
    QTest::keyClicks(f14()->focusWidget(), QStringLiteral("6000"));
    EXPECT_EQ(textBox(f14(), "Text2")->text(), "4999");
    EXPECT_EQ(ctl<platform::TextArea>(f14(), "Text3")->text(), "4999");
    for (int square = 0; square < TicketStore::kSquares; ++square) {
        const int n = app->tickets().square(4999, square);
        EXPECT_EQ(textBox(f14(), "Text1", square)->text(), n ? QString::number(n) : QString()) << square;
    }
}

TEST_F(ChecksFromCallers, AFullBoardClaimFromThe75BallWindow) {
    for (int i = 0; i < 1; ++i) button(f5(), "Command5")->click();  // "Full Board"
    ASSERT_EQ(label(f5(), "Label5")->text(), "Full Board");
    callCard(7, 25);  // all but the last square
    button(f5(), "Command8")->click();
    ASSERT_TRUE(f15()->isVisible());
    claim(7);
    EXPECT_FALSE(announcedWin());
    EXPECT_FALSE(picture(f15(), "Picture3")->isHidden()) << "no SORRY NO WIN";

    game75().call(cardNumbers(app->cards(), 7)[24]);
    button(f5(), "Command8")->click();
    svc.clock.waits.clear();
    claim(7);
    EXPECT_TRUE(announcedWin());
    EXPECT_TRUE(picture(f15(), "Picture3")->isHidden());
}

TEST_F(ChecksFromCallers, AMultiLineClaimStepsTheCallersGridAndComesBackToMultiLine) {
    ASSERT_EQ(label(f5(), "Label5")->text(), "Multi Line");
    // The card's third row: four numbers around the free centre.
    const CardNumbers numbers = cardNumbers(app->cards(), 12);
    for (int square : {11, 12, 14, 15}) game75().call(numbers[size_t(square - 1)]);
    button(f5(), "Command8")->click();
    svc.clock.waits.clear();
    claim(12);
    EXPECT_TRUE(announcedWin());
    EXPECT_EQ(game75().patternIndex(), 0);
    EXPECT_EQ(label(f5(), "Label5")->text(), "Multi Line");
    EXPECT_FALSE(picture(f5(), "Picture8")->isHidden());
}

// Where the players' board goes is settled at start-up, as when the board
// was made then: a check opened before the board has ever been shown follows
// it to the second screen all the same.
class ChecksBeforeTheBoard : public AppTest {};

TEST_F(ChecksBeforeTheBoard, TheCheckFollowsTheBoardToTheSecondScreen) {
    AppTest &t = *this;
    t.svc.screens.secondRect = QRect(1920, 0, 1920, 1080);
    // No backdrop; the board and the check on the second screen.
    t.write("System/Setuplog.txt",
            " 0 \r\n0 \r\n 0 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
            "\r\n\r\n\r\n 50 \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n");
    ASSERT_TRUE(t.start());
    EXPECT_EQ(t.app->loadedWindow(Role::Board90), nullptr);
    QTest::mouseClick(button(t.f1(), "Command6"), Qt::LeftButton);
    QTest::keyClicks(t.f14()->focusWidget(), QStringLiteral("42"));
    QTest::keyClick(t.f14()->focusWidget(), Qt::Key_Return);
    t.svc.clock.runAll();
    EXPECT_GE(t.f14()->x(), 1920) << "the check stayed on the operator's screen";
}
