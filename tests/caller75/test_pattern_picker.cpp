// The pattern picker on its own, with a stand-in for the caller window that
// records each pick.
#include <qpa/qwindowsysteminterface.h>

#include <QSignalSpy>
#include <QTest>

#include "art/patterns.h"
#include "caller75/pattern_picker_window.h"
#include "caller75/patterns.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::FormSlot;
using platform::WindowLink;

namespace {

struct Pick {
    int index;
    bool pickerShowing;
};

class FakeCaller final : public QWidget, public PatternPickOwner {
public:
    const QWidget *picker = nullptr;
    std::vector<Pick> picks;
    void patternPicked(int index) override { picks.push_back({index, picker->isVisible()}); }
};

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        callerSlot.setFactory([] { return new FakeCaller; });
        picker = std::make_unique<PatternPickerWindow>(WindowLink<PatternPickOwner>(callerSlot));
        caller()->picker = picker.get();
        open(false);
    }
    void TearDown() override {
        picker.reset();
        callerSlot.unload();
    }
    FakeCaller *caller() { return callerSlot.get(); }

    // Opened for the caller window, or for a Session Manager row.
    void open(bool forSession) {
        picker->showPicker(forSession);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    }
    // A rectangle of the sheet, in the window.
    QRect inWindow(const QRect &onSheet) const {
        return onSheet.translated(picture(picker, "Picture1")->mapTo(picker.get(), QPoint(0, 0)));
    }
    // The bar's arrows, pressed until that part of the sheet is wholly in view.
    void scrollIntoView(const QRect &onSheet) {
        const QRect inside = picker->rect().adjusted(0, 0, -scrollBar(picker, "VScroll1")->width(), 0);
        while (!inside.contains(inWindow(onSheet))) {
            const int before = scrollBar(picker, "VScroll1")->value();
            scrollBar(picker, "VScroll1")
                ->triggerAction(inWindow(onSheet).top() < 0 ? QAbstractSlider::SliderSingleStepSub
                                                            : QAbstractSlider::SliderSingleStepAdd);
            ASSERT_NE(scrollBar(picker, "VScroll1")->value(), before) << "out of reach of the bar";
        }
    }
    // A left click at a point of the window: the window system hands it to
    // whatever lies there, as it does a person's.
    void clickAt(QPoint inWindowPoint) { QTest::mouseClick(picker->windowHandle(), Qt::LeftButton, {}, inWindowPoint); }
    void clickBox(int i) {
        scrollIntoView(textBox(picker, "Text1", i)->geometry());
        clickAt(inWindow(textBox(picker, "Text1", i)->geometry()).center());
    }
    QRect card(int i) const {
        return art::patternSheetCard(QRectF(picture(picker, "Picture1")->rect()), i).toAlignedRect();
    }

    ScriptedServices svc;
    FormSlot<FakeCaller> callerSlot;
    std::unique_ptr<PatternPickerWindow> picker;
};

}  // namespace

TEST_F(PickerTest, EveryBoxPicksItsOwnPatternOnceAndHidesThePicker) {
    for (int i = 0; i <= kLastPattern; ++i) {
        SCOPED_TRACE(i);
        if (i) open(false);
        clickBox(i);
        ASSERT_EQ(caller()->picks.size(), size_t(i + 1));
        EXPECT_EQ(caller()->picks.back().index, i);
        EXPECT_TRUE(caller()->picks.back().pickerShowing);
        EXPECT_FALSE(picker->isVisible());
    }
    // The last row is at the bar's far end, fully in view.
    EXPECT_EQ(scrollBar(picker, "VScroll1")->value(), scrollBar(picker, "VScroll1")->maximum());
}

TEST_F(PickerTest, ACardPicksItsPatternAndTheGapsBetweenThemPickNothing) {
    for (int i : {0, 40, 80}) {
        SCOPED_TRACE(i);
        open(false);
        scrollIntoView(card(i));
        clickAt(inWindow(card(i)).center());
        ASSERT_FALSE(caller()->picks.empty());
        EXPECT_EQ(caller()->picks.back().index, i);
        EXPECT_FALSE(picker->isVisible());
    }
    const size_t picks = caller()->picks.size();
    open(false);
    const QRect left = card(78), right = card(79);
    scrollIntoView(left.united(right));
    clickAt(inWindow(QRect(left.topRight(), right.bottomLeft())).center());  // between two cards
    const QPoint pitch(right.center().x() - left.center().x(), 0);
    clickAt(inWindow(card(80)).center() + pitch);  // the empty slot after the last
    EXPECT_EQ(caller()->picks.size(), picks);
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(PickerTest, BoxesShowThePickerCaptions) {
    const std::pair<int, const char *> spelled[] = {
        {0, "Multi line"},     {1, "Full board"}, {8, "Square & Corners"}, {49, "Letter B"},
        {64, "3 Leaf Clover"}, {65, "Umberella"}, {80, "Clover"},
    };
    for (auto [i, caption] : spelled) EXPECT_EQ(textBox(picker, "Text1", i)->text(), caption) << i;
    for (int i = 0; i <= kLastPattern; ++i) {
        const platform::TextBox *box = textBox(picker, "Text1", i);
        EXPECT_EQ(box->text(), QString::fromUtf8(patternEntries()[size_t(i)].caption)) << i;
        EXPECT_EQ(box->objectName(), QStringLiteral("Text1(%1)").arg(i));
        EXPECT_TRUE(box->isReadOnly()) << i;
        EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor) << i;
        // The whole caption fits in its box.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 8) << i;
    }
}

TEST_F(PickerTest, TheWindowIsFixedAndFitsASmallScreen) {
    EXPECT_EQ(picker->windowTitle(), "Pattern ");
    EXPECT_EQ(picker->minimumSize(), picker->maximumSize());
    EXPECT_EQ(picture(picker, "Picture1")->size(), QSize(9630 / 15, 25005 / 15));
    // Room on a 1024 x 768 screen for a title bar and a task bar.
    EXPECT_LE(picker->width(), 1024);
    EXPECT_LE(picker->height(), 768 - 100);
    EXPECT_EQ(scrollBar(picker, "VScroll1")->minimum(), 0);
    EXPECT_EQ(scrollBar(picker, "VScroll1")->maximum(), 32767);
    EXPECT_EQ(scrollBar(picker, "VScroll1")->singleStep(), 800);
    EXPECT_EQ(scrollBar(picker, "VScroll1")->pageStep(), 4000);
}

// The sheet's top is 75 - value / 1.8 twips (15 twips a pixel), and the boxes
// ride on it.
TEST_F(PickerTest, TheBarMovesTheSheetAndTheBoxesWithIt) {
    const struct {
        QAbstractSlider::SliderAction action;
        int value, sheetTop;
    } cases[] = {
        {QAbstractSlider::SliderSingleStepAdd, 800, -25},  // -369 twips
        {QAbstractSlider::SliderPageStepAdd, 4000, -143},  // -2147 twips
        {QAbstractSlider::SliderToMaximum, 32767, -1209},  // -18129 twips
        {QAbstractSlider::SliderToMinimum, 0, 5},          // 75 twips
    };
    const QPoint box0 = textBox(picker, "Text1", 0)->geometry().topLeft(),
                 box80 = textBox(picker, "Text1", 80)->geometry().topLeft();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        scrollBar(picker, "VScroll1")->setValue(0);
        scrollBar(picker, "VScroll1")->triggerAction(c.action);
        EXPECT_EQ(scrollBar(picker, "VScroll1")->value(), c.value);
        EXPECT_EQ(picture(picker, "Picture1")->pos(), QPoint(5, c.sheetTop));
        EXPECT_EQ(textBox(picker, "Text1", 0)->mapTo(picker.get(), QPoint(0, 0)), QPoint(5, c.sheetTop) + box0);
        EXPECT_EQ(textBox(picker, "Text1", 80)->mapTo(picker.get(), QPoint(0, 0)), QPoint(5, c.sheetTop) + box80);
    }
    // At the far end the sheet's foot shows, with its margin below.
    scrollBar(picker, "VScroll1")->setValue(scrollBar(picker, "VScroll1")->maximum());
    const int foot = picture(picker, "Picture1")->geometry().bottom();
    EXPECT_LT(foot, picker->height());
    EXPECT_GE(foot, picker->height() - 8);
}

TEST_F(PickerTest, EachCardStandsAboveItsBox) {
    for (int i = 0; i <= kLastPattern; ++i) {
        SCOPED_TRACE(i);
        const QRect box = textBox(picker, "Text1", i)->geometry(), c = card(i);
        EXPECT_LE(c.bottom(), box.top());
        EXPECT_LE(box.top() - c.bottom(), 8);
        EXPECT_LE(std::abs(c.center().x() - box.center().x()), 1);
        EXPECT_TRUE(picture(picker, "Picture1")->rect().contains(box));
        // The box under it and the next card along or below never meet.
        if (i % 6 != 5 && i < kLastPattern) {
            EXPECT_LT(box.right(), textBox(picker, "Text1", i + 1)->geometry().left());
        }
        if (i + 6 <= kLastPattern) {
            EXPECT_LT(box.bottom(), card(i + 6).top());
        }
    }
}

// Who opened the picker decides what a pick does beyond the caller window:
// a session row takes the pattern after the caller window has made it
// current.
TEST_F(PickerTest, APickEndsTheWaitOfWhoeverOpenedThePicker) {
    for (const bool forSession : {false, true}) {
        SCOPED_TRACE(forSession ? "a session row's Select" : "the caller window's button");
        caller()->picks.clear();
        QSignalSpy session(picker.get(), &PatternPickerWindow::patternPickedForSession);
        size_t picksWhenSessionTook = 0;
        auto took = QObject::connect(picker.get(), &PatternPickerWindow::patternPickedForSession,
                                     [&] { picksWhenSessionTook = caller()->picks.size(); });
        open(forSession);
        clickBox(14);
        ASSERT_EQ(caller()->picks.size(), 1u);
        EXPECT_EQ(session.count(), forSession ? 1 : 0);
        EXPECT_EQ(picksWhenSessionTook, forSession ? 1u : 0u);
        EXPECT_FALSE(picker->isVisible());
        QObject::disconnect(took);
    }
}

// A session row that gave up on the picker takes no later pick.
TEST_F(PickerTest, ThePickerGoneWithoutAPickWaitsForNone) {
    const std::pair<const char *, void (*)(PatternPickerWindow &)> ways[] = {
        {"closed by the operator", [](PatternPickerWindow &f) { f.close(); }},
        {"hidden by the program", [](PatternPickerWindow &f) { f.hidePicker(); }},
    };
    for (auto [how, hideIt] : ways) {
        SCOPED_TRACE(how);
        QSignalSpy session(picker.get(), &PatternPickerWindow::patternPickedForSession);
        open(true);
        hideIt(*picker);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_TRUE(caller()->picks.empty());
        picker->showPicker();  // opened again from the caller window
        clickBox(3);
        EXPECT_EQ(caller()->picks.size(), 1u);
        EXPECT_EQ(session.count(), 0);
        caller()->picks.clear();
    }
}

TEST_F(PickerTest, TheWheelOverTheSheetTurnsTheBar) {
    // A turn of the wheel towards the operator, over a box, as the window
    // system delivers it.
    const QPoint at = inWindow(textBox(picker, "Text1", 7)->geometry()).center();
    QWindowSystemInterface::handleWheelEvent(picker->windowHandle(), at, picker->mapToGlobal(at), QPoint(),
                                             QPoint(0, -120));
    QCoreApplication::processEvents();
    EXPECT_GT(scrollBar(picker, "VScroll1")->value(), 0);
    EXPECT_LT(picture(picker, "Picture1")->y(), 5);
}
