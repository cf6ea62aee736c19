// The four-card page's build steps: the menu, four cards with their
// headers, grids, squares, numbers and foot texts, and the control panel.
#include <QPainter>

#include "art/win_check.h"
#include "caller75/patterns.h"
#include "cards/card_art.h"
#include "cards/card_pages.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

namespace {

constexpr Colour kWhite = rgbHex(0xFFFFFF);
// Each card's header corner, twips: top left, top right, bottom left, bottom right.
constexpr QPoint kCardCorner[4] = {{180, 195}, {2505, 195}, {180, 2955}, {2505, 2955}};

// Turns a rectangle given in twips from a card's corner into pixels; each of the four values is
// converted on its own.
QRect twipsRect(QPoint corner, int dx, int dy, int w, int h) {
    return {twipsToPixels(corner.x() + dx), twipsToPixels(corner.y() + dy), twipsToPixels(w), twipsToPixels(h)};
}

}  // namespace

void CardPagesWindow::buildMenu() {
    menuBar_ = new QMenuBar(this);
    // Keeps the menu bar inside the window even on platforms that have a global menu bar.
    menuBar_->setNativeMenuBar(false);
    singleCardMenu_ = addMenu(menuBar_, QStringLiteral("x1"), QStringLiteral("Single Card"));
    // body_ is 5670 x 5670 twips. The cards, feet and panel are its children, and it is the area
    // startPrint prints.
    body_ = placeBelowMenuBar(this, menuBar_, QSize(twipsToPixels(5670), twipsToPixels(5670)));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void CardPagesWindow::buildCards() {
    static const char *const kSquares[4] = {"Text1", "Text2", "Text3", "Text4"};
    for (int c = 0; c < 4; ++c) {
        const QPoint corner = kCardCorner[c];
        // One header picture at the card's corner, 2040 x 375 twips, painted by paintCardHeader in
        // the chosen style.
        auto header = [&](int number, bool outlined) {
            auto *p = new SharpPicture(
                body_, QStringLiteral("Image%1").arg(number),
                [outlined](QPainter &pa, const QRectF &r) { printing::paintCardHeader(pa, r, outlined); });
            p->setGeometry(twipsRect(corner, 0, 0, 2040, 375));
            p->setAccessibleName(QStringLiteral("Card %1 letters%2").arg(c + 1).arg(outlined ? ", outlined" : ""));
            return p;
        };
        // Image1..4 are the coloured headers and Image5..8 the outlined ones; the outlined ones
        // stay hidden until ink saver is applied.
        headers_[size_t(c)] = header(1 + c, false);
        outlineHeaders_[size_t(c)] = header(5 + c, true);
        outlineHeaders_[size_t(c)]->hide();
        auto *grid = new SharpPicture(body_, QStringLiteral("Image%1").arg(9 + c),
                                      [](QPainter &pa, const QRectF &r) { printing::paintCardGrid(pa, r, true); });
        // The grid starts 360 twips below the corner, so it overlaps the 375-twip header by 15.
        grid->setGeometry(twipsRect(corner, 0, 360, 2040, 2040));
        grid->setAccessibleName(QStringLiteral("Card %1 grid").arg(c + 1));
        grids_[size_t(c)] = grid;

        squares_[size_t(c)].create(QLatin1String(kSquares[c]), 1, 25, [&](int s) {
            auto *t = new TextBox(body_);
            // Square s sits in column (s-1)%5 and row (s-1)/5 on a 405-twip pitch, starting 45
            // across and 405 down. For s=13 that is column 2, row 2, at (855, 1215) from the
            // corner.
            t->setGeometry(twipsRect(corner, 45 + 405 * ((s - 1) % 5), 405 + 405 * ((s - 1) / 5), 330, 330));
            t->setFrame(false);
            t->setReadOnly(true);
            t->setFocusPolicy(Qt::NoFocus);
            t->setAlignment(Qt::AlignCenter);
            t->setTextMargins(0, 0, 0, 0);
            t->setForeColor(0);
            t->setAccessibleName(QStringLiteral("Card %1, square %2").arg(c + 1).arg(s));
            // The centre's number is never shown.
            if (s == kFreeCentreSquare) t->hide();
            return t;
        });
    }
    // The card number sits in the grid's centre cell, below FREE: at 831 across and 1401 down from
    // the corner, right-aligned, indexed 0..3 like kCardCorner.
    numbers_.create(QStringLiteral("Text6"), 0, 3, [this](int c) {
        auto *t = new TextBox(body_);
        t->setGeometry(twipsRect(kCardCorner[c], 2 * 408 + 15, 360 + 2 * 408 + 225, 390, 165));
        t->setFrame(false);
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setTextMargins(0, 0, 0, 0);
        t->setFont(fontPoints(QStringLiteral("MS Serif"), 6.75));
        t->setBackColor(kWhite);
        t->setForeColor(0);
        t->setAccessibleName(QStringLiteral("Card %1 number").arg(c + 1));
        return t;
    });
}

void CardPagesWindow::buildFeet() {
    feet_.create(QStringLiteral("Text8"), 0, 3, [this](int c) {
        auto *t = new TextBox(body_);
        // Each foot box starts 15 twips below the grid's bottom (360 + 2040) and is 1650 twips
        // wide.
        t->setGeometry(twipsRect(kCardCorner[c], 0, 360 + 2040 + 15, 1650, 195));
        t->setFrame(false);
        t->setTextMargins(0, 0, 0, 0);
        t->setFont(fontPoints(QStringLiteral("Arial"), 7));
        t->setBackColor(kWhite);
        t->setForeColor(0);
        t->setText(QStringLiteral("Your Text Here"));
        t->setAccessibleName(QStringLiteral("Card %1 foot text").arg(c + 1));
        return t;
    });
    vendor_ = makeLabel(body_, QStringLiteral("Label1"), QRect(200, 360, 100, 12), QStringLiteral("Quorvant Software"),
                        {.points = 6});
    vendor_->hide();
}

void CardPagesWindow::buildPanel() {
    const Panel panel =
        makePanel(body_,
                  {QStringLiteral("Page"), QStringLiteral("Text7"), QStringLiteral("Page"), 4,
                   QStringLiteral("Command1"), QStringLiteral("Text5"), 3, QStringLiteral("Pages to print"),
                   QStringLiteral("Text9"), QStringLiteral("Image13")},
                  {310, 64, 4, 44, 40, 6, 166});
    pageBox_ = panel.first;
    // Starts at 1; load replaces it with the remembered page.
    pageBox_->setText(QStringLiteral("1"));
    printButton_ = panel.print;
    countBox_ = panel.count;
    sizeBox_ = panel.size;
    bingo_ = panel.bingo;
}

void CardPagesWindow::connectHandlers() {
    // Connected only after every build step, so the default texts set while building do not run
    // these handlers.
    connect(pageBox_, &TextBox::change, this, &CardPagesWindow::pageTyped);
    connect(countBox_, &TextBox::change, this, &CardPagesWindow::countTyped);
    // c is captured by value, so each foot box reports its own index to footTypedAt.
    for (int c = 0; c < 4; ++c) connect(feet_[c], &TextBox::change, this, [this, c] { footTypedAt(c); });
    connect(printButton_, &QPushButton::clicked, this, &CardPagesWindow::startPrint);
    connect(singleCardMenu_, &QAction::triggered, this, &CardPagesWindow::openSingleCard);
}

}  // namespace tallyhall
