// A session played from Start to "The session has finished" as the operator
// plays it: automatic calling, claims typed into the check windows, the
// countdown between games (paused, resumed, skipped; and none at all), a
// row that keeps its calls for the next game, and the Session Manager
// closed and opened again in the middle of the evening.
#include "session/evening_fixture.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {
constexpr int kTicket = 42, kCard = 12;
}  // namespace

TEST_F(EveningTest, ThreeGamesOfMixedTypesFromStartToTheEnd) {
    programme(kEvening, 2);
    open();
    typeSeconds(QStringLiteral("3"));
    click("Command2");  // Start

    // Game 1: a 90-ball line in the caller window, its calls to be kept.
    ASSERT_TRUE(session().running());
    EXPECT_TRUE(f1()->isVisible());
    EXPECT_FALSE(showing(Role::Board90));
    EXPECT_TRUE(timer(f1(), "Timer1")->enabled()) << "automatic calling";
    EXPECT_EQ(scrollBar(f1(), "VScroll1")->value(), 10000);
    EXPECT_EQ(label(f1(), "Label5")->text(), "ANY LINE");
    EXPECT_EQ(listBox(f1(), "List1")->itemText(4), "Voice on") << "the voice is off";
    EXPECT_EQ(rowMarks(3), "BNN");
    EXPECT_FALSE(button(f19(), "Command3")->isEnabled()) << "Save is locked while the session runs";
    EXPECT_FALSE(choice(0, SessionColumn::GameType)->isEnabled());
    const std::vector<int> line = ticketRows(kTicket, 0, 0);
    autoCall(f1(), line, 90);
    claim(f1(), f14(), kTicket);
    EXPECT_EQ(label(f14(), "Label1")->text(), "WINNER");
    escape(f14());

    // Verified: the row keeps its calls; the countdown shows 3 on the
    // players' side.
    EXPECT_EQ(game90().count(), int(line.size())) << "the row's reset is No";
    ASSERT_TRUE(f20()->isVisible());
    EXPECT_EQ(countdownShows(), "3");
    EXPECT_EQ(rowMarks(3), "PBN");
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled()) << "no call during the countdown";
    svc.clock.advance(1000);
    EXPECT_EQ(countdownShows(), "2");
    typeKey(f20(), Qt::Key_P);
    EXPECT_TRUE(label(f20(), "Label3")->isVisible()) << "Paused";
    svc.clock.advance(5000);
    EXPECT_EQ(countdownShows(), "2");
    typeKey(f20(), Qt::Key_P);
    EXPECT_FALSE(label(f20(), "Label3")->isVisible());
    svc.clock.advance(999);
    EXPECT_EQ(countdownShows(), "2");
    svc.clock.advance(1);
    EXPECT_EQ(countdownShows(), "1");
    QTest::mouseClick(label(f20(), "Label1"), Qt::LeftButton);  // skip

    // Game 2: 75-ball "Letter T" on the players' board.
    EXPECT_FALSE(f20()->isVisible());
    ASSERT_TRUE(showing(Role::Board75));
    EXPECT_TRUE(f5()->isVisible());
    EXPECT_FALSE(f1()->isVisible());
    EXPECT_EQ(label(f5(), "Label5")->text(), "Letter T");
    EXPECT_TRUE(timer(f5(), "Timer1")->enabled());
    EXPECT_EQ(boardMarks(f6(), 3), "PBN");
    EXPECT_TRUE(frame(f6(), "Frame3")->isVisible()) << "the Game No frame";
    const std::vector<int> letterT = cardPattern(kCard, QStringLiteral("Letter T"));
    autoCall(f5(), {letterT.begin(), letterT.begin() + 3}, 75);

    // The Session Manager closed in the middle: the session ends where it
    // stands, nothing is written; opened again (each game's question
    // answered No), it shows the evening's progress.
    closeByHand();
    EXPECT_FALSE(session().running());
    EXPECT_EQ(onDisk(), kEvening);
    svc.dialogs.answers = {platform::Answer::No, platform::Answer::No};
    open();
    EXPECT_TRUE(shownAnywhere(QStringLiteral("Reset 90 Ball! Are you sure?")));
    EXPECT_TRUE(shownAnywhere(QStringLiteral("Reset 75 Ball! Are you sure?")));
    EXPECT_EQ(game75().count(), 3);
    EXPECT_EQ(rowMarks(3), "PBN");
    // S in the caller window: Start goes on with the game in hand.
    typeKey(f5(), Qt::Key_S);
    ASSERT_TRUE(session().running());
    ASSERT_TRUE(showing(Role::Board75));
    typeSeconds({});  // no countdown before the last game
    autoCall(f5(), {letterT.begin() + 3, letterT.end()}, 75);
    claim(f6(), f15(), kCard);
    escape(f15());

    // Game 3 starts at once: a 90-ball full house on the board, on the calls
    // game 1 left.
    EXPECT_FALSE(f20()->isVisible());
    EXPECT_EQ(game75().count(), 0) << "the 75-ball row's reset is Yes";
    ASSERT_TRUE(showing(Role::Board90));
    EXPECT_FALSE(f5()->isVisible());
    EXPECT_EQ(game90().count(), int(line.size()));
    EXPECT_EQ(game90().winStage(), 3);
    EXPECT_EQ(boardMarks(f3(), 3), "PPB");
    EXPECT_EQ(rowMarks(3), "PPB");
    const std::vector<int> house = ticketRows(kTicket, 1, 2);
    autoCall(f1(), house, 90);
    claim(f3(), f14(), kTicket);
    EXPECT_EQ(label(f14(), "Label1")->text(), "WINNER");
    escape(f14());

    // The evening is over.
    EXPECT_EQ(lastMessage(), "The session has finished");
    EXPECT_FALSE(session().running());
    EXPECT_EQ(rowMarks(3), "NNN");
    EXPECT_EQ(boardMarks(f3(), 3), "NNN");
    EXPECT_FALSE(showing(Role::Board90));
    EXPECT_TRUE(f1()->isVisible());
    EXPECT_TRUE(svc.screens.primary().contains(f1()->geometry())) << "the caller window is back on screen";
    EXPECT_EQ(game90().count(), 0);
    EXPECT_TRUE(button(f19(), "Command3")->isEnabled());
    EXPECT_TRUE(choice(0, SessionColumn::GameType)->isEnabled());
    EXPECT_EQ(onDisk(), kEvening) << "playing writes nothing";
}
