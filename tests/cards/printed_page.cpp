/*
 * Reads back printed pages as a person would. The words of the PDF, with their positions, are
 * mapped back into the coordinates of the window that was captured for printing, so the text under
 * any control can be looked up. PrintedPage holds the words and that mapping, and readTicketPage
 * and readCardPage ask it for the text of each number and square control. inkBoxPoints renders a
 * PDF with pdftoppm and measures the inked area in points.
 */
#include "cards/printed_page.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "caller75/patterns.h"
#include "support/controls.h"

namespace tallyhall::testing {

PrintedPage::PrintedPage(const QString &pdf, printing::Sheet sheet, const QRect &pageRect, const QRectF &target,
                         int dpi)
    : words_(pdfWords(pdf)), sheet_(sheet), dpi_(dpi) {
    const QRect captured = printing::captureRect(sheet);
    // originPx_ is where the captured area lands on the page in device pixels, the page rect's
    // offset plus the target's. scale_ is device pixels per window pixel along each axis.
    originPx_ = QPointF(pageRect.topLeft()) + target.topLeft();
    scale_ = QSizeF(target.width() / captured.width(), target.height() / captured.height());
}

QString PrintedPage::textOf(const QWidget *control, const QWidget *area) const {
    const QRect captured = printing::captureRect(sheet_);
    const QRectF place(control->mapTo(area, QPoint(0, 0)), control->size());
    std::vector<const PlacedWord *> inside;
    for (const PlacedWord &w : words_) {
        // The word's middle, from points on the paper to the window's pixels.
        const QPointF middlePx = QPointF((w.left + w.right) / 2, (w.top + w.bottom) / 2) * dpi_ / 72.0;
        const QPointF window((middlePx.x() - originPx_.x()) / scale_.width() + captured.left(),
                             (middlePx.y() - originPx_.y()) / scale_.height() + captured.top());
        if (place.contains(window)) inside.push_back(&w);
    }
    // Sorting by top, then by left, joins the words in reading order, without spaces between them.
    std::sort(inside.begin(), inside.end(), [](const PlacedWord *a, const PlacedWord *b) {
        return a->top != b->top ? a->top < b->top : a->left < b->left;
    });
    QString text;
    for (const PlacedWord *w : inside) text += w->text;
    return text;
}

PrintedTickets readTicketPage(const PrintedPage &page, const QWidget *sheet) {
    PrintedTickets t;
    // Each ticket's number comes from Text3 at the ticket's index, and its 27 squares from Text1,
    // indexed one after another across the page.
    for (int s = 0; s < printing::kTicketsPerPage; ++s) t.numbers.push_back(page.textOf(ctl(sheet, "Text3", s), sheet));
    for (int k = 0; k < printing::kTicketsPerPage * 27; ++k)
        t.squares.push_back(page.textOf(ctl(sheet, "Text1", k), sheet));
    return t;
}

PrintedCards readCardPage(const PrintedPage &page, const QWidget *window, const QWidget *area, int cards) {
    PrintedCards c;
    for (int i = 0; i < cards; ++i) {
        // A single card reads its squares from Text1 and its number from Text4. With several
        // cards, card i+1 uses Text(i+1) for its squares and Text6 at index i for its number, and
        // the free centre square is always empty.
        const QString squares = cards == 1 ? QStringLiteral("Text1") : QStringLiteral("Text%1").arg(i + 1);
        c.numbers.push_back(page.textOf(cards == 1 ? ctl(window, "Text4") : ctl(window, "Text6", i), area));
        std::vector<QString> values;
        for (int s = 1; s <= 25; ++s)
            values.push_back(s == kFreeCentreSquare ? QString() : page.textOf(ctl(window, squares, s), area));
        c.squares.push_back(values);
    }
    return c;
}

}  // namespace tallyhall::testing

namespace tallyhall::testing {

QRectF inkBoxPoints(const QString &pdf, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base});
    // A run that fails, exits non-zero or takes over 30 s, or an image that cannot be read, yields
    // an empty rect.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    const QImage img(base + QStringLiteral(".png"));
    if (img.isNull()) return {};
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 250) box |= QRect(x, y, 1, 1);
    const double f = 72.0 / dpi;
    return QRectF(box.left() * f, box.top() * f, box.width() * f, box.height() * f);
}

}  // namespace tallyhall::testing
