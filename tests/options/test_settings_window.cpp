// The Settings window as the operator uses it: opened from either caller,
// each change showing at once where it shows and coming back after a
// restart, and what its boxes make of whatever is typed.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "ncounter/ncounter_log.h"
#include "options/options_fixture.h"

namespace tallyhall::testing {
namespace {

using platform::Colour;

// Looks up an OptionButton by object name through ctl, to keep the change table below short.
platform::OptionButton *option(QWidget *w, const char *name) { return ctl<platform::OptionButton>(w, name); }

class SettingsWindowTest : public OptionsTest {};

// Choosing Settings from the option list must place the window at the top-left of the caller's
// frame and hide List1. The 75-ball caller is moved by (40, 30) first, which shows the position
// follows the caller that opened it rather than a fixed spot.
TEST_F(SettingsWindowTest, OpensFromEitherCallerAtItsTopLeft) {
    chooseOption(f1(), QStringLiteral("Settings"));
    EXPECT_TRUE(f16()->isVisible());
    EXPECT_EQ(f16()->pos(), f1()->frameGeometry().topLeft());
    EXPECT_EQ(f16()->windowTitle(), "Settings");
    EXPECT_TRUE(listBox(f1(), "List1")->isHidden());

    f16()->hide();
    menuItem(f1(), "sevenTfive")->trigger();
    ASSERT_TRUE(f5()->isVisible());
    f5()->move(f5()->pos() + QPoint(40, 30));
    chooseOption(f5(), QStringLiteral("Settings"));
    EXPECT_TRUE(f16()->isVisible());
    EXPECT_EQ(f16()->pos(), f5()->frameGeometry().topLeft());
}

// A screen reader names every control the operator can use.
TEST_F(SettingsWindowTest, EveryControlHasAnAccessibleName) {
    // Only buttons and line edits are counted as controls. The final count check keeps the test
    // from passing when no control is found at all.
    openSettings();
    int controls = 0;
    for (QWidget *w : f16()->findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w)) continue;
        ++controls;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_GT(controls, 0);
}

// Every setting the window changes, changed by the operator's hand: what
// shows at once, and what the next run shows.
struct Change {
    // Used by SCOPED_TRACE to name the change whose check failed.
    const char *what;
    // Performs the operator's action on the open Settings window.
    std::function<void(OptionsTest &)> act;
    // Checks the effect right after act, before any later change is made.
    std::function<void(OptionsTest &)> now;
    // Checks the same setting once every change has been made and the program restarted.
    std::function<void(OptionsTest &)> afterRestart;
};

// Equal to the QColor queued for the colour dialog below, in the platform's colour form.
const Colour kGreen = platform::rgb(0, 200, 0);
const Colour kBlue = platform::rgb(0, 0, 220);

// The list is rebuilt on each call, and both loops walk it in the same order. The order matters.
// Option3 enables Command1 before the next entry clicks it. The full-screen visit leaves Settings
// active again for the clicks that follow. Check7 can only be ticked after Check6.
std::vector<Change> changes() {
    return {
        {"flash board cells opaque", [](OptionsTest &t) { OptionsTest::click(option(t.f16(), "Option3")); },
         [](OptionsTest &t) {
             // Cells of both boards are checked at different indices (1, 75, 90 and 45), which
             // shows the setting reaches every cell, not one.
             EXPECT_EQ(label(t.f3(), "Label7", 1)->backStyle(), 1);
             EXPECT_EQ(label(t.f6(), "Label7", 75)->backStyle(), 1);
             // Command1 is only enabled once cells are opaque; the next change depends on this.
             EXPECT_TRUE(button(t.f16(), "Command1")->isEnabled());
         },
         [](OptionsTest &t) {
             EXPECT_TRUE(option(t.f16(), "Option3")->isChecked());
             EXPECT_EQ(label(t.f3(), "Label7", 90)->backStyle(), 1);
         }},
        {"flash board cell colour",
         [](OptionsTest &t) {
             // Queues the answer the colour dialog stub will give. The click consumes it.
             t.svc.dialogs.colours.push_back(QColor(0, 200, 0));
             OptionsTest::click(button(t.f16(), "Command1"));
         },
         [](OptionsTest &t) {
             EXPECT_EQ(label(t.f3(), "Label7", 1)->backColor(), kGreen);
             EXPECT_EQ(label(t.f6(), "Label7", 1)->backColor(), kGreen);
             // Text1 serves as the sample showing the chosen cell colour.
             EXPECT_EQ(textBox(t.f16(), "Text1")->backColor(), kGreen);
         },
         [](OptionsTest &t) {
             EXPECT_EQ(textBox(t.f16(), "Text1")->backColor(), kGreen);
             EXPECT_EQ(label(t.f3(), "Label7", 45)->backColor(), kGreen);
         }},
        {"board font colour",
         [](OptionsTest &t) {
             t.svc.dialogs.colours.push_back(QColor(0, 0, 220));
             OptionsTest::click(button(t.f16(), "Command2"));
         },
         [](OptionsTest &t) {
             EXPECT_EQ(textBox(t.f16(), "Text2")->backColor(), kBlue);
             // The next number called on the board takes it.
             t.chooseOption(t.f1(), QStringLiteral("Full Screen"));
             t.willDraw({7});
             typeKey(t.f3(), Qt::Key_Return);
             t.settle();
             EXPECT_EQ(label(t.f3(), "Label7", 7)->foreColor(), kBlue);
             typeKey(t.f3(), Qt::Key_E);
             QApplication::setActiveWindow(t.f16());
         },
         [](OptionsTest &t) {
             EXPECT_EQ(textBox(t.f16(), "Text2")->backColor(), kBlue);
             // Cell 7 still carries the colour after the restart only because the called number is
             // restored with the game.
             EXPECT_EQ(label(t.f3(), "Label7", 7)->foreColor(), kBlue);  // the game came back
         }},
        {"male voice", [](OptionsTest &t) { OptionsTest::click(option(t.f16(), "Option1")); },
         [](OptionsTest &t) {
             t.chooseOption(t.f1(), QStringLiteral("Voice on"));
             t.call({8});
             ASSERT_FALSE(t.svc.sound.played.empty());
             // Calling 8 with the voice on must play the clip from the Male folder.
             EXPECT_TRUE(t.svc.sound.played.back().path.endsWith(QLatin1String("/Male/8.wav")))
                 << t.svc.sound.played.back().path.toStdString();
         },
         [](OptionsTest &t) { EXPECT_TRUE(option(t.f16(), "Option1")->isChecked()); }},
        {"blue balls", [](OptionsTest &t) { OptionsTest::click(option(t.f16(), "Option6")); },
         [](OptionsTest &t) { EXPECT_EQ(t.settings()->ballSet, 2); },  // from the next start
         [](OptionsTest &t) {
             EXPECT_TRUE(option(t.f16(), "Option6")->isChecked());
             EXPECT_EQ(t.settings()->ballSet, 2);
         }},
        {"dot-matrix text",
         [](OptionsTest &t) { OptionsTest::typeInto(textBox(t.f16(), "Text5"), QStringLiteral("Eyes down, \"all\"")); },
         [](OptionsTest &t) {
             // Text5 edits the second line (index 1). Its room in Text6 depends on real font
             // widths, so only a range is checked, below the empty 410.
             EXPECT_EQ(t.settings()->dotMatrixText[1], "Eyes down, \"all\"");
             const int room = textBox(t.f16(), "Text6")->text().toInt();
             EXPECT_GT(room, 250);
             EXPECT_LT(room, 410);
         },
         [](OptionsTest &t) { EXPECT_EQ(textBox(t.f16(), "Text5")->text(), "Eyes down, \"all\""); }},
        {"dot-matrix line off", [](OptionsTest &t) { OptionsTest::click(checkBox(t.f16(), "Check2")); },
         [](OptionsTest &t) { EXPECT_EQ(t.settings()->dotLineActive[1], 0); },
         // Every start ticks the three lines again.
         [](OptionsTest &t) { EXPECT_EQ(checkBox(t.f16(), "Check2")->value(), 1); }},
        {"scroll speed", [](OptionsTest &t) { OptionsTest::typeInto(textBox(t.f16(), "Text9"), QStringLiteral("20")); },
         [](OptionsTest &t) { EXPECT_EQ(t.settings()->dotScrollSpeed, 20); },
         [](OptionsTest &t) { EXPECT_EQ(textBox(t.f16(), "Text9")->text(), "20"); }},
        {"game counter shown", [](OptionsTest &t) { OptionsTest::click(checkBox(t.f16(), "Check4")); },
         [](OptionsTest &t) {
             // isVisibleTo checks against the window itself, so it holds even when the backdrop or
             // board is not on screen.
             EXPECT_TRUE(frame(t.win(Role::Backdrop), "Frame1")->isVisibleTo(t.win(Role::Backdrop)));
             EXPECT_TRUE(frame(t.f3(), "Frame2")->isVisibleTo(t.f3()));
         },
         [](OptionsTest &t) { EXPECT_EQ(checkBox(t.f16(), "Check4")->value(), 1); }},
        {"game number", [](OptionsTest &t) { OptionsTest::typeInto(textBox(t.f16(), "Text11"), QStringLiteral("42")); },
         [](OptionsTest &t) {
             // The counter shows the number zero-padded to six digits, while the box keeps what
             // was typed.
             EXPECT_EQ(label(t.win(Role::Backdrop), "Label1")->text(), "000042");
             EXPECT_EQ(label(t.f3(), "Label10")->text(), "000042");
         },
         [](OptionsTest &t) {
             EXPECT_EQ(textBox(t.f16(), "Text11")->text(), "42");
             EXPECT_EQ(label(t.win(Role::Backdrop), "Label1")->text(), "000042");
         }},
        {"N Counter log on", [](OptionsTest &t) { OptionsTest::click(option(t.f16(), "Option7")); },
         [](OptionsTest &t) { EXPECT_EQ(t.settings()->nCounterLogOn, 1); },
         [](OptionsTest &t) { EXPECT_TRUE(option(t.f16(), "Option7")->isChecked()); }},
        {"backdrop off, flash board and check to the second screen",
         [](OptionsTest &t) {
             OptionsTest::click(checkBox(t.f16(), "Check5"));
             OptionsTest::click(checkBox(t.f16(), "Check6"));
             OptionsTest::click(checkBox(t.f16(), "Check7"));
         },
         [](OptionsTest &t) {
             EXPECT_EQ(t.settings()->backdropActive, 0);
             EXPECT_EQ(t.settings()->flashBoardToSecondScreen, 1);
             EXPECT_EQ(t.settings()->winCheckToSecondScreen, 1);
             // With the backdrop off, Command4 is disabled.
             EXPECT_FALSE(button(t.f16(), "Command4")->isEnabled());
         },
         [](OptionsTest &t) {
             EXPECT_EQ(checkBox(t.f16(), "Check5")->value(), 0);
             EXPECT_EQ(checkBox(t.f16(), "Check6")->value(), 1);
             EXPECT_EQ(checkBox(t.f16(), "Check7")->value(), 1);
             // Check7 is still enabled after the restart because Check6 came back ticked.
             EXPECT_TRUE(checkBox(t.f16(), "Check7")->isEnabled());
         }},
    };
}

TEST_F(SettingsWindowTest, AChangeShowsAtOnceAndComesBackAfterARestart) {
    // Calling f3() and f6() builds both boards before any change. This lets the now checks find
    // their labels.
    f3();  // both boards exist, as after a first full-screen game
    f6();
    openSettings();
    for (const Change &c : changes()) {
        SCOPED_TRACE(c.what);
        c.act(*this);
        c.now(*this);
    }
    // All changes are applied before this single restart. Each afterRestart check therefore sees
    // every change together.
    restart();
    for (const Change &c : changes()) {
        SCOPED_TRACE(c.what);
        c.afterRestart(*this);
    }
}

// Each button gets one black answer and one cancel, consumed by the two clicks. An empty queue
// proves both dialogs really opened. Option3 is clicked before Command1 because that button is
// disabled until cells are opaque.
TEST_F(SettingsWindowTest, BlackOrACancelledColourDialogChangesNothing) {
    openSettings();
    // The snapshot is taken before any click, so a change made by either button would show in the
    // comparison.
    const SettingsValues before = settings().values();
    for (const char *button : {"Command2", "Command1"}) {
        if (QLatin1String(button) == QLatin1String("Command1")) click(option(f16(), "Option3"));
        svc.dialogs.colours = {QColor(0, 0, 0), std::nullopt};
        // Qualified because the loop variable button hides the helper of the same name.
        click(tallyhall::testing::button(f16(), button));
        click(tallyhall::testing::button(f16(), button));
        EXPECT_TRUE(svc.dialogs.colours.empty());
    }
    EXPECT_EQ(settings()->boardFontColour, before.boardFontColour);
    EXPECT_EQ(settings()->flashBoardBackColour, before.flashBoardBackColour);
}

TEST_F(SettingsWindowTest, TheChosenFontShowsInTheSampleAndOnTheBoardItsEmptyNameIsArial) {
    openSettings();
    // The first click takes Liberation Serif. The second, a cancel, must leave the name unchanged.
    svc.dialogs.fonts = {QFont(QStringLiteral("Liberation Serif")), std::nullopt};
    click(button(f16(), "Command5"));
    EXPECT_EQ(settings()->boardFontName, "Liberation Serif");
    EXPECT_EQ(textBox(f16(), "Text10")->font().family(), "Liberation Serif");
    EXPECT_EQ(textBox(f16(), "Text10")->text(), "36");
    click(button(f16(), "Command5"));  // cancelled
    EXPECT_EQ(settings()->boardFontName, "Liberation Serif");

    QApplication::setActiveWindow(f1());
    // F on the caller opens full-screen play, whose cells must use the chosen family.
    typeKey(f1(), Qt::Key_F);  // full-screen play takes the font
    EXPECT_EQ(label(f3(), "Label7", 1)->font().family(), "Liberation Serif");
    typeKey(f3(), Qt::Key_E);

    // A font whose family is set empty stands for a dialog answer with no name, which must be
    // stored as Arial.
    QFont nameless;
    nameless.setFamily(QString());
    svc.dialogs.fonts = {nameless};
    QApplication::setActiveWindow(f16());
    click(button(f16(), "Command5"));
    EXPECT_EQ(settings()->boardFontName, "Arial");
}

// The sequence traced: unticking Check5 enables only Check6. Ticking Check6 enables Check7.
// Unticking Check6 unticks and disables Check7 and clears its setting. Ticking Check5 again clears
// both screen settings and disables both boxes. Image2 replaces Image1 once the backdrop is off.
TEST_F(SettingsWindowTest, TheBackdropAndTheSecondScreenExcludeEachOther) {
    openSettings();
    auto box = [this](const char *n) { return checkBox(f16(), n); };
    // A first start uses the backdrop: neither screen box can be ticked.
    ASSERT_EQ(box("Check5")->value(), 1);
    for (const char *n : {"Check6", "Check7"}) {
        EXPECT_EQ(box(n)->value(), 0) << n;
        EXPECT_FALSE(box(n)->isEnabled()) << n;
    }
    click(box("Check5"));
    EXPECT_TRUE(box("Check6")->isEnabled());
    EXPECT_FALSE(box("Check7")->isEnabled());  // only once the board goes
    EXPECT_TRUE(picture(f16(), "Image2")->isVisibleTo(f16()));
    EXPECT_FALSE(picture(f16(), "Image1")->isVisibleTo(f16()));
    click(box("Check6"));
    click(box("Check7"));
    EXPECT_EQ(settings()->winCheckToSecondScreen, 1);
    click(box("Check6"));  // the check cannot go where the board does not
    EXPECT_EQ(box("Check7")->value(), 0);
    EXPECT_FALSE(box("Check7")->isEnabled());
    EXPECT_EQ(settings()->winCheckToSecondScreen, 0);
    click(box("Check6"));
    click(box("Check7"));
    click(box("Check5"));  // the backdrop again: both screens go
    EXPECT_EQ(settings()->flashBoardToSecondScreen, 0);
    EXPECT_EQ(settings()->winCheckToSecondScreen, 0);
    EXPECT_FALSE(box("Check6")->isEnabled());
    EXPECT_FALSE(box("Check7")->isEnabled());
}

// The first line's box starts with the full 410 of room. 80 wide W's overflow it, and the box
// keeps only what fits, between 20 and 80 characters depending on the font. The stored line always
// matches the box.
TEST_F(SettingsWindowTest, TypingPastTheRoomOfALineTakesTheLastCharacterBackAndRefusesMore) {
    openSettings();
    platform::TextBox *text = textBox(f16(), "Text3");
    platform::TextBox *room = textBox(f16(), "Text4");
    EXPECT_EQ(room->text(), "410");
    text->setFocus();
    QTest::keyClicks(text, QString(80, QLatin1Char('W')));
    EXPECT_EQ(room->text(), "1");
    const QString kept = text->text();
    EXPECT_LT(kept.size(), 80);
    EXPECT_GT(kept.size(), 20);
    EXPECT_EQ(settings()->dotMatrixText[0], kept);
    // Refused because maxLength now equals the kept length.
    QTest::keyClicks(text, QStringLiteral("ii"));  // refused
    EXPECT_EQ(text->text(), kept);
    // Deleting one character frees room, so exactly one more character is accepted in its place.
    QTest::keyClick(text, Qt::Key_Backspace);  // room again
    EXPECT_GT(room->text().toInt(), 1);
    QTest::keyClicks(text, QStringLiteral("i"));
    EXPECT_EQ(text->text(), kept.chopped(1) + QLatin1Char('i'));
    EXPECT_EQ(settings()->dotMatrixText[0], text->text());
}

// What the settings file cannot keep (an emoji from the keyboard's picker,
// a letter outside its character set) never reaches the box, so the line
// comes back after a restart as it was typed.
TEST_F(SettingsWindowTest, ALineKeepsOnlyWhatTheSettingsFileCanKeep) {
    // Each piece goes in as its own key event carrying text. é and € are kept. The emoji and the
    // Cyrillic letter are dropped, giving "Café €5" both in the box and in the third stored line.
    openSettings();
    platform::TextBox *text = textBox(f16(), "Text7");
    text->setFocus();
    // Each piece arrives as one key's text, as a keyboard or picker sends it.
    for (const char *piece : {"C", "a", "f", "\u00e9", " ", "\U0001F389", "\u0416", "\u20ac", "5"})
        QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QString::fromUtf8(piece), {});
    const QString typed = QString::fromUtf8("Caf\u00e9 \u20ac5");
    EXPECT_EQ(text->text(), typed);
    EXPECT_EQ(settings()->dotMatrixText[2], typed);
    restart();
    EXPECT_EQ(textBox(f16(), "Text7")->text(), typed);
}

// One typed case: the box, the keys typed, the text it must show, and the number stored from it.
struct Typed {
    const char *box;
    const char *keys;
    const char *shown;
    int value;
};

// Text9 feeds dotScrollSpeed and stops at 32767. Text11 feeds gameCounter and takes 999999 as it
// is. Both round half to even, so "2.5" gives 2 and "12.5" gives 12. A minus sign is dropped, and
// any other stray character empties the box to 0.
TEST_F(SettingsWindowTest, NumberBoxesRepairWhateverIsTyped) {
    openSettings();
    const Typed cases[] = {
        {"Text9", "", "", 0},
        {"Text9", "abc", "", 0},
        {"Text9", "-", "", 0},
        {"Text9", "-5", "5", 5},
        {"Text9", "999999", "32767", 32767},
        {"Text9", "2.5", "2.5", 2},
        {"Text9", "3x", "", 0},
        {"Text11", "", "", 0},
        {"Text11", "letters", "", 0},
        {"Text11", "-7", "7", 7},
        {"Text11", "999999", "999999", 999999},
        {"Text11", "12.5", "12.5", 12},
    };
    for (const Typed &c : cases) {
        typeInto(textBox(f16(), c.box), QString::fromLatin1(c.keys));
        EXPECT_EQ(textBox(f16(), c.box)->text(), c.shown) << c.box << " " << c.keys;
        const int value =
            QLatin1String(c.box) == QLatin1String("Text9") ? settings()->dotScrollSpeed : settings()->gameCounter;
        EXPECT_EQ(value, c.value) << c.box << " " << c.keys;
    }
    // Six digits need no zero padding on the backdrop's counter.
    typeInto(textBox(f16(), "Text11"), QStringLiteral("999999"));
    EXPECT_EQ(label(win(Role::Backdrop), "Label1")->text(), "999999");
}

TEST_F(SettingsWindowTest, ClearLogAnsweredNoLeavesTheLogAndYesLeavesItsHeading) {
    openSettings();
    // One data row is added after the existing contents, so clearing has something to remove.
    const QByteArray log = read("System/Ncounterlog.txt") + "1             7             1             10\r\n";
    write("System/Ncounterlog.txt", log);
    // The single No answers the "All data will be deleted!" question, and the log must stay byte
    // for byte.
    svc.dialogs.answers = {platform::Answer::No};
    click(button(f16(), "Command6"));
    EXPECT_EQ(svc.dialogs.texts().value(0), "All data will be deleted!");
    EXPECT_EQ(read("System/Ncounterlog.txt"), log);

    svc.dialogs.answers = {platform::Answer::Yes};
    click(button(f16(), "Command6"));
    // Yes leaves only the log's heading line.
    EXPECT_EQ(read("System/Ncounterlog.txt"), nCounterLogHeader());
}

TEST_F(SettingsWindowTest, ALogThatCannotBeClearedIsToldAndKept) {
    openSettings();
    const QByteArray log = read("System/Ncounterlog.txt") + "1             7\r\n";
    write("System/Ncounterlog.txt", log);
    // Its temporary file's place is taken by a folder: the new log cannot be written.
    ASSERT_TRUE(QDir(root()).mkpath(QStringLiteral("System/Ncounterlog.txt.tmp")));
    svc.dialogs.answers = {platform::Answer::Yes};
    click(button(f16(), "Command6"));
    // The first text is the confirmation and the second reports the failure. The log keeps its
    // row.
    ASSERT_EQ(svc.dialogs.texts().size(), 2);
    EXPECT_TRUE(svc.dialogs.texts()[1].startsWith("The N Counter log could not be cleared:"))
        << svc.dialogs.texts()[1].toStdString();
    EXPECT_EQ(read("System/Ncounterlog.txt"), log);
}

TEST_F(SettingsWindowTest, ViewLogOpensTheLogInTheTextEditor) {
    openSettings();
    click(button(f16(), "Command7"));
    ASSERT_EQ(svc.editor.opened.size(), 1);
    // Canonical paths are compared so that relative and absolute forms of the same file still
    // match.
    EXPECT_EQ(QFileInfo(svc.editor.opened[0]).canonicalFilePath(),
              QFileInfo(file("System/Ncounterlog.txt")).canonicalFilePath());
}

TEST_F(SettingsWindowTest, SettingsChangedElsewhereShowHere) {
    openSettings();
    // Index 2 is the third line, shown by Check3.
    settings().setDotLineActive(2, 0);  // the sign's key 3
    EXPECT_EQ(checkBox(f16(), "Check3")->value(), 0);
    settings().setDotScrollSpeed(35);  // the callers' "Dot Matrix" entry
    EXPECT_EQ(textBox(f16(), "Text9")->text(), "35");
    // The counter is ticked so the reset below asks about counting a game. With both Yes answers,
    // R on the caller must leave Text11 showing 1.
    checkBox(f16(), "Check4")->setValue(1);
    call({3});
    svc.dialogs.answers = {platform::Answer::Yes, platform::Answer::Yes};  // the counter, "Are you sure?"
    QApplication::setActiveWindow(f1());
    typeKey(f1(), Qt::Key_R);
    settle();
    EXPECT_EQ(textBox(f16(), "Text11")->text(), "1");
}

}  // namespace
}  // namespace tallyhall::testing
