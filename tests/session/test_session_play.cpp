// The steps between games as the operator meets them: the countdown to its
// end, the evening without Auto Start driven by the board's keys, a caller's
// own Reset in a session, the Session Manager's Reset, the windows out of
// the board's way, and a minimised caller window ending the session.
#include <QFile>

#include "session/evening_fixture.h"

using namespace tallyhall;
using namespace tallyhall::testing;

TEST_F(EveningTest, ACountdownOfOneSecondStartsTheNextGameTwoSecondsLater) {
    programme(kEvening, 2);
    open();
    typeSeconds(QStringLiteral("0"));
    EXPECT_EQ(textBox(f19(), "Text2")->text(), "1") << "a typed 0 is one second";
    click("Command2");
    click("Command7");  // Verified
    ASSERT_TRUE(f20()->isVisible());
    EXPECT_EQ(countdownShows(), "1");
    EXPECT_EQ(f20()->pos(), svc.screens.primaryRect.topLeft() + QPoint(33, 30));
    svc.clock.advance(1000);
    EXPECT_EQ(countdownShows(), "0");
    svc.clock.advance(999);
    EXPECT_FALSE(showing(Role::Board75)) << "the next game waits for the tick after 0";
    svc.clock.advance(1);
    EXPECT_FALSE(f20()->isVisible());
    EXPECT_TRUE(showing(Role::Board75));
    EXPECT_EQ(rowMarks(3), "PBN");
    EXPECT_TRUE(svc.clock.idle()) << "nothing ticks once the countdown is over";
}

// Without Auto Start each game waits for Start; on the players' board R
// verifies the win and pauses the game, and S starts the next one.
TEST_F(EveningTest, WithoutAutoStartTheBoardsKeysPlayTheEvening) {
    programme(kEvening, 2);
    open();
    QTest::mouseClick(checkBox(f19(), "Check1"), Qt::LeftButton);  // Auto Start off
    EXPECT_EQ(checkBox(f19(), "Check2")->value(), 1);
    EXPECT_FALSE(checkBox(f19(), "Check2")->isEnabled());
    click("Command2");
    ASSERT_TRUE(f1()->isVisible());
    click("Command7");  // Verified: game 1 is over, nothing starts
    EXPECT_EQ(rowMarks(3), "PNN");
    EXPECT_FALSE(f20()->isVisible());
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    typeKey(f1(), Qt::Key_S);  // S in the caller window: Start

    ASSERT_TRUE(showing(Role::Board75));
    EXPECT_EQ(rowMarks(3), "PBN");
    typeKey(f6(), Qt::Key_R);  // R on the board: Verified
    EXPECT_EQ(rowMarks(3), "PPN");
    EXPECT_TRUE(label(f6(), "Label10")->isVisible()) << "Game Paused";
    EXPECT_FALSE(timer(f5(), "Timer1")->enabled());
    typeKey(f6(), Qt::Key_S);  // S on the board: Start

    ASSERT_TRUE(showing(Role::Board90));
    EXPECT_FALSE(showing(Role::Board75));
    EXPECT_EQ(boardMarks(f3(), 3), "PPB");
    typeKey(f3(), Qt::Key_R);
    EXPECT_EQ(rowMarks(3), "PPP");
    EXPECT_TRUE(session().running()) << "the last game over, the session waits for Start to end it";
    typeKey(f3(), Qt::Key_S);
    EXPECT_EQ(lastMessage(), "The session has finished");
    EXPECT_EQ(rowMarks(3), "NNN");
    EXPECT_FALSE(session().running());
    EXPECT_FALSE(showing(Role::Board90));
}

// The caller's own Reset during a session asks nothing: the row's reset
// decides, and the evening moves on.
TEST_F(EveningTest, ACallersOwnResetInASessionFollowsTheRow) {
    programme(kEvening, 2);
    open();
    click("Command2");
    autoCall(f1(), {5, 17, 33}, 90);
    QTest::mouseClick(button(f1(), "Reset"), Qt::LeftButton);  // no question: none is answered
    EXPECT_EQ(game90().count(), 3) << "the row keeps its calls";
    EXPECT_TRUE(f20()->isVisible());
    EXPECT_EQ(rowMarks(3), "PBN");
    EXPECT_FALSE(shownAnywhere(QStringLiteral("Reset 90 Ball! Are you sure?")));
}

// The Session Manager's Reset: back to the first game, the countdown
// stopped where it stood until it is clicked (which starts nothing), and
// each game with calls reset with its own question.
TEST_F(EveningTest, TheSessionManagersResetEndsTheEvening) {
    programme(kEvening, 2);
    open();
    click("Command2");
    autoCall(f1(), {8, 9}, 90);
    click("Command7");
    ASSERT_TRUE(f20()->isVisible());
    svc.dialogs.answers = {platform::Answer::Yes};
    click("Command8");
    EXPECT_FALSE(session().running());
    EXPECT_EQ(rowMarks(3), "NNN");
    EXPECT_EQ(game90().count(), 0) << "Yes to the 90-ball reset";
    EXPECT_TRUE(f20()->isVisible());
    svc.clock.advance(10000);
    EXPECT_EQ(countdownShows(), "5") << "stopped";
    QTest::mouseClick(f20(), Qt::LeftButton);
    EXPECT_FALSE(f20()->isVisible());
    EXPECT_FALSE(session().running());
    EXPECT_TRUE(button(f19(), "Command5")->isEnabled());
    click("Command2");
    EXPECT_EQ(rowMarks(3), "BNN") << "the evening starts again from the first game";
}

// Full-screen play takes the Session Manager below the board's screen with
// the caller window; E on the board brings both back where they were.
TEST_F(EveningTest, TheSessionManagerMakesWayForTheBoard) {
    programme(kEvening.mid(kEvening.indexOf("90 Ball", 10)), 0);  // the full house on the board
    open();
    f19()->move(200, 120);
    QCoreApplication::processEvents();
    click("Command2");
    ASSERT_TRUE(showing(Role::Board90));
    EXPECT_GT(f19()->y(), svc.screens.primaryRect.bottom());
    typeKey(f3(), Qt::Key_E);
    EXPECT_EQ(f19()->pos(), QPoint(200, 120));
}

TEST_F(EveningTest, MinimisingTheCallerWindowEndsTheSession) {
    programme(kEvening, 2);
    open();
    click("Command2");
    f1()->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session().running());
    EXPECT_FALSE(app->loadedWindow(Role::SessionManager));
    EXPECT_EQ(onDisk(), kEvening);
}

namespace {

// The players' board on a second monitor: the backdrop off and the board
// sent there.
class SecondScreenEvening : public EveningTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        svc.screens.secondRect = QRect(1920, 0, 1280, 1024);
        QByteArray settings =
            " 0 \r\n0 \r\n 0 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
            "\r\n\r\n\r\n 50 \r\n 1 \r\n 0 \r\n 2 \r\n 3 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n";
        write(QStringLiteral("System/Setuplog.txt"), settings);
        write(QStringLiteral("System/Smanager.txt"), kEvening);
        ASSERT_TRUE(start());
    }
};

}  // namespace

TEST_F(SecondScreenEvening, TheCountdownShowsOnTheBoardsScreen) {
    open();
    EXPECT_EQ(textBox(f19(), "Text2")->text(), "3") << "the saved seconds";
    click("Command2");
    click("Command7");
    ASSERT_TRUE(f20()->isVisible());
    EXPECT_EQ(f20()->pos(), QPoint(1920 + 33, 30));
    // The operator's windows stay where they are: the board has a screen of
    // its own.
    svc.clock.advance(4000);
    ASSERT_TRUE(showing(Role::Board75));
    EXPECT_TRUE(svc.screens.primaryRect.contains(f19()->frameGeometry().topLeft()));
}
