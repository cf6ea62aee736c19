// The 90-ball check window driven as the caller drives it: the ticket
// number typed into the focused entry, Enter or a click on CHECK CALL, Esc
// to leave, on a started program with the shipped ticket store.
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>

#include "checks/ticket_check_window.h"
#include "support/controls.h"
#include "support/fixed_standing.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Colour;
using platform::rgbHex;

namespace {

const Colour kRed = rgbHex(0xFF0F00);
const Colour kBlack = rgbHex(0x000000);
const Colour kHidden = platform::kSysWindowBackground;

// The caller window as the check sees it.
class FakeCaller90 : public QWidget, public TicketCheckOwner {
public:
    int paused = 0;
    void showCallingPaused() override { ++paused; }
};

// What a running session hears, as the Session Manager would act on it:
// "verify" for a confirmed win, "start" for a window gone out of sight with
// "Auto Start" ticked; and the verdict on show when the win was verified.
struct SessionSteps {
    QStringList steps;
    QString verdictAtVerify;
    void listen(Session &session, const platform::Label *verdict) {
        QObject::connect(&session, &Session::winVerified, [this, verdict] {
            steps << QStringLiteral("verify");
            verdictAtVerify = verdict->text();
        });
        QObject::connect(&session, &Session::checkClosed, [this, &session] {
            if (session.autoStart()) steps << QStringLiteral("start");
        });
    }
};

class TicketCheckTest : public StartedAppTest {
protected:
    void SetUp() override {
        StartedAppTest::SetUp();
        if (HasFatalFailure()) return;
        callerSlot.setFactory([this] { return caller.get(); });
        callerSlot.get();
        board = app->boardScreen();
        check = std::make_unique<TicketCheckWindow>(settings(), session(), board, game90(), app->tickets(),
                                                    platform::WindowLink<TicketCheckOwner>(callerSlot));
        sessionSteps.listen(session(), label(check, "Label1"));
    }
    void TearDown() override {
        svc.clock.onWait = nullptr;
        check.reset();
        StartedAppTest::TearDown();
    }

    // The caller window's check button: the window opens with the stage.
    void open(const QString &stage) {
        check->openCheck(stage);
        // What a window manager does on its own: the offscreen platform keeps
        // a window hidden while active as its focus window, and so would
        // not activate it again when it shows.
        QApplication::setActiveWindow(check.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(check.get()));
    }
    // Keys as the keyboard delivers them, to whatever has the focus; "\b" is
    // Backspace.
    void type(const QString &keys) {
        for (QChar ch : keys) {
            if (ch == QLatin1Char('\b'))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        }
    }
    // A key pressed, and what it starts (a win's display) run to its end.
    void press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        svc.clock.runAll();
    }

    // A row of a ticket in the shipped store: its five numbers.
    std::vector<int> row(int ticket, int r) const {
        std::vector<int> numbers;
        for (int c = 0; c < kTicketColumns; ++c)
            if (int n = app->tickets().square(ticket, r * kTicketColumns + c)) numbers.push_back(n);
        return numbers;
    }
    // A number that is nowhere on the ticket.
    int stranger(int ticket) const {
        const TicketSquares squares = ticketSquares(app->tickets(), ticket);
        for (int n = 1;; ++n)
            if (std::find(squares.begin(), squares.end(), n) == squares.end()) return n;
    }
    QStringList squaresOf(int ticket) const {
        QStringList texts;
        for (int n : ticketSquares(app->tickets(), ticket)) texts << (n ? QString::number(n) : QString());
        return texts;
    }
    QStringList squaresShown() const {
        QStringList texts;
        for (int p = 0; p < TicketStore::kSquares; ++p) texts << textBox(check, "Text1", p)->text();
        return texts;
    }
    // The colours of the squares of row r (0..2).
    std::vector<Colour> rowColours(int r) const {
        std::vector<Colour> colours;
        for (int c = 0; c < kTicketColumns; ++c)
            colours.push_back(textBox(check, "Text1", r * kTicketColumns + c)->foreColor());
        return colours;
    }
    // Fresh game: no calls, no win confirmed.
    void newGame() {
        ASSERT_TRUE(app->caller90().clear());
        session().clearWinConfirmed();
        session().clearWinFound();
    }

    std::unique_ptr<FakeCaller90> caller = std::make_unique<FakeCaller90>();
    platform::FormSlot<FakeCaller90> callerSlot;
    BoardScreen board;  // where the players' board is, as the check sees it
    SessionSteps sessionSteps;
    std::unique_ptr<TicketCheckWindow> check;
};

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Pixels of the colour of a called number in a grab of the window.
int redPixels(const QImage &shot, const QRect &where) {
    int count = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    return count;
}

// Screenshots for a person to look at, when TALLYHALL_SHOTS names a folder.
void keepShot(const QImage &shot, const QString &name) {
    const QString folder = qEnvironmentVariable("TALLYHALL_SHOTS");
    if (!folder.isEmpty()) shot.save(QDir(folder).filePath(name));
}

}  // namespace

TEST_F(TicketCheckTest, WinningRowBlinksUnderBingoAndTheWinIsConfirmed) {
    const int ticket = 42;
    call(join({row(ticket, 1), {stranger(ticket)}}));
    open(QStringLiteral("ANY LINE"));
    type(QStringLiteral("42"));
    ASSERT_EQ(squaresShown(), squaresOf(ticket));

    struct Seen {
        long long atMs;
        std::vector<Colour> winningRow, otherRow;
        bool bingo;
        int redInRow, redInBingo;
    };
    std::vector<Seen> seen;
    const long long startMs = svc.clock.nowMs;
    svc.clock.onWait = [&](int) {
        const QImage shot = check->grab().toImage();
        const QRect rowRect = textBox(check, "Text1", 9)->geometry().united(textBox(check, "Text1", 17)->geometry());
        seen.push_back({svc.clock.nowMs - startMs, rowColours(1), rowColours(0),
                        picture(check, "Picture1")->isVisible() && picture(check, "Picture2")->isVisible(),
                        redPixels(shot, rowRect), redPixels(shot, picture(check, "Picture1")->geometry())});
        if (seen.size() <= 2)
            keepShot(shot, seen.size() == 1 ? QStringLiteral("ticket_check_blink_off.png")
                                            : QStringLiteral("ticket_check_winner.png"));
    };
    press(Qt::Key_Return);
    svc.clock.onWait = nullptr;

    // Eight times hidden for 200 ms, then red for 200 ms, BINGO at both edges.
    ASSERT_EQ(seen.size(), size_t(2 * kWinBlinks));
    for (size_t i = 0; i < seen.size(); ++i) {
        const bool hidden = i % 2 == 0;
        EXPECT_EQ(seen[i].atMs, 200 * (long long)i) << i;
        EXPECT_EQ(seen[i].winningRow, std::vector<Colour>(kTicketColumns, hidden ? kHidden : kRed)) << i;
        EXPECT_EQ(seen[i].otherRow, std::vector<Colour>(kTicketColumns, kBlack)) << i;
        EXPECT_TRUE(seen[i].bingo) << i;
        EXPECT_GT(seen[i].redInBingo, 0) << i;
        EXPECT_EQ(seen[i].redInRow > 0, !hidden) << i;
    }
    EXPECT_EQ(svc.clock.nowMs - startMs, 2 * kWinBlinks * kWinBlinkHalfMs);

    EXPECT_EQ(label(check, "Label1")->text(), "WINNER");
    EXPECT_FALSE(picture(check, "Picture1")->isVisible());
    EXPECT_FALSE(picture(check, "Picture2")->isVisible());
    EXPECT_EQ(squaresShown(), squaresOf(ticket)) << "the ticket stays on show";
    // The blink ends with the whole row red (its blanks show nothing), the rest black.
    EXPECT_EQ(rowColours(0), std::vector<Colour>(kTicketColumns, kBlack));
    EXPECT_EQ(rowColours(1), std::vector<Colour>(kTicketColumns, kRed));
    EXPECT_EQ(rowColours(2), std::vector<Colour>(kTicketColumns, kBlack));
    EXPECT_EQ(QApplication::focusWidget(), textBox(check, "Text2"));
    EXPECT_EQ(textBox(check, "Text2")->text(), "");
    EXPECT_EQ(caller->paused, 1) << "the caller's buttons show calling paused";
    EXPECT_TRUE(session().winConfirmed());
    EXPECT_TRUE(session().winFound());

    // The next number typed shows its ticket; the verdict stays until the next check.
    type(QStringLiteral("7"));
    EXPECT_EQ(squaresShown(), squaresOf(7));
    EXPECT_EQ(label(check, "Label1")->text(), "WINNER");
    keepShot(check->grab().toImage(), QStringLiteral("ticket_check_next.png"));
}

TEST_F(TicketCheckTest, VerdictFollowsTheStageOnShow) {
    const int ticket = 1234;
    std::vector<int> rowShort = row(ticket, 0);
    rowShort.pop_back();
    struct Case {
        const char *what;
        std::vector<int> calls;
        QString stage;
        bool click;  // CHECK CALL clicked, or Enter pressed
        bool winner;
    };
    const Case cases[] = {
        {"one line", join({row(ticket, 0), {stranger(ticket)}}), "ANY LINE", false, true},
        {"one number short", join({rowShort, {stranger(ticket)}}), "ANY LINE", true, false},
        {"two lines at one line", join({row(ticket, 0), row(ticket, 2)}), "ANY LINE", false, false},
        {"two lines", join({row(ticket, 0), row(ticket, 2)}), "ANY TWO LINES", true, true},
        {"four of a third row at two lines", join({row(ticket, 0), row(ticket, 2), rowShort}), "ANY TWO LINES", false,
         true},
        {"full house", join({row(ticket, 2), row(ticket, 1), row(ticket, 0)}), "FULL HOUSE", true, true},
        {"no stage text", join({row(ticket, 1)}), "", false, false},
        {"no calls", {}, "ANY LINE", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        newGame();
        call(c.calls);
        open(c.stage);
        type(QString::number(ticket));
        const size_t waitsBefore = svc.clock.waits.size();
        if (c.click) {
            QTest::mouseClick(button(check, "Command1"), Qt::LeftButton);
            svc.clock.runAll();
        } else {
            press(Qt::Key_Return);
        }
        EXPECT_EQ(label(check, "Label1")->text(), c.winner ? "WINNER" : "SORRY NO WIN");
        EXPECT_EQ(svc.clock.waits.size() - waitsBefore, c.winner ? size_t(2 * kWinBlinks) : 0u);
        EXPECT_EQ(session().winConfirmed(), c.winner);
        EXPECT_EQ(session().winFound(), c.winner);
        if (c.calls == cases[1].calls) keepShot(check->grab().toImage(), QStringLiteral("ticket_check_loser.png"));
        press(Qt::Key_Escape);
        QCoreApplication::processEvents();  // the caller window gets the focus back
    }
}

TEST_F(TicketCheckTest, EntryRepairsWhatIsTyped) {
    struct Case {
        const char *typed;
        const char *entry, *digits;
        int ticketShown;  // 0: the squares stay empty
    };
    const Case cases[] = {
        {"42", "42", "0042", 42},         // shown as typed
        {"042", "042", "0042", 42},       // a leading 0 is no other ticket
        {"6000", "4999", "4999", 4999},   // too large: the last ticket
        {"50000", "4999", "4999", 4999},  // ... and no more digits go in
        {"12.", "", "0000", 12},          // a full stop empties the box; the squares keep ticket 12
        {"12.5", "5", "0005", 5},         // typing goes on into the emptied box
        {"7x", "", "0007", 7},            // not a number: emptied, the rest kept
        {"0", "0", "0000", 0},            // 0 changes nothing
        {"9\b0", "0", "0009", 9},         // ... not even after a ticket
        {"3\b", "", "0003", 3},           // nor an emptied box
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        open(QStringLiteral("ANY LINE"));
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(textBox(check, "Text2")->text(), c.entry);
        EXPECT_EQ(ctl<platform::TextArea>(check, "Text3")->text(), c.digits);
        EXPECT_EQ(squaresShown(), c.ticketShown ? squaresOf(c.ticketShown) : QStringList(27, QString()));
        press(Qt::Key_Escape);
    }
}

TEST_F(TicketCheckTest, EscHidesAndTheNextOpeningStartsAfresh) {
    call(row(5, 0));
    open(QStringLiteral("ANY LINE"));
    type(QStringLiteral("5"));
    press(Qt::Key_Return);
    ASSERT_EQ(label(check, "Label1")->text(), "WINNER");
    type(QStringLiteral("5"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(check->isVisible());
    EXPECT_FALSE(check->showing());
    EXPECT_EQ(squaresShown(), QStringList(27, QString()));
    EXPECT_EQ(ctl<platform::TextArea>(check, "Text3")->text(), "0000");

    open(QStringLiteral("FULL HOUSE"));
    EXPECT_TRUE(check->showing());
    EXPECT_EQ(label(check, "Label2")->text(), "FULL HOUSE");
    EXPECT_EQ(label(check, "Label1")->text(), "");
    EXPECT_EQ(textBox(check, "Text2")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), textBox(check, "Text2"));
}

// Entered while the window stands on the primary screen, the check moves
// to the middle of the second one when the flash board is there.
TEST_F(TicketCheckTest, SecondScreenMoveFollowsTheFlashBoard) {
    struct Case {
        const char *what;
        int primaryWidth, boardWidth;
        bool option, boardOnSecond;
        int left;  // pixels, after the check
    };
    const Case cases[] = {
        {"1920 beside 1920", 1920, 1920, true, true, 2413},  // 36200 twips
        {"1024 beside 1280", 1024, 1280, true, true, 1197},  // 17960
        {"odd width", 1920, 1367, true, true, 2137},         // 28800 + 10252 - 7000
        {"4K", 3840, 3840, true, true, 5293},                // 79400
        {"widest board", 1920, 32767, true, true, 17837},    // 28800 + 245752 - 7000
        // The primary screen's width in twips alone is past 32 bits.
        {"a wall of screens", 200'000'000, 32767, true, true, 200'015'917},
        {"option off", 1920, 1920, false, true, 0},
        {"board on the primary screen", 1920, 1920, true, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        svc.screens.primaryRect = QRect(0, 0, c.primaryWidth, 1080);
        board.rect.setWidth(c.boardWidth);
        settings().setSecondScreens(settings()->flashBoardToSecondScreen, c.option ? 1 : 0);
        board.second = c.boardOnSecond;
        check->move(0, 40);
        open(QStringLiteral("ANY LINE"));
        EXPECT_EQ(check->x(), 0) << "opening alone moves nothing";
        type(QStringLiteral("1"));
        press(Qt::Key_Return);
        EXPECT_EQ(check->x(), c.left);
        EXPECT_EQ(check->y(), 40);
        press(Qt::Key_Escape);
    }
}

TEST_F(TicketCheckTest, WhatIsTypedDuringTheWinDisplayIsHandledAfterIt) {
    call(row(42, 1));
    open(QStringLiteral("ANY LINE"));
    type(QStringLiteral("42"));
    bool typed = false;
    QStringList entryDuring;
    svc.clock.onWait = [&](int) {
        entryDuring << textBox(check, "Text2")->text();
        if (std::exchange(typed, true)) return;
        // A key as the keyboard sends it: queued by the window system.
        using Queued = QWindowSystemInterface::AsynchronousDelivery;
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<Queued>(check->windowHandle(), t, Qt::Key_7, Qt::NoModifier,
                                                           QStringLiteral("7"));
    };
    press(Qt::Key_Return);
    ASSERT_TRUE(typed);
    EXPECT_EQ(label(check, "Label1")->text(), "WINNER");
    EXPECT_EQ(entryDuring, QStringList(2 * kWinBlinks, QStringLiteral("42")))
        << "a key typed during the win display was handled inside it";

    QCoreApplication::processEvents();
    EXPECT_EQ(textBox(check, "Text2")->text(), "7") << "the key typed during the win display was lost";
    EXPECT_EQ(squaresShown(), squaresOf(7));
    EXPECT_EQ(label(check, "Label1")->text(), "WINNER");
}

// Leaving the window after a confirmed win finds it again; during a session
// the Session Manager verifies it, and once the window is out of sight with
// "Auto Start" ticked, takes the session's next step.
TEST_F(TicketCheckTest, LeavingAfterAConfirmedWinMovesTheSessionOn) {
    enum class Leave { Esc, Close, OtherWindow };
    struct Case {
        const char *what;
        bool confirmed, sessionRunning, autoStart;
        Leave leave;
        QStringList steps;
        const char *verdictAtVerify;
    };
    const QString verify = QStringLiteral("verify"), start = QStringLiteral("start");
    const Case cases[] = {
        {"no session", true, false, true, Leave::Esc, {}, ""},
        {"no win, Auto Start", false, true, true, Leave::Esc, {start}, ""},
        {"no win, no Auto Start", false, true, false, Leave::Esc, {}, ""},
        {"win, Auto Start", true, true, true, Leave::Esc, {verify, start}, ""},
        {"win, no Auto Start", true, true, false, Leave::Esc, {verify}, "WINNER"},
        {"win, closed", true, true, true, Leave::Close, {verify, start}, ""},
        {"win, the caller window activated", true, true, true, Leave::OtherWindow, {verify}, ""},
    };
    FixedStanding standing(session());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        newGame();
        if (c.confirmed) call(row(5, 0));
        open(QStringLiteral("ANY LINE"));
        type(QStringLiteral("5"));
        press(Qt::Key_Return);
        ASSERT_EQ(session().winConfirmed(), c.confirmed);
        session().clearWinFound();
        standing.isRunning = c.sessionRunning;
        standing.autoStartOn = c.autoStart;
        sessionSteps.steps.clear();
        sessionSteps.verdictAtVerify = QStringLiteral("not verified");

        switch (c.leave) {
        case Leave::Esc: press(Qt::Key_Escape); break;
        case Leave::Close: check->close(); break;
        case Leave::OtherWindow:
            f1()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f1()));
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(sessionSteps.steps, c.steps);
        EXPECT_EQ(session().winFound(), c.confirmed);
        if (c.steps.contains(verify)) {
            EXPECT_EQ(sessionSteps.verdictAtVerify, c.verdictAtVerify);
        }
        EXPECT_EQ(check->isVisible(), c.leave == Leave::OtherWindow);
        standing.isRunning = false;
        check->hide();
    }
}

// The window closed during the win display ends the display at once, with
// the win confirmed, and is left: the session moves on.
TEST_F(TicketCheckTest, ClosedDuringTheWinDisplayEndsItAndLeaves) {
    FixedStanding standing(session());
    standing.isRunning = true;
    standing.autoStartOn = true;
    call(row(5, 0));
    open(QStringLiteral("ANY LINE"));
    type(QStringLiteral("5"));
    int waits = 0;
    svc.clock.onWait = [&](int) {
        if (++waits == 1) check->close();
    };
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(waits, 1) << "the display went on after the close";
    EXPECT_EQ(sessionSteps.steps, QStringList({"verify", "start"}));
    EXPECT_EQ(sessionSteps.verdictAtVerify, "");
    EXPECT_TRUE(session().winConfirmed());
    EXPECT_FALSE(check->isVisible());
}

// Enter during the display would show the verdict again: it does nothing,
// so a stream of Enters queues no further display.
TEST_F(TicketCheckTest, EnterDuringTheWinDisplayQueuesNoOther) {
    call(row(5, 0));
    open(QStringLiteral("ANY LINE"));
    type(QStringLiteral("5"));
    int waits = 0;
    svc.clock.onWait = [&](int) {
        if (++waits > 10) return;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(button(check, "Command1"), Qt::LeftButton);
    };
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    svc.clock.runAll();
    EXPECT_EQ(waits, 2 * kWinBlinks);
}
