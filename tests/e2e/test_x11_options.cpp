// The Settings window, the backdrop and the help window of the real program
// on a private X server with a real window manager: opened from the caller's
// menus by mouse, a setting changed by hand and found again after a restart,
// and the backdrop staying behind the caller when clicked.
#include <gtest/gtest.h>

#include <QThread>

#include "e2e/x_program.h"

using namespace e2e;

namespace {

// Where a person clicks in the 90-ball caller window (pixels of its body,
// below the menu bar; negative: in the menu bar).
constexpr int kBodyHeight90 = 443;
const QPoint kOptionsMenu(28, -10);
const QPoint kSettingsItem(60, 41);  // the second item of the option list
const QPoint kHelpMenu(566, -10);

class OnXOptions : public OnX {
protected:
    void SetUp() override {
        OnX::SetUp();
        if (IsSkipped()) return;
        // The folder as installed: the backdrop picture and the manual.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/backdrop.jpg"), sys("backdrop.jpg")));
        const QDir docs(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/Docs"));
        QDir(dir_.path()).mkpath(QStringLiteral("Docs/images"));
        for (const QString &name : docs.entryList(QDir::Files))
            QFile::copy(docs.filePath(name), dir_.filePath(QStringLiteral("Docs/") + name));
        for (const QString &name : QDir(docs.filePath(QStringLiteral("images"))).entryList(QDir::Files))
            QFile::copy(docs.filePath(QStringLiteral("images/") + name),
                        dir_.filePath(QStringLiteral("Docs/images/") + name));
    }

    void clickAt(QPoint p) { click(p.x(), p.y(), kBodyHeight90); }

    // The mapped window with this exact title, if there is one.
    QByteArray windowNamed(const QString &title) const {
        const QByteArray ids = x_.xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        return ids.split('\n').value(0).trimmed();
    }
    QSize sizeOf(const QByteArray &id) const {
        QSize size;
        for (const QByteArray &line :
             x_.xdotool({"getwindowgeometry", "--shell", QString::fromLatin1(id)}).split('\n')) {
            const QList<QByteArray> kv = line.split('=');
            if (kv.size() != 2) continue;
            if (kv[0] == "WIDTH") size.setWidth(kv[1].toInt());
            if (kv[0] == "HEIGHT") size.setHeight(kv[1].toInt());
        }
        return size;
    }
    // A click at (x, y) inside a window, as a person's mouse makes it.
    void clickIn(const QByteArray &id, int x, int y, int times = 1) {
        x_.xdotool({"mousemove", "--window", QString::fromLatin1(id), QString::number(x), QString::number(y), "click",
                    "--repeat", QString::number(times), "1"});
        QThread::msleep(300);
    }

    // A picture of one window (or of the whole screen) for a person to look
    // at, when TALLYHALL_SHOTS names a folder.
    void shot(const QString &name, const QByteArray &window = {}) {
        const QString folder = qEnvironmentVariable("TALLYHALL_SHOTS");
        if (folder.isEmpty()) return;
        QProcess p;
        QProcessEnvironment env = x_.env();
        env.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(env);
        QStringList args{QDir(folder).filePath(name)};
        if (!window.isEmpty()) args << QStringLiteral("--window") << QString::fromLatin1(window);
        p.start(QStringLiteral(TALLYHALL_X_SHOT), args);
        p.waitForFinished(10000);
    }

    // The client windows, bottom to top, as the window manager stacks them.
    QList<QByteArray> stacking() const {
        QProcess p;
        p.setProcessEnvironment(x_.env());
        p.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
        p.waitForFinished(5000);
        const QByteArray out = p.readAllStandardOutput();
        QList<QByteArray> ids;
        for (QByteArray part : out.mid(out.indexOf('#') + 1).split(',')) {
            part = part.trimmed();
            if (part.startsWith("0x")) ids << QByteArray::number(part.mid(2).toULongLong(nullptr, 16));
        }
        return ids;
    }
    QByteArray focusedId() const { return x_.xdotool({"getwindowfocus"}).trimmed(); }
    // The program's two windows titled "Tallyhall": the backdrop fills the screen.
    QByteArray backdropId() const {
        for (const QByteArray &id : x_.xdotool({"search", "--onlyvisible", "--name", "^Tallyhall$"}).split('\n'))
            if (!id.trimmed().isEmpty() && sizeOf(id.trimmed()) == QSize(kScreenW, kScreenH)) return id.trimmed();
        return {};
    }
};

}  // namespace

TEST_F(OnXOptions, SettingsOpenFromTheMenuAndAChangeComesBackAfterARestart) {
    launch();
    shot(QStringLiteral("x_caller.png"), focusedId());
    clickAt(kOptionsMenu);
    QThread::msleep(300);
    clickAt(kSettingsItem);
    ASSERT_TRUE(waitFor([&] { return !windowNamed("Settings").isEmpty(); }, 5000)) << "no Settings window";
    const QByteArray settings = windowNamed("Settings");
    EXPECT_EQ(sizeOf(settings), QSize(597, 472));
    shot(QStringLiteral("x_settings.png"), settings);

    clickIn(settings, 302 + 20, 162 + 31);  // "Male", under Voice Gender
    // The game number: a double click selects the box's text, typing replaces it.
    clickIn(settings, 302 + 210, 240 + 38, 2);
    x_.xdotool({"type", "--delay", "30", "42"});
    QThread::msleep(300);
    shot(QStringLiteral("x_settings_changed.png"), settings);

    program_.terminate();  // the desktop asks the program to end: it saves
    ASSERT_TRUE(program_.waitForFinished(10000));
    const QList<QByteArray> saved = contents(sys("Setuplog.txt")).split('\n');
    ASSERT_GE(saved.size(), 24);
    EXPECT_EQ(saved[6], " 1 \r") << "voiceMale";
    EXPECT_EQ(saved[20], " 42 \r") << "gameCounter";

    launch();
    clickAt(kOptionsMenu);
    QThread::msleep(300);
    clickAt(kSettingsItem);
    ASSERT_TRUE(waitFor([&] { return !windowNamed("Settings").isEmpty(); }, 5000));
    shot(QStringLiteral("x_settings_after_restart.png"), windowNamed("Settings"));
}

TEST_F(OnXOptions, HelpOpensFromTheMenuAndTheBackdropStaysBehindWhenClicked) {
    launch();
    const QByteArray callerId = focusedId();
    clickAt(kHelpMenu);
    ASSERT_TRUE(waitFor([&] { return !windowNamed("Help").isEmpty(); }, 5000)) << "no Help window";
    ASSERT_TRUE(waitFor([&] { return focusedId() == windowNamed("Help"); }, 5000)) << "the help has no focus";
    QThread::msleep(500);
    shot(QStringLiteral("x_help.png"), windowNamed("Help"));
    x_.key("Next");  // the page scrolls by keys at once
    QThread::msleep(500);
    shot(QStringLiteral("x_help_scrolled.png"), windowNamed("Help"));
    x_.key("alt+F4");
    ASSERT_TRUE(waitFor([&] { return windowNamed("Help").isEmpty(); }, 5000));

    // A first start uses the backdrop: it is there, behind the caller window.
    ASSERT_TRUE(waitFor([&] { return !backdropId().isEmpty(); }, 5000))
        << "no backdrop among " << x_.xdotool({"search", "--name", "Tallyhall"}).replace('\n', ' ').toStdString()
        << "; sizes: " << [&] {
               std::string out;
               for (const QByteArray &id : x_.xdotool({"search", "--name", "Tallyhall"}).split('\n'))
                   if (!id.trimmed().isEmpty()) {
                       const QSize z = sizeOf(id.trimmed());
                       out += std::to_string(z.width()) + "x" + std::to_string(z.height()) + " ";
                   }
               return out;
           }();
    const QByteArray backdrop = backdropId();
    shot(QStringLiteral("x_backdrop.png"));
    const QList<QByteArray> before = stacking();
    ASSERT_TRUE(before.contains(callerId)) << callerId.toStdString() << " not in " << before.join(' ').toStdString();
    ASSERT_TRUE(before.contains(backdrop));
    EXPECT_LT(before.indexOf(backdrop), before.indexOf(callerId));
    x_.xdotool({"mousemove", "1900", "1060", "click", "1"});  // on the backdrop, far from the caller
    QThread::msleep(500);
    const QList<QByteArray> after = stacking();
    EXPECT_LT(after.indexOf(backdrop), after.indexOf(callerId)) << "the backdrop came in front of the caller";
    EXPECT_EQ(focusedId(), callerId);  // the caller window still has the keys
}
