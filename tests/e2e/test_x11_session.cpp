// An evening's programme on the real program, on a real X server with a
// real window manager: three games set up in the Session Manager and saved,
// the program started again, and the programme played to its end by a
// winning claim in each game, with the countdown between games. Playing
// leaves the saved programme as it was.
#include <gtest/gtest.h>

#include <QRectF>

#include "art/patterns.h"
#include "caller75/patterns.h"
#include "caller75/picker_layout.h"
#include "e2e/x_program.h"

using namespace e2e;

namespace {

constexpr int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }

// Where the Session Manager has its controls (pixels of its inside).
constexpr int kManagerWidth = px(7935);
constexpr int kRowTop = 104, kRowPitch = 22;
struct Column {
    int left, width;
};
constexpr Column kType{54, 80}, kFullScreen{138, 60}, kWinPattern{266, 122}, kSpeed{392, 60}, kReset{456, 66};
const QPoint kClone(229, 20), kSave(167, 20), kStart(469, 39), kSeconds(239, 61);
QPoint at(Column c, int row) { return QPoint(c.left + c.width / 2, kRowTop + row * kRowPitch + 10); }

// The programme the operator sets up.
const QByteArray kSaved =
    "90 Ball\r\nNo\r\nNo\r\nAny Line\r\n10.0\r\nNo\r\nFull Board\r\n"
    "75 Ball\r\nYes\r\nNo\r\nAny Line\r\n10.0\r\nYes\r\nLetter T\r\n"
    "90 Ball\r\nYes\r\nNo\r\nFull House\r\n10.0\r\nYes\r\nFull Board\r\n";

class OnXSession : public OnX {
protected:
    // A click inside the focused window, at a point of its inside.
    void clickIn(QPoint p) {
        x_.xdotool({"getwindowfocus", "mousemove", "--window", "%1", QString::number(p.x()), QString::number(p.y()),
                    "click", "1"});
        QThread::msleep(150);
    }
    // A drop-down of the focused window opened by a click, an entry found by
    // typing its first letters, taken with Enter.
    void choose(QPoint box, const char *typed) {
        clickIn(box);
        QThread::msleep(250);
        x_.xdotool({"type", "--delay", "60", typed});
        x_.key("Return");
        QThread::msleep(200);
    }
    bool managerHasFocus() const { return x_.focused().width() == kManagerWidth; }
    bool boardHasFocus() const { return x_.focused().width() == kScreenW; }
    // A question or notice box answered by a key.
    void answer(const char *key) {
        ASSERT_TRUE(waitFor([&] { return questionUp(); }, 5000)) << "no box";
        x_.key(key);
        QThread::msleep(500);  // the box goes; another may follow it
    }
    // The caller window's "Session Manager" menu, right of "Options".
    void openManager() {
        const int menu = x_.focused().height() - 443;
        x_.xdotool({"getwindowfocus", "mousemove", "--window", "%1", "100", QString::number(menu / 2), "click", "1"});
    }
    // The pattern picker shows: the caption of `name` is clicked, the sheet
    // scrolled by pages until it is in sight.
    void pickPattern(const QString &name) {
        const int index = *tallyhall::findPatternByName(name);
        const QRectF sheet(0, 0, px(tallyhall::picker::kSheetWidthTwips), px(tallyhall::picker::kSheetHeightTwips));
        const int inside = x_.focused().height();
        int value = 0;
        for (;;) {
            const QRectF caption =
                tallyhall::art::patternSheetCaption(sheet, index)
                    .translated(px(tallyhall::picker::kSheetMarginTwips), px(tallyhall::picker::sheetTopTwips(value)));
            if (caption.bottom() < inside - 4) {
                clickIn(caption.center().toPoint());
                return;
            }
            ASSERT_LT(value, tallyhall::picker::kScrollMax) << "the caption never came into sight";
            clickIn(QPoint(px(tallyhall::picker::kScrollBarLeftTwips) + 8, inside - 20));  // a page down
            value = std::min(value + tallyhall::picker::kScrollLargeStep, tallyhall::picker::kScrollMax);
        }
    }
    // The screen as the operator sees it, or (`focusedOnly`) the window
    // with the focus and its frame, into the folder TALLYHALL_SHOTS names
    // (scrot takes it).
    void shot(const QString &name, bool focusedOnly) {
        const QString folder = qEnvironmentVariable("TALLYHALL_SHOTS");
        if (folder.isEmpty()) return;
        QStringList args{QStringLiteral("-o")};
        if (focusedOnly) args << QStringLiteral("-u") << QStringLiteral("-b");
        QProcess scrot;
        scrot.setProcessEnvironment(x_.env());
        scrot.start(QStringLiteral("scrot"), args << QDir(folder).filePath(name));
        if (!scrot.waitForFinished(10000) || scrot.exitCode() != 0) std::cerr << "no screenshot: scrot did not run\n";
    }
    void write(const char *file, const QByteArray &bytes) {
        QFile f(sys(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Space where the operator is, then a claim; the display runs its course.
    void claimFrom(const char *number, const QByteArray &what, const std::string &verdict) {
        x_.key("space");
        ASSERT_TRUE(waitFor([&] { return x_.focused().width() < kScreenW && !managerHasFocus(); }, 5000))
            << "no check window";
        QThread::msleep(300);
        EXPECT_EQ(claim(QString::fromLatin1(number), what), verdict);
        QThread::msleep(4000);  // the win display
        x_.key("Escape");
    }
};

// Ticket numbers of a ticket in the shipped store: row r, or all 15.
std::vector<int> ticket(const std::vector<int> &store, int number, int row = -1) {
    std::vector<int> out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
            if (int n = store[size_t((number - 1) * 27 + r * 9 + c)]; n && (row < 0 || row == r)) out.push_back(n);
    return out;
}

}  // namespace

TEST_F(OnXSession, AProgrammeOfThreeGamesSavedThenPlayedToTheEnd) {
    // ---- The first evening: the programme is set up and saved.
    launch();
    openManager();
    ASSERT_TRUE(waitFor([&] { return managerHasFocus(); }, 5000)) << "no Session Manager";
    choose(at(kSpeed, 0), "10");
    clickIn(kClone);
    clickIn(kClone);
    choose(at(kType, 1), "7");  // "75 Ball"
    choose(at(kFullScreen, 1), "Y");
    choose(at(kReset, 1), "Y");
    clickIn(at(kWinPattern, 1));  // "Select"
    ASSERT_TRUE(waitFor([&] { return !managerHasFocus() && x_.focused().width() > 400; }, 5000)) << "no picker";
    pickPattern(QStringLiteral("Letter T"));
    ASSERT_TRUE(waitFor([&] { return managerHasFocus(); }, 5000)) << "the Session Manager did not get the focus back";
    choose(at(kFullScreen, 2), "Y");
    choose(at(kWinPattern, 2), "F");  // "Full House"
    choose(at(kReset, 2), "Y");
    clickIn(kSave);
    ASSERT_TRUE(waitFor([&] { return contents(sys("Smanager.txt")) == kSaved; }, 5000))
        << "saved:\n"
        << contents(sys("Smanager.txt")).toStdString();
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
    EXPECT_TRUE(contents(sys("Setuplog.txt")).contains("\r\n 2 \r\n 5 \r\n")) << "three games, five seconds";

    // ---- The next evening. The games were left with calls: a line of one
    // ticket and all of ticket 42 (the two share no number), and the
    // "Letter T" of card 12.
    const std::vector<int> tickets = storeValues("Cardarray.txt");
    const std::vector<int> house = ticket(tickets, 42);
    // A ticket of the same strip as 42 shares none of its numbers.
    int lineTicket = 0;
    for (int t = 37; t <= 48 && !lineTicket; ++t) {
        const std::vector<int> all = ticket(tickets, t);
        if (t != 42 && std::none_of(all.begin(), all.end(),
                                    [&](int n) { return std::find(house.begin(), house.end(), n) != house.end(); }))
            lineTicket = t;
    }
    ASSERT_NE(lineTicket, 0) << "no ticket beside 42 without its numbers";
    std::vector<int> calls90 = ticket(tickets, lineTicket, 0);
    calls90.insert(calls90.end(), house.begin(), house.end());
    write("NumStoreFile.txt", historyOf(calls90));
    const std::vector<int> cards = storeValues("Card75array.txt");
    const tallyhall::PatternMarks letterT = tallyhall::patternMarks(*tallyhall::findPatternByName("Letter T"));
    std::vector<int> calls75;
    for (int k = 1; k <= tallyhall::kPatternMarks; ++k)
        if (letterT[size_t(k - 1)]) {
            // The store lists a card column by column; squares count row by row.
            const int square = tallyhall::squareOfMark(k) - 1;
            calls75.push_back(cards[size_t(11 * 25 + square % 5 * 5 + square / 5)]);
        }
    write("Num75StoreFile.txt", historyOf(calls75));

    launch();
    openManager();
    answer("Escape");  // "Reset 90 Ball! Are you sure?" No: the evening goes on with them
    answer("Escape");  // "Reset 75 Ball! Are you sure?" No
    ASSERT_TRUE(waitFor([&] { return managerHasFocus(); }, 5000)) << "no Session Manager";
    clickIn(kSeconds);
    x_.key("ctrl+a");
    x_.xdotool({"type", "3"});
    clickIn(kStart);

    // Game 1: the line, claimed from the caller window.
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == callerWidth_; }, 5000)) << "game 1 did not start";
    QThread::msleep(500);
    // The operator looks at the Session Manager, then turns back to the caller.
    const QByteArray caller = x_.xdotool({"getwindowfocus"}).trimmed();
    x_.xdotool({"search", "--onlyvisible", "--name", "^Session Manager$", "windowactivate", "--sync"});
    ASSERT_TRUE(waitFor([&] { return managerHasFocus(); }, 5000)) << "the Session Manager did not come up";
    QThread::msleep(300);
    shot(QStringLiteral("session-manager.png"), true);
    x_.xdotool({"windowactivate", "--sync", QString::fromLatin1(caller)});
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == callerWidth_; }, 5000)) << "the caller lost the focus";
    const QByteArray lineClaim = QByteArray::number(lineTicket);
    claimFrom(
        lineClaim.constData(), "ticket ",
        "ticket " + QByteArray::number(lineTicket).rightJustified(4, '0').toStdString() + " against ANY LINE : WINNER");
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == px(4020); }, 5000)) << "no countdown";

    // Game 2: "Letter T" on the players' board, after the countdown.
    ASSERT_TRUE(waitFor([&] { return boardHasFocus(); }, 8000)) << "game 2 did not start";
    QThread::msleep(500);
    claimFrom("12", "card ", "card 12 WINNER");
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == px(4020); }, 5000)) << "no countdown";
    QThread::msleep(1200);
    shot(QStringLiteral("countdown.png"), false);

    // Game 3: the full house on the board, on the calls game 1 kept.
    ASSERT_TRUE(waitFor([&] { return boardHasFocus(); }, 8000)) << "game 3 did not start";
    QThread::msleep(500);
    claimFrom("42", "ticket ", "ticket 0042 against FULL HOUSE : WINNER");
    answer("Return");  // "The session has finished"
    EXPECT_TRUE(waitFor([&] { return x_.focused().width() == callerWidth_; }, 5000))
        << "the caller window did not come back";
    EXPECT_EQ(contents(sys("Smanager.txt")), kSaved) << "playing changed the saved programme";
    EXPECT_TRUE(contents(sys("NumStoreFile.txt")).isEmpty()) << "the last game was not cleared";
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
}
