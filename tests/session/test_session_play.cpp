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

namespace {

// The program started again in the middle of an evening: the programme on
// disk, game 1's calls kept (its row keeps them) and game 2's calls in the
// 75-ball history, game 3 about to be played.
class RestartedEvening : public EveningTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        write(QStringLiteral("System/Smanager.txt"), kEvening);
        write(QStringLiteral("System/NumStoreFile.txt"), " 5 \r\n 17 \r\n 33 \r\n");
        write(QStringLiteral("System/Num75StoreFile.txt"), " 3 \r\n 18 \r\n");
        ASSERT_TRUE(start());
        settings().setSessionGameCount(2);
    }
};

}  // namespace

// What the README tells the operator after a restart: keep the game in hand
// (No to the reset question), finish it and reset it, then step through
// the games already played with Auto Start off, and Start the next one.
TEST_F(RestartedEvening, TheOperatorStepsOnToTheNextGame) {
    svc.dialogs.answers = {platform::Answer::No, platform::Answer::No};
    open();
    EXPECT_TRUE(shownAnywhere(QStringLiteral("Reset 75 Ball! Are you sure?")));
    EXPECT_EQ(rowMarks(3), "NNN") << "where the evening stood is not on disk";
    EXPECT_EQ(game90().count(), 3) << "No: the game in hand keeps its calls";
    EXPECT_EQ(game75().count(), 2);

    // The game in hand (game 2) is finished in its own caller window and
    // reset there, with its question.
    menuItem(f1(), "sevenTfive")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f5()->isVisible());
    svc.dialogs.answers = {platform::Answer::Yes};
    typeKey(f5(), Qt::Key_R);
    ASSERT_EQ(game75().count(), 0);

    QTest::mouseClick(checkBox(f19(), "Check1"), Qt::LeftButton);  // Auto Start off
    for (int played = 0; played < 2; ++played) {
        click("Command2");  // Start
        click("Command7");  // Verified
    }
    EXPECT_FALSE(f20()->isVisible());
    QTest::mouseClick(checkBox(f19(), "Check1"), Qt::LeftButton);  // Auto Start on
    click("Command2");
    ASSERT_TRUE(showing(Role::Board90)) << "game 3: the full house on the board";
    EXPECT_EQ(rowMarks(3), "PPB");
    EXPECT_EQ(game90().count(), 3) << "game 1's row kept its calls for the evening";
    EXPECT_TRUE(timer(f1(), "Timer1")->enabled()) << "automatic calling";
    EXPECT_EQ(onDisk(), kEvening);
}

// The programme decides which game is played: the caller's menu entry for
// the other game does nothing while the session runs, and closing the
// program in the middle of the evening ends it without a write.
TEST_F(EveningTest, WhileASessionRunsTheGameIsNotSwitchedAndClosingWritesNothing) {
    programme(kEvening, 2);
    open();
    click("Command2");
    ASSERT_TRUE(f1()->isVisible());
    menuItem(f1(), "sevenTfive")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f1()->isVisible());
    EXPECT_FALSE(showing(Role::Caller75));
    EXPECT_TRUE(session().running());
    EXPECT_EQ(rowMarks(3), "BNN");

    closeProgram();
    EXPECT_EQ(onDisk(), kEvening);
}
