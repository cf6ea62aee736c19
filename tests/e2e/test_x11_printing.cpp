// Printing from the real program on a private X server with a real window
// manager, to a private CUPS scheduler: the ticket sheet opened from the
// 90-ball menu and the four-card page from the 75-ball card button, each
// PRINT clicked with the mouse, and the jobs that reach the queue read back.
// With TALLYHALL_SHOTS set, the screen is saved there at each step.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <map>
#include <memory>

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
        // A widget does not own the style it is given: this one outlives it.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        QMenuBar bar;
        bar.setStyle(fusion.get());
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
    // The numbers on a printed page, each with how often it is there.
    static std::map<QString, int> numbersOn(const std::map<QString, int> &words) {
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        std::map<QString, int> numbers;
        for (const auto &[word, n] : words)
            if (digits.match(word).hasMatch()) numbers[word] = n;
        return numbers;
    }
    // The same as the store has them: the tickets' squares, and each
    // ticket's number a digit a line; the cards' squares but the centre, and
    // each card's number.
    static std::map<QString, int> ticketNumbers(int page) {
        static const std::vector<int> store = storeValues("Cardarray.txt");
        std::map<QString, int> numbers;
        for (int k = 324 * (page - 1); k < 324 * page; ++k)
            if (store[size_t(k)] != 0) ++numbers[QString::number(store[size_t(k)])];
        for (int t = 12 * page - 11; t <= 12 * page; ++t)
            for (QChar digit : tallyhall::printing::fourDigits(t)) ++numbers[QString(digit)];
        return numbers;
    }
    static std::map<QString, int> cardNumbers(int page) {
        static const std::vector<int> store = storeValues("Card75array.txt");
        std::map<QString, int> numbers;
        for (int card = 4 * page - 3; card <= 4 * page; ++card) {
            for (int q = 0; q < 25; ++q)
                if (q != 12) ++numbers[QString::number(store[size_t((card - 1) * 25 + q)])];
            ++numbers[tallyhall::printing::fourDigits(card)];
        }
        return numbers;
    }

    std::unique_ptr<CupsServer> server_;
    std::unique_ptr<PrintServiceTarget> target_;
};

const QStringList kMenu90 = {"Options", "Session Manager", "Card Generator", "N Counter",
                             "75 Ball", "Timer",           "Dot Matrix",     "Help"};

}  // namespace

TEST_F(PrintingOnX, PagesPrintedFromTheWindowsReachTheQueueWithTheStoresNumbers) {
    launch();
    const QRect caller = x_.focused();
    shot("x11_caller90.png");

    // The ticket sheet from the 90-ball menu; PRINT on its panel.
    clickAt(menuEntry(kMenu90, 2));
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == 605; }, 5000)) << "the ticket sheet did not open";
    shot("x11_ticket_sheet.png");
    clickAt({563, 84});
    ASSERT_TRUE(waitFor([&] { return server_->pendingJobs().size() == 1; }, 15000)) << "no job reached the queue";
    std::vector<std::map<QString, int>> printed = releaseAll();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(numbersOn(printed[0]), ticketNumbers(1));
    EXPECT_EQ(printed[0]["Grey"], 12);

    // EXIT, then the 75-ball window's card button and two pages of four cards.
    clickAt({563, 562});
    ASSERT_TRUE(waitFor([&] { return x_.focused() == caller; }, 5000)) << "EXIT did not leave the caller window";
    clickAt(menuEntry(kMenu90, 4));
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == 727; }, 5000)) << "no 75-ball window";
    click(468, 270, 430);
    ASSERT_TRUE(waitFor([&] { return x_.focused().width() == 378; }, 5000)) << "the card pages did not open";
    shot("x11_card_pages.png");
    const int menu = x_.focused().height() - 378;
    clickAt({342, menu + 128});  // "Print": how many pages
    x_.key("ctrl+a");
    x_.xdotool({"type", "--delay", "30", "2"});
    clickAt({342, menu + 74});  // PRINT
    ASSERT_TRUE(waitFor([&] { return server_->pendingJobs().size() == 2; }, 15000))
        << server_->pendingJobs().size() << " jobs reached the queue";
    printed = releaseAll();
    ASSERT_EQ(printed.size(), 2u);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(numbersOn(printed[size_t(p - 1)]), cardNumbers(p)) << "page " << p;
        EXPECT_EQ(printed[size_t(p - 1)]["FREE"], 4) << "page " << p;
    }
    shot("x11_card_pages_after.png");
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
}
