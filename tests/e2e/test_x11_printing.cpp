// Printing from the real program on a private X server with a real window
// manager, to a private CUPS scheduler: the ticket sheet opened from the
// 90-ball menu and the four-card page from the 75-ball card button, each
// PRINT clicked with the mouse, and the jobs that reach the queue read back.
// With TALLYHALL_SHOTS set, the screen is saved there at each step.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QStandardPaths>
#include <QStyleFactory>
#include <map>

#include "cards/print_pages.h"
#include "e2e/x_program.h"
#include "support/cups_server.h"

using namespace e2e;
using tallyhall::testing::CupsServer;
using tallyhall::testing::PrintServiceTarget;

namespace {

class PrintingOnX : public OnX {
protected:
    void SetUp() override {
        QString why;
        server_ = CupsServer::start({}, &why);
        if (!server_) GTEST_SKIP() << "no private CUPS scheduler: " << why.toStdString();
        // Set before the X session takes its environment, so the program
        // prints to this scheduler.
        target_ = std::make_unique<PrintServiceTarget>(server_->socket());
        OnX::SetUp();
    }

    // The screen as a person sees it, when TALLYHALL_SHOTS names a folder.
    void shot(const char *name) {
        const QString folder = qEnvironmentVariable("TALLYHALL_SHOTS");
        const QString scrot = QStandardPaths::findExecutable("scrot");
        if (folder.isEmpty() || scrot.isEmpty()) return;
        QProcess p;
        p.setProcessEnvironment(x_.env());
        p.start(scrot, {"-o", QDir(folder).filePath(QLatin1String(name))});
        p.waitForFinished(10000);
    }

    // Where a menu-bar entry is, as the program's menu bar lays it out.
    static QPoint menuEntry(const QStringList &entries, int which) {
        QMenuBar bar;
        bar.setStyle(QStyleFactory::create("Fusion"));
        bar.setNativeMenuBar(false);
        QList<QAction *> actions;
        for (const QString &e : entries) actions << bar.addAction(e);
        bar.resize(800, bar.sizeHint().height());
        return bar.actionGeometry(actions[which]).center();
    }

    // A left click at (x, y) of the window that has the focus.
    void clickAt(QPoint at) {
        x_.xdotool({"getwindowfocus", "mousemove", "--window", "%1", QString::number(at.x()), QString::number(at.y()),
                    "click", "1"});
    }

    // The jobs the scheduler holds, each printed and its words counted.
    std::vector<std::map<QString, int>> releaseAll() {
        std::vector<std::map<QString, int>> pages;
        for (int job : server_->pendingJobs()) {
            QString why;
            const QString file = server_->release(job, &why);
            EXPECT_FALSE(file.isEmpty()) << why.toStdString();
            EXPECT_EQ(tallyhall::testing::pdfPages(file), 1);
            std::map<QString, int> words;
            for (const auto &w : tallyhall::testing::pdfWords(file)) ++words[w.text];
            pages.push_back(words);
        }
        return pages;
    }
    // The numbers a printed page shows, as words: each value once more.
    static void count(std::map<QString, int> &words, const QString &word) { ++words[word]; }

    std::unique_ptr<CupsServer> server_;
    std::unique_ptr<PrintServiceTarget> target_;
};

}  // namespace

TEST_F(PrintingOnX, PagesPrintedFromTheWindowsReachTheQueueWithTheStoresNumbers) {
    launch();
    const QRect caller = x_.focused();
    shot("x11_caller90.png");

    // "Card Generator", the 90-ball menu's third entry.
    const QPoint entry = menuEntry(
        {"Options", "Session Manager", "Card Generator", "N Counter", "75 Ball", "Timer", "Dot Matrix", "Help"}, 2);
    clickAt(entry);
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == 605; }, 5000)) << "the ticket sheet did not open";
    shot("x11_ticket_sheet.png");
    // PRINT, on the panel at the right.
    clickAt({563, 84});
    ASSERT_TRUE(waitFor([&] { return server_->pendingJobs().size() == 1; }, 15000)) << "no job reached the queue";
    std::vector<std::map<QString, int>> printed = releaseAll();
    ASSERT_EQ(printed.size(), 1u);
    const std::vector<int> tickets = storeValues("Cardarray.txt");
    std::map<QString, int> want;
    for (int k = 0; k < 12 * 27; ++k)
        if (tickets[size_t(k)] != 0) count(want, QString::number(tickets[size_t(k)]));
    for (int t = 1; t <= 12; ++t)
        for (QChar digit : tallyhall::printing::fourDigits(t)) count(want, QString(digit));
    std::map<QString, int> numbers;
    for (const auto &[word, n] : printed[0])
        if (word.toInt() > 0 || word == "0") numbers[word] = n;
    EXPECT_EQ(numbers, want);
    EXPECT_EQ(printed[0]["Grey"], 12);

    // The 75-ball window's card button, then two pages of four cards.
    clickAt({563, 562});  // EXIT
    ASSERT_TRUE(waitFor([&] { return x_.focused() == caller; }, 5000)) << "EXIT did not leave the caller window";
    const QPoint ball75 = menuEntry(
        {"Options", "Session Manager", "Card Generator", "N Counter", "75 Ball", "Timer", "Dot Matrix", "Help"}, 4);
    clickAt(ball75);
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == 727; }, 5000)) << "no 75-ball window";
    click(468, 270, 430);  // the card button
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == 378; }, 5000)) << "the card pages did not open";
    const QRect pages = x_.focused();
    shot("x11_card_pages.png");
    const int body = pages.height() - 378;
    // "Print": two pages; then PRINT.
    clickAt({342, body + 128});
    x_.key("ctrl+a");
    x_.xdotool({"type", "--delay", "30", "2"});
    clickAt({342, body + 74});
    ASSERT_TRUE(waitFor([&] { return server_->pendingJobs().size() == 2; }, 15000))
        << server_->pendingJobs().size() << " jobs reached the queue";
    printed = releaseAll();
    ASSERT_EQ(printed.size(), 2u);
    const std::vector<int> cards = storeValues("Card75array.txt");
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        std::map<QString, int> cardWords;
        for (int card = 4 * p - 3; card <= 4 * p; ++card) {
            for (int q = 0; q < 25; ++q)
                if (q != 12) count(cardWords, QString::number(cards[size_t((card - 1) * 25 + q)]));
            count(cardWords, tallyhall::printing::fourDigits(card));
        }
        std::map<QString, int> seen;
        for (const auto &[word, n] : printed[size_t(p - 1)])
            if (word.toInt() > 0) seen[word] = n;
        EXPECT_EQ(seen, cardWords);
        EXPECT_EQ(printed[size_t(p - 1)]["FREE"], 4);
    }
    shot("x11_card_pages_after.png");
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
}
