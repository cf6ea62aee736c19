// The 75-ball flash board's keys, typed to the board as the operator does.
#include "board75_rig.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

struct KeyCase {
    const char *name;
    bool manual;                  // opened for calling by Enter, else with automatic calling
    bool calling;                 // automatic calling runs when the key comes
    bool called;                  // a number was called since: the key line is gone
    std::vector<Qt::Key> before;  // keys typed first
    Qt::Key key;
    QStringList asked;  // of the caller window, for the key itself
    bool paused, enterLine, keyLine, showing;
};

const KeyCase kKeys[] = {
    {"Space pauses and checks", false, true, false, {}, Qt::Key_Space, {"stop", "check"}, true, false, true, true},
    {"Space checks, by Enter", true, false, false, {}, Qt::Key_Space, {"stop", "check"}, false, true, false, true},
    {"R resets and pauses", false, true, false, {}, Qt::Key_R, {"reset", "stop"}, true, false, true, true},
    {"R resets, by Enter", true, false, false, {}, Qt::Key_R, {"reset", "stop"}, false, true, false, true},
    {"P while calling brings the key line back", false, true, true, {}, Qt::Key_P, {"stop"}, true, false, true, true},
    {"P while stopped shows the Enter line", false, false, true, {}, Qt::Key_P, {"stop"}, true, true, false, true},
    {"P again while paused", false, true, true, {Qt::Key_P}, Qt::Key_P, {"stop"}, true, false, true, true},
    {"P does nothing, by Enter", true, false, false, {}, Qt::Key_P, {}, false, true, false, true},
    {"S starts again", false, false, false, {Qt::Key_P}, Qt::Key_S, {"start"}, false, false, false, true},
    {"S does nothing, by Enter", true, false, false, {}, Qt::Key_S, {}, false, true, false, true},
    {"E closes", false, true, false, {}, Qt::Key_E, {"closed"}, false, false, true, false},
    {"E closes, by Enter", true, false, false, {}, Qt::Key_E, {"closed"}, false, true, false, false},
    {"Enter calls", true, false, false, {}, Qt::Key_Return, {"call"}, false, false, false, true},
    {"Enter calls while automatic calling is off",
     false,
     false,
     false,
     {},
     Qt::Key_Enter,
     {"call"},
     false,
     false,
     true,
     true},
    {"Enter refused while calling", false, true, false, {}, Qt::Key_Return, {}, false, false, true, true},
    {"Enter refused while paused", false, true, false, {Qt::Key_P}, Qt::Key_Return, {}, true, false, true, true},
};

bool shows(QWidget *w) { return w->isVisibleTo(w->window()); }

}  // namespace

TEST(FlashBoard75Keys, EachKeyInBothModes) {
    for (const KeyCase &c : kKeys) {
        SCOPED_TRACE(c.name);
        Board75Rig rig;
        FlashBoard75 *b = rig.board();
        const PatternView multiLine{{}, true};
        rig.game->options().boardManual = c.manual;  // as the caller opens it
        c.manual ? b->openManual(multiLine) : b->openAutomatic(multiLine);
        ASSERT_TRUE(b->isVisible());
        if (c.called) b->hideKeyLine();  // as automatic calling does once a number is called
        rig.caller()->calling = c.calling;
        timer(b, "Timer1")->setEnabled(true);  // a blink under way
        rig.willDraw({33});
        for (Qt::Key k : c.before) rig.key(k);
        rig.caller()->asked.clear();

        rig.key(c.key);
        EXPECT_EQ(rig.caller()->asked, c.asked);
        EXPECT_EQ(shows(label(b, "Label10")), c.paused);
        EXPECT_EQ(shows(label(b, "Label5")), c.enterLine);
        EXPECT_EQ(shows(label(b, "Label7", 0)), c.keyLine);
        EXPECT_EQ(b->isVisible(), c.showing);
        EXPECT_EQ(timer(b, "Timer1")->enabled(), c.key != Qt::Key_R);  // R stops the blink
        EXPECT_EQ(rig.game->count(), c.asked.contains("call") ? 1 : 0);
    }
}

TEST(FlashBoard75Keys, F1HidesTheCardAndShowsItAgain) {
    Board75Rig rig;
    FlashBoard75 *b = rig.board();
    b->openAutomatic({{}, true});
    for (bool want : {false, true}) {
        rig.key(Qt::Key_F1);
        EXPECT_EQ(shows(frame(b, "Frame1")), want);
        EXPECT_EQ(shows(label(b, "Label12")), want);
    }
    EXPECT_TRUE(rig.caller()->asked.isEmpty());
}

// The board keeps the focus while it shows, so its keys work whatever the
// operator clicked on it last.
TEST(FlashBoard75Keys, KeysReachTheBoardAfterAClickOnTheCard) {
    Board75Rig rig;
    FlashBoard75 *b = rig.board();
    b->openManual({{}, true});
    rig.clickOn(picture(b, "Image4"));
    rig.willDraw({3});
    rig.key(Qt::Key_Return);
    EXPECT_EQ(rig.caller()->asked, QStringList({"picker", "call"}));
    EXPECT_EQ(label(b, "Label7", 3)->foreColor(), rig.lit());
}
