// The 75-ball caller window, driven as the operator drives it.
#include <QDir>
#include <QMenuBar>
#include <QTest>

#include "art/boards.h"
#include "caller75/caller75_window.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Answer;

namespace {

class Caller75WindowTest : public StartedAppTest {
protected:
    void SetUp() override {
        StartedAppTest::SetUp();
        menu1("sevenTfive")->trigger();  // "75 Ball" on the 90-ball window
        ASSERT_TRUE(f5()->isVisible());
    }
    QWidget *f9() { return win(Role::History75); }
    CallerWindow75 *caller75() { return as<CallerWindow75>(f5()); }
    QAction *menu1(const char *name) { return menuItem(f1(), name); }
    QAction *menu5(const char *name) { return menuItem(f5(), name); }
    void willDraw75(const std::vector<int> &n) { rng->push(FixedRandom::drawing(n, 75)); }
    void call75(const std::vector<int> &n) {
        willDraw75(n);
        for (size_t i = 0; i < n.size(); ++i) {
            button(f5(), "Start2")->click();
            svc.clock.runAll();  // the call's pause, when the voice is on
        }
    }
    // Where number n, or row `row` of the "FREE" strip, is on the board.
    QPoint numberOnBoard(int n) const { return QPoint(45 * ((n - 1) % 15) + 22, 45 * ((n - 1) / 15) + 22); }
    void clickBoard(QPoint at) { QTest::mouseClick(picture(f5(), "Picture1"), Qt::LeftButton, {}, at); }
    void boardActive() {
        if (picture(f5(), "Picture6")->isHidden()) menu5("boardact")->trigger();
    }
    QString history() const { return QString::fromLatin1(read("System/Num75StoreFile.txt")); }
};

}  // namespace

TEST_F(Caller75WindowTest, ACallShowsItsLetterAndNumberEverywhereAndIsOnDisk) {
    typeKey(f5(), Qt::Key_H);  // the history window shows the calls as they come
    call75({7, 52, 70});
    EXPECT_EQ(label(f5(), "Label1")->text(), "O");
    EXPECT_EQ(label(f5(), "Label2")->text(), "70");
    EXPECT_EQ(label(f5(), "Label3")->text(), "3");
    for (int n = 1; n <= 75; ++n)
        EXPECT_EQ(picture(f5(), "Picture2", n)->isHidden(), n != 7 && n != 52 && n != 70) << n;
    EXPECT_EQ(history(), " 7 \r\n 52 \r\n 70 \r\n");
    EXPECT_EQ(label(f9(), "Label1", 1)->text(), "3-70");
    EXPECT_EQ(label(f9(), "Label1", 3)->text(), "1-7");
    EXPECT_TRUE(f9()->isVisible());
}

TEST_F(Caller75WindowTest, SeventyFiveCallsFillTheBoardAndTheSeventySixthClearsIt) {
    typeKey(f5(), Qt::Key_H);
    std::vector<int> order;
    for (int i = 0; i < 75; ++i) order.push_back((i * 22) % 75 + 1);  // every number once
    call75(order);
    for (int n = 1; n <= 75; ++n) EXPECT_FALSE(picture(f5(), "Picture2", n)->isHidden());
    EXPECT_EQ(label(f9(), "Label1", 1)->text(), QStringLiteral("75-%1").arg(order.back()));
    EXPECT_EQ(label(f9(), "Label1", 75)->text(), QStringLiteral("1-%1").arg(order.front()));
    button(f5(), "Start2")->click();
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Whoa there you've gone a bit too far!"});  // no reset question
    EXPECT_EQ(game75().count(), 0);
    EXPECT_EQ(history(), "");
    EXPECT_EQ(label(f5(), "Label2")->text(), "0");
    EXPECT_TRUE(label(f9(), "Label1", 1)->isHidden());
}

TEST_F(Caller75WindowTest, TakeBackOnlyTheLastCallAndOnlyWhileTheBoardIsActive) {
    call75({5, 20});
    QTest::mouseClick(picture(f5(), "Picture2", 20), Qt::LeftButton);  // the board does not take clicks yet
    EXPECT_EQ(game75().count(), 2);
    boardActive();
    EXPECT_FALSE(picture(f5(), "Picture6")->isHidden());
    QTest::mouseClick(picture(f5(), "Picture2", 5), Qt::LeftButton);  // not the latest
    EXPECT_EQ(game75().count(), 2);
    QTest::mouseClick(picture(f5(), "Picture2", 20), Qt::LeftButton);
    EXPECT_EQ(game75().count(), 1);
    EXPECT_TRUE(picture(f5(), "Picture2", 20)->isHidden());
    EXPECT_EQ(label(f5(), "Label2")->text(), "5");
    EXPECT_EQ(label(f5(), "Label1")->text(), "B");
    EXPECT_EQ(history(), " 5 \r\n");
    QTest::mouseClick(picture(f5(), "Picture2", 5), Qt::LeftButton);  // the only call
    EXPECT_EQ(game75().count(), 0);
    EXPECT_EQ(label(f5(), "Label2")->text(), "0");
    EXPECT_EQ(label(f5(), "Label1")->text(), "B");  // the letter stays
    EXPECT_EQ(label(f5(), "Label3")->text(), "0");
    EXPECT_EQ(history(), "");
}

TEST_F(Caller75WindowTest, ABoardClickCallsThatNumberAndTheStripCallsARow) {
    clickBoard(numberOnBoard(33));  // inactive: nothing
    EXPECT_EQ(game75().count(), 0);
    boardActive();
    clickBoard(numberOnBoard(33));
    EXPECT_EQ(game75().current(), 33);
    EXPECT_EQ(label(f5(), "Label1")->text(), "N");
    willDraw75({60});
    button(f5(), "Start2")->click();  // the next call draws again
    EXPECT_EQ(game75().current(), 60);

    const int current = game75().current();
    clickBoard(QPoint(300, 227));  // below the fifth row
    clickBoard(QPoint(700, 46));   // between two bands of the strip
    EXPECT_EQ(game75().count(), 2);
    EXPECT_EQ(game75().current(), current);

    call75({3});
    clickBoard(QPoint(700, 20));  // the B strip: the rest of B, in order
    EXPECT_FALSE(label(f5(), "Label10")->isHidden());
    QString expected = " 33 \r\n 60 \r\n 3 \r\n";
    for (int n = 1; n <= 15; ++n)
        if (n != 3) expected += QStringLiteral(" %1 \r\n").arg(n);
    EXPECT_EQ(history(), expected);
    clickBoard(QPoint(700, 20));  // again: nothing left to call
    EXPECT_EQ(game75().count(), 17);
}

TEST_F(Caller75WindowTest, TheVoiceSpeaksLetterAndNumberAndPausesForTheCallSpeed) {
    listBox(f5(), "List1")->choose(4);  // "Voice on"
    EXPECT_EQ(listBox(f5(), "List1")->itemText(4), "Voice off");
    settings().setVoiceMale(1);
    call75({7});
    ASSERT_FALSE(svc.sound.played.empty());
    EXPECT_TRUE(svc.sound.played.back().path.endsWith("System/Sound/male/b7.wav"))
        << svc.sound.played.back().path.toStdString();
    EXPECT_TRUE(svc.sound.played.back().waited);  // heard to its end before the next call
    EXPECT_EQ(svc.clock.nowMs, 4000);             // and the 4 s speed
}

TEST_F(Caller75WindowTest, TheResetAsksAndKeepsOrClears) {
    struct Case {
        const char *what;
        bool counterShown;
        std::vector<Answer> answers;
        QStringList asked;
        bool cleared;
    };
    const Case cases[] = {
        {"No keeps", false, {Answer::No}, {"Reset 75 Ball! Are you sure?"}, false},
        {"Yes clears", false, {Answer::Yes}, {"Reset 75 Ball! Are you sure?"}, true},
        {"counter Yes, game No",
         true,
         {Answer::Yes, Answer::No},
         {"Increase game counter?", "Reset 75 Ball! Are you sure?"},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settings().setGameCounterVisible(c.counterShown ? 1 : 0);
        call75({10 + game75().count()});
        const int counter = settings()->gameCounter;
        svc.dialogs.shown.clear();
        svc.dialogs.answers.assign(c.answers.begin(), c.answers.end());
        typeKey(f5(), Qt::Key_R);
        EXPECT_EQ(svc.dialogs.texts(), c.asked);
        EXPECT_EQ(game75().count() == 0, c.cleared);
        EXPECT_EQ(settings()->gameCounter, counter + (c.counterShown ? 1 : 0));
        EXPECT_FALSE(timer(f5(), "Timer1")->enabled());
    }
}

TEST_F(Caller75WindowTest, ArrowsStepThroughThePatternsAndStopAtTheEnds) {
    EXPECT_EQ(label(f5(), "Label5")->text(), "Multi Line");
    EXPECT_FALSE(picture(f5(), "Picture8")->isHidden());
    button(f5(), "Command4")->click();  // the lower arrow at 0 stays there
    EXPECT_EQ(game75().patternIndex(), 0);
    EXPECT_FALSE(picture(f5(), "Picture8")->isHidden());
    button(f5(), "Command5")->click();
    EXPECT_EQ(game75().patternIndex(), 1);
    EXPECT_EQ(label(f5(), "Label5")->text(), "Full Board");
    EXPECT_TRUE(picture(f5(), "Picture8")->isHidden());
    for (int i = 0; i < 90; ++i) button(f5(), "Command5")->click();
    EXPECT_EQ(game75().patternIndex(), 80);
    EXPECT_EQ(label(f5(), "Label5")->text(), "Clover");
}

TEST_F(Caller75WindowTest, EveryPatternShowsItsOwnSquaresOnTheGrid) {
    const platform::Colour colour = colourFromText(settings()->patternColour).value();
    for (int i = 1; i <= 80; ++i) {
        caller75()->selectPattern(i);
        const PatternMarks want = patternMarks(i);
        for (int k = 1; k <= 24; ++k)
            EXPECT_EQ(picture(f5(), "Picture4", k)->backColor(),
                      want[size_t(k - 1)] ? colour : platform::kSysWindowBackground)
                << "pattern " << i << " mark " << k;
        EXPECT_EQ(caller75()->currentPattern().marks, want);
        EXPECT_FALSE(caller75()->currentPattern().multiLine);
    }
}

TEST_F(Caller75WindowTest, APatternDrawnByHand) {
    button(f5(), "Command3")->click();  // cleared for a pattern of one's own
    EXPECT_EQ(label(f5(), "Label5")->text(), "0");
    EXPECT_TRUE(picture(f5(), "Picture8")->isHidden());
    EXPECT_TRUE(caller75()->currentPattern().marks.none());
    QTest::mouseClick(picture(f5(), "Picture4", 1), Qt::LeftButton);
    QTest::mouseClick(picture(f5(), "Picture4", 24), Qt::LeftButton);
    QTest::mouseClick(picture(f5(), "Picture4", 24), Qt::LeftButton);  // and back
    EXPECT_EQ(label(f5(), "Label5")->text(), "Custom");
    EXPECT_EQ(caller75()->currentPattern().marks, PatternMarks(1));
}

TEST_F(Caller75WindowTest, SwitchingGamesKeepsBothGames) {
    call75({5});
    menu5("UKstyle")->trigger();  // "90 Ball"
    EXPECT_TRUE(f1()->isVisible());
    EXPECT_FALSE(f5()->isVisible());
    call({40});
    menu1("sevenTfive")->trigger();
    EXPECT_TRUE(f5()->isVisible());
    call75({6});
    EXPECT_EQ(game75().count(), 2);
    EXPECT_EQ(game90().count(), 1);
    EXPECT_EQ(label(f5(), "Label2")->text(), "6");
}

TEST_F(Caller75WindowTest, ARestartBringsTheGameBackExactly) {
    call75({5, 20, 75});
    boardActive();
    QTest::mouseClick(picture(f5(), "Picture2", 75), Qt::LeftButton);  // taken back before the "crash"
    app.reset();
    ASSERT_TRUE(start());
    EXPECT_EQ(game75().count(), 2);
    menu1("sevenTfive")->trigger();
    EXPECT_FALSE(picture(f5(), "Picture2", 20)->isHidden());
    EXPECT_TRUE(picture(f5(), "Picture2", 75)->isHidden());
    EXPECT_EQ(label(f5(), "Label2")->text(), "20");
    EXPECT_EQ(label(f5(), "Label1")->text(), "I");
    EXPECT_EQ(label(f5(), "Label3")->text(), "2");
}

TEST_F(Caller75WindowTest, SwitchingAwayStopsAutomaticCalling) {
    typeKey(f5(), Qt::Key_A);
    EXPECT_TRUE(timer(f5(), "Timer1")->enabled());
    EXPECT_FALSE(button(f5(), "Command7")->isHidden());
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(f5(), &deactivate);
    EXPECT_FALSE(timer(f5(), "Timer1")->enabled());
    EXPECT_FALSE(button(f5(), "Command6")->isHidden());
}

TEST_F(Caller75WindowTest, TheCheckButtonStopsAutomaticCallingButNotWithAClearedGrid) {
    typeKey(f5(), Qt::Key_A);
    session().ticketWinShown();  // a win confirmed
    button(f5(), "Command8")->click();
    EXPECT_FALSE(timer(f5(), "Timer1")->enabled());
    EXPECT_FALSE(session().winConfirmed());
    button(f5(), "Command3")->click();
    session().ticketWinShown();         // a win confirmed
    button(f5(), "Command8")->click();  // "0": nothing to check against
    EXPECT_TRUE(session().winConfirmed());
}

// Every pattern picked from the players' board, as the caller does while
// the players watch: the picker opened by a click on the board's card, the
// pattern's box clicked; the caller's grid and the board's card then agree.
// A call made meanwhile reaches the board.
TEST_F(Caller75WindowTest, PatternsPickedOnTheFlashBoardShowAlikeOnTheGridAndTheCard) {
    QTest::mouseClick(button(f5(), "Command2"), Qt::LeftButton);  // Full Screen
    QWidget *board = f6();
    ASSERT_TRUE(board->isVisible());
    button(f5(), "Command7")->click();  // no automatic calls meanwhile

    const platform::Colour colour = colourFromText(settings()->patternColour).value();
    for (int i = kPatternCount - 1; i >= 0; --i) {
        SCOPED_TRACE("pattern " + std::to_string(i));
        QTest::mouseClick(board->windowHandle(), Qt::LeftButton, {},
                          frame(board, "Frame1")->geometry().topLeft() + QPoint(6, 30));
        QWidget *picker = win(Role::PatternPicker);
        ASSERT_TRUE(picker->isVisible());
        QTest::mouseClick(textBox(picker, "Text1", i), Qt::LeftButton);
        ASSERT_EQ(game75().patternIndex(), i);
        EXPECT_EQ(label(f5(), "Label5")->text(), patternName(i));
        EXPECT_EQ(picture(board, "Image4")->isVisibleTo(board), i == kMultiLinePattern);
        if (i == kMultiLinePattern) continue;
        const PatternMarks want = patternMarks(i);
        for (int k = 1; k <= kPatternMarks; ++k) {
            EXPECT_EQ(picture(f5(), "Picture4", k)->backColor() == colour, want[size_t(k - 1)]) << "grid mark " << k;
            EXPECT_EQ(label(board, "Label11", k - 1)->isVisibleTo(board), want[size_t(k - 1)]) << "card mark " << k;
        }
    }

    call75({33});
    EXPECT_EQ(label(board, "Label4")->text(), "N");
    EXPECT_EQ(label(board, "Label1")->text(), "33");
    EXPECT_EQ(label(board, "Label2")->text(), "1");
}

// A click on the board during a call's voiced pause takes effect whole once
// the call has ended: a row declared free shows its marker and calls its
// numbers, each a whole call; the check then skips that letter.
TEST_F(Caller75WindowTest, ARowDeclaredFreeDuringAPauseIsCalledWholeAfterIt) {
    boardActive();
    listBox(f5(), "List1")->choose(4);  // "Voice on": every call pauses
    willDraw75({40});
    button(f5(), "Start2")->click();
    svc.clock.advance(100);       // into the pause
    clickBoard(QPoint(700, 20));  // the B strip
    EXPECT_TRUE(label(f5(), "Label10")->isHidden()) << "half an effect during the pause";
    EXPECT_EQ(game75().count(), 1);
    svc.clock.runAll();  // the pause, then the row, call by call
    EXPECT_FALSE(label(f5(), "Label10")->isHidden());
    EXPECT_TRUE(game75().freeLetters()[0]);
    EXPECT_EQ(game75().count(), 16);
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(game75().isCalled(n)) << n;
    EXPECT_EQ(svc.clock.nowMs, 16 * 4000);  // each of them paused for the call speed
}

// A take-back the disk does not take would come back after a restart: the
// board stays as it was, and the operator is told.
TEST_F(Caller75WindowTest, ATakeBackThatCannotBeWrittenLeavesTheBoardAsItWas) {
    call75({5, 20});
    boardActive();
    ASSERT_TRUE(QDir().mkpath(file("System/Num75StoreFile.txt.tmp")));  // the rewrite cannot make its file
    QTest::mouseClick(picture(f5(), "Picture2", 20), Qt::LeftButton);
    EXPECT_EQ(svc.dialogs.texts().size(), 1);
    EXPECT_TRUE(svc.dialogs.texts().value(0).startsWith("The game's history file could not be rewritten"));
    EXPECT_EQ(game75().count(), 2);
    EXPECT_FALSE(picture(f5(), "Picture2", 20)->isHidden());
    EXPECT_EQ(label(f5(), "Label2")->text(), "20");
    EXPECT_EQ(label(f5(), "Label3")->text(), "2");
    EXPECT_EQ(history(), " 5 \r\n 20 \r\n");
}

// Minimising a caller window closes the windows that go with it, its own
// history window among them when it is not docked, and none of the other
// game's.
TEST_F(Caller75WindowTest, MinimisingClosesItsOwnToolsAndNotTheOtherGames) {
    typeKey(f5(), Qt::Key_H);
    ASSERT_TRUE(f9()->isVisible());
    checkBox(f9(), "Check1")->click();  // undocked
    QWidget *history90 = win(Role::History90);
    checkBox(history90, "Check1")->click();  // the 90-ball one undocked too
    ASSERT_NE(app->loadedWindow(Role::History90), nullptr);
    f5()->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(app->loadedWindow(Role::History75), nullptr) << "the 75-ball history stayed";
    EXPECT_NE(app->loadedWindow(Role::History90), nullptr) << "the 90-ball history went with the 75-ball window";
}
