/*
 * Checks the control kit the program's windows are built from. Colours must read back exactly
 * through every control, setters must raise their event once per real change, and twips must
 * convert to whole pixels. It also checks that an interval-zero timer never ticks, that a form
 * slot rebuilds an unloaded form from its constructor, that key preview sees keys from any child,
 * and that control array elements carry their index in their names.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/controls.h"
#include "platform/form.h"

using namespace tallyhall::platform;

TEST(Kit, ColourValuesReadBackExactly) {
    // Plain colours, system colour constants and a raw value with its top bit set, such as
    // Colour(0x80000012u), must all come back unchanged.
    const Colour values[] = {0,
                             255,
                             16777215,
                             rgbHex(0x404040),
                             rgbHex(0x80FFFF),
                             kSysWindowBackground,
                             kSysScrollBar,
                             kSysButtonFace,
                             kSysWindowText,
                             kSysActiveBorder,
                             Colour(0x80000012u)};
    Label label;
    TextBox text;
    CheckBox box;
    Frame frame;
    Picture picture;
    for (Colour c : values) {
        // Label is set through the property system by name and the others through their setters,
        // so both paths are checked.
        label.setProperty("foreColor", c);
        label.setProperty("backColor", c);
        text.setForeColor(c);
        text.setBackColor(c);
        box.setBackColor(c);
        frame.setBackColor(c);
        picture.setBackColor(c);
        EXPECT_EQ(label.property("foreColor").toInt(), c);
        EXPECT_EQ(label.property("backColor").toInt(), c);
        EXPECT_EQ(text.property("foreColor").toInt(), c);
        EXPECT_EQ(text.backColor(), c);
        EXPECT_EQ(box.property("backColor").toInt(), c);
        EXPECT_EQ(frame.property("backColor").toInt(), c);
        EXPECT_EQ(picture.property("backColor").toInt(), c);
    }
    // Low byte red; system colours follow the palette.
    EXPECT_EQ(toQColor(255), QColor(255, 0, 0));
    // rgbHex takes the value as 0xRRGGBB, so 0x0080FF maps back to red 0x00, green 0x80, blue
    // 0xFF.
    EXPECT_EQ(toQColor(rgbHex(0x0080FF)), QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(toQColor(kSysWindowBackground), QGuiApplication::palette().color(QPalette::Base));
    // A pattern painted in the active-border colour stands out from the squares left out.
    EXPECT_NE(toQColor(kSysActiveBorder), toQColor(kSysWindowBackground));
}

TEST(Kit, SettingAValueRunsItsHandlerOnce) {
    TextBox text;
    QSignalSpy textChanges(&text, &TextBox::change);
    // The second setText with the same text is no change, so change fires once.
    text.setText("12");
    text.setText("12");
    EXPECT_EQ(textChanges.count(), 1);

    CheckBox box;
    QSignalSpy boxClicks(&box, &CheckBox::clickEvent);
    box.setValue(1);
    box.setValue(1);
    EXPECT_EQ(boxClicks.count(), 1);
    EXPECT_EQ(box.property("checked").toBool(), true);
    // Going back to 0 is a change, so it clicks again.
    box.setValue(0);
    EXPECT_EQ(boxClicks.count(), 2);
    box.show();
    // x = 6 hits the tick box at the left edge, turning 0 into 1 and raising a third click event.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));  // a person's tick
    EXPECT_EQ(boxClicks.count(), 3);
    EXPECT_EQ(box.value(), 1);

    OptionButton option;
    QSignalSpy optionClicks(&option, &OptionButton::clickEvent);
    option.setValue(1);
    option.setValue(1);
    EXPECT_EQ(optionClicks.count(), 1);

    ScrollBar bar(Qt::Vertical);
    // 4000 lies inside 1500..10000, so it is not clamped and reaches the handler as set.
    bar.setRange(1500, 10000);
    QSignalSpy barChanges(&bar, &ScrollBar::change);
    bar.setValue(4000);
    bar.setValue(4000);
    ASSERT_EQ(barChanges.count(), 1);
    EXPECT_EQ(barChanges[0][0].toInt(), 4000);

    ListBox list;
    list.addItems({"a", "b"});
    QSignalSpy listClicks(&list, &ListBox::clickEvent);
    list.choose(1);
    ASSERT_EQ(listClicks.count(), 1);
    // The click event carries the chosen text as its second argument: "b" for index 1.
    EXPECT_EQ(listClicks[0][1].toString(), "b");

    ComboBox combo;
    combo.addItems({"Yes", "No"});
    QSignalSpy comboClicks(&combo, &ComboBox::clickEvent);
    combo.choose(1);
    EXPECT_EQ(comboClicks.count(), 1);
    EXPECT_EQ(combo.currentText(), "No");
}

TEST(Kit, TwipsAndPixels) {
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(10335), 689);
    EXPECT_EQ(twipsToPixels(645), 43);
    EXPECT_EQ(pixelsToTwips(63), 945);
    QWidget parent;
    Label l(&parent);
    setTwipsGeometry(&l, 135, 165, 645, 645);
    EXPECT_EQ(l.geometry(), QRect(9, 11, 43, 43));
}

TEST(Kit, TimerWithIntervalZeroNeverTicks) {
    // With interval 0 the timer stays stopped even when enabled, as isRunning shows. Giving it a
    // non-zero interval while it is enabled starts it.
    Timer t(nullptr, "Timer1", 0);
    QSignalSpy ticks(&t, &Timer::tick);
    t.setEnabled(true);
    QTest::qWait(60);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_FALSE(t.isRunning());
    t.setInterval(5);
    EXPECT_TRUE(ticks.wait(500));
    // After disabling, the count must not grow over the next 30 ms.
    t.setEnabled(false);
    const int seen = int(ticks.count());
    QTest::qWait(30);
    EXPECT_EQ(ticks.count(), seen);
}

namespace {
class Sample : public Form {
public:
    Sample() : Form("Sample") {
        caption = new Label(this, "Label1");
        caption->setText("design");
        button = new Button(this, "Command1");
        button->setGeometry(10, 10, 80, 30);
        setKeyPreview(true);
    }
    Label *caption;
    Button *button;
    std::vector<int> released;

protected:
    void keyReleased(int code) override { released.push_back(code); }
};
}  // namespace

TEST(Kit, UnloadedWindowStartsAgainFromItsDesignValues) {
    int built = 0;
    // The slot builds its form through this factory, and built counts the calls.
    FormSlot<Sample> slot([&] {
        ++built;
        return new Sample;
    });
    // Using the slot through -> has loaded the form, so loaded is true here.
    slot->caption->setText("changed");
    EXPECT_TRUE(slot.loaded());
    slot.unload();
    EXPECT_FALSE(slot.loaded());
    // Using the unloaded slot builds a new Sample, so the text is back to "design" and the factory
    // has run twice.
    EXPECT_EQ(slot->caption->text(), "design");
    EXPECT_EQ(built, 2);
    EXPECT_EQ(slot->caption->objectName(), "Label1");
}

TEST(Kit, KeyPreviewSeesKeysOnceWhateverHasTheFocus) {
    Sample form;
    form.show();
    // Key preview hands the form each key release, so the codes arrive in click order whether the
    // button or the window had the focus.
    QTest::keyClick(form.button, Qt::Key_A);  // the focused button ignores it
    QTest::keyClick(&form, Qt::Key_Return);   // the window itself
    QTest::keyClick(form.button, Qt::Key_F1);
    EXPECT_EQ(form.released, (std::vector<int>{Qt::Key_A, Qt::Key_Return, Qt::Key_F1}));
}

TEST(Kit, ControlArrayElementsAreNamedWithTheirIndex) {
    QWidget parent;
    ControlArray<Label> cells;
    // Indices run 0 to 90 inclusive. Each element is named Label7(index) and keeps its parent, so
    // findChild finds it by that name.
    cells.create("Label7", 0, 90, [&](int) { return new Label(&parent); });
    EXPECT_EQ(cells[0]->objectName(), "Label7(0)");
    EXPECT_EQ(cells[90]->objectName(), "Label7(90)");
    EXPECT_EQ(parent.findChild<Label *>("Label7(5)"), cells[5]);
}
