// The single card's build steps: the menu, the large card and the control
// panel.
#include <QPainter>

#include "art/win_check.h"
#include "caller75/patterns.h"
#include "cards/card_art.h"
#include "cards/single_card.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

namespace {

// White backs on the squares, the number and the foot make those areas capture white.
constexpr Colour kWhite = rgbHex(0xFFFFFF);
// Square s uses column (s - 1) % 5 and row (s - 1) / 5: square 7 sits at 1155, 1995 twips.
constexpr int kColumns[5] = {270, 1155, 2010, 2895, 3750};  // twips
constexpr int kRows[5] = {1140, 1995, 2850, 3720, 4590};

}  // namespace

void SingleCardWindow::buildMenu() {
    menuBar_ = new QMenuBar(this);
    // A non-native menu bar sits inside the window, so body_ can be placed just below it.
    menuBar_->setNativeMenuBar(false);
    fourCardsMenu_ = addMenu(menuBar_, QStringLiteral("x4"), QStringLiteral("4 Cards"));
    // The body is 5,670 twips square, 3.9375 inches.
    body_ = placeBelowMenuBar(this, menuBar_, QSize(twipsToPixels(5670), twipsToPixels(5670)));
    // With autofill and a white window colour, the margins around the card capture white.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void SingleCardWindow::buildCard() {
    header_ = new SharpPicture(body_, QStringLiteral("Image1"),
                               [](QPainter &p, const QRectF &r) { printing::paintCardHeader(p, r, false); });
    setTwipsGeometry(header_, 180, 195, 4365, 825);
    header_->setAccessibleName(QStringLiteral("Card letters"));
    grid_ = new SharpPicture(body_, QStringLiteral("Image3"),
                             [](QPainter &p, const QRectF &r) { printing::paintCardGrid(p, r, false); });
    setTwipsGeometry(grid_, 180, 1005, 4365, 4365);
    grid_->setAccessibleName(QStringLiteral("Card grid"));

    for (int s = 1; s <= 25; ++s) {
        if (s == kFreeCentreSquare) continue;  // there is no square in the centre
        auto *t = new TextBox(body_, QStringLiteral("Text1(%1)").arg(s));
        // Each square is 705 twips wide and high, inside its grid cell.
        setTwipsGeometry(t, kColumns[(s - 1) % 5], kRows[(s - 1) / 5], 705, 705);
        t->setFrame(false);
        // Read-only with no focus, so no caret shows in a capture; clicks still reach the clicked
        // signal, which chooses the colour.
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setAlignment(Qt::AlignCenter);
        t->setTextMargins(0, 0, 0, 0);
        t->setFont(fontPoints(QStringLiteral("Arial"), 27.75));
        t->setBackColor(kWhite);
        // The squares start black until applyNumberColour sets the remembered colour.
        t->setForeColor(0);
        t->setCursor(Qt::PointingHandCursor);
        t->setToolTip(QStringLiteral("Click to change font colour"));
        t->setAccessibleName(QStringLiteral("Square %1").arg(s));
        // Stored at s - 1; the centre slot stays null, which is why loops over squares_ check each
        // entry.
        squares_[size_t(s - 1)] = t;
    }
    // FREE sits over the centre cell, above the card number.
    free_ = makeLabel(body_, QStringLiteral("Label2"), {}, QStringLiteral("FREE"),
                      {.points = 14, .bold = true, .align = Qt::AlignCenter});
    setTwipsGeometry(free_, 1950, 2790, 825, 330);
    // Filled by cardTyped with the four-digit card number.
    number_ = new TextBox(body_, QStringLiteral("Text4"));
    setTwipsGeometry(number_, 1950, 3150, 810, 345);
    number_->setFrame(false);
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::NoFocus);
    number_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number_->setTextMargins(0, 0, 0, 0);
    number_->setFont(fontPoints(QStringLiteral("MS Serif"), 13.5));
    number_->setBackColor(kWhite);
    number_->setForeColor(0);
    number_->setAccessibleName(QStringLiteral("Card number"));

    // The foot text is editable, and its change reaches footTyped, which saves it and passes it
    // on.
    foot_ = new TextBox(body_, QStringLiteral("Text5"));
    setTwipsGeometry(foot_, 180, 5385, 2700, 255);
    foot_->setFrame(false);
    foot_->setTextMargins(0, 0, 0, 0);
    foot_->setFont(fontPoints(QStringLiteral("Arial Narrow"), 12));
    foot_->setBackColor(kWhite);
    foot_->setForeColor(0);
    // A placeholder until load or setFooter puts the saved text in.
    foot_->setText(QStringLiteral("Your Text Here"));
    foot_->setAccessibleName(QStringLiteral("Foot text"));
    vendor_ = makeLabel(body_, QStringLiteral("Label1"), {}, QStringLiteral("Quorvant Software"),
                        {.points = 8, .align = Qt::AlignRight | Qt::AlignVCenter});
    setTwipsGeometry(vendor_, 2880, 5400, 1665, 225);
}

void SingleCardWindow::buildPanel() {
    // Both the card box and the count box take four characters, enough for 4,996; the layout puts
    // the panel at x = 310, 64 px wide.
    const Panel panel =
        makePanel(body_,
                  {QStringLiteral("Card"), QStringLiteral("Text2"), QStringLiteral("Card number"), 4,
                   QStringLiteral("Command1"), QStringLiteral("Text3"), 4, QStringLiteral("Cards to print"),
                   QStringLiteral("Text6"), QStringLiteral("Image13")},
                  {310, 64, 4, 44, 40, 6, 166});
    cardBox_ = panel.first;
    // The card box starts at card 1.
    cardBox_->setText(QStringLiteral("1"));
    printButton_ = panel.print;
    countBox_ = panel.count;
    sizeBox_ = panel.size;
    bingo_ = panel.bingo;
}

void SingleCardWindow::connectHandlers() {
    // Connected after every box exists; each box's change goes to its own handler.
    connect(cardBox_, &TextBox::change, this, &SingleCardWindow::cardTyped);
    connect(countBox_, &TextBox::change, this, &SingleCardWindow::countTyped);
    connect(foot_, &TextBox::change, this, &SingleCardWindow::footTyped);
    for (TextBox *square : squares_)
        if (square) connect(square, &TextBox::clicked, this, &SingleCardWindow::chooseNumberColour);
    connect(printButton_, &QPushButton::clicked, this, &SingleCardWindow::startPrint);
    connect(fourCardsMenu_, &QAction::triggered, this, &SingleCardWindow::openFourCards);
}

}  // namespace tallyhall
