#pragma once
// The 75-ball check window on a started program: the real card store and
// game, a stand-in for the caller window that records what the check asks of
// it, and a waiting service that lets a test look in during the win display.
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "checks/card_check_window.h"
#include "support/controls.h"
#include "support/test_app.h"

namespace tallyhall::testing {

// The caller window as the check sees it.
class FakeCaller final : public QWidget, public CardCheckOwner {
public:
    struct Selected {
        int index;
        std::int16_t patternIndexThen;  // the shared state when the caller was asked
        bool checkEnabled;              // the check window was enabled then
    };
    SharedState *state = nullptr;
    QWidget *checkWindow = nullptr;
    std::vector<Selected> selected;
    std::vector<bool> multiLineShown;
    FreeLetters free{};
    PatternView view;

    void selectPattern(int index) override {
        selected.push_back({index, state->patternIndex, checkWindow->isEnabled()});
        view = {patternMarks(index), index == kMultiLinePattern};
    }
    PatternView currentPattern() const override { return view; }
    void showMultiLine(bool shown) override { multiLineShown.push_back(shown); }
    FreeLetters freeLetters() const override { return free; }
};

// Sleeps take no time; each round of pending events and each sleep lets the
// test look at the window (or type into it) first.
class LookingWaiting final : public platform::Waiting {
public:
    std::function<void()> onEvents, onSleep;
    std::vector<int> sleeps;
    int rounds = 0;
    void sleepMs(int ms) override {
        sleeps.push_back(ms);
        if (onSleep) onSleep();
    }
    void handlePendingEvents() override {
        ++rounds;
        if (onEvents) onEvents();
        QCoreApplication::processEvents();
    }
    void dropQueuedClicks(QWidget *) override {}
};

inline PatternView tablePattern(int index) { return {patternMarks(index), index == kMultiLinePattern}; }

inline CardSquareSet squaresOf(std::initializer_list<int> squares) {
    CardSquareSet set;
    for (int s : squares) set[size_t(s - 1)] = true;
    return set;
}

class CardCheckTest : public StartedAppTest {
protected:
    void SetUp() override {
        StartedAppTest::SetUp();
        // The program settles first (the caller window's first paint brings
        // the backdrop), as it has long before a claim is checked.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        saved_ = platform::services();
        platform::Services mine = saved_;
        mine.waiting = &waiting;
        platform::setServices(mine);
        callerSlot.setFactory([] { return new FakeCaller; });
        f15 = std::make_unique<CardCheckWindow>(st(), platform::WindowLink<CardCheckOwner>(callerSlot));
        caller()->state = &st();
        caller()->checkWindow = f15.get();
    }
    void TearDown() override {
        f15.reset();
        callerSlot.unload();
        platform::setServices(saved_);
        StartedAppTest::TearDown();
    }

    FakeCaller *caller() { return callerSlot.get(); }
    CardNumbers numbers(int card) const { return cardNumbers(app->state().cardStore75, card); }

    // A new game in which these squares of the card have been called.
    void newGameCalling(int card, const std::vector<int> &squares, const std::vector<int> &others = {}) {
        ASSERT_TRUE(app->caller75().clear());
        for (int s : squares) app->caller75().call(numbers(card)[size_t(s - 1)]);
        for (int n : others) app->caller75().call(n);
    }
    // A number 1..75 that is not on the card.
    int stranger(int card, int skip = 0) const {
        const CardNumbers on = numbers(card);
        for (int n = 1; n <= 75; ++n)
            if (std::find(on.begin(), on.end(), n) == on.end() && skip-- == 0) return n;
        return 0;
    }

    // The caller's check button, pressed in the caller window: the check
    // opens, and the operator waits until it is the active window to type.
    void open(const PatternView &pattern) {
        f1()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f1()));
        f15->openCheck(pattern);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f15.get()));
    }
    // Keys typed on the keyboard, each to whatever has the focus.
    void type(const QString &keys) {
        for (QChar ch : keys) typeKey(f15.get(), Qt::Key(ch.toUpper().unicode()));
    }
    void key(Qt::Key k) { typeKey(f15.get(), k); }
    // The operator types the card's number and presses Enter.
    void check(int card) {
        type(QString::number(card));
        key(Qt::Key_Return);
    }

    CardSquareSet backIs(platform::Colour c) const {
        CardSquareSet set;
        for (int s = 1; s <= 25; ++s) set[size_t(s - 1)] = textBox(f15, "Text1", s)->backColor() == c;
        return set;
    }
    CardSquareSet textIs(platform::Colour c) const {
        CardSquareSet set;
        for (int s = 1; s <= 25; ++s) set[size_t(s - 1)] = textBox(f15, "Text1", s)->foreColor() == c;
        return set;
    }
    CardSquareSet painted() const { return backIs(platform::kSysActiveBorder); }
    CardSquareSet red() const { return textIs(platform::rgbHex(0xFF0000)); }
    // The squares as the operator reads them, the hidden centre left out.
    std::vector<QString> shownSquares() const {
        std::vector<QString> out;
        for (int s = 1; s <= 25; ++s)
            if (s != kFreeCentreSquare) out.push_back(textBox(f15, "Text1", s)->text());
        return out;
    }
    std::vector<QString> cardSquares(int card) const {
        std::vector<QString> out;
        const CardNumbers n = numbers(card);
        for (int s = 1; s <= 25; ++s)
            if (s != kFreeCentreSquare) out.push_back(QString::number(n[size_t(s - 1)]));
        return out;
    }

    LookingWaiting waiting;
    platform::FormSlot<FakeCaller> callerSlot;
    std::unique_ptr<CardCheckWindow> f15;

private:
    platform::Services saved_;
};

}  // namespace tallyhall::testing
