/*
 * Tests the 75-ball flash board on its own, built through Board75Rig on a chosen screen. It checks
 * the board's layout and labels, and how called, taken-back, restored and cleared numbers colour
 * its 75 cells. It also checks the newest number's blink, the pattern card and its picker, and the
 * game counter frame. Enter is routed through the fake caller, which records every request the
 * board makes, so tests can check both the cells and what was asked. Colours are read either from
 * label properties or from grabbed images of the card frame.
 */
#include <QImage>
#include <functional>

#include "board75_rig.h"
#include "caller75/patterns.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::rgbHex;

namespace {

const platform::Colour kGrey = rgbHex(0x404040);

// Builds the card view for a stock pattern by index. The multi-line flag is set only for
// kMultiLinePattern, and the card tests expect that flag alone to show the animation instead of
// squares.
PatternView viewOf(int index) { return {patternMarks(index), index == kMultiLinePattern}; }

// Checks visibility relative to the widget's own window, so the answer holds without the board
// being on screen.
bool shows(QWidget *w) { return w->isVisibleTo(w->window()); }

// The colours a number's cell takes over the blink's six ticks.
std::vector<platform::Colour> blinkOf(FlashBoard75 *b, int number) {
    std::vector<platform::Colour> seen;
    // Each emitted tick advances the blink one step, and the colour is read after that step.
    for (int i = 0; i < 6; ++i) {
        Q_EMIT timer(b, "Timer1")->tick();
        seen.push_back(label(b, "Label7", number)->foreColor());
    }
    return seen;
}

}  // namespace

TEST(FlashBoard75, BuiltForTheScreenWithItsNamesAndLook) {
    Board75Rig rig;
    FlashBoard75 *b = rig.board();
    EXPECT_EQ(b->windowTitle(), "Full Screen 75");
    EXPECT_EQ(b->objectName(), "Form6");
    EXPECT_EQ(b->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(label(b, "Label1")->pos(), QPoint(910, 580));
    EXPECT_EQ(label(b, "Label4")->pos(), QPoint(690, 580));
    EXPECT_NEAR(label(b, "Label7", 1)->width(), 105, 1);
    EXPECT_NEAR(label(b, "Label7", 1)->height(), 77, 1);
    EXPECT_EQ(label(b, "Label7", 1)->font().pixelSize(),
              platform::fontPoints("Arial Narrow", 0.75 * 1080 / 18.3).pixelSize());
    EXPECT_EQ(label(b, "Label7", 75)->text(), "75");
    EXPECT_EQ(label(b, "Label7", 75)->objectName(), "Label7(75)");
    EXPECT_EQ(label(b, "Label11", 23)->objectName(), "Label11(23)");
    EXPECT_EQ(label(b, "Label13", 14)->text(), "15");

    struct Look {
        platform::Label *label;
        QString text;
        platform::Colour fore;
    };
    // Label7 index 0 is the automatic-mode key line and Label5 the manual one, both white. Label10
    // carries the pause notice.
    const Look looks[] = {
        {label(b, "Label7", 0), "Press E to quit, P to pause, S to start, R to reset and Space bar to check a win",
         rgbHex(0xFFFFFF)},
        {label(b, "Label5"), " Press Enter key for next number or E to quit, R to reset and Space bar to check a win",
         rgbHex(0xFFFFFF)},
        {label(b, "Label1"), "0", rgbHex(0x00FFFF)},
        {label(b, "Label4"), "0", rgbHex(0x00FFFF)},
        {label(b, "Label2"), "0", rgbHex(0x00C000)},
        {label(b, "Label3"), "Numbers Called", rgbHex(0x00C000)},
        {label(b, "Label10"), "Game Paused", rgbHex(0xFFC080)},
        {label(b, "Label12"), "Click card to change game", rgbHex(0xE0E0E0)},
        {label(b, "Label6"), "*", rgbHex(0x000000)},
        {label(b, "Label9"), "#", rgbHex(0xE0E0E0)},
        {label(b, "Label8"), "000000", rgbHex(0xC0C0C0)},
    };
    for (const Look &l : looks) {
        EXPECT_EQ(l.label->text(), l.text) << qPrintable(l.label->objectName());
        EXPECT_EQ(l.label->foreColor(), l.fore) << qPrintable(l.label->objectName());
    }
    EXPECT_TRUE(label(b, "Label1")->border());
    EXPECT_TRUE(label(b, "Label4")->border());
    EXPECT_EQ(label(b, "Label10")->font().family(), "Arial Narrow");
    EXPECT_EQ(frame(b, "Frame1")->text(), "Winning Pattern F1 toggle on/off");
    EXPECT_EQ(frame(b, "Frame1")->backColor(), rgbHex(0xC0FFFF));
    EXPECT_EQ(frame(b, "Frame2")->text(), "Game Counter");
    EXPECT_EQ(frame(b, "Frame2")->backColor(), rgbHex(0x008080));
    EXPECT_EQ(frame(b, "Frame3")->text(), "Game No");
    EXPECT_EQ(frame(b, "Frame3")->backColor(), rgbHex(0x004040));
    EXPECT_EQ(label(b, "Label13", 0)->backColor(), rgbHex(0xC0C0FF));
    EXPECT_TRUE(label(b, "Label10")->isHidden());
    EXPECT_TRUE(frame(b, "Frame3")->isHidden());
    // The blink timer ticks every 200 ms and stays off until a call starts it.
    EXPECT_EQ(timer(b, "Timer1")->interval(), 200);
    EXPECT_FALSE(timer(b, "Timer1")->enabled());
}

TEST(FlashBoard75, CellsTakeTheSettingsLookAndTheFontOnOpening) {
    Board75Rig rig;
    // These settings are changed before the board is built. Opacity and back colour reach the
    // cells at once, but the font stays Arial Narrow until the board is opened.
    rig.settings.setFlashBoardOpaque(1);
    rig.settings.setFlashBoardBackColour(QString::number(rgbHex(0x102030)));
    rig.settings.setBoardFontName(QStringLiteral("Liberation Serif"));
    FlashBoard75 *b = rig.board();
    EXPECT_EQ(label(b, "Label7", 40)->backStyle(), 1);
    EXPECT_EQ(label(b, "Label7", 40)->backColor(), rgbHex(0x102030));
    EXPECT_EQ(label(b, "Label7", 40)->foreColor(), kGrey);
    EXPECT_EQ(label(b, "Label7", 40)->font().family(), "Arial Narrow");
    b->openAutomatic(viewOf(0));
    EXPECT_EQ(label(b, "Label7", 40)->font().family(), "Liberation Serif");
    EXPECT_EQ(label(b, "Label7", 40)->font().pixelSize(), label(b, "Label7", 1)->font().pixelSize());
}

TEST(FlashBoard75, TheSecondScreenWhenThe90BallBoardWentThere) {
    Board75Rig rig(QSize(1280, 720));
    rig.svc.screens.secondRect = QRect(1920, 0, 1280, 720);
    rig.svc.screens.primaryRect = QRect(0, 0, 1920, 1080);
    // The board follows the screen given in the rig rather than the primary, taking 1280x720 at x
    // 1920 with Label1 placed within it at 590,400.
    rig.screen = {QRect(1920, 0, 1280, 720), true};
    EXPECT_EQ(rig.board()->geometry(), QRect(1920, 0, 1280, 720));
    EXPECT_EQ(label(rig.board(), "Label1")->pos(), QPoint(590, 400));
}

// ---- The game on the board

TEST(FlashBoard75, EnterBeforeAnyCallLightsOnlyTheFirstNumber) {
    Board75Rig rig;
    FlashBoard75 *b = rig.calledByEnter({47});
    // One Enter makes exactly one call request. 47 lights alone, Label4 shows its letter G and
    // Label2 the count 1.
    EXPECT_EQ(rig.caller()->asked, QStringList{"call"});
    for (int k = 1; k <= 75; ++k) EXPECT_EQ(label(b, "Label7", k)->foreColor(), k == 47 ? rig.lit() : kGrey) << k;
    EXPECT_EQ(label(b, "Label1")->text(), "47");
    EXPECT_EQ(label(b, "Label4")->text(), "G");
    EXPECT_EQ(label(b, "Label2")->text(), "1");
    EXPECT_TRUE(label(b, "Label5")->isHidden());
}

TEST(FlashBoard75, TheNewestNumberBlinksThreeTimesAndStaysLit) {
    Board75Rig rig;
    // 12 is called while 50 is still blinking, so 50's blink is cut short and must be left lit.
    FlashBoard75 *b = rig.calledByEnter({50, 12});
    ASSERT_TRUE(timer(b, "Timer1")->enabled());
    EXPECT_EQ(label(b, "Label7", 50)->foreColor(), rig.lit());  // the previous number ended its blink lit
    EXPECT_EQ(blinkOf(b, 12), (std::vector{rig.lit(), kGrey, rig.lit(), kGrey, rig.lit(), rig.lit()}));
    EXPECT_EQ(label(b, "Label7", 50)->foreColor(), rig.lit());
    EXPECT_FALSE(timer(b, "Timer1")->enabled());
}

// A call in the middle of a blink: the last number ends lit, and the new
// number's blink runs its whole course.
TEST(FlashBoard75, ACallDuringABlinkStartsAFreshBlink) {
    Board75Rig rig;
    FlashBoard75 *b = rig.calledByEnter({50});
    // 60 is queued before the ticks so that the Enter below draws it.
    rig.willDraw({60});
    Q_EMIT timer(b, "Timer1")->tick();
    Q_EMIT timer(b, "Timer1")->tick();  // 50 dark for the moment
    // This Enter comes after two ticks, while 50 is grey. The new call must relight 50 and start
    // 60's blink from its first step.
    rig.key(Qt::Key_Return);
    EXPECT_EQ(rig.game->count(), 2);
    EXPECT_EQ(label(b, "Label7", 60)->foreColor(), rig.lit());
    EXPECT_EQ(label(b, "Label7", 50)->foreColor(), rig.lit());
    EXPECT_EQ(blinkOf(b, 60), (std::vector{rig.lit(), kGrey, rig.lit(), kGrey, rig.lit(), rig.lit()}));
}

TEST(FlashBoard75, TakeBackLeavesTheNumberGreyAndTheLetterWhenNoneIsLeft) {
    Board75Rig rig;
    FlashBoard75 *b = rig.calledByEnter({10, 20, 30});
    rig.willDraw({40});

    b->showTakeBack(rig.game->takeBack().value());  // 30, while it still blinks
    EXPECT_EQ(blinkOf(b, 30), std::vector(6, kGrey));
    EXPECT_EQ(label(b, "Label7", 20)->foreColor(), rig.lit());
    EXPECT_EQ(label(b, "Label1")->text(), "20");
    EXPECT_EQ(label(b, "Label4")->text(), "I");
    EXPECT_EQ(label(b, "Label2")->text(), "2");

    rig.key(Qt::Key_Return);  // 40: 30 stays grey
    EXPECT_EQ(label(b, "Label7", 30)->foreColor(), kGrey);
    EXPECT_EQ(label(b, "Label7", 40)->foreColor(), rig.lit());

    // Three more take-backs remove 40, 20 and 10 in turn, leaving no called number at all.
    for (int i = 0; i < 3; ++i) b->showTakeBack(rig.game->takeBack().value());
    for (int i = 0; i < 6; ++i) Q_EMIT timer(b, "Timer1")->tick();  // a blink with no number left touches no cell
    for (int k = 1; k <= 75; ++k) EXPECT_EQ(label(b, "Label7", k)->foreColor(), kGrey) << k;
    EXPECT_EQ(label(b, "Label7", 0)->foreColor(), rgbHex(0xFFFFFF));  // the key line keeps its colour
    EXPECT_EQ(label(b, "Label1")->text(), "0");
    EXPECT_EQ(label(b, "Label4")->text(), "B");  // the letter of 10, the last left
    EXPECT_EQ(label(b, "Label2")->text(), "0");
}

TEST(FlashBoard75, ARestoredGameShowsAndAClearedOneGoes) {
    Board75Rig rig;
    // The history file holds one number per line, padded with spaces and ending in CRLF. Restore
    // reads it before the board exists, so the freshly built board must show 5, 20 and 64 lit with
    // 64 as current.
    QFile f(rig.game->historyPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 5 \r\n 20 \r\n 64 \r\n");
    f.close();
    rig.game->restore();
    FlashBoard75 *b = rig.board();
    for (int k = 1; k <= 75; ++k)
        EXPECT_EQ(label(b, "Label7", k)->foreColor(), (k == 5 || k == 20 || k == 64) ? rig.lit() : kGrey) << k;
    EXPECT_EQ(label(b, "Label1")->text(), "64");
    EXPECT_EQ(label(b, "Label4")->text(), "O");
    EXPECT_EQ(label(b, "Label2")->text(), "3");

    // The game and the board are cleared separately. Afterwards the board shows no lit cell, and
    // Label1, Label2 and Label4 read 0.
    rig.game->clear();
    b->clearGame();
    for (int k = 1; k <= 75; ++k) EXPECT_EQ(label(b, "Label7", k)->foreColor(), kGrey) << k;
    for (platform::Label *l : {label(b, "Label1"), label(b, "Label2"), label(b, "Label4")}) EXPECT_EQ(l->text(), "0");
}

TEST(FlashBoard75, AutomaticCallingTicksHideThePauseAndTheKeyLine) {
    Board75Rig rig;
    FlashBoard75 *b = rig.board();
    b->openAutomatic(viewOf(0));
    // The pause notice is shown first so that the call below has it to hide along with the key
    // line.
    label(b, "Label10")->show();
    b->hidePausedAndKeyLine();
    EXPECT_TRUE(label(b, "Label10")->isHidden());
    EXPECT_TRUE(label(b, "Label7", 0)->isHidden());
    // showModeLine(false) brings back the automatic key line, Label7 index 0. showModeLine(true)
    // brings back the manual line, Label5.
    b->showModeLine(false);
    EXPECT_FALSE(label(b, "Label7", 0)->isHidden());
    b->hideKeyLine();
    EXPECT_TRUE(label(b, "Label7", 0)->isHidden());
    b->showModeLine(true);
    EXPECT_FALSE(label(b, "Label5")->isHidden());
}

// ---- The pattern card

// What the players see on the card: each square's colour, taken from the
// card as drawn.
TEST(FlashBoard75, TheCardShowsEveryPatternAsTheCallersGridDoes) {
    Board75Rig rig;
    FlashBoard75 *b = rig.board();
    b->openAutomatic(viewOf(0));
    const QColor marked = platform::toQColor(colourFromText(rig.settings->patternColour).value());
    const QColor card = platform::toQColor(rgbHex(0xC0FFFF));
    std::vector<PatternView> views;
    for (int i = 0; i < kPatternCount; ++i) views.push_back(viewOf(i));
    PatternMarks drawn;  // a pattern drawn by hand on the caller's grid
    // Marks are numbered from 1 but stored 0-based, so mark 1 sets bit 0.
    for (int mark : {1, 7, 12, 13, 24}) drawn.set(size_t(mark - 1));
    views.push_back({drawn, false});

    for (size_t v = 0; v < views.size(); ++v) {
        b->showPattern(views[v]);
        EXPECT_EQ(shows(picture(b, "Image4")), views[v].multiLine) << v;
        // A multi-line view shows the animation, so its squares are not sampled.
        if (views[v].multiLine) continue;
        const QImage shot = frame(b, "Frame1")->grab().toImage();
        for (int mark = 1; mark <= kPatternMarks; ++mark) {
            // squareOfMark maps each mark to a card square. The square's centre pixel in the
            // grabbed Frame1 must be the pattern colour when marked and the card colour otherwise,
            // and the Label11 for that mark shows only when marked.
            const QPoint at = b->layout().cardSquares[size_t(squareOfMark(mark))].center();
            EXPECT_EQ(QColor(shot.pixel(at)), views[v].marks[size_t(mark - 1)] ? marked : card)
                << "view " << v << " mark " << mark;
            EXPECT_EQ(shows(label(b, "Label11", mark - 1)), views[v].marks[size_t(mark - 1)]);
        }
    }
}

TEST(FlashBoard75, AClickAnywhereOnTheCardOpensThePickerOnce) {
    struct Case {
        const char *where;
        int pattern;
        std::function<QWidget *(FlashBoard75 *)> target;
        bool calling;
    };
    // Pattern 1 is the one labelled Full Board. Pattern 0 shows the animation, Image4, so a click
    // on it is also tested.
    const Case cases[] = {
        {"a marked square", 1, [](FlashBoard75 *b) { return label(b, "Label11", 0); }, false},  // "Full Board"
        {"the animation", 0, [](FlashBoard75 *b) { return picture(b, "Image4"); }, false},
        {"the star", 1, [](FlashBoard75 *b) { return label(b, "Label6"); }, false},
        {"a marked square, calling", 1, [](FlashBoard75 *b) { return label(b, "Label11", 23); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        Board75Rig rig;
        FlashBoard75 *b = rig.board();
        b->openAutomatic(viewOf(c.pattern));
        ASSERT_TRUE(shows(c.target(b)));
        rig.caller()->calling = c.calling;
        rig.clickOn(c.target(b));
        // While the caller is calling, the board first asks it to stop, then asks for the picker
        // and shows the pause notice. Otherwise it asks for the picker alone, exactly once.
        EXPECT_EQ(rig.caller()->asked, c.calling ? QStringList({"stop", "picker"}) : QStringList{"picker"});
        EXPECT_EQ(shows(label(b, "Label10")), c.calling);
    }
    Board75Rig rig;  // the frame itself, beside the squares
    rig.board()->openAutomatic(viewOf(0));
    // The offset from Frame1's corner lands inside the frame, and the click must still bring one
    // picker request.
    QTest::mouseClick(rig.board()->windowHandle(), Qt::LeftButton, {},
                      frame(rig.board(), "Frame1")->geometry().topLeft() + QPoint(6, 30));
    EXPECT_EQ(rig.caller()->asked, QStringList{"picker"});
}

TEST(FlashBoard75, TheAnimationShowsTheFramesItIsGiven) {
    Board75Rig rig;
    FlashBoard75 *b = rig.board();
    b->openManual(viewOf(0));
    EXPECT_TRUE(shows(picture(b, "Image4")));
    // A solid magenta frame makes the animation's pixel at the card grid's centre easy to
    // recognise in the grab.
    QImage magenta(150, 150, QImage::Format_RGB32);
    magenta.fill(Qt::magenta);
    b->showMultiLineFrame(magenta);
    const QImage shot = frame(b, "Frame1")->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(b->layout().cardGrid.center())), QColor(Qt::magenta));
    // A pattern that is not multi-line hides the animation again.
    b->showPattern(viewOf(44));
    EXPECT_FALSE(shows(picture(b, "Image4")));
}

TEST(FlashBoard75, TheGameCounterFrame) {
    Board75Rig rig;
    // The counter and its visibility are set before the board is built. The board opens showing
    // 000042, with the frame 20 pixels in and its bottom 110 pixels above the screen's.
    rig.settings.setGameCounter(42);
    rig.settings.setGameCounterVisible(1);
    FlashBoard75 *b = rig.board();
    EXPECT_FALSE(frame(b, "Frame2")->isHidden());
    EXPECT_EQ(label(b, "Label8")->text(), "000042");
    EXPECT_EQ(frame(b, "Frame2")->pos(), QPoint(20, 1080 - frame(b, "Frame2")->height() - 110));
    rig.settings.setGameCounter(43);  // a Yes to "Increase game counter?" shows at once
    EXPECT_EQ(label(b, "Label8")->text(), "000043");
    // Turning visibility off and on again hides and reshows the frame without rebuilding the
    // board.
    rig.settings.setGameCounterVisible(0);
    EXPECT_TRUE(frame(b, "Frame2")->isHidden());
    rig.settings.setGameCounterVisible(1);
    EXPECT_FALSE(frame(b, "Frame2")->isHidden());
}
