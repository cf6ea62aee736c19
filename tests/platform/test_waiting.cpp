// The program's waiting service: a wait keeps the windows painted and their
// timers running, while what the operator types or clicks waits, queued by
// the window system as a real keyboard's and mouse's input is, until it ends.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/input_hold.h"
#include "platform/qt_waiting.h"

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

// A window with a Start button and a box that has the typing focus, shown.
class WaitingTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    QtWaiting waiting;
    Counting window;
    QPushButton *start = new QPushButton(QStringLiteral("Start"), &window);
    QLineEdit *box = new QLineEdit(&window);
};

}  // namespace

TEST_F(WaitingTest, ASleepKeepsTheWindowAliveButHoldsWhatIsTyped) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        window.update();
    });
    timer.start(10);
    QTimer::singleShot(0, [&] { typeKey(box, Qt::Key_X, QStringLiteral("x")); });
    const int paintsBefore = window.paints;
    waiting.sleepMs(200);
    timer.stop();

    EXPECT_GT(ticks, 0) << "the window's timers stood still while waiting";
    EXPECT_GT(window.paints, paintsBefore) << "the window was not repainted while waiting";
    EXPECT_EQ(box->text(), "") << "a key typed during the wait was handled inside it";
    waiting.handlePendingEvents();
    EXPECT_EQ(box->text(), "x") << "the key typed during the wait was lost";
}

TEST_F(WaitingTest, ClicksQueuedForTheButtonAreDroppedAndOtherInputIsKept) {
    int clicks = 0;
    QObject::connect(start, &QPushButton::clicked, [&] { ++clicks; });

    clickOn(start);
    clickOn(start);
    typeKey(box, Qt::Key_Y, QStringLiteral("y"));
    waiting.dropQueuedClicks(start);
    EXPECT_EQ(clicks, 0) << "a click queued during the call started another";
    EXPECT_EQ(box->text(), "y") << "a key was thrown away with the clicks";

    // A click made afterwards is a click.
    clickOn(start);
    waiting.handlePendingEvents();
    EXPECT_EQ(clicks, 1);
}

// A display that waits and handles events between its steps (a win
// announced with blinks) holds the keys and clicks made in its window and
// hands them over, in order, once it is done.
TEST_F(WaitingTest, HeldInputReachesTheWindowWhenTheHoldEnds) {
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
        InputHold hold(&window);
        typeKey(box, Qt::Key_A, QStringLiteral("a"));
        clickOn(start);
        typeKey(box, Qt::Key_B, QStringLiteral("b"));
        QTest::keyClick(otherBox, Qt::Key_Z);  // another window is not held
        waiting.handlePendingEvents();
        waiting.sleepMs(20);
        waiting.handlePendingEvents();
        EXPECT_EQ(box->text(), "") << "a key reached the box during the display";
        EXPECT_EQ(clicks, 0) << "a click reached the button during the display";
        EXPECT_EQ(otherBox->text(), "z");
        EXPECT_TRUE(hold.holding());
    }
    waiting.handlePendingEvents();
    EXPECT_EQ(box->text(), "ab");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(textAtClick, "a") << "the held input came out of order";
}
