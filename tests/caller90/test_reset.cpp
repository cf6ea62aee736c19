/*
 * Tests the 90-ball caller's Reset button and R key: the confirmation question, the optional
 * game-counter question, and what Yes clears. A Yes clears the caller window, the board, the
 * history window and the history file. Answers are scripted in svc.dialogs.answers and are used in
 * the order the questions appear, while svc.dialogs.texts() records what was asked. counterShown
 * ticks Check4 in the settings window, which makes the counter question appear before the game
 * question.
 */
#include <QTest>

#include "caller90/call_names.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Answer;

namespace {

class ResetTest : public StartedAppTest {
protected:
    void counterShown() { checkBox(app->window(Role::Settings), "Check4")->setValue(1); }
};

}  // namespace

TEST_F(ResetTest, NoKeepsEveryCallButStopsAutomaticCalling) {
    call({5, 17});
    // Command4 starts automatic calling (Timer1 on). Even a No must stop it, showing Command4
    // again and hiding Command5.
    button(f1(), "Command4")->click();
    ASSERT_TRUE(timer(f1(), "Timer1")->enabled());
    svc.dialogs.answers = {Answer::No};
    button(f1(), "Reset")->click();
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Reset 90 Ball! Are you sure?"});
    EXPECT_EQ(game90().count(), 2);
    EXPECT_FALSE(picture(f1(), "Picture1", 17)->isHidden());
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    EXPECT_FALSE(button(f1(), "Command4")->isHidden());
    EXPECT_TRUE(button(f1(), "Command5")->isHidden());
    // After a No the history file is still open, so the next call is appended after 5 and 17.
    call({60});  // the history file is still open and goes on
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 5 \r\n 17 \r\n 60 \r\n");
}

TEST_F(ResetTest, YesClearsTheGameEverywhere) {
    // The history window is opened first so the test can check that Yes hides its rows and sets
    // its scroll to 1.
    typeKey(f1(), Qt::Key_H);
    call({5, 17, 80});
    button(f1(), "Command3")->click();
    svc.dialogs.answers = {Answer::Yes};
    button(f1(), "Reset")->click();
    EXPECT_EQ(game90().count(), 0);
    EXPECT_EQ(game90().winStage(), 1);
    // current() still reads 80 after the reset; only the count and the stage go back.
    EXPECT_EQ(game90().current(), 80);  // kept, but meaningless now
    for (int n : {5, 17, 80}) EXPECT_TRUE(picture(f1(), "Picture1", n)->isHidden());
    EXPECT_EQ(label(f1(), "Label3")->text(), "0");
    EXPECT_EQ(textBox(f1(), "Text2")->text(), "0");
    EXPECT_EQ(label(f1(), "Label1")->text(), idleCallCaption());
    EXPECT_EQ(label(f3(), "Label1")->text(), "0");
    EXPECT_EQ(label(f3(), "Label2")->text(), "0");
    EXPECT_EQ(label(f3(), "Label5")->text(), idleCallCaption());
    // The board's label for 80 goes back to the 0x404040 fore colour of a number not yet called.
    EXPECT_EQ(label(f3(), "Label7", 80)->foreColor(), platform::rgbHex(0x404040));
    EXPECT_TRUE(label(f8(), "Label1", 1)->isHidden());
    EXPECT_EQ(scrollBar(f8(), "VScroll1")->value(), 1);
    // Yes empties the file, so the next call starts it anew with " 44 " and history row 1 becomes
    // "1-44".
    EXPECT_EQ(read("System/NumStoreFile.txt"), "");
    call({44});
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 44 \r\n");
    EXPECT_EQ(label(f8(), "Label1", 1)->text(), "1-44");
}

TEST_F(ResetTest, GameCounterIsAskedFirstAndCountsUp) {
    struct Case {
        std::int32_t before, after;
        const char *shown;
    };
    // In each case 9 becomes 10, shown zero-padded to six digits as "000010"; 99999 wraps to 1 and
    // 0 goes to 1. The settings box shows the number without padding.
    for (auto c : {Case{9, 10, "000010"}, Case{99999, 1, "000001"}, Case{0, 1, "000001"}}) {
        settings().setGameCounter(c.before);
        counterShown();
        // One call per case means the game question is asked too, since it is left out only after
        // all 90 numbers.
        call({3});
        svc.dialogs.shown.clear();
        svc.dialogs.answers = {Answer::Yes, Answer::Yes};
        button(f1(), "Reset")->click();
        EXPECT_EQ(svc.dialogs.texts(), (QStringList{"Increase game counter?", "Reset 90 Ball! Are you sure?"}));
        EXPECT_EQ(settings()->gameCounter, c.after);
        EXPECT_EQ(label(app->window(Role::Backdrop), "Label1")->text(), c.shown);
        EXPECT_EQ(textBox(app->window(Role::Settings), "Text11")->text(), QString::number(c.after));
        EXPECT_EQ(label(f3(), "Label10")->text(), c.shown);
    }
    // No to the counter leaves it; the game question still decides the game.
    call({4});
    // Two Nos leave the counter at 1 and keep the single call for 4.
    svc.dialogs.answers = {Answer::No, Answer::No};
    button(f1(), "Reset")->click();
    EXPECT_EQ(settings()->gameCounter, 1);
    EXPECT_EQ(game90().count(), 1);
}

TEST_F(ResetTest, AfterNinetyCallsOnlyTheCounterIsAsked) {
    std::vector<int> all;
    for (int n = 1; n <= 90; ++n) all.push_back(n);
    call(all);
    counterShown();
    // After all 90 numbers only the counter question appears. A No to it still clears the game, so
    // the count drops to 0.
    svc.dialogs.answers = {Answer::No};
    button(f1(), "Reset")->click();
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Increase game counter?"});
    EXPECT_EQ(game90().count(), 0);
}

TEST_F(ResetTest, RKeyResets) {
    call({8});
    svc.dialogs.answers = {Answer::Yes};
    // The R key resets in the same way as the button, using one scripted Yes.
    typeKey(f1(), Qt::Key_R);
    EXPECT_EQ(game90().count(), 0);
}
