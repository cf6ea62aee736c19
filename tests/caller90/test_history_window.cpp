/*
 * Tests the history window that the H key opens from the caller window: how it docks beside the
 * caller, how it scrolls, how it is rebuilt after closing and how its rows look. Each test makes
 * calls through the fixture's call(), then drives the window's check box and scroll bar and reads
 * the labels' positions, texts and colours. Row 1 holds the latest call, and each row reads as its
 * position in the game, a dash and the number. With calls 5, 17 and 80, row 1 reads "3-80" and row
 * 3 reads "1-5".
 */
#include <QTest>

#include "game/history_view.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Answer;

namespace {

class HistoryTest : public StartedAppTest {
protected:
    // The expected top-left is the caller's right edge plus one pixel, converted to twips, moved
    // 200 twips right and converted back, at the caller's top. The round trip through twips keeps
    // the same rounding in the expectation.
    QPoint besideCaller() {
        const QRect owner = f1()->frameGeometry();
        return QPoint(platform::twipsToPixels(platform::pixelsToTwips(owner.right() + 1) + 200), owner.top());
    }
};

}  // namespace

TEST_F(HistoryTest, ShowHistoryDocksBesideTheCallerAndFollowsIt) {
    call({5, 17, 80});
    typeKey(f1(), Qt::Key_H);
    ASSERT_TRUE(f8()->isVisible());
    EXPECT_EQ(f8()->frameGeometry().topLeft(), besideCaller());
    // Moving the caller must carry the docked window along by the same rule.
    f1()->move(f1()->pos() + QPoint(40, 30));
    EXPECT_EQ(f8()->frameGeometry().topLeft(), besideCaller());

    // Undocked: it stays put.
    checkBox(f8(), "Check1")->click();
    EXPECT_FALSE(as<HistoryView>(f8())->docked());
    EXPECT_EQ(checkBox(f8(), "Check1")->value(), 0);
    const QPoint kept = f8()->pos();
    f1()->move(f1()->pos() + QPoint(25, 0));
    EXPECT_EQ(f8()->pos(), kept);

    // Docked again: beside the caller, rows rebuilt, list at its top.
    scrollBar(f8(), "VScroll1")->setValue(3000);
    checkBox(f8(), "Check1")->click();
    // Processing deferred deletions lets anything queued with deleteLater during the redock go
    // before the checks run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f8()->isVisible());
    EXPECT_EQ(f8()->frameGeometry().topLeft(), besideCaller());
    EXPECT_EQ(scrollBar(f8(), "VScroll1")->value(), 0);
    EXPECT_EQ(label(f8(), "Label1", 1)->text(), "3-80");
    EXPECT_EQ(label(f8(), "Label1", 3)->text(), "1-5");
}

TEST_F(HistoryTest, ScrollingMovesTheRowsAndResetReturnsToTheTop) {
    call({5, 17, 80});
    typeKey(f1(), Qt::Key_H);
    const int top1 = label(f8(), "Label1", 1)->y();
    scrollBar(f8(), "VScroll1")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One page step is 1000, so row 1 sits at twipsToPixels(105 - 1000). The rows start 105 twips
    // down and move up by the scroll value, 25 pixels apart.
    EXPECT_EQ(scrollBar(f8(), "VScroll1")->value(), 1000);
    EXPECT_EQ(label(f8(), "Label1", 1)->y(), platform::twipsToPixels(105 - 1000));
    EXPECT_EQ(label(f8(), "Label1", 2)->y() - label(f8(), "Label1", 1)->y(), 25);
    svc.dialogs.answers = {Answer::Yes};
    button(f1(), "Reset")->click();
    // After Yes to Reset the scroll bar reads 1, not 0, yet row 1 is back at its first position.
    EXPECT_EQ(scrollBar(f8(), "VScroll1")->value(), 1);
    EXPECT_EQ(label(f8(), "Label1", 1)->y(), top1);
}

TEST_F(HistoryTest, TheLastOfNinetyRowsCanBeScrolledIntoView) {
    std::vector<int> all;
    // The calls go from 90 down to 1, so row 90, the oldest call, reads "1-90" and must lie within
    // the window's height at the maximum scroll.
    for (int n = 90; n >= 1; --n) all.push_back(n);
    call(all);
    typeKey(f1(), Qt::Key_H);
    scrollBar(f8(), "VScroll1")->setValue(scrollBar(f8(), "VScroll1")->maximum());
    const QRect last = label(f8(), "Label1", 90)->geometry();
    EXPECT_EQ(label(f8(), "Label1", 90)->text(), "1-90");
    EXPECT_GE(last.top(), 0);
    EXPECT_LE(last.bottom(), f8()->height());
}

TEST_F(HistoryTest, AClosedWindowComesBackFromItsDesign) {
    call({5, 17});
    typeKey(f1(), Qt::Key_H);
    scrollBar(f8(), "VScroll1")->setValue(2000);
    f8()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the window and processing deletions unloads it, so f8() loads a fresh window from
    // its design. That window is docked (Check1 is 1), its scroll is at 0 and its rows stay hidden
    // until the next call, after which row 1 reads "3-60".
    EXPECT_FALSE((app->loadedWindow(Role::History90) != nullptr));
    QWidget *again = f8();
    EXPECT_EQ(scrollBar(again, "VScroll1")->value(), 0);
    EXPECT_EQ(checkBox(again, "Check1")->value(), 1);
    EXPECT_TRUE(label(again, "Label1", 1)->isHidden());  // rows wait for the next call
    call({60});
    EXPECT_EQ(label(again, "Label1", 1)->text(), "3-60");
}

TEST_F(HistoryTest, RowsLookAsDesigned) {
    call({5, 17});
    typeKey(f1(), Qt::Key_H);
    // Row 1, the latest call, is drawn in its own colours and carries a tooltip; row 2 uses a
    // different back colour and is 53 by 24 pixels.
    EXPECT_EQ(label(f8(), "Label1", 1)->backColor(), platform::rgbHex(0x8080FF));
    EXPECT_EQ(label(f8(), "Label1", 1)->foreColor(), platform::rgbHex(0x80FFFF));
    EXPECT_EQ(label(f8(), "Label1", 1)->toolTip(), "Last number called");
    EXPECT_EQ(label(f8(), "Label1", 2)->backColor(), platform::rgbHex(0x80FFFF));
    EXPECT_EQ(label(f8(), "Label1", 2)->size(), QSize(53, 24));
}
