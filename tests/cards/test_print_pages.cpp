/*
 * Unit tests for the pure printing helpers, with no windows involved. They cover which ticket or
 * card numbers and which store index each page of the three sheets starts at; how the page, count
 * and size boxes repair what is typed; how a print run goes round past the last page; where the
 * picture lands in twips and device pixels; the captured rectangles; the four-digit numbers; and
 * how a card's column-ordered store values map to its row-ordered squares.
 */
#include <gtest/gtest.h>

#include "cards/print_pages.h"
#include "cards/stores.h"

using namespace tallyhall::printing;
using tallyhall::CardStore;

namespace {

// Gives a readable sheet name for failure messages. "?" is returned only for a value outside the
// three enumerators.
const char *name(Sheet s) {
    switch (s) {
    case Sheet::Tickets90: return "tickets";
    case Sheet::FourCards75: return "four cards";
    case Sheet::SingleCard75: return "single card";
    }
    return "?";
}

}  // namespace

TEST(PrintPages, WhatEachPageHolds) {
    struct Case {
        Sheet sheet;
        int page;
        NumberSpan numbers;
        int storeIndex;
    };
    // Each ticket page holds 12 numbers and 324 store squares, so page 416 starts at 415 × 324 =
    // 134460. Four cards take 100 squares a page: page 1249 starts at 1248 × 100 = 124800. A
    // single card takes 25: card 4996 starts at 4995 × 25 = 124875.
    const Case cases[] = {
        {Sheet::Tickets90, 1, {1, 12}, 0},
        {Sheet::Tickets90, 2, {13, 24}, 324},
        {Sheet::Tickets90, 416, {4981, 4992}, 134460},  // 4,993 to 5,000 are never on a sheet
        {Sheet::FourCards75, 1, {1, 4}, 0},
        {Sheet::FourCards75, 2, {5, 8}, 100},
        {Sheet::FourCards75, 1249, {4993, 4996}, 124800},
        {Sheet::SingleCard75, 1, {1, 1}, 0},
        {Sheet::SingleCard75, 4996, {4996, 4996}, 124875},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(numbersOnPage(c.sheet, c.page), c.numbers) << name(c.sheet) << " page " << c.page;
        EXPECT_EQ(firstStoreIndex(c.sheet, c.page), c.storeIndex) << name(c.sheet) << " page " << c.page;
    }
    // The last page's squares end where the sheet starts again at page 1.
    EXPECT_EQ(firstStoreIndex(Sheet::Tickets90, kTicketPages) + 324, 134784);
}

TEST(PrintPages, PageBoxRepairsWhatIsTyped) {
    struct Case {
        Sheet sheet;
        QString typed;
        QString text;
        int page;
    };
    // Letters, a minus sign or an empty box give empty text and page 0. "0" is kept as text but
    // also gives page 0. Ticket pages are held to 416, even for a number too long for an int,
    // while the card sheets go round to 1. Anything after a point is dropped and gives page 1, and
    // "007" keeps its zeros in the text but is page 7.
    const Case cases[] = {
        {Sheet::Tickets90, "", "", 0},
        {Sheet::Tickets90, "x", "", 0},
        {Sheet::Tickets90, "-5", "", 0},
        {Sheet::Tickets90, "0", "0", 0},  // nothing changes
        {Sheet::Tickets90, "1", "1", 1},
        {Sheet::Tickets90, "007", "007", 7},
        {Sheet::Tickets90, "416", "416", 416},
        {Sheet::Tickets90, "417", "416", 416},
        {Sheet::Tickets90, "500", "416", 416},
        {Sheet::Tickets90, "99999999999999", "416", 416},
        {Sheet::Tickets90, "2.5", "1", 1},
        {Sheet::Tickets90, ".", "", 0},
        {Sheet::FourCards75, "1249", "1249", 1249},
        {Sheet::FourCards75, "1250", "1", 1},  // the card windows go round
        {Sheet::FourCards75, "0", "0", 0},
        {Sheet::FourCards75, "3.", "1", 1},
        {Sheet::SingleCard75, "4996", "4996", 4996},
        {Sheet::SingleCard75, "4997", "1", 1},
        {Sheet::SingleCard75, "abc", "", 0},
    };
    for (const Case &c : cases) {
        const PageEntry e = repairPageEntry(c.sheet, c.typed);
        EXPECT_EQ(e.text, c.text) << name(c.sheet) << " \"" << c.typed.toStdString() << '"';
        EXPECT_EQ(e.page, c.page) << name(c.sheet) << " \"" << c.typed.toStdString() << '"';
    }
}

TEST(PrintPages, CountBoxRepairsWhatIsTyped) {
    struct Case {
        Sheet sheet;
        QString typed;
        QString text;
    };
    // The single card's count goes round to "1" past 4996. The four-card count 4997 is kept as
    // typed, and "1.5" becomes "1".
    const Case cases[] = {
        {Sheet::Tickets90, "3", "3"},       {Sheet::Tickets90, "a", ""},          {Sheet::Tickets90, "1.5", "1"},
        {Sheet::Tickets90, "999", "999"},   {Sheet::FourCards75, "0", "0"},       {Sheet::SingleCard75, "4996", "4996"},
        {Sheet::SingleCard75, "4997", "1"}, {Sheet::FourCards75, "4997", "4997"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(repairCountEntry(c.sheet, c.typed), c.text) << name(c.sheet) << " \"" << c.typed.toStdString() << '"';
}

TEST(PrintPages, SheetShowsAPageInRange) {
    // Any box value below 1 shows page 1, and any value above 416 shows page 416.
    for (auto [box, page] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {415, 415}, {416, 416}, {417, 416}})
        EXPECT_EQ(sheetPageToShow(box), page) << box;
}

TEST(PrintPages, PagesPrintInOrderAndWrap) {
    struct Case {
        Sheet sheet;
        int first, count;
        std::vector<int> pages;
        int after;
    };
    // Pages run from first and go round to page 1 after the sheet's last page. pageAfter is the
    // page after the last one printed. A count of 0 or less prints nothing and leaves first.
    const Case cases[] = {
        {Sheet::Tickets90, 1, 1, {1}, 2},
        {Sheet::Tickets90, 5, 3, {5, 6, 7}, 8},
        {Sheet::Tickets90, 416, 2, {416, 1}, 2},
        {Sheet::Tickets90, 415, 1, {415}, 416},
        {Sheet::Tickets90, 416, 1, {416}, 1},
        {Sheet::Tickets90, 7, 0, {}, 7},
        {Sheet::Tickets90, 7, -2, {}, 7},
        {Sheet::FourCards75, 1249, 3, {1249, 1, 2}, 3},
        {Sheet::FourCards75, 1, 2, {1, 2}, 3},
        {Sheet::SingleCard75, 4996, 2, {4996, 1}, 2},
        {Sheet::SingleCard75, 4995, 1, {4995}, 4996},
    };
    for (const Case &c : cases) {
        const PrintRun run = printRun(c.sheet, c.first, c.count);
        EXPECT_EQ(run.pages, c.pages) << name(c.sheet) << " " << c.count << " from " << c.first;
        EXPECT_EQ(run.pageAfter, c.after) << name(c.sheet) << " " << c.count << " from " << c.first;
    }
}

TEST(PrintPages, MoreThanAWholeSheetLeavesTheNextPageOnShow) {
    // 417 pages from page 416 print every page once and page 416 again;
    // the window is left on the page after that, page 1.
    const PrintRun run = printRun(Sheet::Tickets90, 416, 417);
    ASSERT_EQ(run.pages.size(), 417u);
    EXPECT_EQ(run.pages.front(), 416);
    EXPECT_EQ(run.pages[1], 1);
    EXPECT_EQ(run.pages.back(), 416);
    EXPECT_EQ(run.pageAfter, 1);
    // (10 - 1 + 999) % 416 + 1 = 1008 % 416 + 1 = 176 + 1 = 177.
    EXPECT_EQ(printRun(Sheet::Tickets90, 10, 999).pageAfter, (10 - 1 + 999) % 416 + 1);
}

TEST(PrintGeometry, PictureSizeAndCornerOnThePage) {
    struct Case {
        Sheet sheet;
        double percent;
        QRectF twips;
    };
    // The corner is 50 twips for tickets, 5 for four cards and 2 for the single card. The size is
    // 100 by 110 twips times the percent, and fractional percents are kept (75.5 gives 7550 by
    // 8305).
    const Case cases[] = {
        {Sheet::Tickets90, 100, {50, 50, 10000, 11000}},
        {Sheet::Tickets90, 50, {50, 50, 5000, 5500}},
        {Sheet::Tickets90, 150, {50, 50, 15000, 16500}},
        {Sheet::Tickets90, 75.5, {50, 50, 7550, 8305}},
        {Sheet::FourCards75, 100, {5, 5, 10000, 11000}},
        {Sheet::FourCards75, 50, {5, 5, 5000, 5500}},
        {Sheet::FourCards75, 150, {5, 5, 15000, 16500}},
        {Sheet::SingleCard75, 100, {2, 2, 10000, 11000}},
        {Sheet::SingleCard75, 150, {2, 2, 15000, 16500}},
        // Outside the size box's range: held to 1 to 150.
        {Sheet::SingleCard75, 0, {2, 2, 100, 110}},
        {Sheet::SingleCard75, -20, {2, 2, 100, 110}},
        {Sheet::Tickets90, 200, {50, 50, 15000, 16500}},
    };
    for (const Case &c : cases) EXPECT_EQ(printRectTwips(c.sheet, c.percent), c.twips) << name(c.sheet) << c.percent;
}

TEST(PrintGeometry, TwipsBecomeDevicePixels) {
    // 1,440 twips an inch.
    EXPECT_EQ(twipsToDevice(QRectF(50, 50, 10000, 11000), 1440), QRectF(50, 50, 10000, 11000));
    // At 600 dpi each twip is 600/1440 of a pixel: 1440 gives 600, 720 gives 300, 10080 gives 4200
    // and 11520 gives 4800.
    EXPECT_EQ(twipsToDevice(QRectF(1440, 720, 10080, 11520), 600), QRectF(600, 300, 4200, 4800));
    const QRectF at1200 = twipsToDevice(printRectTwips(Sheet::Tickets90, 100), 1200);
    EXPECT_NEAR(at1200.width(), 10000.0 * 1200 / 1440, 1e-9);
    EXPECT_NEAR(at1200.height(), 11000.0 * 1200 / 1440, 1e-9);
}

TEST(PrintGeometry, CapturedRectangles) {
    EXPECT_EQ(captureRect(Sheet::Tickets90), QRect(1, 1, 520, 592));
    EXPECT_EQ(captureRect(Sheet::FourCards75), QRect(1, 1, 305, 375));
    EXPECT_EQ(captureRect(Sheet::SingleCard75), QRect(1, 1, 305, 375));
}

TEST(PrintPages, SizeBoxRepairsWhatIsTypedAndWhenLeft) {
    struct Case {
        QString typed;
        SizeEntry entry;
        QString left;  // once the operator leaves the box
    };
    // Each entry holds the text left in the box and the size it stands for. "151" and "999" become
    // "150". "150.5" keeps its text but means 150, and "12.6" means 13. "0" and "0.5" become "1".
    // Empty, negative, exponent or letter input leaves no text and size 0 until the box is left,
    // when sizeOnLeave turns it into "1".
    const Case cases[] = {
        {"100", {"100", 100}, "100"},
        {"50", {"50", 50}, "50"},
        {"150", {"150", 150}, "150"},
        {"151", {"150", 150}, "150"},
        {"999", {"150", 150}, "150"},
        {"150.5", {"150.5", 150}, "150.5"},
        {"2", {"2", 2}, "2"},
        {"1", {"1", 1}, "1"},
        {"0", {"1", 1}, "1"},
        {"0.5", {"1", 1}, "1"},
        {"12.6", {"12.6", 13}, "12.6"},
        {"", {"", 0}, "1"},  // nothing there: no size until the box is left
        {"-5", {"", 0}, "1"},
        {"1e2", {"", 0}, "1"},
        {"x", {"", 0}, "1"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(repairSizeEntry(c.typed), c.entry) << '"' << c.typed.toStdString() << '"';
        EXPECT_EQ(sizeOnLeave(c.entry.text), c.left) << '"' << c.typed.toStdString() << '"';
    }
}

TEST(PrintPages, NumbersShowFourDigits) {
    for (auto [n, text] : {std::pair{1, "0001"}, {7, "0007"}, {42, "0042"}, {999, "0999"}, {4996, "4996"}})
        EXPECT_EQ(fourDigits(n), QLatin1String(text)) << n;
}

// A card's values run down its columns in the store; on screen its squares
// run along its rows.
TEST(PrintPages, CardValuesGoToTheirSquares) {
    CardStore cards;
    QByteArray file;
    // Builds a store in which position i % 25 of each card lies in column (i % 25) / 5. Each value
    // is 1 + 15 × column + row + (card index mod 10), so it stays in its column's 15-wide band and
    // differs between cards.
    for (int i = 0; i < CardStore::kCards * CardStore::kSquares; ++i) {
        const int column = (i % 25) / 5;  // B I N G O
        file += QByteArray::number(1 + 15 * column + i % 5 + (i / 25) % 10) + ',';
    }
    cards.read(file);
    // Square (row by row) and the position in the store (column by column).
    const std::pair<int, int> places[] = {{1, 0}, {2, 5}, {5, 20}, {6, 1}, {13, 12}, {21, 4}, {25, 24}};
    for (int card : {1, 2, 5000})
        for (auto [square, position] : places)
            EXPECT_EQ(cardBySquare(cards, card)[size_t(square - 1)], cards.value(card, position))
                << "card " << card << " square " << square;
}
