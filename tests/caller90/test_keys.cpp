// Keys as the keyboard delivers them: to whatever control has the focus,
// with questions opening inside the handlers. Each key acts once.
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/qt_dialogs.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Answer;

namespace {

// Counts the times a top-level window named `name` is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(const char *name) : name_(name) { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Show && o->objectName() == name_ && static_cast<QWidget *>(o)->isWindow()) ++count;
        return false;
    }

private:
    QString name_;
};

class KeyTest : public StartedAppTest {
protected:
    enum class Focus { Button, OptionList, TextBox, Window };

    // Puts the keyboard focus where the operator might have left it.
    void focus(Focus where) {
        switch (where) {
        case Focus::Button: button(f1(), "Command6")->setFocus(); break;
        case Focus::OptionList:
            listBox(f1(), "List1")->show();
            listBox(f1(), "List1")->setFocus();
            break;
        case Focus::TextBox:
            textBox(f1(), "Text3")->show();
            textBox(f1(), "Text3")->setFocus();
            break;
        case Focus::Window: f1()->setFocus(); break;
        }
    }

    void counterShown() { checkBox(app->window(Role::Settings), "Check4")->setValue(1); }
};

const char *name(int focus) {
    static const char *names[] = {"a button", "the option list", "a text box", "the window"};
    return names[focus];
}

}  // namespace

TEST_F(KeyTest, EachCallerKeyActsOnceWhereverTheFocusIs) {
    for (int where = 0; where < 4; ++where) {
        SCOPED_TRACE(name(where));
        const auto f = Focus(where);

        focus(f);
        QSignalSpy autoStart(button(f1(), "Command4"), &QPushButton::clicked);
        typeKey(f1(), Qt::Key_A);
        EXPECT_EQ(autoStart.count(), 1);
        button(f1(), "Command5")->click();

        focus(f);
        QSignalSpy fullScreen(button(f1(), "Command1"), &QPushButton::clicked);
        typeKey(f1(), Qt::Key_F);
        EXPECT_EQ(fullScreen.count(), 1);
        typeKey(f3(), Qt::Key_E);  // back to the caller window

        focus(f);
        ShowCounter history("Form8");
        typeKey(f1(), Qt::Key_H);
        EXPECT_EQ(history.count, 1);
        app->window(Role::History90)->hide();
    }
}

TEST_F(KeyTest, ResetKeyAsksEachQuestionOnceWhereverTheFocusIs) {
    counterShown();
    for (int where = 0; where < 4; ++where) {
        SCOPED_TRACE(name(where));
        call({10 + where});
        focus(Focus(where));
        svc.dialogs.shown.clear();
        svc.dialogs.answers = {Answer::Yes, Answer::No};
        const int counter = settings()->gameCounter;
        typeKey(f1(), Qt::Key_R);
        EXPECT_EQ(svc.dialogs.texts(), (QStringList{"Increase game counter?", "Reset 90 Ball! Are you sure?"}));
        EXPECT_EQ(settings()->gameCounter, counter + 1);
        EXPECT_EQ(game90().count(), where + 1);  // No: the calls stay
    }
}

TEST_F(KeyTest, EachBoardKeyActsOnce) {
    listBox(f1(), "List1")->choose(0);  // the board, calling by Enter
    ASSERT_TRUE(app->flashBoardShowing());
    willDraw({4, 5});
    typeKey(f3(), Qt::Key_Return);
    EXPECT_EQ(game90().count(), 1);

    const bool cardShown = !picture(f3(), "Image3")->isHidden();
    typeKey(f3(), Qt::Key_F1);  // a second run would put the card back
    EXPECT_EQ(picture(f3(), "Image3")->isHidden(), cardShown);

    QSignalSpy check(button(f1(), "Command6"), &QPushButton::clicked);
    typeKey(f3(), Qt::Key_Space);
    EXPECT_EQ(check.count(), 1);

    svc.dialogs.answers = {Answer::No};
    typeKey(f3(), Qt::Key_R);
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Reset 90 Ball! Are you sure?"});
}

// The Enter that answers a question goes down in the box; its release comes
// up on the board, which must not take it for a call.
TEST_F(KeyTest, TheEnterThatAnswersAQuestionCallsNothing) {
    const platform::Services scripted = platform::services();
    platform::Services real = scripted;
    real.dialogs = &platform::qtDialogs();
    platform::setServices(real);

    listBox(f1(), "List1")->choose(0);  // the board, calling by Enter
    call({30, 31});
    int boxes = 0;
    // The operator answers each box with Enter: the press goes to the box.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            QWidget *target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyPress(target, Qt::Key_Return);
        }
    });
    answer.start(10);

    typeKey(f3(), Qt::Key_R);  // "Reset 90 Ball! Are you sure?" Yes
    QTest::keyRelease(f3()->focusWidget() ? f3()->focusWidget() : f3(), Qt::Key_Return);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(game90().count(), 0);
    EXPECT_EQ(read("System/NumStoreFile.txt"), "");

    // And after the message that ends a full game.
    std::vector<int> all;
    for (int n = 1; n <= 90; ++n) all.push_back(n);
    call(all);
    typeKey(f3(), Qt::Key_Return);  // the 91st: the message, then the reset
    QTest::keyRelease(f3()->focusWidget() ? f3()->focusWidget() : f3(), Qt::Key_Return);
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(game90().count(), 0);
    EXPECT_EQ(read("System/NumStoreFile.txt"), "");
    answer.stop();
    platform::setServices(scripted);
}

TEST_F(KeyTest, AResetAskedForDuringAPauseRunsWhenTheCallIsOnDisk) {
    listBox(f1(), "List1")->choose(4);  // voice on: every call pauses
    struct Case {
        const char *how;
        std::function<void(KeyTest &)> ask;
    };
    const Case cases[] = {
        {"R in the caller window", [](KeyTest &t) { typeKey(t.f1(), Qt::Key_R); }},
        {"R on the board", [](KeyTest &t) { typeKey(t.f3(), Qt::Key_R); }},
        {"a click on Reset", [](KeyTest &t) { QTest::mouseClick(button(t.f1(), "Reset"), Qt::LeftButton); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        call({2, 3});
        typeKey(f1(), Qt::Key_A);  // automatic calling
        svc.dialogs.shown.clear();
        QString onDiskWhenAsked;
        svc.dialogs.whileShown = [&](const QString &) {
            onDiskWhenAsked = QString::fromLatin1(read("System/NumStoreFile.txt"));
        };
        svc.dialogs.answers = {Answer::Yes};
        willDraw({4});
        button(f1(), "Start")->click();
        svc.clock.advance(100);  // into the pause
        c.ask(*this);
        EXPECT_TRUE(svc.dialogs.shown.empty()) << "the reset ran inside the pause";
        EXPECT_FALSE(timer(f1(), "Timer1")->enabled()) << "automatic calling went on";
        svc.clock.runAll();
        svc.dialogs.whileShown = nullptr;
        EXPECT_EQ(svc.dialogs.texts(), QStringList{"Reset 90 Ball! Are you sure?"});
        EXPECT_EQ(onDiskWhenAsked, " 2 \r\n 3 \r\n 4 \r\n");  // the call finished first
        EXPECT_EQ(game90().count(), 0);
        EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
        EXPECT_FALSE(button(f1(), "Command4")->isHidden());
    }
}
