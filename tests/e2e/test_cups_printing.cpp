// The program's printer against a real CUPS scheduler of the test's own:
// pages arrive as jobs of one page each, with their numbers as text and the
// picture at the size asked; a missing, dead or silent print service, or a
// queue that refuses jobs, is an error the window hears of.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include "cards/print_pages.h"
#include "cards/print_test.h"
#include "platform/qt_printer.h"
#include "support/cups_server.h"

using namespace tallyhall::printing;
using tallyhall::platform::QtPrinter;
using tallyhall::testing::CupsServer;
using tallyhall::testing::pdfPages;
using tallyhall::testing::pdfText;
using tallyhall::testing::pdfWords;
using tallyhall::testing::PlacedWord;
using tallyhall::testing::PrintServiceTarget;

namespace {

// A captured ticket sheet stand-in: 520 x 592 like the real one, with two
// ticket numbers as text 200 pixels apart.
constexpr double kWordGap = 200;

QPicture numbersPicture(const QStringList &numbers) {
    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), captureRect(Sheet::Tickets90).size()));
    QPainter p(&picture);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 14));
    for (int i = 0; i < numbers.size(); ++i) p.drawText(QPointF(40 + kWordGap * i, 100), numbers[i]);
    p.drawRect(QRect(10, 10, 500, 572));
    p.end();
    return picture;
}

bool printPage(QtPrinter &printer, const QStringList &numbers, double size, QString *error) {
    if (!printer.begin(error)) return false;
    const QRectF target = twipsToDevice(printRectTwips(Sheet::Tickets90, size), printer.resolution());
    printer.drawPicture(numbersPicture(numbers), target);
    return printer.endDocument(error);
}

}  // namespace

TEST(CupsPrinting, EachPageIsAJobOfOnePageWithItsNumbersAsText) {
    QString why;
    const auto server = CupsServer::start({}, &why);
    if (!server) GTEST_SKIP() << "no private CUPS scheduler: " << why.toStdString();
    PrintServiceTarget target(server->socket());

    struct Page {
        QStringList numbers;
        double size;
    };
    const Page pages[] = {{{"4981", "4992"}, 100}, {{"0001", "0012"}, 50}};
    QtPrinter printer;
    std::vector<int> given;
    for (const Page &page : pages) {
        QString error;
        ASSERT_TRUE(printPage(printer, page.numbers, page.size, &error)) << error.toStdString();
        given.push_back(printer.lastJobId());
    }

    const std::vector<int> jobs = server->jobs();
    EXPECT_EQ(jobs, given);  // the numbers the scheduler gave are the ones it holds
    ASSERT_EQ(jobs.size(), 2u);
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(pages[i].numbers.join(' ').toStdString());
        const QString file = server->release(jobs[i], &why);
        ASSERT_FALSE(file.isEmpty()) << why.toStdString();
        EXPECT_EQ(pdfPages(file), 1);
        EXPECT_EQ(server->pagesLogged(jobs[i]), 1);
        // Text stays text on the way through.
        EXPECT_EQ(pdfText(file).simplified(), pages[i].numbers.join(' '));
        // At size s the picture is 10,000 s twips wide for its 520 pixels,
        // 20 twips a point: the words' distance on paper follows.
        const std::vector<PlacedWord> words = pdfWords(file);
        ASSERT_EQ(words.size(), 2u);
        const double points = kWordGap * (10000.0 * pages[i].size / 100 / 520) / 20;
        EXPECT_NEAR(words[1].left - words[0].left, points, 0.5);
    }
}

TEST(CupsPrinting, ASchedulerWithNoPrinterRefusesAtTheStart) {
    QString why;
    const auto server = CupsServer::start({.withQueue = false}, &why);
    if (!server) GTEST_SKIP() << "no private CUPS scheduler: " << why.toStdString();
    PrintServiceTarget target(server->socket());
    QtPrinter printer;
    QString error;
    EXPECT_FALSE(printer.begin(&error));
    EXPECT_EQ(error, QtPrinter::noPrinterText());
    EXPECT_EQ(printer.resolution(), 0);
    EXPECT_FALSE(printer.endDocument(&error));  // no job to end
    EXPECT_TRUE(server->jobs().empty());
}

TEST(CupsPrinting, NoSchedulerIsNoPrinter) {
    QTemporaryDir dir;
    struct Case {
        const char *what;
        QString socket;
    };
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    QFile f(plainFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const Case &c : {Case{"nothing at the socket's path", dir.filePath(QStringLiteral("cups.sock"))},
                          Case{"a plain file there", plainFile}}) {
        PrintServiceTarget target(c.socket);
        QtPrinter printer;
        QString error;
        EXPECT_FALSE(printer.begin(&error)) << c.what;
        EXPECT_EQ(error, QtPrinter::noPrinterText()) << c.what;
    }
}

TEST(CupsPrinting, ASchedulerThatNeverAnswersCostsTheWaitNotTheWindow) {
    QTemporaryDir dir;
    // Connections are taken by the system and wait; nothing ever answers.
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(dir.filePath(QStringLiteral("cups.sock"))));
    PrintServiceTarget target(silent.fullServerName());
    QtPrinter printer({.findMs = 300, .handOverMs = 300});
    QString error;
    EXPECT_FALSE(printer.begin(&error));
    EXPECT_EQ(error, QtPrinter::notAnsweringText());
    // The late call still waits; the next job does not wait on it again.
    ASSERT_TRUE(QtPrinter::serviceBusy());
    error.clear();
    EXPECT_FALSE(printer.begin(&error));
    EXPECT_EQ(error, QtPrinter::notAnsweringText());

    // The scheduler goes away: the late call ends, and the service is free.
    silent.close();
    QElapsedTimer t;
    t.start();
    while (QtPrinter::serviceBusy() && t.elapsed() < 120000) QThread::msleep(20);
    EXPECT_FALSE(QtPrinter::serviceBusy());
}

TEST(CupsPrinting, AQueueThatRefusesJobsIsAnErrorAtTheEnd) {
    QString why;
    const auto server = CupsServer::start({}, &why);
    if (!server) GTEST_SKIP() << "no private CUPS scheduler: " << why.toStdString();
    PrintServiceTarget target(server->socket());
    QString out;
    ASSERT_TRUE(server->run(QStringLiteral("cupsreject"), {QString::fromLatin1(CupsServer::kQueue)}, &out))
        << out.toStdString();

    QtPrinter printer;
    QString error;
    ASSERT_TRUE(printer.begin(&error)) << error.toStdString();  // the queue is there
    printer.drawPicture(numbersPicture({"0001"}),
                        twipsToDevice(printRectTwips(Sheet::Tickets90, 100), printer.resolution()));
    EXPECT_FALSE(printer.endDocument(&error));
    EXPECT_FALSE(error.isEmpty());  // the scheduler's reason
    EXPECT_TRUE(server->jobs().empty());
}

TEST(CupsPrinting, AJobTheSchedulerTakesTooLateIsWithdrawn) {
    QString why;
    const auto server = CupsServer::start({}, &why);
    if (!server) GTEST_SKIP() << "no private CUPS scheduler: " << why.toStdString();
    PrintServiceTarget target(server->socket());
    QtPrinter printer({.findMs = 5000, .handOverMs = 300});
    QString error;
    ASSERT_TRUE(printer.begin(&error)) << error.toStdString();
    printer.drawPicture(numbersPicture({"0001"}),
                        twipsToDevice(printRectTwips(Sheet::Tickets90, 100), printer.resolution()));

    // The scheduler freezes while the page is handed over.
    ASSERT_TRUE(server->pause());
    EXPECT_FALSE(printer.endDocument(&error));
    EXPECT_EQ(error, QtPrinter::notAnsweringText());
    ASSERT_TRUE(server->resume());
    QElapsedTimer t;
    t.start();
    while (QtPrinter::serviceBusy() && t.elapsed() < 60000) QThread::msleep(20);
    ASSERT_FALSE(QtPrinter::serviceBusy());

    // It took the job when it woke; the page the window was told had failed
    // is withdrawn, so printing it again cannot make a second copy.
    EXPECT_EQ(server->jobs().size(), 1u);
    EXPECT_TRUE(server->pendingJobs().empty());
}

// ---- The program's print windows through the real scheduler

namespace {

// The program's printer, with what each job was drawn with written down, so
// the test finds the printed controls on the paper.
class RecordingPrinter final : public tallyhall::platform::Printer {
public:
    struct Job {
        QRect pageRect;
        int dpi = 0;
        QRectF target;
        int id = 0;
    };
    explicit RecordingPrinter(QtPrinter &inner) : inner_(inner) {}
    std::vector<Job> jobs;
    bool begin(QString *error) override {
        if (!inner_.begin(error)) return false;
        next_ = {inner_.pageRect(), inner_.resolution(), {}, 0};
        return true;
    }
    QRect pageRect() const override { return inner_.pageRect(); }
    int resolution() const override { return inner_.resolution(); }
    void drawPicture(const QPicture &picture, const QRectF &target) override {
        next_.target = target;
        inner_.drawPicture(picture, target);
    }
    void newPage() override { inner_.newPage(); }
    bool endDocument(QString *error) override {
        if (!inner_.endDocument(error)) return false;
        next_.id = inner_.lastJobId();
        jobs.push_back(next_);
        return true;
    }

private:
    QtPrinter &inner_;
    Job next_;
};

class ProgramThroughCups : public tallyhall::testing::PrintTest {
protected:
    void SetUp() override {
        QString why;
        server_ = CupsServer::start({}, &why);
        if (!server_) GTEST_SKIP() << "no private CUPS scheduler: " << why.toStdString();
        target_ = std::make_unique<PrintServiceTarget>(server_->socket());
        PrintTest::SetUp();
        tallyhall::platform::Services s = tallyhall::platform::services();
        s.printer = &recorder_;
        tallyhall::platform::setServices(s);
    }

    // Each job the scheduler holds, printed and read back: one page each,
    // the window's controls found where the picture put them.
    std::vector<tallyhall::testing::PrintedPage> release(Sheet sheet) {
        std::vector<tallyhall::testing::PrintedPage> pages;
        const std::vector<int> jobs = server_->pendingJobs();  // those not read yet
        EXPECT_EQ(jobs.size(), recorder_.jobs.size());
        for (size_t i = 0; i < jobs.size() && i < recorder_.jobs.size(); ++i) {
            const RecordingPrinter::Job &job = recorder_.jobs[i];
            EXPECT_EQ(jobs[i], job.id);
            QString why;
            const QString file = server_->release(jobs[i], &why);
            EXPECT_FALSE(file.isEmpty()) << why.toStdString();
            EXPECT_EQ(pdfPages(file), 1);
            EXPECT_EQ(server_->pagesLogged(jobs[i]), 1);
            // Kept for a person to look at, when TALLYHALL_SHOTS names a folder.
            if (const QString shots = qEnvironmentVariable("TALLYHALL_SHOTS"); !shots.isEmpty())
                QFile::copy(file, QDir(shots).filePath(QStringLiteral("cups-%1-%2.pdf").arg(int(sheet)).arg(i + 1)));
            pages.emplace_back(file, sheet, job.pageRect, job.target, job.dpi);
        }
        recorder_.jobs.clear();
        return pages;
    }

    std::unique_ptr<CupsServer> server_;
    std::unique_ptr<PrintServiceTarget> target_;
    QtPrinter printer_;
    RecordingPrinter recorder_{printer_};
};

}  // namespace

TEST_F(ProgramThroughCups, TwoTicketPagesFromPage416ArriveAsPages416And1) {
    using namespace tallyhall;
    using namespace tallyhall::testing;
    menuItem(f1(), "Card")->trigger();
    QWidget *sheet = win(Role::TicketSheet);
    typeInto(textBox(sheet, "Text4"), "416");
    typeInto(textBox(sheet, "Text2"), "2");
    click(button(sheet, "Command2"));
    settle();
    ASSERT_TRUE(svc.dialogs.texts().isEmpty()) << svc.dialogs.texts().join(' ').toStdString();
    const std::vector<PrintedPage> tickets = release(Sheet::Tickets90);
    ASSERT_EQ(tickets.size(), 2u);
    const int pages[] = {416, 1};
    for (size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(pages[j]);
        const PrintedTickets printed = readTicketPage(tickets[j], sheet);
        for (int s = 0; s < 12; ++s)
            EXPECT_EQ(printed.numbers[size_t(s)], printing::fourDigits(12 * pages[j] - 11 + s));
        EXPECT_EQ(printed.squares, ticketSquares(pages[j]));
    }
    EXPECT_EQ(textBox(sheet, "Text4")->text(), "2");
}

TEST_F(ProgramThroughCups, ThreeCardPagesFromPage1249AndTwoSingleCardsFrom4996) {
    using namespace tallyhall;
    using namespace tallyhall::testing;
    menuItem(f1(), "sevenTfive")->trigger();
    click(button(f5(), "Command1"));
    QWidget *pages = win(Role::CardPages);
    typeInto(textBox(pages, "Text7"), "1249");
    typeInto(textBox(pages, "Text5"), "3");
    click(button(pages, "Command1"));
    settle();
    const std::vector<PrintedPage> cardPages = release(Sheet::FourCards75);
    ASSERT_EQ(cardPages.size(), 3u);
    const int printedPages[] = {1249, 1, 2};
    for (size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(printedPages[j]);
        const PrintedCards cards = readCardPage(cardPages[j], pages, ctl<QWidget>(pages, "body"), 4);
        for (int c = 0; c < 4; ++c) {
            const int card = 4 * printedPages[j] - 3 + c;
            EXPECT_EQ(cards.numbers[size_t(c)], printing::fourDigits(card));
            EXPECT_EQ(cards.squares[size_t(c)], cardSquares(card));
        }
    }

    menuItem(pages, "x1")->trigger();
    QWidget *single = win(Role::SingleCard);
    typeInto(textBox(single, "Text2"), "4996");
    typeInto(textBox(single, "Text3"), "2");
    click(button(single, "Command1"));
    settle();
    const std::vector<PrintedPage> singles = release(Sheet::SingleCard75);
    ASSERT_EQ(singles.size(), 2u);
    for (size_t j = 0; j < 2; ++j) {
        const int card = j == 0 ? 4996 : 1;
        const PrintedCards printed = readCardPage(singles[j], single, ctl<QWidget>(single, "body"), 1);
        EXPECT_EQ(printed.numbers, std::vector<QString>{printing::fourDigits(card)});
        EXPECT_EQ(printed.squares, std::vector<std::vector<QString>>{cardSquares(card)});
    }
    EXPECT_EQ(textBox(single, "Text2")->text(), "2");
}

TEST_F(ProgramThroughCups, ASchedulerWithoutAQueueIsThePrintersMessage) {
    using namespace tallyhall;
    using namespace tallyhall::testing;
    QString out;
    ASSERT_TRUE(
        server_->run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QString::fromLatin1(CupsServer::kQueue)}, &out))
        << out.toStdString();
    menuItem(f1(), "Card")->trigger();
    click(button(win(Role::TicketSheet), "Command2"));
    settle();
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Printing Error, printer not found"});
    EXPECT_TRUE(server_->jobs().empty());
}
