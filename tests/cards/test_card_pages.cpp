// The 75-ball four-card page and the single card as the operator uses
// them: opened from the 75-ball window's card button, paged and printed by
// keys and clicks, switched into each other by their menus, and the printed
// pages read back against the card store.
#include <gtest/gtest.h>

#include "caller75/patterns.h"
#include "cards/print_test.h"

using namespace tallyhall;
using namespace tallyhall::testing;
using platform::Colour;
using platform::kSysWindowBackground;
using platform::rgb;
using platform::rgbHex;
using printing::Sheet;

namespace {

// The back colour every number square has under the "Multi Line" pattern, which the pattern test
// expects on all 24 squares.
constexpr Colour kWhite = rgbHex(0xFFFFFF);

// Each test starts with the window f5() returns shown and active. The helpers look up the card
// windows by role on every call, because a failed print builds the four-card page again as a new
// widget, so a stored pointer would go stale.
class CardPagesTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        // ASSERT stops the test at once if f5() is not shown, since every test clicks its
        // controls.
        menuItem(f1(), "sevenTfive")->trigger();
        QApplication::setActiveWindow(f5());
        ASSERT_TRUE(f5()->isVisible());
    }
    QWidget *pages() { return win(Role::CardPages); }
    QWidget *single() { return win(Role::SingleCard); }
    // The child named "body" is the area whose places readCardPage and textOf measure the printed
    // page against.
    QWidget *body(QWidget *w) { return ctl<QWidget>(w, "body"); }
    // Clicking this button shows the four-card page and, as the menu test checks, hides the single
    // card.
    void open() { click(button(f5(), "Command1")); }
    // Menu item "x1" of the four-card page switches to the single card and hides the four-card
    // page.
    void openSingle() { menuItem(pages(), "x1")->trigger(); }
    platform::TextBox *pageBox() { return textBox(pages(), "Text7"); }
    // settle() lets the rest of the print run finish, so that svc.printer.jobs holds every page
    // before the test looks at it.
    void printPages(int count) {
        typeInto(textBox(pages(), "Text5"), QString::number(count));
        click(button(pages(), "Command1"));
        settle();
    }
    // Works like printPages, but the single card's count box is "Text3".
    void printCards(int count) {
        typeInto(textBox(single(), "Text3"), QString::number(count));
        click(button(single(), "Command1"));
        settle();
    }
    // The four cards on show: their numbers, and their squares (the centre's
    // left empty).
    PrintedCards shown() {
        // "Text6" at index i is card i's number, and "Text{i+1}" at index s is its square s.
        // Square 13 is pushed as an empty string so the result compares directly with cardSquares.
        PrintedCards c;
        for (int i = 0; i < 4; ++i) {
            c.numbers.push_back(textBox(pages(), "Text6", i)->text());
            std::vector<QString> squares;
            for (int s = 1; s <= 25; ++s)
                squares.push_back(s == 13 ? QString()
                                          : textBox(pages(), QStringLiteral("Text%1").arg(i + 1), s)->text());
            c.squares.push_back(squares);
        }
        return c;
    }
    // Page p holds cards 4p-3 to 4p: page 2 holds cards 5 to 8, and page 1249 holds cards 4993 to
    // 4996.
    PrintedCards expected(int page) const {
        PrintedCards c;
        for (int card = 4 * page - 3; card <= 4 * page; ++card) {
            c.numbers.push_back(printing::fourDigits(card));
            c.squares.push_back(cardSquares(card));
        }
        return c;
    }
    // Numbers and squares are compared separately, so a failure shows which of the two differs.
    void expectCards(const PrintedCards &seen, int page) const {
        const PrintedCards want = expected(page);
        EXPECT_EQ(seen.numbers, want.numbers);
        EXPECT_EQ(seen.squares, want.squares);
    }
    // The back colours of card c's 24 number squares.
    std::vector<Colour> shades(QWidget *w, const QString &squares) {
        std::vector<Colour> c;
        for (int s = 1; s <= 25; ++s)
            if (s != 13) c.push_back(textBox(w, squares, s)->backColor());
        return c;
    }
};

}  // namespace

TEST_F(CardPagesTest, TheCardButtonOpensPageOneAndThePageBoxGoesRound) {
    open();
    ASSERT_TRUE(pages()->isVisible());
    EXPECT_EQ(pages()->windowTitle(), "Bingo card generator preview");
    EXPECT_EQ(pageBox()->text(), "1");
    expectCards(shown(), 1);
    // The centre's number is never shown.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(textBox(pages(), QStringLiteral("Text%1").arg(i), 13)->isVisible());

    struct Case {
        const char *typed;
        const char *box;
        int page;
    };
    // The cases run in order and each one starts from the page the one before left. "1250" goes
    // round to page 1. "0" stays in the box but the cards stay on page 1. An emptied box leaves
    // page 25, where "25" put it.
    const Case cases[] = {{"1249", "1249", 1249}, {"1250", "1", 1}, {"0", "0", 1}, {"25", "25", 25}, {"", "", 25}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // An empty string cannot be typed, so the box is cleared instead.
        if (*c.typed)
            typeInto(pageBox(), QLatin1String(c.typed));
        else
            clear(pageBox());
        EXPECT_EQ(pageBox()->text(), QLatin1String(c.box));
        expectCards(shown(), c.page);
    }
}

// Three pages from the last page, 1249, go round to pages 1 and 2. The box is then left on 3, the
// page after the last one printed.
TEST_F(CardPagesTest, ThreePagesFromPage1249PrintPages1249And1And2) {
    open();
    typeInto(pageBox(), "1249");
    printPages(3);
    ASSERT_EQ(svc.printer.jobs.size(), 3u);
    const int printed[] = {1249, 1, 2};
    for (size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(printed[j]);
        EXPECT_EQ(pdfPages(svc.printer.jobs[j].file), 1);
        // Each job is read back through the places of the four cards' controls inside the page's
        // body.
        expectCards(readCardPage(page(j, Sheet::FourCards75), pages(), body(pages()), 4), printed[j]);
    }
    EXPECT_EQ(pageBox()->text(), "3");
    expectCards(shown(), 3);
}

TEST_F(CardPagesTest, TwoSingleCardsFromCard4996PrintCards4996And1) {
    open();
    openSingle();
    ASSERT_TRUE(single()->isVisible());
    EXPECT_FALSE(pages()->isVisible());
    // The single card opens on card 1, and "Text4" shows the card's number in four digits.
    EXPECT_EQ(textBox(single(), "Text2")->text(), "1");
    typeInto(textBox(single(), "Text2"), "4996");
    EXPECT_EQ(textBox(single(), "Text4")->text(), "4996");
    printCards(2);
    ASSERT_EQ(svc.printer.jobs.size(), 2u);
    const int printed[] = {4996, 1};
    for (size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(printed[j]);
        const PrintedCards card = readCardPage(page(j, Sheet::SingleCard75), single(), body(single()), 1);
        EXPECT_EQ(card.numbers, std::vector<QString>{printing::fourDigits(printed[j])});
        EXPECT_EQ(card.squares, std::vector<std::vector<QString>>{cardSquares(printed[j])});
    }
    // Two cards from 4996 end on card 1, so the window moves on to card 2.
    EXPECT_EQ(textBox(single(), "Text2")->text(), "2");
    EXPECT_EQ(textBox(single(), "Text4")->text(), "0002");
    // The cases run in order and typeInto works key by key: "4997" goes round to 1, "0" is kept,
    // and "7a" first shows card 7, then the "a" empties the box.
    for (const auto &[typed, box] : {std::pair{"4997", "1"}, {"0", "0"}, {"12", "12"}, {"7a", ""}}) {
        typeInto(textBox(single(), "Text2"), QLatin1String(typed));
        EXPECT_EQ(textBox(single(), "Text2")->text(), QLatin1String(box)) << typed;
    }
    EXPECT_EQ(textBox(single(), "Text4")->text(), "0007");  // "7" showed card 7, "7a" nothing
}

TEST_F(CardPagesTest, TheCardWindowsPrintAtTheirCornerAndSize) {
    open();
    struct Case {
        bool single;
        const char *size;
        QRectF twips;
    };
    // The corner is 5 twips for the four-card page and 2 for the single card. The size is 100 by
    // 110 twips for each percent, so 50 % gives 5000 by 5500.
    const Case cases[] = {{false, "50", {5, 5, 5000, 5500}},
                          {false, "150", {5, 5, 15000, 16500}},
                          {true, "100", {2, 2, 10000, 11000}},
                          {true, "75", {2, 2, 7500, 8250}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        // The single card is opened only once. After that it stays on show, and the later
        // single-card cases type into it directly.
        if (c.single && !single()->isVisible()) openSingle();
        QWidget *w = c.single ? single() : pages();
        typeInto(textBox(w, c.single ? "Text6" : "Text9"), QLatin1String(c.size));
        // The job count is taken before the print, so the check after it proves this print added
        // exactly one job, and job is its index.
        const size_t job = svc.printer.jobs.size();
        if (c.single)
            printCards(1);
        else
            printPages(1);
        ASSERT_EQ(svc.printer.jobs.size(), job + 1);
        // The expected twips go through the same conversion at the scripted printer's resolution.
        // The edges are compared within 1e-6 because they are doubles.
        const QRectF want = printing::twipsToDevice(c.twips, ScriptedPrinter::kDpi);
        const QRectF got = svc.printer.jobs[job].targets.at(0);
        EXPECT_NEAR(got.left(), want.left(), 1e-6);
        EXPECT_NEAR(got.top(), want.top(), 1e-6);
        EXPECT_NEAR(got.width(), want.width(), 1e-6);
        EXPECT_NEAR(got.height(), want.height(), 1e-6);
    }
}

// "Ink Saver" and "Show Pattern" take effect at the next opening or print,
// not while the page shows.
TEST_F(CardPagesTest, InkSaverTakesEffectAtTheNextOpeningOrPrint) {
    open();
    auto outlined = [&] {
        int shown = 0;
        // Each visible outline among Image5 to Image8 adds 1, so the result runs from 0 to 4.
        for (int i = 5; i <= 8; ++i) shown += ctl<QWidget>(pages(), QStringLiteral("Image%1").arg(i))->isVisible();
        return shown;
    };
    // Square 7 of the second card stands for the square font: 13 points without Ink Saver and 12
    // with it.
    auto fontPixels = [&] { return textBox(pages(), "Text2", 7)->font().pixelSize(); };
    EXPECT_EQ(outlined(), 0);
    EXPECT_EQ(fontPixels(), platform::fontPoints("Arial Narrow", 13).pixelSize());

    click(checkBox(f5(), "Check2"));
    EXPECT_TRUE(settings()->printInkSaver);
    EXPECT_EQ(outlined(), 0);  // nothing yet
    open();
    EXPECT_EQ(outlined(), 4);
    EXPECT_EQ(fontPixels(), platform::fontPoints("Arial Narrow", 12).pixelSize());

    // Turning Ink Saver off leaves the outlines as they are. They go only when the next print
    // runs.
    click(checkBox(f5(), "Check2"));
    EXPECT_EQ(outlined(), 4);
    printPages(1);
    EXPECT_EQ(outlined(), 0);
}

TEST_F(CardPagesTest, ShowPatternShadesThePatternOnEveryCard) {
    // value() asserts that the pattern colour in the settings parses as a colour.
    const Colour pattern = colourFromText(settings()->patternColour).value();
    click(button(f5(), "Command5"));  // the next pattern: "Full Board"
    ASSERT_EQ(label(f5(), "Label5")->text(), "Full Board");
    open();
    // With no pattern shown the squares keep the system window background. Full Board shades all
    // 24 squares in the pattern colour.
    const std::vector<Colour> none(24, kSysWindowBackground), full(24, pattern), white(24, kWhite);
    EXPECT_EQ(shades(pages(), "Text1"), none);

    click(checkBox(f5(), "Check1"));
    EXPECT_EQ(shades(pages(), "Text1"), none);  // not until the next opening
    open();
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(shades(pages(), QStringLiteral("Text%1").arg(c)), full) << c;
    openSingle();
    EXPECT_EQ(shades(single(), "Text1"), full);

    // "Multi Line" shades nothing: the squares are white.
    menuItem(single(), "x4")->trigger();
    click(button(f5(), "Command4"));  // back to "Multi Line"
    ASSERT_EQ(label(f5(), "Label5")->text(), "Multi Line");
    open();
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(shades(pages(), QStringLiteral("Text%1").arg(c)), white) << c;
    openSingle();
    EXPECT_EQ(shades(single(), "Text1"), white);
}

// One foot text for every card: typing in any box of the four-card page
// changes all four and the single card's; the single card's changes them.
// The card button brings back the 75-ball window's "Your Text Here".
TEST_F(CardPagesTest, EveryCardCarriesTheSameFootText) {
    open();
    // A box in the middle (2), then the first (0): typing in either one spreads to all four.
    for (int typedIn : {2, 0}) {
        typeInto(textBox(pages(), "Text8", typedIn), QStringLiteral("Hall %1").arg(typedIn));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(textBox(pages(), "Text8", i)->text(), QStringLiteral("Hall %1").arg(typedIn));
    }
    openSingle();
    EXPECT_EQ(textBox(single(), "Text5")->text(), "Hall 0");
    typeInto(textBox(single(), "Text5"), "Sunday");
    printCards(1);
    // Job 0 is the single card's page. Its foot is read back from where "Text5" sits in the single
    // card's body.
    EXPECT_EQ(page(0, Sheet::SingleCard75).textOf(textBox(single(), "Text5"), body(single())), "Sunday");
    menuItem(single(), "x4")->trigger();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(textBox(pages(), "Text8", i)->text(), "Sunday");
    printPages(1);
    // Job 1 is the four-card page printed after the single card.
    const PrintedPage printed = page(1, Sheet::FourCards75);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(printed.textOf(textBox(pages(), "Text8", i), body(pages())), "Sunday") << i;

    QApplication::setActiveWindow(f1());
    QApplication::setActiveWindow(f5());  // the 75-ball window is active again
    open();
    // Opening again after the window is reactivated puts "Your Text Here" back in all five foot
    // boxes.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(textBox(pages(), "Text8", i)->text(), "Your Text Here");
    EXPECT_EQ(textBox(single(), "Text5")->text(), "Your Text Here");
}

// The three size boxes are the ticket sheet's "Text8", the four-card page's "Text9" and the single
// card's "Text6". A change in any one of them is copied to the other two.
TEST_F(CardPagesTest, TheThreeSizeBoxesHoldOneSize) {
    menuItem(f1(), "Card")->trigger();  // the ticket sheet exists too
    QWidget *sheet = win(Role::TicketSheet);
    open();
    openSingle();
    auto sizes = [&] {
        return QStringList{textBox(sheet, "Text8")->text(), textBox(pages(), "Text9")->text(),
                           textBox(single(), "Text6")->text()};
    };
    // 200 is held to 150, and 150 appears in all three boxes.
    typeInto(textBox(single(), "Text6"), "200");
    EXPECT_EQ(sizes(), QStringList({"150", "150", "150"}));
    typeInto(textBox(sheet, "Text8"), "80");
    EXPECT_EQ(sizes(), QStringList({"80", "80", "80"}));
    // The shared size is also stored in the settings as cardPrintSize.
    EXPECT_EQ(settings()->cardPrintSize, 80);
    // Left empty, a box is "1" once the operator leaves it, and so are the others.
    clear(textBox(single(), "Text6"));
    // Clicking the print button takes the focus off the empty box, and that is when it becomes
    // "1".
    click(button(single(), "Command1"));
    settle();
    EXPECT_EQ(sizes(), QStringList({"1", "1", "1"}));
}

TEST_F(CardPagesTest, NoPrinterGivesEachWindowItsOwnMessage) {
    open();
    typeInto(pageBox(), "40");
    svc.printer.available = false;
    const QWidget *before = pages();
    printPages(2);
    // The four-card page and the single card show different wording for the same missing printer.
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Printing Error, printer not found"});
    // Events are processed before the check, because the four-card page is rebuilt only after
    // that.
    QCoreApplication::processEvents();
    ASSERT_NE(pages(), before);
    EXPECT_FALSE(pages()->isVisible());  // built again, hidden, on its page
    EXPECT_EQ(pageBox()->text(), "40");

    open();
    openSingle();
    typeInto(textBox(single(), "Text2"), "300");
    const QWidget *singleBefore = single();
    printCards(2);
    EXPECT_EQ(svc.dialogs.texts(),
              QStringList({"Printing Error, printer not found", "Print error, printer not found"}));
    // The single card, unlike the four-card page, is not rebuilt. It stays the same widget, stays
    // on show and keeps card 300.
    EXPECT_EQ(single(), singleBefore);
    EXPECT_TRUE(single()->isVisible());
    EXPECT_EQ(textBox(single(), "Text2")->text(), "300");
    EXPECT_TRUE(svc.printer.jobs.empty());
    EXPECT_EQ(QDir(root()).entryList({"*.pdf"}), QStringList());
}

TEST_F(CardPagesTest, TheSingleCardsNumbersTakeTheColourChosenForThem) {
    open();
    openSingle();
    // The queued colour is the one the scripted colour dialog returns for the next click on a
    // square.
    svc.dialogs.colours.push_back(QColor(0x20, 0x40, 0xC0));
    click(textBox(single(), "Text1", 7));
    for (int s = 1; s <= 25; ++s) {
        if (s == 13) continue;
        EXPECT_EQ(textBox(single(), "Text1", s)->foreColor(), rgb(0x20, 0x40, 0xC0)) << s;
    }
    // Cancelled: the colour stays; and it comes back with the window.
    click(textBox(single(), "Text1", 3));
    // The single card is unloaded, and the colour must survive it being built again.
    app->unload(Role::SingleCard);
    open();
    openSingle();
    EXPECT_EQ(textBox(single(), "Text1", 25)->foreColor(), rgb(0x20, 0x40, 0xC0));
}

// Each window switches to the other where it stands.
TEST_F(CardPagesTest, TheMenusSwitchBetweenTheWindowsInPlace) {
    open();
    pages()->move(300, 200);
    // Frame corners are compared, so the window frame is part of "in place".
    const QPoint at = pages()->frameGeometry().topLeft();
    openSingle();
    EXPECT_EQ(single()->frameGeometry().topLeft(), at);
    single()->move(500, 250);
    menuItem(single(), "x4")->trigger();
    EXPECT_TRUE(pages()->isVisible());
    EXPECT_FALSE(single()->isVisible());
    EXPECT_EQ(pages()->frameGeometry().topLeft(), single()->frameGeometry().topLeft());
    // The card button hides the single card.
    openSingle();
    // Opening the single card, then pressing the card button, must leave only the four-card page
    // on show.
    open();
    EXPECT_FALSE(single()->isVisible());
    EXPECT_TRUE(pages()->isVisible());
}

// Every printed control lies inside the captured rectangle; with
// TALLYHALL_SHOTS set, the windows are saved there to look at.
TEST_F(CardPagesTest, TheCardsFitThePrintedRectangle) {
    open();
    // One rectangle serves both windows: the single card's capture rectangle is the same 305 by
    // 375 at (1, 1).
    const QRect printed = printing::captureRect(Sheet::FourCards75);
    for (QWidget *w : {pages(), single()}) {
        for (QWidget *c : body(w)->findChildren<QWidget *>()) {
            // Only the body's direct, visible children are checked. Frames, buttons and Image13
            // are left out.
            if (c->parentWidget() != body(w) || c->isHidden() || c->objectName().startsWith("Frame") ||
                c->objectName().startsWith("Command") || c->objectName() == "Image13")
                continue;
            EXPECT_TRUE(printed.contains(c->geometry()))
                << w->objectName().toStdString() << " " << c->objectName().toStdString() << " is not printed whole";
        }
    }
    // Everything below only saves pictures, and only when TALLYHALL_SHOTS is set.
    if (qEnvironmentVariable("TALLYHALL_SHOTS").isEmpty()) return;
    settings().setPatternColour(QString::number(rgb(0xFF, 0xD2, 0x7A)));
    click(checkBox(f5(), "Check1"));
    // Five steps from the starting pattern reach "Diamond". The ASSERT guards that count.
    for (int i = 0; i < 5; ++i) click(button(f5(), "Command5"));
    ASSERT_EQ(label(f5(), "Label5")->text(), "Diamond");
    open();
    typeInto(textBox(pages(), "Text8", 0), "Friday, Main Hall");
    click(button(pages(), "Command1"));  // the focus off the foot text
    settle();
    keepShot(pages(), QStringLiteral("card_pages.png"));
    openSingle();
    keepShot(single(), QStringLiteral("single_card.png"));
}
