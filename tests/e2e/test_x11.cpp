// The real program on a real X server (Xvfb) with a real window manager,
// driven by xdotool as an operator would drive it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <set>

#include "e2e/x_program.h"

using namespace e2e;

TEST_F(OnX, AutomaticCallingThenAResetAnsweredYes) {
    launch();
    x_.key("a");  // automatic calling
    EXPECT_TRUE(waitFor([&] { return lines("NumStoreFile.txt") >= 2; }, 10000))
        << "no automatic calls reached the disk";

    x_.key("r");  // automatic calling stops, then "Reset 90 Ball! Are you sure?"
    ASSERT_TRUE(waitFor([&] { return questionUp(); }, 5000)) << "no question box";
    EXPECT_GE(lines("NumStoreFile.txt"), 2);
    x_.key("Return");  // Yes, the default answer
    EXPECT_TRUE(waitFor([&] { return contents(sys("NumStoreFile.txt")).isEmpty(); }, 5000))
        << "the game was not cleared";
    QThread::msleep(2000);
    EXPECT_TRUE(contents(sys("NumStoreFile.txt")).isEmpty()) << "calls went on after the reset";
    EXPECT_EQ(x_.focused().width(), callerWidth_) << "the caller window did not get the focus back";

    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_TRUE(contents(sys("Setuplog.txt")).contains("\r\n 1.5 \r\n"));
}

// In full-screen play on one monitor the caller window sits below the
// screen; the question must come up over the board the operator is looking
// at, and the board must have the keys back after the answer.
TEST_F(OnX, AQuestionDuringFullScreenPlayIsAskedOverTheBoard) {
    launch();
    x_.key("f");  // full-screen automatic play
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == kScreenW; }, 5000)) << "the board did not take the focus";
    ASSERT_TRUE(waitFor([&] { return lines("NumStoreFile.txt") >= 1; }, 10000));

    x_.key("r");
    ASSERT_TRUE(waitFor([&] { return questionUp(); }, 5000)) << "no question box";
    const QRect box = x_.focused();
    EXPECT_TRUE(QRect(0, 0, kScreenW, kScreenH).contains(box)) << "the box is off the screen";
    EXPECT_NEAR(box.center().x(), kScreenW / 2, 200) << "the box is not centred over the board";
    EXPECT_NEAR(box.center().y(), kScreenH / 2, 200) << "the box is not centred over the board";

    x_.key("Return");  // Yes
    ASSERT_TRUE(waitFor([&] { return contents(sys("NumStoreFile.txt")).isEmpty(); }, 5000))
        << "the game was not cleared";
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == kScreenW; }, 5000))
        << "the board did not get the focus back";

    x_.key("s");  // S on the board: automatic calling again
    EXPECT_TRUE(waitFor([&] { return lines("NumStoreFile.txt") >= 1; }, 10000)) << "S on the board did nothing";
    x_.key("p");  // and P pauses it
    QThread::msleep(500);
    const int paused = lines("NumStoreFile.txt");
    QThread::msleep(2500);
    EXPECT_EQ(lines("NumStoreFile.txt"), paused) << "P on the board did not pause";

    x_.key("e");  // back to the caller window
    EXPECT_TRUE(waitFor([&] { return x_.focused().width() == callerWidth_; }, 5000));
}

// Automatic calling at the fastest speed, the program killed (-9) at random
// moments and started again: a power cut or a crash must never lose a call
// that reached the disk, nor leave a damaged or repeated line.
TEST_F(OnX, KilledAtRandomMomentsTheGameComesBackAsItIsOnDisk) {
    const quint32 seed = QRandomGenerator::system()->generate();
    QRandomGenerator moments(seed);
    SCOPED_TRACE("moments drawn from seed " + std::to_string(seed));

    QByteArray onDisk;  // the history file as the last kill left it
    for (int trial = 1; trial <= 21; ++trial) {
        SCOPED_TRACE("start " + std::to_string(trial));
        launch();
        // The game it brings back is the game on disk.
        const QByteArray restored = "restored " + QByteArray::number(callsIn(onDisk)) + " 90-ball calls";
        EXPECT_TRUE(output().contains(restored)) << "expected \"" << restored.toStdString() << "\"; it said:\n"
                                                 << output().toStdString();
        if (trial == 21) break;

        x_.key("a");  // automatic calling: the first call after 2 s, then every 1.5 s
        QThread::msleep(moments.bounded(3600));
        program_.kill();
        ASSERT_TRUE(program_.waitForFinished(5000));

        const QByteArray now = contents(sys("NumStoreFile.txt"));
        EXPECT_TRUE(now.startsWith(onDisk)) << "calls lost:\nbefore\n"
                                            << onDisk.toStdString() << "after\n"
                                            << now.toStdString();
        EXPECT_EQ(damage(now), QString()) << now.toStdString();
        onDisk = now;
    }
    EXPECT_GT(callsIn(onDisk), 0) << "no call was made in any trial";
    EXPECT_FALSE(QFile::exists(sys("NumStoreFile.txt.tmp")));
}

// The 75-ball window at start-up, automatic calling by its key, a reset
// answered in the real box, and the game on disk throughout.
TEST_F(OnX, The75BallGameCallsAndResetsByItsKeys) {
    QByteArray settings = kFastSettings;
    settings.replace(0, 3, " 1 ");                                          // start as 75 ball
    settings.replace(settings.indexOf("\r\n 4 \r\n"), 7, "\r\n 1.5 \r\n");  // its fastest speed
    QFile f(sys("Setuplog.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(settings);
    f.close();
    launch();
    const int callerWidth = callerWidth_;
    x_.key("a");
    ASSERT_TRUE(waitFor([&] { return lines("Num75StoreFile.txt") >= 2; }, 10000))
        << "no 75-ball calls reached the disk";
    for (const QByteArray &line : contents(sys("Num75StoreFile.txt")).split('\n')) {
        if (line.isEmpty()) continue;
        const int n = line.trimmed().toInt();
        EXPECT_TRUE(n >= 1 && n <= 75) << line.toStdString();
    }
    x_.key("r");
    ASSERT_TRUE(waitFor([&] { return questionUp(); }, 5000)) << "no question box";
    x_.key("Return");
    EXPECT_TRUE(waitFor([&] { return contents(sys("Num75StoreFile.txt")).isEmpty(); }, 5000));
    EXPECT_TRUE(waitFor([&] { return x_.focused().width() == callerWidth; }, 5000))
        << "the 75-ball window did not get the focus back";
    QThread::msleep(2000);
    EXPECT_TRUE(contents(sys("Num75StoreFile.txt")).isEmpty()) << "calls went on after the reset";
}

// A claim on the 90-ball game: the stage raised to two lines by its button,
// the check opened by its button, the ticket typed. One number short is no
// win; with that number called, the same ticket wins; Esc leaves the check
// and calling goes on.
TEST_F(OnX, A90BallClaimIsCheckedByTheTicketNumber) {
    constexpr int kTicket = 42, kBody = 443;
    const std::vector<int> store = storeValues("Cardarray.txt");
    ASSERT_GE(store.size(), size_t(kTicket * 27));
    std::vector<int> twoRows;
    for (int r : {0, 2})
        for (int c = 0; c < 9; ++c)
            if (int n = store[size_t((kTicket - 1) * 27 + r * 9 + c)]) twoRows.push_back(n);
    ASSERT_EQ(twoRows.size(), 10u);

    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "both rows called" : "one number short");
        std::vector<int> calls = twoRows;
        if (!complete) calls.pop_back();
        QFile history(sys("NumStoreFile.txt"));
        ASSERT_TRUE(history.open(QIODevice::WriteOnly | QIODevice::Truncate));
        history.write(historyOf(calls));
        history.close();

        launch();
        click(631, 412, kBody);  // win stage up, from "ANY LINE" to "ANY TWO LINES"
        QThread::msleep(1200);   // the stage shows at its next tick
        click(413, 394, kBody);  // check
        ASSERT_TRUE(waitFor([&] { return x_.focused().width() != callerWidth_; }, 5000)) << "no check window";
        EXPECT_NEAR(x_.focused().center().x(), kScreenW / 2, 40) << "the check is not in the middle of the screen";
        EXPECT_NEAR(x_.focused().center().y(), kScreenH / 2, 40) << "the check is not in the middle of the screen";
        EXPECT_EQ(claim("42", "ticket "), complete ? "ticket 0042 against ANY TWO LINES : WINNER"
                                                   : "ticket 0042 against ANY TWO LINES : SORRY NO WIN");
        if (complete) {
            QThread::msleep(3500);  // the win display: Enter meanwhile would do nothing
            EXPECT_EQ(claim("6000", "ticket "), "ticket 4999 against ANY TWO LINES : SORRY NO WIN");
            x_.key("Escape");
            ASSERT_TRUE(waitFor([&] { return x_.focused().width() == callerWidth_; }, 5000))
                << "the caller window did not get the focus back";
            x_.key("a");
            EXPECT_TRUE(waitFor([&] { return lines("NumStoreFile.txt") > int(calls.size()); }, 10000))
                << "calling did not go on after the check";
        }
        program_.terminate();
        ASSERT_TRUE(program_.waitForFinished(10000));
    }
}

// A claim on the 75-ball game from the players' board: Space opens the
// check, and a card with a full line wins "Multi Line" while another card
// does not.
TEST_F(OnX, A75BallClaimIsCheckedFromTheFlashBoard) {
    constexpr int kCard = 12;
    const std::vector<int> store = storeValues("Card75array.txt");
    ASSERT_GE(store.size(), size_t(kCard * 25));
    std::vector<int> line;  // the middle row around the free centre: positions column by column
    for (int q : {2, 7, 17, 22}) line.push_back(store[size_t((kCard - 1) * 25 + q)]);
    QFile history(sys("Num75StoreFile.txt"));
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(historyOf(line));
    history.close();
    QByteArray settings = kFastSettings;
    settings.replace(0, 3, " 1 ");  // start as 75 ball
    QFile f(sys("Setuplog.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(settings);
    f.close();

    launch();
    x_.key("f");  // the flash board, full screen, calling automatically
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == kScreenW; }, 5000)) << "the board did not take the focus";
    x_.key("space");
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() < kScreenW; }, 5000)) << "no check window";
    EXPECT_EQ(claim("12", "card "), "card 12 WINNER");
    QThread::msleep(4000);  // the win display: Enter meanwhile would do nothing
    EXPECT_EQ(claim("13", "card "), "card 13 SORRY NO WIN");
}
