/*
 * Drives the 90-ball full-screen board inside a started program by typing its keys, firing its
 * timers and clicking its controls, then reading back labels, timers and game state. Each test
 * opens the board either for manual calling through List1 or for automatic play through Command1.
 * willDraw queues the numbers the next calls will draw, so tests can name the lit cells in
 * advance. The last tests restart the program to see the screen choice take effect, and close and
 * reopen the board to see it rebuilt from the game.
 */
#include <QTest>

#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Answer;
using platform::rgbHex;

namespace {

class FlashBoardTest : public StartedAppTest {
protected:
    // Choosing the first entry of List1 opens the board for manual calling, which the Enter test
    // confirms through boardManual.
    void fullScreenManual() { listBox(f1(), "List1")->choose(0); }
    void key(Qt::Key k) { typeKey(f3(), k); }
    // The lit colour is read back from the board font setting on each use, so comparisons follow
    // whatever the settings hold instead of a fixed colour.
    platform::Colour lit() { return colourFromText(settings()->boardFontColour).value(); }
};

}  // namespace

// Sizes come from a 1920x1080 screen. The cell font is 38 points at 96 pixels per inch, which
// integer division makes 50, checked within one pixel. Cell 0 is hidden and cell 90 reads 90.
TEST_F(FlashBoardTest, LaidOutFromTheScreenSize) {
    EXPECT_EQ(app->boardScreen().rect.width(), 1920);
    EXPECT_EQ(app->boardScreen().rect.height(), 1080);
    EXPECT_EQ(label(f3(), "Label1")->x(), 780);
    EXPECT_NEAR(label(f3(), "Label7", 1)->width(), 112, 1);
    EXPECT_NEAR(label(f3(), "Label7", 1)->height(), 63, 1);
    EXPECT_NEAR(label(f3(), "Label7", 1)->font().pixelSize(), 38 * 96 / 72, 1);
    EXPECT_TRUE(label(f3(), "Label7", 0)->isHidden());
    EXPECT_EQ(label(f3(), "Label7", 90)->text(), "90");
}

TEST_F(FlashBoardTest, EnterCallsOnlyInManualModeWhileNotPaused) {
    fullScreenManual();
    ASSERT_TRUE(app->flashBoardShowing());
    EXPECT_TRUE(game90().options().boardManual);
    willDraw({33});
    key(Qt::Key_Return);
    EXPECT_EQ(game90().count(), 1);
    EXPECT_EQ(label(f3(), "Label7", 33)->foreColor(), lit());
    // Every other cell must keep the unlit grey, so one Enter lights exactly one number.
    for (int k = 1; k <= 90; ++k)
        if (k != 33) {
            EXPECT_EQ(label(f3(), "Label7", k)->foreColor(), rgbHex(0x404040)) << k;
        }
    EXPECT_TRUE(label(f3(), "Label4")->isHidden());

    // Enter is refused while this timer runs, and again while Label11 is shown, so the count stays
    // at 1 through both attempts.
    timer(f1(), "Timer1")->setEnabled(true);
    key(Qt::Key_Return);
    EXPECT_EQ(game90().count(), 1);
    timer(f1(), "Timer1")->setEnabled(false);
    label(f3(), "Label11")->show();
    key(Qt::Key_Return);
    EXPECT_EQ(game90().count(), 1);
}

TEST_F(FlashBoardTest, TheNewestNumberBlinksThreeTimesAndStaysLit) {
    fullScreenManual();
    willDraw({50});
    key(Qt::Key_Return);
    ASSERT_TRUE(timer(f3(), "Timer1")->enabled());
    std::vector<platform::Colour> seen;
    // Six ticks of the board's Timer1 walk the whole blink: lit, grey, lit, grey, lit, then a last
    // tick that leaves the number lit and switches the timer off.
    for (int i = 0; i < 6; ++i) {
        Q_EMIT timer(f3(), "Timer1")->tick();
        seen.push_back(label(f3(), "Label7", 50)->foreColor());
    }
    const auto grey = rgbHex(0x404040);
    EXPECT_EQ(seen, (std::vector<platform::Colour>{lit(), grey, lit(), grey, lit(), lit()}));
    EXPECT_FALSE(timer(f3(), "Timer1")->enabled());
}

TEST_F(FlashBoardTest, PauseResumeAndCloseByKeys) {
    f1()->move(100, 120);
    // home is taken after the move, so the final check proves that E puts the window back exactly
    // where it was before automatic play.
    const QPoint home = f1()->pos();
    button(f1(), "Command1")->click();  // automatic play
    // The caller window moved off the players' screen meanwhile.
    EXPECT_GE(f1()->y(), 1080);
    ASSERT_TRUE(app->flashBoardShowing());
    EXPECT_FALSE(game90().options().boardManual);
    EXPECT_TRUE(timer(f1(), "Timer1")->enabled());
    EXPECT_FALSE(label(f3(), "Label6")->isHidden());

    // P stops the calling timer and shows the pause notice. S restarts it and hides both that
    // notice and Label6.
    key(Qt::Key_P);
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    EXPECT_FALSE(label(f3(), "Label11")->isHidden());
    EXPECT_EQ(label(f3(), "Label11")->text(), "Game Paused");
    key(Qt::Key_S);
    EXPECT_TRUE(timer(f1(), "Timer1")->enabled());
    EXPECT_TRUE(label(f3(), "Label11")->isHidden());
    EXPECT_TRUE(label(f3(), "Label6")->isHidden());

    key(Qt::Key_Space);  // a claim: pause and check
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    EXPECT_FALSE(label(f3(), "Label11")->isHidden());

    // E closes the board and leaves manual mode off. It brings back Command4 and keeps Command5
    // hidden.
    key(Qt::Key_E);
    EXPECT_FALSE(app->flashBoardShowing());
    EXPECT_TRUE(f1()->isVisible());
    EXPECT_FALSE(button(f1(), "Command4")->isHidden());
    EXPECT_TRUE(button(f1(), "Command5")->isHidden());
    EXPECT_FALSE(game90().options().boardManual);
    EXPECT_EQ(f1()->pos(), home);
}

TEST_F(FlashBoardTest, PAndSDoNothingInManualMode) {
    // In manual mode S must not start the calling timer and P must not show the pause notice.
    fullScreenManual();
    key(Qt::Key_S);
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    key(Qt::Key_P);
    EXPECT_TRUE(label(f3(), "Label11")->isHidden());
}

TEST_F(FlashBoardTest, RResetsAndPauses) {
    button(f1(), "Command1")->click();
    willDraw({7});
    button(f1(), "Start")->click();
    // The queued Yes answers the confirmation that R raises. After it the game holds no numbers,
    // both timers are stopped and the pause notice is shown.
    svc.dialogs.answers = {Answer::Yes};
    key(Qt::Key_R);
    EXPECT_EQ(game90().count(), 0);
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    EXPECT_FALSE(timer(f3(), "Timer1")->enabled());
    EXPECT_FALSE(label(f3(), "Label11")->isHidden());
}

TEST_F(FlashBoardTest, TheCardCyclesTheStageAndF1HidesIt) {
    fullScreenManual();
    std::vector<int> stages;
    for (int i = 0; i < 4; ++i) {
        // Each click on Image3 moves the win stage on through 1, 2 and 3 and back to 1. Starting
        // from stage 1, four clicks give 2, 3, 1, 2.
        QTest::mouseClick(picture(f3(), "Image3"), Qt::LeftButton);
        stages.push_back(game90().winStage());
    }
    EXPECT_EQ(stages, (std::vector<int>{2, 3, 1, 2}));
    // F1 hides the card and Label8 and stops Timer2. A second F1 shows the card again and restarts
    // the timer.
    key(Qt::Key_F1);
    EXPECT_TRUE(picture(f3(), "Image3")->isHidden());
    EXPECT_TRUE(label(f3(), "Label8")->isHidden());
    EXPECT_FALSE(timer(f1(), "Timer2")->enabled());
    key(Qt::Key_F1);
    EXPECT_FALSE(picture(f3(), "Image3")->isHidden());
    EXPECT_TRUE(timer(f1(), "Timer2")->enabled());
}

TEST_F(FlashBoardTest, GameCounterFrameFollowsTheSetting) {
    // The counter is set to 41 and then the Settings text box to 42. The frame must show the later
    // value padded to six digits, with its bottom 110 pixels above the screen's.
    settings().setGameCounter(41);
    checkBox(app->window(Role::Settings), "Check4")->setValue(1);
    textBox(app->window(Role::Settings), "Text11")->setText("42");
    fullScreenManual();
    EXPECT_FALSE(frame(f3(), "Frame2")->isHidden());
    EXPECT_EQ(label(f3(), "Label10")->text(), "000042");
    EXPECT_EQ(frame(f3(), "Frame2")->y(), 1080 - frame(f3(), "Frame2")->height() - 110);
    checkBox(app->window(Role::Settings), "Check4")->setValue(0);
    EXPECT_TRUE(frame(f3(), "Frame2")->isHidden());
}

// The boards take their screen as the program starts (the Settings window
// says a restart is needed): both of them, and the checks follow them there.
TEST_F(FlashBoardTest, SecondScreenOnlyWithoutTheBackdropFromTheNextStart) {
    svc.screens.secondRect = QRect(1920, 0, 1280, 720);
    auto restart = [this] {
        closeProgram();
        app.reset();
        ASSERT_TRUE(start());
    };
    restart();
    // The backdrop box starts ticked, so this tick is refused, and after the restart the board
    // still covers the primary 1920x1080.
    checkBox(app->window(Role::Settings), "Check6")->setValue(1);  // refused while the backdrop is active
    restart();
    EXPECT_EQ(f3()->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_FALSE(app->boardScreen().second);

    checkBox(app->window(Role::Settings), "Check5")->setValue(0);
    checkBox(app->window(Role::Settings), "Check6")->setValue(1);
    // The ticked box changes nothing until the restart below. After it, both the board and the
    // check window take the second screen's rect.
    EXPECT_FALSE(app->boardScreen().second);  // not before the next start
    restart();
    EXPECT_EQ(f3()->geometry(), QRect(1920, 0, 1280, 720));
    EXPECT_EQ(f6()->geometry(), QRect(1920, 0, 1280, 720));
    EXPECT_TRUE(app->boardScreen().second);
    // Cell width is the difference of two rounded multiples of width/17.1. For 1280 that is 150
    // minus 75, giving 75 pixels.
    EXPECT_EQ(label(f3(), "Label7", 1)->width(), int(std::lround(2 * 1280 / 17.1)) - int(std::lround(1280 / 17.1)));
}

// A closed board gives back its window and its screenful of pixels; opened
// again it shows the game and takes its keys as before.
TEST_F(FlashBoardTest, ReopenedAfterGivingBackItsWindowItShowsTheGameAndTakesKeys) {
    // 33 is called before the board opens, so after the reopen its lit cell can only come from the
    // game state.
    call({33});
    fullScreenManual();
    key(Qt::Key_E);
    ASSERT_FALSE(f3()->isVisible());
    QCoreApplication::processEvents();
    // Once queued events run, the closed board no longer holds a native window.
    EXPECT_FALSE(f3()->testAttribute(Qt::WA_WState_Created));

    fullScreenManual();
    ASSERT_TRUE(f3()->isVisible());
    const QImage shot = f3()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1920, 1080));
    // Counts pixels brighter than lightness 200 inside a cell's rectangle: a lit number gives
    // many, an unlit grey one none.
    const auto brightIn = [&shot](const QRect &cell) {
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) n += shot.pixelColor(x, y).lightness() > 200;
        return n;
    };
    EXPECT_GT(brightIn(label(f3(), "Label7", 33)->geometry()), 100) << "33 is lit";
    EXPECT_EQ(brightIn(label(f3(), "Label7", 34)->geometry()), 0) << "34 is not";
    // Keys still reach the reopened board: Enter draws 34 and the count goes from 1 to 2.
    willDraw({34});
    key(Qt::Key_Return);
    EXPECT_EQ(game90().count(), 2);
}
