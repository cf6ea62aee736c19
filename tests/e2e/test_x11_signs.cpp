// The dot-matrix sign and the N Counter in the real program on a real X
// server with a window manager, driven by keys and clicks: the sign opened
// with D, its lines switched and put away; the N Counter opened from the
// menu bar by the keyboard, ten draws over 1 to 10 clicked and read back
// from its log. Screenshots of both, taken from the X server, go where
// TALLYHALL_SHOTS says.
#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>
#include <set>

#include "e2e/x_program.h"

using namespace e2e;

// Readable failure messages for the captions.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QColor kLitDot(0xFF, 0x80, 0x80);

class OnXSigns : public OnX {
protected:
    // First-start settings with the sign's three lines, its speed and the
    // N Counter's log on.
    void writeSettings() {
        QList<QByteArray> lines = QByteArray(kFastSettings).split('\n');
        lines[10] = "EYES DOWN - GOOD LUCK EVERYONE\r";
        lines[11] = "NEXT GAME: FULL HOUSE\r";
        lines[12] = "Raffle at the interval\r";
        lines[13] = " 40 \r";
        lines[18] = " 1 \r";
        QFile f(sys("Setuplog.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join('\n'));
    }
    QString focusedName() const {
        QByteArray name = x_.xdotool({"getwindowfocus", "getwindowname"});
        if (name.endsWith('\n')) name.chop(1);  // the caption's own trailing blank stays
        return QString::fromUtf8(name);
    }
    bool signHasFocus() const { return focusedName().startsWith(QLatin1String("Dot Matrix Active Lines - ")); }
    bool callerHasFocus() const { return x_.focused().width() == callerWidth_ && focusedName() == "Tallyhall"; }
    // The focused window as the X server shows it, when scrot is there to
    // take it; kept in TALLYHALL_SHOTS too when that names a folder.
    QImage shot(const QString &name) {
        const QString scrot = QStandardPaths::findExecutable("scrot");
        if (scrot.isEmpty()) return {};
        const QString file = dir_.filePath(name);
        QProcess p;
        p.setProcessEnvironment(x_.env());
        p.start(scrot, {"--focused", "--overwrite", file});
        p.waitForFinished(10000);
        const QString folder = qEnvironmentVariable("TALLYHALL_SHOTS");
        if (!folder.isEmpty()) QFile::copy(file, QDir(folder).filePath(name));
        return QImage(file);
    }
    QList<QByteArray> logLines() const {
        QList<QByteArray> lines = contents(sys("Ncounterlog.txt")).split('\n');
        lines.removeLast();
        return lines.mid(3);
    }
};

int count(const QImage &img, const QColor &c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
    return n;
}

}  // namespace

// D opens the sign in front with the keys; its lines scroll as lit dots;
// 2 switches line 2 off, as the caption says; D puts it away and gives the
// caller window its keys back, and D there brings the sign back.
TEST_F(OnXSigns, TheSignScrollsAndItsKeysSwitchTheLines) {
    writeSettings();
    launch();
    x_.key("d");
    ASSERT_TRUE(waitFor([&] { return signHasFocus(); }, 5000))
        << "the sign did not come: " << focusedName().toStdString();
    EXPECT_EQ(x_.focused().size(), QSize(768, 149));
    QThread::msleep(2500);  // the first line is well in
    const QImage sign = shot("dotmatrix.png");
    if (!sign.isNull()) {
        EXPECT_GT(count(sign, kLitDot), 1000) << "no lit dots on the screen";
    }
    EXPECT_EQ(focusedName(), "Dot Matrix Active Lines - [1] [2] [3] ");
    x_.key("2");
    EXPECT_TRUE(waitFor([&] { return focusedName() == "Dot Matrix Active Lines - [1] [-] [3] "; }, 2000))
        << focusedName().toStdString();
    x_.key("d");
    ASSERT_TRUE(waitFor([&] { return callerHasFocus(); }, 3000)) << "the caller window did not get the keys back";
    x_.key("d");
    EXPECT_TRUE(waitFor([&] { return signHasFocus(); }, 3000)) << "the caller window's D did not bring the sign back";
    EXPECT_EQ(focusedName(), "Dot Matrix Active Lines - [1] [-] [3] ");
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
}

// The N Counter from the menu bar (Alt, three to the right, Enter): bounds 1
// and 10 typed into its boxes, ten clicks of the draw button, each waited
// for, draw every number once into the log; the eleventh only sets it to
// zero. "Go Large" shows the next draw big, and Esc brings the counter back.
TEST_F(OnXSigns, TheNCounterDrawsOneToTenOnceEach) {
    writeSettings();
    launch();
    x_.key("alt");
    x_.key("Right");
    x_.key("Right");
    x_.key("Right");
    x_.key("Return");
    ASSERT_TRUE(waitFor([&] { return x_.focused().size() == QSize(612, 297); }, 5000))
        << "no N Counter: " << focusedName().toStdString();
    constexpr int kBody = 297;
    click(84, 226, kBody);
    x_.xdotool({"type", "--delay", "30", "1"});
    click(204, 226, kBody);
    x_.xdotool({"type", "--delay", "30", "10"});
    std::set<int> drawn;
    for (int i = 1; i <= 10; ++i) {
        click(326, 221, kBody);
        ASSERT_TRUE(waitFor([&] { return logLines().size() == i; }, 5000)) << "draw " << i << " was not logged";
        const int n = logLines().last().mid(14, 14).trimmed().toInt();
        EXPECT_TRUE(drawn.insert(n).second) << n << " twice";
        QThread::msleep(300);  // the operator reads it out
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    shot("ncounter.png");
    click(326, 221, kBody);  // the range is used up: back to zero
    QThread::msleep(1500);
    EXPECT_EQ(logLines().size(), 10);

    click(39, 269, kBody);  // Go Large
    click(326, 221, kBody);
    ASSERT_TRUE(waitFor([&] { return focusedName() == "N Counter large (Esc to close)"; }, 5000))
        << focusedName().toStdString();
    EXPECT_EQ(logLines().size(), 11);
    shot("ncounter_large.png");
    x_.key("Escape");
    EXPECT_TRUE(waitFor([&] { return x_.focused().size() == QSize(612, 297); }, 3000))
        << "the N Counter did not get the keys back";
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
}

// From the 75-ball window the sign shows behind it: it scrolls, and the
// 75-ball window keeps the keys.
TEST_F(OnXSigns, FromTheSeventyFiveBallWindowTheSignLeavesItTheKeys) {
    writeSettings();
    QFile f(sys("Setuplog.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(" 1 ");  // start as 75-ball
    f.close();
    launch();
    x_.key("d");
    ASSERT_TRUE(waitFor(
        [&] {
            return !x_.xdotool({"search", "--onlyvisible", "--name", "^Dot Matrix"}).isEmpty();
        },
        5000))
        << "the sign did not show";
    QThread::msleep(500);
    EXPECT_TRUE(callerHasFocus()) << "the sign took the keys: " << focusedName().toStdString();
    x_.key("a");  // the 75-ball window's own key: automatic calling, a call every 4 s
    EXPECT_TRUE(waitFor([&] { return lines("Num75StoreFile.txt") >= 1; }, 10000))
        << "the 75-ball window's keys did nothing";
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
}
