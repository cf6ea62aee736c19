// The pictures of the operator's manual, taken from the program itself.
//
//   TALLYHALL_HELP_SHOTS=$PWD/data/Docs/images build/tests/tallyhall_test_options --gtest_filter='HelpPictures.*'
//
// starts the program on a sample folder, plays a little, opens each window
// the way the operator does and saves it under the name the manual uses.
// Without the variable it is skipped. A window that is still a placeholder
// (a bare window with no controls) is left out and named in the output, so
// the pictures can be taken again once it is built.
#include <QDir>
#include <QTextBrowser>
#include <iostream>

#include "options/options_fixture.h"

namespace tallyhall::testing {
namespace {

class HelpPictures : public OptionsTest {
public:
    void SetUp() override {
        folder_ = qEnvironmentVariable("TALLYHALL_HELP_SHOTS");
        if (folder_.isEmpty()) GTEST_SKIP() << "TALLYHALL_HELP_SHOTS names no folder";
        ASSERT_TRUE(QDir().mkpath(folder_));
        OptionsTest::SetUp();
    }

    // Saves the window, scaled to at most `width` pixels across; true when
    // the window is a real one.
    // A window that paints itself whole (the sign) has no controls to show
    // that it is built.
    bool take(QWidget *w, const QString &name, int width = 0, bool paintsItself = false) {
        if (!w || (!paintsItself && w->findChildren<QWidget *>().isEmpty())) {
            std::cout << "left out (not built yet): " << name.toStdString() << std::endl;
            return false;
        }
        QCoreApplication::processEvents();
        QImage shot = w->grab().toImage();
        if (width > 0 && shot.width() > width) shot = shot.scaledToWidth(width, Qt::SmoothTransformation);
        EXPECT_TRUE(shot.save(QDir(folder_).filePath(name))) << name.toStdString();
        std::cout << "taken: " << name.toStdString() << " " << shot.width() << "x" << shot.height() << std::endl;
        return true;
    }

    // A claim typed into the check window that has just opened; the
    // picture is taken in the middle of the verdict's display.
    void claim(QWidget *check, const QString &number) {
        QApplication::setActiveWindow(check);
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), number);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        svc.clock.advance(600);
    }

    QString folder_;
};

TEST_F(HelpPictures, TakeThem) {
    // The 90-ball game, a few calls in.
    call({23, 7, 54, 45, 66, 13, 78, 30, 80});  // ticket 1 has a line
    QTest::qWait(1100);                         // the win stage shows: "ANY LINE"
    take(f1(), QStringLiteral("caller90.png"));
    menuItem(f1(), "options")->trigger();
    take(f1(), QStringLiteral("caller90-options.png"));
    menuItem(f1(), "options")->trigger();
    menuItem(f1(), "ctimer")->trigger();
    take(f1(), QStringLiteral("caller90-timer.png"));
    menuItem(f1(), "ctimer")->trigger();

    typeKey(f1(), Qt::Key_H);
    take(f8(), QStringLiteral("history90.png"));
    f8()->hide();

    typeKey(f1(), Qt::Key_F);
    take(f3(), QStringLiteral("flashboard90.png"), 960);
    typeKey(f3(), Qt::Key_P);  // paused: the check comes from the board
    typeKey(f3(), Qt::Key_E);

    button(f1(), "Command6")->click();
    claim(f14(), QStringLiteral("1"));
    take(f14(), QStringLiteral("check90.png"), 960);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    f14()->hide();

    // The Settings window and the backdrop with its counter.
    openSettings();
    checkBox(f16(), "Check4")->setValue(1);
    typeInto(textBox(f16(), "Text11"), QStringLiteral("12"));
    typeInto(textBox(f16(), "Text3"), QStringLiteral("Eyes down at eight"));
    typeInto(textBox(f16(), "Text5"), QStringLiteral("Tea and cake in the interval"));
    take(f16(), QStringLiteral("settings.png"));
    take(win(Role::Backdrop), QStringLiteral("backdrop.png"), 960);
    f16()->hide();

    // The 75-ball game.
    menuItem(f1(), "sevenTfive")->trigger();
    willDraw({});
    for (int i = 0; i < 6; ++i) button(f5(), "Start2")->click();
    settle();
    take(f5(), QStringLiteral("caller75.png"));
    typeKey(f5(), Qt::Key_F);
    take(f6(), QStringLiteral("flashboard75.png"), 960);
    typeKey(f6(), Qt::Key_E);
    button(f5(), "Command9")->click();
    take(win(Role::PatternPicker), QStringLiteral("picker.png"));
    win(Role::PatternPicker)->hide();
    button(f5(), "Command5")->click();  // a pattern to check against
    button(f5(), "Command8")->click();
    claim(f15(), QStringLiteral("1"));
    take(f15(), QStringLiteral("check75.png"), 960);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    f15()->hide();

    // The help window and the splash.
    menuItem(f5(), "help")->trigger();
    take(win(Role::Help), QStringLiteral("help.png"));
    win(Role::Help)->hide();
    take(win(Role::Splash), QStringLiteral("splash.png"));

    // The windows others build: taken once they exist.
    app->openNCounter();
    take(win(Role::NCounter), QStringLiteral("ncounter.png"));
    app->showDotMatrix();
    // The first line well into the field: its timer is the window system's.
    for (int i = 0; i < 60; ++i) Q_EMIT timer(win(Role::DotMatrix), "Timer1")->tick();
    take(win(Role::DotMatrix), QStringLiteral("dotmatrix.png"), 0, true);
    app->openTicketSheet();
    take(win(Role::TicketSheet), QStringLiteral("ticketsheet.png"), 960);
    app->openCardPages();
    take(win(Role::CardPages), QStringLiteral("cardpages.png"), 960);
    take(win(Role::SingleCard), QStringLiteral("singlecard.png"));
    // Opening it asks, for each game, whether to count a new game and to
    // reset: No keeps the games as they are.
    svc.dialogs.answers = {platform::Answer::No, platform::Answer::No, platform::Answer::No, platform::Answer::No};
    app->openSessionManager(Game::SeventyFive);
    take(win(Role::SessionManager), QStringLiteral("session.png"));
}

}  // namespace
}  // namespace tallyhall::testing
