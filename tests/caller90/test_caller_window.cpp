/*
 * Drives a started application through the controls of f1(), checking the game options, timers,
 * other windows and settings file they change. Speed, options, automatic calling and win stage are
 * worked through the scroll bar, list, menus and buttons, then read back from game90() or the
 * controls. The later tests restart the app around an edited Setuplog.txt, minimise and restore
 * the window, and click the board, checking which windows load or show and where focus lands.
 */
#include <QDir>
#include <QMenuBar>
#include <QTest>

#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Answer;

namespace {

class CallerWindowTest : public StartedAppTest {
protected:
    QAction *menu(const char *name) { return menuItem(f1(), name); }
};

}  // namespace

TEST_F(CallerWindowTest, SpeedScrollBarSetsTheSecondsAndTheInterval) {
    struct Case {
        int value;
        const char *seconds;
    };
    // The value is the call interval in milliseconds, and Text3 shows it in seconds with trailing
    // zeros dropped: 1500 gives "1.5", 2000 gives "2".
    for (auto c : {Case{1500, "1.5"}, Case{2000, "2"}, Case{9500, "9.5"}, Case{10000, "10"}}) {
        scrollBar(f1(), "VScroll1")->setValue(c.value);
        EXPECT_EQ(textBox(f1(), "Text3")->text(), c.seconds);
        EXPECT_EQ(game90().options().callIntervalMs, c.value);
    }
    EXPECT_EQ(scrollBar(f1(), "VScroll1")->minimum(), 1500);
    EXPECT_EQ(scrollBar(f1(), "VScroll1")->maximum(), 10000);
    // The ctimer item toggles the bar and its seconds box: the first trigger shows them, the
    // second hides them.
    menu("ctimer")->trigger();
    EXPECT_TRUE(scrollBar(f1(), "VScroll1")->isVisible());
    EXPECT_TRUE(textBox(f1(), "Text3")->isVisible());
    menu("ctimer")->trigger();
    EXPECT_FALSE(scrollBar(f1(), "VScroll1")->isVisible());
}

TEST_F(CallerWindowTest, OptionItemsNameTheActionTheyOffer) {
    // Choosing item 4 toggles the voice and relabels the item to offer the opposite action;
    // choosing it again restores both.
    listBox(f1(), "List1")->choose(4);
    EXPECT_TRUE(game90().options().voiceOn);
    EXPECT_EQ(listBox(f1(), "List1")->itemText(4), "Voice off");
    listBox(f1(), "List1")->choose(4);
    EXPECT_FALSE(game90().options().voiceOn);
    EXPECT_EQ(listBox(f1(), "List1")->itemText(4), "Voice on");
    listBox(f1(), "List1")->choose(5);
    EXPECT_EQ(listBox(f1(), "List1")->itemText(5), "Sound off");
    // After a choice the list is hidden again.
    EXPECT_TRUE(listBox(f1(), "List1")->isHidden());
    call({12});  // the start sound comes first now
    ASSERT_FALSE(svc.sound.played.empty());
    EXPECT_TRUE(svc.sound.played.front().path.endsWith("start.wav"));

    listBox(f1(), "List1")->choose(3);  // "Start as 75 ball": only the next start changes
    EXPECT_EQ(settings()->startAs75, 1);
    EXPECT_TRUE(f1()->isVisible());
    closeProgram();
    // After closing, the first line of Setuplog.txt holds startAs75, 1, in the file's blank-padded
    // CR LF form.
    EXPECT_TRUE(read("System/Setuplog.txt").startsWith(" 1 \r\n"));
}

TEST_F(CallerWindowTest, OptionsMenuTogglesTheList) {
    menu("options")->trigger();
    EXPECT_TRUE(listBox(f1(), "List1")->isVisible());
    menu("options")->trigger();
    EXPECT_FALSE(listBox(f1(), "List1")->isVisible());
    for (const char *name : {"options", "Smanager", "Card", "ncounter", "sevenTfive", "ctimer", "dotMatrix", "help"})
        EXPECT_NE(menu(name), nullptr) << name;
}

TEST_F(CallerWindowTest, AutomaticCallingRunsAtTheCallSpeed) {
    scrollBar(f1(), "VScroll1")->setValue(2500);
    // Key A starts automatic calling: the timer runs and Command5 replaces Command4.
    typeKey(f1(), Qt::Key_A);
    EXPECT_TRUE(timer(f1(), "Timer1")->enabled());
    EXPECT_TRUE(button(f1(), "Command4")->isHidden());
    EXPECT_FALSE(button(f1(), "Command5")->isHidden());
    willDraw({40});
    Q_EMIT timer(f1(), "Timer1")->tick();
    EXPECT_EQ(game90().current(), 40);
    // With the voice off the timer interval is the call speed, 2500 ms; with it on, a tick leaves
    // the interval at 1 ms, the call's own pause setting the pace.
    EXPECT_EQ(timer(f1(), "Timer1")->interval(), 2500);
    listBox(f1(), "List1")->choose(4);  // voice on: the call itself paces the game
    willDraw({41});
    Q_EMIT timer(f1(), "Timer1")->tick();
    EXPECT_EQ(timer(f1(), "Timer1")->interval(), 1);
    button(f1(), "Command5")->click();
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    EXPECT_FALSE(button(f1(), "Command4")->isHidden());
}

TEST_F(CallerWindowTest, SwitchingAwayStopsAutomaticCallingUnlessTheBoardShows) {
    button(f1(), "Command4")->click();
    // Sending WindowDeactivate tells the window it lost activation; with the board not showing
    // this stops automatic calling and brings back Command4.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(f1(), &deactivate);
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    EXPECT_FALSE(button(f1(), "Command4")->isHidden());

    button(f1(), "Command1")->click();  // full-screen play
    ASSERT_TRUE(app->flashBoardShowing());
    QCoreApplication::sendEvent(f1(), &deactivate);
    // With the board showing, the same event leaves the timer running.
    EXPECT_TRUE(timer(f1(), "Timer1")->enabled());
}

TEST_F(CallerWindowTest, WinStageArrowsStopAtTheEnds) {
    // Four presses each way show the stage stops at 3 going up and at 1 going down.
    for (int i = 0; i < 4; ++i) button(f1(), "Command3")->click();
    EXPECT_EQ(game90().winStage(), 3);
    for (int i = 0; i < 4; ++i) button(f1(), "Command2")->click();
    EXPECT_EQ(game90().winStage(), 1);
}

TEST_F(CallerWindowTest, WinStageDisplayAnimatesTheTicketLines) {
    // Which of Line1..Line3 show after each tick, by stage, from phase 1.
    struct Case {
        int stage;
        const char *ticks[3];
        const char *text;
    };
    // Each string gives Line1, Line2 and Line3 after one tick, '1' for shown: at stage 1 one line
    // moves along, at stage 2 two lines show, at stage 3 all three.
    const Case cases[] = {
        {1, {"100", "010", "001"}, "ANY LINE"},
        {2, {"110", "011", "101"}, "ANY TWO LINES"},
        {3, {"111", "111", "111"}, "FULL HOUSE"},
    };
    f3();  // the board is there, as it is once shown
    // Three ticks bring the phase round to where it began.
    for (const auto &c : cases) {
        game90().setWinStage(c.stage);
        for (const char *want : c.ticks) {
            Q_EMIT timer(f1(), "Timer2")->tick();
            const QString got = QStringLiteral("%1%2%3")
                                    .arg(line(f1(), "Line1")->isHidden() ? 0 : 1)
                                    .arg(line(f1(), "Line2")->isHidden() ? 0 : 1)
                                    .arg(line(f1(), "Line3")->isHidden() ? 0 : 1);
            EXPECT_EQ(got, want) << "stage " << c.stage;
            // The board's Line1 follows the caller window's on every tick.
            EXPECT_EQ(line(f3(), "Line1")->isHidden(), line(f1(), "Line1")->isHidden());
        }
        EXPECT_EQ(label(f1(), "Label5")->text(), c.text);
        EXPECT_EQ(label(f3(), "Label8")->text(), c.text);
    }
}

TEST_F(CallerWindowTest, EveryButtonHasAPictureAndAName) {
    for (auto *b :
         {button(f1(), "Start"), button(f1(), "Reset"), button(f1(), "Command1"), button(f1(), "Command2"),
          button(f1(), "Command3"), button(f1(), "Command4"), button(f1(), "Command5"), button(f1(), "Command6")}) {
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        // An icon can be non-null yet give no image at 32 x 32, so both are checked.
        EXPECT_FALSE(b->icon().pixmap(32, 32).isNull());
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
    EXPECT_EQ(f1()->windowTitle(), "Tallyhall");
    EXPECT_EQ(button(f1(), "Command5")->toolTip(), "Press Space Bar to check a call");
}

TEST_F(CallerWindowTest, BlueBallSetLoadsFromFiles) {
    app.reset();
    // The 90 Blue set bitmaps are copied from the built program's folder into the test's folder,
    // where the program loads them from.
    const QString built = QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Ball Set/Blue set");
    QDir().mkpath(file("System/Ball Set/Blue set"));
    for (int n = 1; n <= 90; ++n)
        QFile::copy(QStringLiteral("%1/%2.bmp").arg(built).arg(n),
                    file(QStringLiteral("System/Ball Set/Blue set/%1.bmp").arg(n)));
    ASSERT_TRUE(start());
    QByteArray settings = read("System/Setuplog.txt");
    QList<QByteArray> lines = settings.split('\n');
    // Splitting on LF leaves each line's CR, so the new value keeps it; the first start wrote the
    // file, the second reads the edited one.
    lines[14] = " 2 \r";
    app.reset();
    write("System/Setuplog.txt", lines.join('\n'));
    ASSERT_TRUE(start());
    // Both the 90-ball window and the Caller75 window have ball images loaded.
    EXPECT_FALSE(picture(f1(), "Picture1", 90)->image().isNull());
    EXPECT_FALSE(picture(app->window(Role::Caller75), "Picture2", 75)->image().isNull());
}

TEST_F(CallerWindowTest, MinimisingClosesTheToolsAndRestoringBringsBackTheBackdrop) {
    ASSERT_EQ(settings()->backdropActive, 1);  // the backdrop is in use on a first start
    // It comes behind the caller window once that window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f1()));
    // The backdrop loads only after the caller window is exposed, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (app->loadedWindow(Role::Backdrop) != nullptr); }));
    EXPECT_TRUE(app->window(Role::Backdrop)->isVisible());
    typeKey(f1(), Qt::Key_H);
    checkBox(f8(), "Check1")->click();  // undocked: it goes with the minimise
    app->window(Role::Settings)->show();

    f1()->setWindowState(Qt::WindowMinimized);
    // Posted events are delivered so the windows react to the state change before the checks.
    QCoreApplication::sendPostedEvents();
    // Minimising unloads the backdrop and the undocked history window and hides the settings
    // window; restoring loads the backdrop again and shows it.
    EXPECT_FALSE((app->loadedWindow(Role::Backdrop) != nullptr));
    EXPECT_FALSE((app->loadedWindow(Role::History90) != nullptr));
    EXPECT_FALSE(app->window(Role::Settings)->isVisible());

    f1()->setWindowState(Qt::WindowNoState);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE((app->loadedWindow(Role::Backdrop) != nullptr));
    EXPECT_TRUE(app->window(Role::Backdrop)->isVisible());
}

TEST_F(CallerWindowTest, ClickingTheBoardReadiesTheCheckButton) {
    f1()->activateWindow();
    button(f1(), "Start")->setFocus();
    QTest::mouseClick(picture(f1(), "Back90"), Qt::LeftButton, {}, QPoint(340, 5));  // between the balls
    // The click moves focus from Start to Command6.
    EXPECT_EQ(f1()->focusWidget(), button(f1(), "Command6"));
}
