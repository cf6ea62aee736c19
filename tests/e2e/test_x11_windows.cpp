// The operator's windows across a game, on a real X server with a real
// window manager, with a person's timing: the board opened and left a while
// before E brings the caller back; a check or the pattern picker opened from
// the board and closed, and the board's keys at once; the program closed in
// the middle of a win display.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <csignal>

#include "boards/flash_geometry.h"
#include "e2e/x_program.h"

using namespace e2e;

namespace {

class OnXWindows : public OnX {
protected:
    void startAs75() {
        QByteArray settings = kFastSettings;
        settings.replace(0, 3, " 1 ");
        QFile f(sys("Setuplog.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(settings);
    }
    void writeHistory(const char *file, const std::vector<int> &calls) {
        QFile f(sys(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(historyOf(calls));
    }
    bool boardHasFocus() const { return x_.focused().width() == kScreenW; }
    bool callerHasFocus() const { return x_.focused().width() == callerWidth_; }
    // A window of the program other than the board and the caller: a check
    // or the picker.
    bool toolHasFocus() const {
        const QRect r = x_.focused();
        return r.width() > 300 && r.width() < kScreenW && r.width() != callerWidth_;
    }
    // Card 12's middle row around the free centre: a line of "Multi Line".
    std::vector<int> lineOfCard12() const {
        const std::vector<int> store = storeValues("Card75array.txt");
        std::vector<int> line;
        for (int q : {2, 7, 17, 22}) line.push_back(store[size_t(11 * 25 + q)]);
        return line;
    }
};

}  // namespace

// E after a while on the board: the window manager may have moved the hidden
// caller window back onto the screen's edge meanwhile; the caller window
// still comes back exactly where the operator had it, wholly on the screen.
TEST_F(OnXWindows, EBringsTheCallerWindowBackWhereItWas) {
    for (const bool seventyFive : {false, true}) {
        SCOPED_TRACE(seventyFive ? "75-ball" : "90-ball");
        if (seventyFive) startAs75();
        launch();
        const QRect home = x_.focused();
        ASSERT_TRUE(QRect(0, 0, kScreenW, kScreenH).contains(home));
        x_.key("f");
        ASSERT_TRUE(waitFor([&] { return boardHasFocus(); }, 5000)) << "the board did not take the focus";
        QThread::msleep(2500);  // the players watch a few calls
        x_.key("e");
        ASSERT_TRUE(waitFor([&] { return callerHasFocus(); }, 5000)) << "the caller window did not get the focus";
        EXPECT_TRUE(waitFor([&] { return x_.focused() == home; }, 3000))
            << "the caller window came back at " << x_.focused().y() << " instead of " << home.y();
        EXPECT_TRUE(QRect(0, 0, kScreenW, kScreenH).contains(x_.focused())) << "the caller window is off the screen";
        program_.terminate();
        ASSERT_TRUE(program_.waitForFinished(10000));
    }
}

// A claim checked from the board, and the pattern picked from the board:
// when the check or the picker goes, the board has the keys again at once.
TEST_F(OnXWindows, TheBoardsKeysWorkAfterACheckOrAPickStartedFromIt) {
    struct Case {
        const char *what;
        bool seventyFive, picker;
    };
    for (const Case c : {Case{"90-ball check", false, false}, Case{"75-ball check", true, false},
                         Case{"75-ball picker", true, true}}) {
        SCOPED_TRACE(c.what);
        if (c.seventyFive) startAs75();
        launch();
        x_.key("f");
        ASSERT_TRUE(waitFor([&] { return boardHasFocus(); }, 5000)) << "the board did not take the focus";
        if (c.picker) {
            const tallyhall::FlashLayout75 board = tallyhall::flashLayout75(kScreenW, kScreenH);
            const QPoint card = board.patternFrame.center();
            x_.xdotool({"mousemove", QString::number(card.x()), QString::number(card.y()), "click", "1"});
            ASSERT_TRUE(waitFor([&] { return toolHasFocus(); }, 5000)) << "no picker";
            x_.key("alt+F4");  // closed without a pick
        } else {
            x_.key("space");
            ASSERT_TRUE(waitFor([&] { return toolHasFocus(); }, 5000)) << "no check window";
            x_.xdotool({"type", "--delay", "30", "42"});
            x_.key("Return");
            QThread::msleep(500);
            x_.key("Escape");
        }
        EXPECT_TRUE(waitFor([&] { return boardHasFocus(); }, 3000)) << "the board did not get the focus back";
        x_.key("e");  // one of the board's keys
        EXPECT_TRUE(waitFor([&] { return callerHasFocus(); }, 5000)) << "the board's E did nothing";
        program_.terminate();
        ASSERT_TRUE(program_.waitForFinished(10000));
    }
}

// In the middle of a 75-ball win display the program is asked to end: by
// the desktop (SIGTERM, SIGHUP), or by the operator closing the check with
// Alt+F4 and then the caller window. It ends within a second, and the next
// start finds the folder free.
TEST_F(OnXWindows, ClosingDuringAWinDisplayEndsTheProgramAtOnce) {
    enum class How { Term, Hangup, AltF4 };
    for (const How how : {How::Term, How::Hangup, How::AltF4}) {
        SCOPED_TRACE(how == How::Term ? "SIGTERM" : how == How::Hangup ? "SIGHUP" : "Alt+F4");
        startAs75();
        writeHistory("Num75StoreFile.txt", lineOfCard12());
        launch();
        x_.key("f");
        ASSERT_TRUE(waitFor([&] { return boardHasFocus(); }, 5000));
        x_.key("space");
        ASSERT_TRUE(waitFor([&] { return toolHasFocus(); }, 5000)) << "no check window";
        ASSERT_EQ(claim("12", "card "), "card 12 WINNER");
        QThread::msleep(300);  // well inside the display, which lasts seconds
        QElapsedTimer ending;
        ending.start();
        switch (how) {
        case How::Term: program_.terminate(); break;
        case How::Hangup: ::kill(pid_t(program_.processId()), SIGHUP); break;
        case How::AltF4:
            x_.key("alt+F4");  // the check: its display ends and it goes
            EXPECT_TRUE(waitFor([&] { return !toolHasFocus(); }, 500)) << "the check stayed";
            ASSERT_TRUE(waitFor([&] { return boardHasFocus(); }, 3000));
            x_.key("e");
            ASSERT_TRUE(waitFor([&] { return callerHasFocus(); }, 5000));
            ending.restart();
            x_.key("alt+F4");  // the caller window: the program ends
            break;
        }
        ASSERT_TRUE(program_.waitForFinished(5000)) << "the program did not end";
        EXPECT_LT(ending.elapsed(), 1000) << "ending took " << ending.elapsed() << " ms";
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
        RecordProperty(std::string("endedAfterMs") + std::to_string(int(how)), int(ending.elapsed()));

        launch();  // the lock went with the program
        EXPECT_FALSE(output().contains("already running"));
        program_.terminate();
        ASSERT_TRUE(program_.waitForFinished(10000));
    }
}
