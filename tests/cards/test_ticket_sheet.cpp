// The 90-ball ticket sheet as the operator uses it: opened from the
// caller's "Card Generator" menu, paged and printed by keys and clicks, and
// the printed pages read back against the ticket store.
#include <gtest/gtest.h>

#include "cards/print_test.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Colour;
using platform::rgb;
using printing::Sheet;

namespace {

class TicketSheetTest : public PrintTest {
protected:
    QWidget *sheet() { return win(Role::TicketSheet); }
    void open() { menuItem(f1(), "Card")->trigger(); }
    platform::TextBox *pageBox() { return textBox(sheet(), "Text4"); }
    platform::TextBox *countBox() { return textBox(sheet(), "Text2"); }
    void print(int pages) {
        typeInto(countBox(), QString::number(pages));
        click(button(sheet(), "Command2"));
        settle();
    }
    // The ticket numbers and squares on show.
    PrintedTickets shown() {
        PrintedTickets t;
        for (int s = 0; s < 12; ++s)
            t.numbers.push_back(ctl<QWidget>(sheet(), "Text3", s)->property("text").toString());
        for (int k = 0; k < 324; ++k) t.squares.push_back(textBox(sheet(), "Text1", k)->text());
        return t;
    }
    static std::vector<QString> numbers(int first) {
        std::vector<QString> n;
        for (int t = first; t < first + 12; ++t) n.push_back(printing::fourDigits(t));
        return n;
    }
};

}  // namespace

TEST_F(TicketSheetTest, TheMenuOpensPageOneAndThePageBoxChoosesAPage) {
    open();
    ASSERT_TRUE(sheet()->isVisible());
    EXPECT_EQ(sheet()->windowTitle(), "Bingo card generator preview");
    EXPECT_EQ(pageBox()->text(), "1");
    EXPECT_EQ(shown().numbers, numbers(1));
    EXPECT_EQ(shown().squares, ticketSquares(1));

    // Typed key by key: the box repairs itself at each key.
    struct Case {
        const char *typed;
        const char *box;
        int page;  // on show afterwards
    };
    const Case cases[] = {
        {"416", "416", 416}, {"500", "416", 416}, {"0", "0", 416},  // nothing changes
        {"7", "7", 7},       {"2.5", "15", 15},                     // "2." is "1", then the 5
        {"x", "", 15},                                              // emptied, nothing changes
        {"417", "416", 416},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(pageBox(), QLatin1String(c.typed));
        EXPECT_EQ(pageBox()->text(), QLatin1String(c.box));
        EXPECT_EQ(shown().numbers, numbers(12 * (c.page - 1) + 1));
        EXPECT_EQ(shown().squares, ticketSquares(c.page));
    }
    // A value 0 is an empty square, never "0".
    for (const QString &square : shown().squares) EXPECT_NE(square, "0");
}

TEST_F(TicketSheetTest, TwoPagesFromPage416PrintPage416ThenPage1) {
    open();
    typeInto(pageBox(), "416");
    print(2);
    ASSERT_EQ(svc.printer.jobs.size(), 2u);
    const int pages[] = {416, 1};
    for (size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(pages[j]);
        EXPECT_EQ(pdfPages(svc.printer.jobs[j].file), 1);
        const PrintedTickets printed = readTicketPage(page(j, Sheet::Tickets90), sheet());
        EXPECT_EQ(printed.numbers, numbers(12 * (pages[j] - 1) + 1));
        EXPECT_EQ(printed.squares, ticketSquares(pages[j]));
    }
    // The window is left on the page after the last one printed.
    EXPECT_EQ(pageBox()->text(), "2");
    EXPECT_EQ(shown().numbers, numbers(13));
    EXPECT_TRUE(sheet()->isVisible());
}

TEST_F(TicketSheetTest, ThePictureTakesTheSizeAskedOnThePaper) {
    open();
    struct Case {
        const char *typed;
        double percent;
    };
    for (const Case c : {Case{"50", 50}, Case{"100", 100}, Case{"150", 150}, Case{"200", 150}}) {
        SCOPED_TRACE(c.typed);
        typeInto(textBox(sheet(), "Text8"), QLatin1String(c.typed));
        const size_t job = svc.printer.jobs.size();
        print(1);
        ASSERT_EQ(svc.printer.jobs.size(), job + 1);
        EXPECT_EQ(settings()->cardPrintSize, int(c.percent));
        const PrintedJob &printed = svc.printer.jobs[job];
        // 10,000 x 11,000 twips at 100 %, its corner 50 twips in.
        const double dots = ScriptedPrinter::kDpi / 1440.0;
        const QRectF target(50 * dots, 50 * dots, 100 * c.percent * dots, 110 * c.percent * dots);
        ASSERT_EQ(printed.targets.size(), 1u);
        EXPECT_NEAR(printed.targets[0].left(), target.left(), 1e-6);
        EXPECT_NEAR(printed.targets[0].width(), target.width(), 1e-6);
        EXPECT_NEAR(printed.targets[0].height(), target.height(), 1e-6);
        // On the paper: the grey sheet starts there and is that large, as
        // far as the paper goes.
        const QRectF ink = inkBoxPoints(printed.file);
        const QRectF expected = target.translated(printed.pageRect.topLeft()).adjusted(0, 0, 0, 0);
        const double pt = 72.0 / ScriptedPrinter::kDpi;
        EXPECT_NEAR(ink.left(), expected.left() * pt, 2.5);
        EXPECT_NEAR(ink.top(), expected.top() * pt, 2.5);
        EXPECT_NEAR(ink.width(), std::min(expected.width() * pt, 595.0 - ink.left()), 2.5);
        EXPECT_NEAR(ink.height(), std::min(expected.height() * pt, 842.0 - ink.top()), 2.5);
    }
}

// Every control lies inside the window, and everything printed inside the
// captured rectangle; with TALLYHALL_SHOTS set to a folder, the sheet and
// its printed page are saved there to look at.
TEST_F(TicketSheetTest, TheSheetFitsItsWindowAndThePrintedRectangle) {
    open();
    const QRect inside = sheet()->rect();
    const QRect printed = printing::captureRect(Sheet::Tickets90);
    for (QWidget *w : sheet()->findChildren<QWidget *>()) {
        if (w->isHidden() || w->parentWidget() != sheet()) continue;
        EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString() << " is cut off";
        const QString name = w->objectName();
        const bool onPaper = name.startsWith("Text1(") || name.startsWith("Text3(") || name.startsWith("Text5(") ||
                             name == "Text6" || name == "Text7";
        if (!onPaper) continue;
        EXPECT_TRUE(printed.contains(w->geometry())) << name.toStdString() << " is not printed whole";
        // Nothing on the paper hides another.
        for (QWidget *o : sheet()->findChildren<QWidget *>()) {
            if (o == w || o->parentWidget() != sheet() || !o->objectName().startsWith("Text")) continue;
            EXPECT_FALSE(w->geometry().intersects(o->geometry()))
                << name.toStdString() << " overlaps " << o->objectName().toStdString();
        }
    }
    const QString shots = qEnvironmentVariable("TALLYHALL_SHOTS");
    if (shots.isEmpty()) return;
    typeInto(textBox(sheet(), "Text6"), "Friday, Main Hall");
    print(1);  // the sheet goes on to page 2
    keepShot(sheet(), QStringLiteral("ticket_sheet.png"));
    QFile::copy(svc.printer.jobs.back().file, QDir(shots).filePath("ticket_sheet.pdf"));
}

TEST_F(TicketSheetTest, TheSheetsColourAndItsNameArePrintedUnderEveryTicket) {
    open();
    // Cancelled before any colour was chosen: grey, "Grey", also printed.
    click(button(sheet(), "Command3"));
    print(1);
    const PrintedPage grey = page(0, Sheet::Tickets90);
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(label(sheet(), "Text5", s)->text(), "Grey");
        EXPECT_EQ(grey.textOf(label(sheet(), "Text5", s), sheet()), "Grey") << s;
    }
    EXPECT_EQ(sheet()->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    // A colour and its name: the sheet, its foot and the names take it.
    svc.dialogs.colours.push_back(QColor(0xFF, 0xE0, 0x80));
    svc.dialogs.inputs.push_back(QStringLiteral("Yellow"));
    click(button(sheet(), "Command3"));
    EXPECT_TRUE(svc.dialogs.texts().contains("Please name the colour"));
    const Colour yellow = rgb(0xFF, 0xE0, 0x80);
    EXPECT_EQ(sheet()->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0x80));
    for (const char *foot : {"Text6", "Text7"}) EXPECT_EQ(textBox(sheet(), foot)->backColor(), yellow) << foot;
    print(1);
    const PrintedPage named = page(1, Sheet::Tickets90);
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(label(sheet(), "Text5", s)->backColor(), yellow);
        EXPECT_EQ(named.textOf(label(sheet(), "Text5", s), sheet()), "Yellow") << s;
    }

    // Black cannot be chosen, and a cancel changes nothing.
    svc.dialogs.colours.push_back(QColor(0, 0, 0));
    click(button(sheet(), "Command3"));
    svc.dialogs.colours.push_back(std::nullopt);
    click(button(sheet(), "Command3"));
    EXPECT_EQ(label(sheet(), "Text5", 0)->text(), "Yellow");
    EXPECT_EQ(sheet()->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0x80));
}

TEST_F(TicketSheetTest, BothFootBoxesHoldTheTextThatIsPrinted) {
    open();
    typeInto(textBox(sheet(), "Text7"), "Friday 8pm");
    EXPECT_EQ(textBox(sheet(), "Text6")->text(), "Friday 8pm");
    typeInto(textBox(sheet(), "Text6"), "Saturday");
    EXPECT_EQ(textBox(sheet(), "Text7")->text(), "Saturday");
    print(1);
    const PrintedPage printed = page(0, Sheet::Tickets90);
    EXPECT_EQ(printed.textOf(textBox(sheet(), "Text6"), sheet()), "Saturday");
    EXPECT_EQ(printed.textOf(textBox(sheet(), "Text7"), sheet()), "Saturday");

    // Emptied and printed: the foot reads "Your Text Here" again.
    clear(textBox(sheet(), "Text6"));
    EXPECT_EQ(textBox(sheet(), "Text7")->text(), "");
    print(1);
    EXPECT_EQ(textBox(sheet(), "Text6")->text(), "Your Text Here");
    EXPECT_EQ(textBox(sheet(), "Text7")->text(), "Your Text Here");
}

// Closed by minimising the 90-ball window, or built again after a print
// error: page, colour, name and foot text come back as the operator left them.
TEST_F(TicketSheetTest, TheSheetComesBackAsItWasLeft) {
    open();
    typeInto(pageBox(), "37");
    svc.dialogs.colours.push_back(QColor(0x80, 0xC0, 0xFF));
    svc.dialogs.inputs.push_back(QStringLiteral("Blue"));
    click(button(sheet(), "Command3"));
    typeInto(textBox(sheet(), "Text6"), "Hall 2");
    const QWidget *before = sheet();

    f1()->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(app->loadedWindow(Role::TicketSheet), nullptr);
    f1()->showNormal();
    QCoreApplication::processEvents();
    open();
    EXPECT_NE(sheet(), before);
    EXPECT_EQ(pageBox()->text(), "37");
    EXPECT_EQ(ctl<QWidget>(sheet(), "Text3", 0)->property("text").toString(), "0433");
    EXPECT_EQ(label(sheet(), "Text5", 11)->text(), "Blue");
    EXPECT_EQ(sheet()->palette().color(QPalette::Window), QColor(0x80, 0xC0, 0xFF));
    EXPECT_EQ(textBox(sheet(), "Text7")->text(), "Hall 2");
}

TEST_F(TicketSheetTest, NoPrinterShowsTheMessageAndReloadsTheSheetHidden) {
    open();
    typeInto(pageBox(), "20");
    typeInto(textBox(sheet(), "Text6"), "Bingo night");
    svc.printer.available = false;
    const QWidget *before = sheet();
    print(3);
    EXPECT_TRUE(svc.printer.jobs.empty());
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Printing Error, printer not found"});
    EXPECT_EQ(QDir(root()).entryList({"*.pdf"}), QStringList());
    QCoreApplication::processEvents();
    ASSERT_NE(sheet(), before);
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_EQ(pageBox()->text(), "20");
    EXPECT_EQ(textBox(sheet(), "Text6")->text(), "Bingo night");

    // The printer is back: the menu opens it again, and it prints.
    svc.printer.available = true;
    open();
    print(1);
    ASSERT_EQ(svc.printer.jobs.size(), 1u);
    EXPECT_EQ(readTicketPage(page(0, Sheet::Tickets90), sheet()).numbers, numbers(229));
}

// The printer goes away after the first page: that page stays printed, and
// the sheet comes back on the page that did not print, so printing again
// prints no ticket twice.
TEST_F(TicketSheetTest, APrinterLostMidRunKeepsThePagesPrintedAndGoesOnFromTheFirstMissing) {
    open();
    typeInto(pageBox(), "10");
    typeInto(countBox(), "3");
    click(button(sheet(), "Command2"));
    ASSERT_EQ(svc.printer.jobs.size(), 1u);  // the first page goes at once
    svc.printer.takesJobs = false;
    settle();
    EXPECT_EQ(svc.printer.jobs.size(), 1u);
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Printing Error, printer not found"});
    QCoreApplication::processEvents();
    EXPECT_EQ(pageBox()->text(), "11");
    svc.printer.takesJobs = true;
    open();
    print(2);
    ASSERT_EQ(svc.printer.jobs.size(), 3u);
    const int pages[] = {10, 11, 12};
    for (size_t j = 0; j < 3; ++j)
        EXPECT_EQ(readTicketPage(page(j, Sheet::Tickets90), sheet()).numbers, numbers(12 * (pages[j] - 1) + 1)) << j;
    EXPECT_EQ(pageBox()->text(), "13");
}

// The sheet is a picture of its controls, not of the screen: hidden while
// it prints (the operator leaves for the 75-ball game), it prints whole.
// Clicks meanwhile print nothing twice.
TEST_F(TicketSheetTest, AHiddenSheetPrintsWholeAndClicksWhilePrintingAreDropped) {
    open();
    typeInto(countBox(), "3");
    click(button(sheet(), "Command2"));
    click(button(sheet(), "Command2"));
    menuItem(f1(), "sevenTfive")->trigger();
    EXPECT_FALSE(sheet()->isVisible());
    settle();
    ASSERT_EQ(svc.printer.jobs.size(), 3u);
    for (size_t j = 0; j < 3; ++j) {
        const PrintedTickets printed = readTicketPage(page(j, Sheet::Tickets90), sheet());
        EXPECT_EQ(printed.numbers, numbers(12 * int(j) + 1)) << j;
        EXPECT_EQ(printed.squares, ticketSquares(int(j) + 1)) << j;
    }
    EXPECT_EQ(pageBox()->text(), "4");
}

TEST_F(TicketSheetTest, AnEmptyCountPrintsNothingAndAsksForOnePage) {
    open();
    clear(countBox());
    click(button(sheet(), "Command2"));
    settle();
    EXPECT_TRUE(svc.printer.jobs.empty());
    EXPECT_TRUE(svc.dialogs.texts().isEmpty());
    EXPECT_EQ(countBox()->text(), "1");
    // Key by key: "1." is "1", then comes the 5.
    for (const auto &[typed, box] : {std::pair{"x", ""}, {"1.5", "15"}, {"12", "12"}}) {
        typeInto(countBox(), QLatin1String(typed));
        EXPECT_EQ(countBox()->text(), QLatin1String(box)) << typed;
    }
}
