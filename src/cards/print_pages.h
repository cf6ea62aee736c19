#pragma once
// What each printed page holds, the order pages come off the printer, and
// where the captured picture lands on the paper, for the three things the
// program prints: the 90-ball ticket sheet, the four-card page and the
// single card. No widgets: the print windows call these and show the answer.
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

namespace tallyhall {
class CardStore;
}

namespace tallyhall::printing {

enum class Sheet { Tickets90, FourCards75, SingleCard75 };

// Twelve tickets a page cover tickets 1 to 4,992; 4,993 to 5,000 are never
// printed. Four cards a page, and the single card, cover cards 1 to 4,996.
inline constexpr int kTicketsPerPage = 12;
inline constexpr int kTicketPages = 416;
inline constexpr int kCardsPerPage = 4;
inline constexpr int kCardPages = 1249;
inline constexpr int kSingleCards = 4996;

// Pages of a sheet; for the single card, a page is one card.
int pageCount(Sheet sheet);
int numbersPerPage(Sheet sheet);

// The ticket or card numbers on page p (1..pageCount), first to last.
struct NumberSpan {
    int first = 0;
    int last = 0;
    bool operator==(const NumberSpan &) const = default;
};
NumberSpan numbersOnPage(Sheet sheet, int page);

// Store index of the first value shown on page p: 324 (p - 1) for tickets,
// 100 (p - 1) for four cards, 25 (c - 1) for a single card.
int firstStoreIndex(Sheet sheet, int page);

// What the page box (the ticket sheet's page, the card page's page, the
// single card's number) holds after something was typed, and the page it
// shows. Only digits and one full stop make a number: anything else empties
// the box; a full stop makes it "1". Past the last page the ticket sheet
// stops at 416, the card windows start again at 1. An empty box or one below
// 1 shows nothing new (page 0).
struct PageEntry {
    QString text;
    int page = 0;
};
PageEntry repairPageEntry(Sheet sheet, const QString &typed);

// The "pages to print" box: not a number empties it, a full stop makes it
// "1"; the single card's box also turns 4,997 or more into "1".
QString repairCountEntry(Sheet sheet, const QString &typed);

// The ticket sheet's page box when the window shows its page: 416 or more
// is 416, anything not above 1 (an empty box too) is 1.
int sheetPageToShow(int boxValue);

// Printing `count` pages from the page on show: the pages in the order
// they print, wrapping from the last page to the first, and the page on
// show afterwards, which is the page after the last one printed. A count of
// 0 or less prints nothing and leaves the page as it was.
struct PrintRun {
    std::vector<int> pages;
    int pageAfter = 0;
};
PrintRun printRun(Sheet sheet, int first, int count);

// The size box (percent, shared by the three print windows) after something
// was typed: not a number empties it, 151 or more is "150", and a value not
// above 1 is "1". `percent` is the print size it sets: the value rounded, 0
// for an empty box.
struct SizeEntry {
    QString text;
    int percent = 0;
    bool operator==(const SizeEntry &) const = default;
};
SizeEntry repairSizeEntry(const QString &typed);
// The size box as the operator leaves it: empty, or not above 1, is "1".
QString sizeOnLeave(const QString &text);

// What a box holds as a number: digits and at most one full stop; anything
// else is 0.
double boxValue(const QString &text);

// A ticket or card number as four digits: 7 is "0007".
QString fourDigits(int number);

// ---- what a card shows

// Card c's values by screen square: element s - 1 is square s (1..25, row
// by row); element 12, the free centre, is never shown.
std::array<int, 25> cardBySquare(const CardStore &cards, int card);

// ---- where the picture goes ----

inline constexpr int kTwipsPerInch = 1440;
// The size box's range in percent.
inline constexpr double kMinPrintSize = 1;
inline constexpr double kMaxPrintSize = 150;

// The print size used for drawing: the size boxes keep 1 to 150, but the
// single card's box lets a smaller value through, so it is held to that
// range here.
double clampPrintSize(double percent);

// The rectangle of the window captured for a page, in window pixels.
QRect captureRect(Sheet sheet);

// Where the picture is drawn, in twips from the top-left of the printer's
// printable area: a fixed corner, and 10,000 x 11,000 twips at 100 %,
// stretched to that whatever the captured size.
QRectF printRectTwips(Sheet sheet, double sizePercent);

// Twips to the printer's device pixels at `dpi` dots an inch.
QRectF twipsToDevice(const QRectF &twips, int dpi);

}  // namespace tallyhall::printing
