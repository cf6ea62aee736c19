#pragma once
// Reading a printed page back as a person reads it: the words on the paper,
// each found in the control of the window that was printed, by where the
// captured picture landed on the paper.
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "cards/print_pages.h"
#include "support/cups_server.h"

namespace tallyhall::testing {

class PrintedPage {
public:
    // A page of `pdf` on which the capture of `sheet` was drawn into
    // `target` (device pixels at `dpi`, from the printable area's corner
    // `pageRect.topLeft()`).
    PrintedPage(const QString &pdf, printing::Sheet sheet, const QRect &pageRect, const QRectF &target, int dpi);

    bool read() const { return !words_.empty(); }
    // The words whose middle lies within `control` as the captured window
    // placed it, top to bottom and left to right, joined without blanks.
    QString textOf(const QWidget *control, const QWidget *area) const;
    // Every word on the page.
    const std::vector<PlacedWord> &words() const { return words_; }

private:
    std::vector<PlacedWord> words_;
    printing::Sheet sheet_;
    QPointF originPx_;  // the picture's corner on the paper, device pixels
    QSizeF scale_;      // device pixels per window pixel
    int dpi_;
};

// The ticket numbers and squares a printed ticket page shows, read from its
// controls' places: tickets[s] is slot s's four digits, squares[k] square k.
struct PrintedTickets {
    std::vector<QString> numbers;
    std::vector<QString> squares;
};
PrintedTickets readTicketPage(const PrintedPage &page, const QWidget *sheet);

// The same for four cards (cards[c] squares 1..25 at [c][s - 1], the
// centre left empty) or the single card.
struct PrintedCards {
    std::vector<QString> numbers;
    std::vector<std::vector<QString>> squares;
};
PrintedCards readCardPage(const PrintedPage &page, const QWidget *window, const QWidget *area, int cards);

// Where ink lands on a printed page: the page drawn at `dpi` by pdftoppm,
// and the box of every pixel that is not white, in points from the page's
// corner. Empty when the page could not be drawn.
QRectF inkBoxPoints(const QString &pdf, int dpi = 36);

}  // namespace tallyhall::testing
