// The check windows as the caller windows open them: a claim checked from
// the 75-ball window's check button, against the pattern on its grid.
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "checks/card_check_window.h"
#include "checks/win_rules.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

class ChecksFromCallers : public StartedAppTest {
protected:
    void SetUp() override {
        StartedAppTest::SetUp();
        f1()->menuBar->findChild<QAction *>("sevenTfive")->trigger();
    }
    Form5 *f5() { return app->form5(); }
    Form15 *f15() { return app->form15(); }
    // Calls every number of card `card` (as board clicks would), but `skip`.
    void callCard(int card, int skip = -1) {
        const CardNumbers numbers = cardNumbers(st().cardStore75, card);
        for (int square = 1; square <= 25; ++square)
            if (square != 13 && square != skip) f5()->callNumber(numbers[size_t(square - 1)]);
    }
    // The caller types the card number into the check window and presses Enter.
    void claim(int card) {
        f15()->activateWindow();
        QWidget *entry = f15()->focusWidget();
        ASSERT_NE(entry, nullptr);
        QTest::keyClicks(entry, QString::number(card));
        QTest::keyClick(entry, Qt::Key_Return);
    }
    bool announcedWin() const {
        return std::count(svc.waiting.sleeps.begin(), svc.waiting.sleeps.end(), kWinBlinkHalfMs) > 0;
    }
};

}  // namespace

TEST_F(ChecksFromCallers, AFullBoardClaimFromThe75BallWindow) {
    for (int i = 0; i < 1; ++i) f5()->Command5->click();   // "Full Board"
    ASSERT_EQ(f5()->Label5->text(), "Full Board");
    callCard(7, 25);   // all but the last square
    f5()->Command8->click();
    ASSERT_TRUE(f15()->isVisible());
    claim(7);
    EXPECT_FALSE(announcedWin());
    EXPECT_FALSE(f15()->Picture3->isHidden()) << "no SORRY NO WIN";

    f5()->callNumber(cardNumbers(st().cardStore75, 7)[24]);
    f5()->Command8->click();
    svc.waiting.sleeps.clear();
    claim(7);
    EXPECT_TRUE(announcedWin());
    EXPECT_TRUE(f15()->Picture3->isHidden());
}

TEST_F(ChecksFromCallers, AMultiLineClaimStepsTheCallersGridAndComesBackToMultiLine) {
    ASSERT_EQ(f5()->Label5->text(), "Multi Line");
    // The card's third row: four numbers around the free centre.
    const CardNumbers numbers = cardNumbers(st().cardStore75, 12);
    for (int square : {11, 12, 14, 15}) f5()->callNumber(numbers[size_t(square - 1)]);
    f5()->Command8->click();
    svc.waiting.sleeps.clear();
    claim(12);
    EXPECT_TRUE(announcedWin());
    EXPECT_EQ(st().patternIndex, 0);
    EXPECT_EQ(f5()->Label5->text(), "Multi Line");
    EXPECT_FALSE(f5()->Picture8->isHidden());
}
