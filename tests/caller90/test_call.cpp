#include <QTest>

#include "caller90/call_names.h"
#include "caller90/caller_window.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Answer;

namespace {

class CallTest : public StartedAppTest {
protected:
    void voiceOn() { listBox(f1(), "List1")->choose(4); }
    std::vector<int> pauses() const { return svc.clock.waits; }
};

}  // namespace

TEST_F(CallTest, ACallShowsRecordsAndListsTheNumber) {
    typeKey(f1(), Qt::Key_H);  // the history window shows the calls as they come
    call({5, 17, 80});
    EXPECT_EQ(game90().count(), 3);
    EXPECT_EQ(game90().current(), 80);
    EXPECT_EQ(label(f1(), "Label3")->text(), "80");
    EXPECT_EQ(textBox(f1(), "Text2")->text(), "3");
    EXPECT_EQ(label(f1(), "Label1")->text(), "Ghandi's Breakfast");
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(picture(f1(), "Picture1", n)->isHidden(), n != 5 && n != 17 && n != 80) << n;

    EXPECT_EQ(label(f3(), "Label1")->text(), "80");
    EXPECT_EQ(label(f3(), "Label2")->text(), "3");
    EXPECT_EQ(label(f3(), "Label5")->text(), "Ghandi's Breakfast");
    const auto lit = colourFromText(settings()->boardFontColour).value();
    EXPECT_EQ(label(f3(), "Label7", 80)->foreColor(), lit);
    EXPECT_EQ(label(f3(), "Label7", 5)->foreColor(), lit);
    EXPECT_EQ(label(f3(), "Label7", 6)->foreColor(), platform::rgbHex(0x404040));

    // On disk before the call returned, without closing anything.
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 5 \r\n 17 \r\n 80 \r\n");

    EXPECT_EQ(label(f8(), "Label1", 1)->text(), "3-80");
    EXPECT_EQ(label(f8(), "Label1", 2)->text(), "2-17");
    EXPECT_EQ(label(f8(), "Label1", 3)->text(), "1-5");
    EXPECT_TRUE(label(f8(), "Label1", 4)->isHidden());
    EXPECT_TRUE(button(f1(), "Start")->isEnabled());
    EXPECT_TRUE(svc.dialogs.shown.empty());
}

TEST_F(CallTest, NumbersNeverRepeat) {
    call({5});
    willDraw({5, 5, 6});  // the source offers 5 twice more before 6
    button(f1(), "Start")->click();
    EXPECT_EQ(game90().current(), 6);
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 5 \r\n 6 \r\n");
}

TEST_F(CallTest, NinetyCallsFillTheBoardAndTheNinetyFirstClearsWithoutAsking) {
    std::vector<int> order;
    for (int i = 0; i < 90; ++i) order.push_back((i * 37) % 90 + 1);  // every number once
    typeKey(f1(), Qt::Key_H);
    call(order);
    EXPECT_EQ(game90().count(), 90);
    for (int n = 1; n <= 90; ++n) EXPECT_FALSE(picture(f1(), "Picture1", n)->isHidden());
    EXPECT_EQ(label(f8(), "Label1", 1)->text(), QStringLiteral("90-%1").arg(order.back()));
    EXPECT_EQ(label(f8(), "Label1", 90)->text(), QStringLiteral("1-%1").arg(order.front()));

    listBox(f1(), "List1")->choose(5);  // "Sound on"
    svc.sound.played.clear();
    button(f1(), "Start")->click();
    settle();  // the start sound, heard to its end
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Whoa there you've gone a bit too far!"});
    ASSERT_EQ(svc.sound.played.size(), 1u);  // the start sound came first
    EXPECT_TRUE(svc.sound.played[0].path.endsWith("System/Sound/start.wav"));
    EXPECT_TRUE(svc.sound.played[0].waited);
    EXPECT_EQ(game90().count(), 0);
    EXPECT_EQ(read("System/NumStoreFile.txt"), "");
    EXPECT_TRUE(picture(f1(), "Picture1", order.front())->isHidden());
}

TEST_F(CallTest, TheVoiceHoldsTheNextCallForTheCallSpeed) {
    call({7});
    EXPECT_TRUE(pauses().empty());  // voice off: no pause
    EXPECT_TRUE(svc.sound.played.empty());

    voiceOn();
    scrollBar(f1(), "VScroll1")->setValue(1500);
    svc.sound.clipMs = 900;
    willDraw({8});
    button(f1(), "Start")->click();
    ASSERT_EQ(svc.sound.played.size(), 1u);
    EXPECT_TRUE(svc.sound.played[0].path.endsWith("System/Sound/Female/8.wav"));
    EXPECT_EQ(game90().current(), 8);  // shown and on disk at once
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 7 \r\n 8 \r\n");
    svc.clock.advance(1499);
    EXPECT_FALSE(button(f1(), "Start")->isEnabled());
    svc.clock.advance(1);
    EXPECT_TRUE(button(f1(), "Start")->isEnabled());

    settings().setVoiceMale(1);
    call({9});
    EXPECT_TRUE(svc.sound.played.back().path.endsWith("System/Sound/Male/9.wav"));
}

// A clip longer than the call speed is heard to its end before the next call:
// the number is never cut off.
TEST_F(CallTest, AClipLongerThanTheCallSpeedHoldsTheNextCallToItsEnd) {
    voiceOn();
    scrollBar(f1(), "VScroll1")->setValue(1500);
    svc.sound.clipMs = 2250;
    willDraw({1, 2});
    typeKey(f1(), Qt::Key_A);  // automatic calling
    Q_EMIT timer(f1(), "Timer1")->tick();
    EXPECT_EQ(game90().count(), 1);
    svc.clock.advance(1500);
    EXPECT_FALSE(button(f1(), "Start")->isEnabled());
    EXPECT_FALSE(timer(f1(), "Timer1")->isRunning());  // the next tick waits for the voice
    svc.clock.advance(750);
    EXPECT_TRUE(button(f1(), "Start")->isEnabled());
    EXPECT_TRUE(timer(f1(), "Timer1")->isRunning());
    EXPECT_EQ(timer(f1(), "Timer1")->interval(), 1);
}

TEST_F(CallTest, EnterOnTheBoardDoesNotPauseButAutomaticCallingDoes) {
    voiceOn();
    listBox(f1(), "List1")->choose(0);  // "Full Screen": the board, calling by Enter
    ASSERT_TRUE(app->flashBoardShowing());
    willDraw({12});
    typeKey(f3(), Qt::Key_Return);
    EXPECT_EQ(game90().current(), 12);
    settle();
    EXPECT_EQ(svc.clock.nowMs, 0);  // only the voice, to its end

    timer(f1(), "Timer1")->setEnabled(true);  // automatic calling with the board showing
    call({13});
    EXPECT_EQ(svc.clock.nowMs, 4000);
}

TEST_F(CallTest, NoCallStartsInsideAnother) {
    voiceOn();
    willDraw({20, 21, 22});
    button(f1(), "Start")->click();
    // The call pauses for its voice: nothing starts another meanwhile.
    EXPECT_FALSE(button(f1(), "Start")->isEnabled());
    EXPECT_FALSE(button(f1(), "Reset")->isEnabled());
    as<CallerWindow90>(f1())->callNumber();                    // an automatic tick
    typeKey(f3(), Qt::Key_Return);                             // Enter on the board
    QTest::mouseClick(button(f1(), "Start"), Qt::LeftButton);  // a click
    svc.clock.runAll();
    EXPECT_EQ(game90().count(), 1);
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 20 \r\n");
    button(f1(), "Start")->click();
    svc.clock.runAll();
    EXPECT_EQ(game90().count(), 2);
}

TEST_F(CallTest, TwentyNineAndFortyNineShareAName) {
    call({29});
    const QString first = label(f1(), "Label1")->text();
    call({49});
    EXPECT_EQ(label(f1(), "Label1")->text(), first);
    EXPECT_EQ(first, "Rise and Shine");
}

TEST_F(CallTest, TheFirstCallCreatesAMissingHistoryFile) {
    QFile::remove(file("System/NumStoreFile.txt"));
    call({33});
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 33 \r\n");
}

TEST_F(CallTest, AKilledProgramComesBackWithItsGame) {
    call({5, 17, 80});
    app.reset();  // no shutdown: as if the process had been killed
    ASSERT_TRUE(start());
    EXPECT_EQ(game90().count(), 3);
    EXPECT_EQ(label(f1(), "Label3")->text(), "80");
    EXPECT_EQ(textBox(f1(), "Text2")->text(), "3");
    EXPECT_EQ(label(f1(), "Label1")->text(), idleCallCaption());  // the restore names no call
    typeKey(f1(), Qt::Key_H);
    EXPECT_FALSE(picture(f1(), "Picture1", 17)->isHidden());
    EXPECT_EQ(label(f8(), "Label1", 1)->text(), "3-80");
    EXPECT_EQ(label(f8(), "Label1", 3)->text(), "1-5");
    EXPECT_EQ(label(f3(), "Label1")->text(), "80");
    EXPECT_EQ(label(f3(), "Label7", 17)->foreColor(), colourFromText(settings()->boardFontColour).value());
    call({1});  // and the file goes on from there
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 5 \r\n 17 \r\n 80 \r\n 1 \r\n");
}

TEST_F(CallTest, AnEmptyHistoryStartsAtZero) {
    EXPECT_EQ(label(f1(), "Label3")->text(), "0");
    EXPECT_EQ(textBox(f1(), "Text2")->text(), "0");
    EXPECT_TRUE(label(f8(), "Label1", 1)->isHidden());
}
