#pragma once
// The 75-ball check window on a started program: the real card store and
// game, and a stand-in for the caller window that records what the check asks
// of it. The win display runs on the virtual clock, which the test moves on
// (and looks in at each of its waits).
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "checks/card_check_window.h"
#include "support/controls.h"
#include "support/test_app.h"

namespace tallyhall::testing {

// The caller window as the check sees it: it makes each pattern asked for
// current in the game, as the caller window's grid does.
class FakeCaller final : public QWidget, public CardCheckOwner {
public:
    struct Selected {
        int index;
        bool checkEnabled;  // the check window was enabled then
    };
    Caller75 *game = nullptr;
    QWidget *checkWindow = nullptr;
    std::vector<Selected> selected;
    std::vector<bool> multiLineShown;

    void selectPattern(int index) override {
        selected.push_back({index, checkWindow->isEnabled()});
        game->setPatternIndex(index);
    }
    void showMultiLine(bool shown) override { multiLineShown.push_back(shown); }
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
        board = app->boardScreen();
        callerSlot.setFactory([] { return new FakeCaller; });
        f15 = std::make_unique<CardCheckWindow>(settings(), session(), board, game75(), app->cards(),
                                                platform::WindowLink<CardCheckOwner>(callerSlot));
        caller()->game = &game75();
        caller()->checkWindow = f15.get();
    }
    void TearDown() override {
        svc.clock.onWait = nullptr;
        f15.reset();
        callerSlot.unload();
        StartedAppTest::TearDown();
    }

    FakeCaller *caller() { return callerSlot.get(); }
    CardNumbers numbers(int card) const { return cardNumbers(app->cards(), card); }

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
    // The operator types the card's number and presses Enter, and the
    // verdict is shown to its end.
    void check(int card) {
        type(QString::number(card));
        key(Qt::Key_Return);
        svc.clock.runAll();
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

    BoardScreen board;  // where the players' board is, as the check sees it
    platform::FormSlot<FakeCaller> callerSlot;
    std::unique_ptr<CardCheckWindow> f15;
};

}  // namespace tallyhall::testing
