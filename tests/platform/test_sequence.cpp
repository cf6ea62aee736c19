// Things that take time on the screen, run as steps on the clock: the window
// keeps painting and its timers keep running, and what the operator types or
// clicks meanwhile passes, waits or goes, as the gate over the window says.
// Input comes queued by the window system, as a real keyboard's and mouse's.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/input_gate.h"
#include "platform/qt_clock.h"
#include "platform/sequence.h"
#include "platform/services.h"

using namespace tallyhall::platform;

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

class Counting : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

void typeKey(QWidget *w, Qt::Key key, const QString &text) {
    QWindowSystemInterface::handleKeyEvent<Queued>(w->window()->windowHandle(), QEvent::KeyPress, key, Qt::NoModifier,
                                                   text);
    QWindowSystemInterface::handleKeyEvent<Queued>(w->window()->windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier,
                                                   text);
}

void clickOn(QWidget *w) {
    QWindow *win = w->window()->windowHandle();
    const QPointF at = w->mapTo(w->window(), w->rect().center());
    const QPointF global = w->mapToGlobal(w->rect().center());
    QWindowSystemInterface::handleMouseEvent<Queued>(win, at, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(win, at, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

// A window with a Start button and a box that has the typing focus, shown,
// on the program's own clock.
class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services s;
        s.clock = &clock;
        setServices(s);
        start->setGeometry(10, 10, 80, 30);
        start->setFocusPolicy(Qt::NoFocus);  // a press on it would take the typing away from the box
        box->setGeometry(10, 50, 120, 24);
        window.resize(200, 90);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        box->setFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override { setServices({}); }
    // Runs the window's events until `done`, as the program's main loop.
    bool runUntil(const std::function<bool()> &done, int ms = 5000) { return QTest::qWaitFor(done, ms); }

    QtClock clock;
    Counting window;
    QPushButton *start = new QPushButton(QStringLiteral("Start"), &window);
    QLineEdit *box = new QLineEdit(&window);
};

}  // namespace

TEST_F(SequenceTest, StepsRunInOrderAfterTheirWaitsWhileTheWindowLivesOn) {
    QStringList done;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        window.update();
    });
    timer.start(10);
    const int paintsBefore = window.paints;
    QElapsedTimer elapsed;
    elapsed.start();
    bool finished = false;
    auto *seq = new Sequence(&window);
    seq->then([&] { done << "first"; }).wait(150).then([&] { done << "second"; }).wait(100);
    seq->start([&] { finished = true; });
    EXPECT_EQ(done, QStringList{"first"});  // the first step runs at once, the rest later
    EXPECT_TRUE(seq->running());
    ASSERT_TRUE(runUntil([&] { return finished; }));
    timer.stop();
    EXPECT_GE(elapsed.elapsed(), 250);
    EXPECT_EQ(done, QStringList({"first", "second"}));
    EXPECT_GT(ticks, 0) << "the window's timers stood still meanwhile";
    EXPECT_GT(window.paints, paintsBefore) << "the window was not repainted meanwhile";
}

TEST_F(SequenceTest, AWaitForSomethingEndsWhenItIsDoneHoweverItIsDone) {
    struct Case {
        const char *what;
        std::function<void(Sequence::Done)> begin;
    };
    std::vector<Sequence::Done> pending;
    const Case cases[] = {
        {"done at once", [](Sequence::Done d) { d(); }},
        {"done later", [&](Sequence::Done d) { pending.push_back(std::move(d)); }},
        {"done twice",
         [](Sequence::Done d) {
             d();
             d();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        pending.clear();
        int after = 0, finished = 0;
        auto *seq = new Sequence(&window);
        seq->waitFor(c.begin).then([&] { ++after; });
        seq->start([&] { ++finished; });
        for (auto &d : pending) d();
        EXPECT_EQ(after, 1);
        EXPECT_EQ(finished, 1);
    }
    // Two things at once: the row goes on when both are done.
    Sequence::Done first, second;
    bool finished = false;
    auto *both = new Sequence(&window);
    both->waitForAll({[&](Sequence::Done d) { first = std::move(d); }, [&](Sequence::Done d) { second = d; }});
    both->start([&] { finished = true; });
    second();
    EXPECT_FALSE(finished);
    second();  // the same one again counts once
    EXPECT_FALSE(finished);
    first();
    EXPECT_TRUE(finished);
}

TEST_F(SequenceTest, CutShortOrStoppedNothingRunsTwiceOrLate) {
    QStringList done;
    bool finished = false;
    Sequence::Done late;
    auto *rushed = new Sequence(&window);
    rushed->then([&] { done << "a"; }).waitFor([&](Sequence::Done d) { late = d; }).then([&] { done << "b"; });
    rushed->wait(10000).then([&] { done << "c"; });
    rushed->start([&] { finished = true; });
    ASSERT_TRUE(late);
    rushed->finishNow();  // the steps without their waits
    EXPECT_EQ(done, QStringList({"a", "b", "c"}));
    EXPECT_TRUE(finished);
    late();  // what was waited for comes after: nothing more runs
    EXPECT_EQ(done, QStringList({"a", "b", "c"}));

    done.clear();
    finished = false;
    auto *stopped = new Sequence(&window);
    stopped->then([&] { done << "a"; }).wait(20).then([&] { done << "b"; });
    stopped->start([&] { finished = true; });
    stopped->cancel();
    QTest::qWait(60);
    EXPECT_EQ(done, QStringList{"a"});
    EXPECT_FALSE(finished);

    // A window closed for good takes its sequences with it.
    auto *owner = new QObject;
    auto *orphan = new Sequence(owner);
    orphan->wait(20).then([&] { done << "late"; });
    orphan->start();
    delete owner;
    QTest::qWait(60);
    EXPECT_EQ(done, QStringList{"a"});
}

// What is typed or clicked while a gate stands over the window waits, and
// reaches the window whole and in order when the gate opens; what the rule
// drops never arrives; other windows are not held.
TEST_F(SequenceTest, AGateHoldsDropsOrPassesTheWindowsInput) {
    int clicks = 0;
    QString textAtClick;
    QObject::connect(start, &QPushButton::clicked, [&] {
        ++clicks;
        textAtClick = box->text();
    });
    QWidget other;
    auto *otherBox = new QLineEdit(&other);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    {
        InputGate gate(&window, InputGate::holdAll());
        typeKey(box, Qt::Key_A, QStringLiteral("a"));
        clickOn(start);
        typeKey(box, Qt::Key_B, QStringLiteral("b"));
        QTest::keyClick(otherBox, Qt::Key_Z);  // another window is not held
        QTest::qWait(20);
        EXPECT_EQ(box->text(), "") << "a key reached the box through the gate";
        EXPECT_EQ(clicks, 0) << "a click reached the button through the gate";
        EXPECT_EQ(otherBox->text(), "z");
        EXPECT_TRUE(gate.holding());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text(), "ab");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(textAtClick, "a") << "the held input came out of order";

    // Clicks on the button dropped, keys passed: as a call's pause treats
    // the button that would start another call.
    {
        InputGate gate(&window, [this](QObject *o, const QEvent *) { return o == start ? Gate::Drop : Gate::Pass; });
        clickOn(start);
        clickOn(start);
        typeKey(box, Qt::Key_Y, QStringLiteral("y"));
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), "aby") << "a key was held or thrown away with the clicks";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1) << "a click dropped by the gate arrived after all";
    clickOn(start);  // a click made afterwards is a click
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 2);
}

// A sequence's gate stands while it runs and opens at its end.
TEST_F(SequenceTest, ASequencesGateOpensWhenItEnds) {
    bool finished = false;
    QString textAtEnd;
    auto *seq = new Sequence(&window);
    seq->gateInput(std::make_unique<InputGate>(&window, InputGate::holdAll()));
    seq->wait(100).then([&] { textAtEnd = box->text(); });
    seq->start([&] { finished = true; });
    typeKey(box, Qt::Key_Q, QStringLiteral("q"));
    ASSERT_TRUE(runUntil([&] { return finished; }));
    EXPECT_EQ(textAtEnd, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text(), "q");
}
