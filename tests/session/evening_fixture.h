#pragma once
// An evening played as the operator plays it: numbers called by automatic
// calling, claims checked by typing the ticket or card number into the check
// window, the countdown between games watched on the virtual clock.
#include "caller75/patterns.h"
#include "checks/win_rules.h"
#include "session/manager_fixture.h"

namespace tallyhall::testing {

class EveningTest : public ManagerTest {
protected:
    // The numbers of rows `first` to `last` (0..2) of a ticket in the shipped store.
    std::vector<int> ticketRows(int ticket, int first, int last) {
        std::vector<int> numbers;
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < kTicketColumns; ++c)
                if (int n = app->tickets().square(ticket, r * kTicketColumns + c)) numbers.push_back(n);
        return numbers;
    }
    // The numbers of a card that cover the pattern named.
    std::vector<int> cardPattern(int card, const QString &pattern) {
        const PatternMarks marks = patternMarks(*findPatternByName(pattern));
        const CardNumbers numbers = cardNumbers(app->cards(), card);
        std::vector<int> out;
        for (int k = 1; k <= kPatternMarks; ++k)
            if (marks[size_t(k - 1)]) out.push_back(numbers[size_t(squareOfMark(k) - 1)]);
        return out;
    }

    // Automatic calling draws these numbers, one tick of the caller's
    // timer each.
    void autoCall(QWidget *caller, const std::vector<int> &numbers, int maxNumber) {
        for (int n : numbers) {
            rng->push(FixedRandom::drawing({n}, maxNumber));
            ASSERT_TRUE(timer(caller, "Timer1")->enabled()) << "automatic calling has stopped";
            Q_EMIT timer(caller, "Timer1")->tick();
            QCoreApplication::processEvents();
        }
    }

    // Space where the operator is (the caller's check button, or the board),
    // the number typed into the check window, Enter, the verdict's display to
    // its end. The window stays up.
    void claim(QWidget *from, QWidget *check, int number) {
        typeKey(from, Qt::Key_Space);
        QCoreApplication::processEvents();
        ASSERT_TRUE(check->isVisible()) << "Space opened no check window";
        check->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(check));
        QWidget *entry = check->focusWidget();
        ASSERT_NE(entry, nullptr);
        QTest::keyClicks(entry, QString::number(number));
        QTest::keyClick(entry, Qt::Key_Return);
        ASSERT_TRUE(svc.clock.runAll(10000));  // the win display
    }
    void escape(QWidget *check) {
        typeKey(check, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // The seconds box, emptied or typed into as the operator does.
    void typeSeconds(const QString &text) {
        platform::TextBox *box = textBox(f19(), "Text2");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        if (!text.isEmpty()) QTest::keyClicks(box, text);
    }
    bool loaded(Role role) const { return app->loadedWindow(role) != nullptr; }
    bool showing(Role role) const {
        const QWidget *w = app->loadedWindow(role);
        return w && w->isVisible();
    }
    QString countdownShows() { return label(f20(), "Label2")->text(); }
};

}  // namespace tallyhall::testing
