// The ticket sheet's build steps: twelve tickets in two columns, the page's
// foot, and the control panel at the right.
#include <QPainter>

#include "art/win_check.h"
#include "cards/ticket_sheet.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

namespace {

constexpr Colour kGrey = rgbHex(0xE0E0E0);
constexpr Colour kWhite = rgbHex(0xFFFFFF);
constexpr int kSlots = printing::kTicketsPerPage;
constexpr int kPitch = 24;  // pixels from one square to the next; a square is 23 inside 1-pixel lines

// A ticket slot's top-left corner, pixels: the left column's six, then the right's.
QPoint ticketCorner(int slot) { return {twipsToPixels(slot < 6 ? 360 : 4335), twipsToPixels(150 + 1470 * (slot % 6))}; }

}  // namespace

void TicketSheetWindow::buildTickets() {
    // A white strip from 3810 to 4020 twips, in the gap before the right column's ticket corners
    // at 4335.
    middleStrip_ = makeLabel(this, QStringLiteral("Label1"), {}, {}, {.back = kWhite});
    setTwipsGeometry(middleStrip_, 3810, 0, 210, 8925);
    middleStrip_->setAccessibleName(QStringLiteral("Strip between the columns"));

    for (int s = 0; s < kSlots; ++s) {
        auto *back = makeLabel(this, QStringLiteral("TicketLines(%1)").arg(s), {}, {}, {.back = 0});
        // Black (back 0) and sized so that the 1-pixel gaps around the squares read as lines: nine
        // squares span 1 + 8 × 24 + 23 = 216 pixels, and a closing line makes 217.
        back->setGeometry(QRect(ticketCorner(s), QSize(8 * kPitch + 25, 2 * kPitch + 25)));
        back->setAccessibleName(QStringLiteral("Ticket %1").arg(s + 1));
        ticketBacks_.push_back(back);
    }
    // Square k is slot k / 27, position k % 27, the same order in which loadPage reads from the
    // page's first store index.
    squares_.create(QStringLiteral("Text1"), 0, kSlots * TicketStore::kSquares - 1, [this](int k) {
        const int slot = k / TicketStore::kSquares, p = k % TicketStore::kSquares;
        auto *t = new TextBox(this);
        // Position 13 is row 1, column 4, so it sits at (1 + 96, 1 + 24) = (97, 25) from its
        // ticket's corner.
        t->setGeometry(QRect(ticketCorner(slot) + QPoint(1 + kPitch * (p % 9), 1 + kPitch * (p / 9)), QSize(23, 23)));
        t->setFrame(false);
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setAlignment(Qt::AlignCenter);
        t->setTextMargins(0, 0, 0, 0);
        t->setFont(fontPoints(QStringLiteral("Arial"), 12, true));
        t->setBackColor(kWhite);
        t->setForeColor(0);
        t->setAccessibleName(
            QStringLiteral("Ticket %1, row %2, square %3").arg(slot + 1).arg(p / 9 + 1).arg(p % 9 + 1));
        return t;
    });
    numbers_.create(QStringLiteral("Text3"), 0, kSlots - 1, [this](int s) {
        auto *t = new TextArea(this);
        // Beside the ticket's left line, down its three rows.
        t->setGeometry(QRect(ticketCorner(s) + QPoint(-10, 17), QSize(10, 56)));
        t->setFrameStyle(QFrame::NoFrame);
        t->document()->setDocumentMargin(0);
        // One character a line stacks the four digits in a column down the ticket's side.
        t->setCharactersPerLine(1);
        t->setLineAlignment(Qt::AlignHCenter);
        t->setFont(fontPoints(QStringLiteral("MS Sans Serif"), 8.25));
        t->setBackColor(kWhite);
        t->setForeColor(0);
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        // A placeholder that stays until loadPage writes the slot's real number.
        t->setText(QStringLiteral("1234"));
        t->setAccessibleName(QStringLiteral("Ticket number %1, four digits").arg(s + 1));
        return t;
    });
    colourNames_.create(QStringLiteral("Text5"), 0, kSlots - 1, [this](int s) {
        // applyColour replaces this text only once a colour has been chosen.
        auto *l = makeLabel(this, {}, {}, QStringLiteral("Grey"),
                            {.family = QStringLiteral("Microsoft Sans Serif"),
                             .points = 6.75,
                             .back = kGrey,
                             .align = Qt::AlignRight | Qt::AlignVCenter});
        // Rows step 1470 twips, as the tickets do, so each name sits 1095 twips below its ticket's
        // top; slot 7 lands at left 6495, top 2715.
        setTwipsGeometry(l, s < 6 ? 2520 : 6495, 1245 + 1470 * (s % 6), 1095, 180);
        l->setAccessibleName(QStringLiteral("Colour of ticket %1").arg(s + 1));
        return l;
    });
}

void TicketSheetWindow::buildFoot() {
    auto foot = [this](const char *name, int leftTwips, const char *accessible) {
        auto *t = new TextBox(this, QLatin1String(name));
        // The last name row also starts at 8595 twips, but the left foot ends at 375 + 2100 =
        // 2475, short of the name at 2520, and the right foot ends at 6450, short of 6495.
        setTwipsGeometry(t, leftTwips, 8595, 2100, 285);  // clear of the last colour name
        t->setFrame(false);
        t->setFont(fontPoints(QStringLiteral("MS Sans Serif"), 8.25));
        t->setBackColor(kGrey);
        t->setForeColor(0);
        // Set before connectHandlers runs, so this text never reaches memory_.footer; load then
        // puts back any remembered footer.
        t->setText(QStringLiteral("Your Text Here"));
        t->setAccessibleName(QLatin1String(accessible));
        return t;
    };
    footLeft_ = foot("Text6", 375, "Foot text, left");
    footRight_ = foot("Text7", 4350, "Foot text, right");
}

void TicketSheetWindow::buildPanel() {
    panel_ = makeLabel(this, QStringLiteral("Label2"), {}, {}, {.back = kGrey});
    // Runs from 7815 twips to the window's fixed 9075-twip width, at full height.
    setTwipsGeometry(panel_, 7815, 0, 9075 - 7815, 8925);
    panel_->setAccessibleName(QStringLiteral("Controls"));
    constexpr int x = 528, w = 70;
    const Panel panel =
        makePanel(this,
                  {QStringLiteral("Page"), QStringLiteral("Text4"), QStringLiteral("Page"), 3,
                   QStringLiteral("Command2"), QStringLiteral("Text2"), 3, QStringLiteral("Pages to print"),
                   QStringLiteral("Text8"), QStringLiteral("Picture1")},
                  {x, w, 8, 46, 44, 8, 240});
    pageBox_ = panel.first;
    // "0" is the design's empty sheet, as pageOnShow_ starts out; it is set before the handlers
    // connect, so pageTyped does not run for it.
    pageBox_->setText(QStringLiteral("0"));
    printButton_ = panel.print;
    countBox_ = panel.count;
    sizeBox_ = panel.size;
    bingo_ = panel.bingo;

    colourButton_ =
        makeWordButton(this, QStringLiteral("Command3"), {QStringLiteral("CHANGE"), QStringLiteral("COLOUR")},
                       QStringLiteral("Change colour"), QRect(x, 474, w, 58));
    // Starts 8 pixels below the colour button, which ends at 474 + 58 = 532.
    exitButton_ = makeWordButton(this, QStringLiteral("Command4"), {QStringLiteral("EXIT")}, QStringLiteral("Exit"),
                                 QRect(x, 540, w, 44));
}

void TicketSheetWindow::connectHandlers() {
    // Runs after the three build steps, so the texts set while building trigger no handler.
    connect(pageBox_, &TextBox::change, this, &TicketSheetWindow::pageTyped);
    connect(countBox_, &TextBox::change, this, &TicketSheetWindow::countTyped);
    // Each foot copies its text into the other; the remembered footer is always read from the left
    // one.
    connect(footLeft_, &TextBox::change, this, [this] { footTyped(footLeft_, footRight_); });
    connect(footRight_, &TextBox::change, this, [this] { footTyped(footRight_, footLeft_); });
    connect(printButton_, &QPushButton::clicked, this, &TicketSheetWindow::startPrint);
    connect(colourButton_, &QPushButton::clicked, this, &TicketSheetWindow::changeColour);
    // Exit only hides the window: it, its page and memory_ stay for the next openSheet.
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace tallyhall
