/*
 * Turns what the operator types into the page, count and size boxes into repaired text and
 * numbers. It also maps pages to ticket or card numbers and store indexes, lists the pages a print
 * run sends in order, and places the captured picture on paper. Every function is free and keeps
 * no state. The print windows call the repair functions on each change, printRun when PRINT is
 * pressed, and printRectTwips with twipsToDevice for each page. isNumber is the shared test that
 * the repair functions and boxValue start from.
 */
#include "cards/print_pages.h"

#include <algorithm>
#include <cmath>

#include "cards/stores.h"

namespace tallyhall::printing {
namespace {

// Digits and at most one full stop, at least one digit: what the boxes take
// for a number.
bool isNumber(const QString &text) {
    // Only ASCII digits count, so digits of other scripts that QChar::isDigit accepts make the
    // text not a number; an empty string has no digits and fails.
    int digits = 0;
    int stops = 0;
    for (QChar ch : text) {
        if (ch.isDigit() && ch.unicode() < 128)
            ++digits;
        else if (ch == QLatin1Char('.'))
            ++stops;
        else
            return false;
    }
    // "12.5" passes, while "1.2.3" and a lone "." fail.
    return digits > 0 && stops <= 1;
}

// The value of a string of digits; anything past nine significant digits is
// far beyond every page count, and kept there.
int digitValue(const QString &digits) {
    // Leading zeros are stripped first, so "0000012" is 12 and "0000" becomes empty, which gives
    // 0.
    QString significant = digits;
    while (significant.startsWith(QLatin1Char('0'))) significant.remove(0, 1);
    // More than nine significant digits could overflow toInt, so 1,000,000,000 stands in; it is
    // above every page count and takes the past-the-last-page path.
    if (significant.size() > 9) return 1'000'000'000;
    return significant.isEmpty() ? 0 : significant.toInt();
}

// Page p of n, counting on from the last page to the first.
int wrap(long long p, int n) {
    // C++ % keeps the sign of p, so a negative remainder is lifted by n: p = 0 with n = 416 gives
    // r = -1, then 415, so page 416; p = 417 gives page 1.
    long long r = (p - 1) % n;
    if (r < 0) r += n;
    return int(r + 1);
}

}  // namespace

// The trailing return 0 is reached only by a value outside the three enumerators.
int pageCount(Sheet sheet) {
    switch (sheet) {
    case Sheet::Tickets90: return kTicketPages;
    case Sheet::FourCards75: return kCardPages;
    case Sheet::SingleCard75: return kSingleCards;
    }
    return 0;
}

int numbersPerPage(Sheet sheet) {
    switch (sheet) {
    case Sheet::Tickets90: return kTicketsPerPage;
    case Sheet::FourCards75: return kCardsPerPage;
    case Sheet::SingleCard75: return 1;
    }
    return 0;
}

NumberSpan numbersOnPage(Sheet sheet, int page) {
    const int per = numbersPerPage(sheet);
    // Tickets, page 3: {12 × 2 + 1, 12 × 3} = {25, 36}.
    return {per * (page - 1) + 1, per * page};
}

int firstStoreIndex(Sheet sheet, int page) {
    const int squares = sheet == Sheet::Tickets90 ? TicketStore::kSquares : CardStore::kSquares;
    // Four cards, page 2, starts at card 5, so the index is 4 × CardStore::kSquares; each number
    // takes a fixed run of squares in its store.
    return (numbersOnPage(sheet, page).first - 1) * squares;
}

PageEntry repairPageEntry(Sheet sheet, const QString &typed) {
    // Text that is not a number, the empty string included, empties the box and gives page 0.
    if (!isNumber(typed)) return {};
    // Any full stop, as in "3.5", resets the box to "1" rather than rounding.
    if (typed.contains(QLatin1Char('.'))) return {QStringLiteral("1"), 1};
    const int value = digitValue(typed);
    const int last = pageCount(sheet);
    // "500" on the ticket sheet becomes "416" and page 416; "1300" on the four-card page becomes
    // "1" and page 1.
    if (value > last) {
        // The ticket sheet stops at its last page; the card windows go round.
        if (sheet == Sheet::Tickets90) return {QString::number(last), last};
        return {QStringLiteral("1"), 1};
    }
    // "0" or "000" keeps its text but gives page 0, so the window keeps the page it shows.
    if (value < 1) return {typed, 0};
    return {typed, value};
}

QString repairCountEntry(Sheet sheet, const QString &typed) {
    if (!isNumber(typed)) return {};
    if (typed.contains(QLatin1Char('.'))) return QStringLiteral("1");
    // Only the single card's count is capped; the other counts may be large, since printRun wraps.
    if (sheet == Sheet::SingleCard75 && digitValue(typed) > kSingleCards) return QStringLiteral("1");
    return typed;
}

// Uses the ticket page count for every caller, so this is meant only for the ticket sheet's box.
int sheetPageToShow(int boxValue) { return std::clamp(boxValue, 1, kTicketPages); }

PrintRun printRun(Sheet sheet, int first, int count) {
    const int n = pageCount(sheet);
    PrintRun run;
    // The start is wrapped even when first lies outside 1..n, and with no pages to print,
    // pageAfter is that start.
    const int start = wrap(first, n);
    run.pageAfter = start;
    if (count <= 0) return run;
    run.pages.reserve(size_t(count));
    // n = 1249, start 1248, count 3 prints 1248, 1249, 1 and leaves pageAfter at 2; long long
    // keeps start + i from overflowing.
    for (int i = 0; i < count; ++i) run.pages.push_back(wrap(static_cast<long long>(start) + i, n));
    run.pageAfter = wrap(static_cast<long long>(start) + count, n);
    return run;
}

SizeEntry repairSizeEntry(const QString &typed) {
    if (!isNumber(typed)) return {};
    const double value = typed.toDouble();
    // "150.7" is below 151 and keeps its text, but lround gives 151, and the min below holds the
    // percent at 150.
    if (value >= 151) return {QStringLiteral("150"), 150};
    if (value <= 1) return {QStringLiteral("1"), 1};
    return {typed, int(std::min(std::lround(value), 150L))};
}

QString sizeOnLeave(const QString &text) {
    // Applied when the box loses focus, so an empty box is allowed while typing and only becomes
    // "1" afterwards.
    if (!isNumber(text) || text.toDouble() <= 1) return QStringLiteral("1");
    return text;
}

double boxValue(const QString &text) { return isNumber(text) ? text.toDouble() : 0; }

// 7 becomes "0007" from "0007"; a number over four digits keeps only its last four.
QString fourDigits(int number) { return (QStringLiteral("000") + QString::number(number)).right(4); }

std::array<int, 25> cardBySquare(const CardStore &cards, int card) {
    std::array<int, 25> bySquare{};
    for (int q = 0; q < CardStore::kSquares; ++q)
        bySquare[size_t(CardStore::squareOfPosition(q) - 1)] = cards.value(card, q);
    return bySquare;
}

double clampPrintSize(double percent) {
    // The negated test sends NaN to the minimum as well, because every comparison with NaN is
    // false.
    if (!(percent >= kMinPrintSize)) return kMinPrintSize;  // NaN too
    return std::min(percent, kMaxPrintSize);
}

QRect captureRect(Sheet sheet) {
    if (sheet == Sheet::Tickets90) return QRect(1, 1, 520, 592);
    return QRect(1, 1, 305, 375);
}

QRectF printRectTwips(Sheet sheet, double sizePercent) {
    QPointF corner(2, 2);
    if (sheet == Sheet::Tickets90) corner = QPointF(50, 50);
    if (sheet == Sheet::FourCards75) corner = QPointF(5, 5);
    const double size = clampPrintSize(sizePercent) / 100.0;
    // At 100 % the picture is 10,000 × 11,000 twips, about 6.94 × 7.64 inches; at 50 % it is half
    // of each.
    return QRectF(corner, QSizeF(10000.0 * size, 11000.0 * size));
}

QRectF twipsToDevice(const QRectF &twips, int dpi) {
    // At 600 dpi f is 600 / 1440 ≈ 0.4167, so 10,000 twips becomes about 4,167 device pixels.
    const double f = double(dpi) / kTwipsPerInch;
    return QRectF(twips.x() * f, twips.y() * f, twips.width() * f, twips.height() * f);
}

}  // namespace tallyhall::printing
