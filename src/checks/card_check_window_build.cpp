// The 75-ball check window's controls, as designed.
#include <QPalette>

#include "art/artwork.h"
#include "checks/card_check_window.h"
#include "platform/builders.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {

// The grey behind the whole window, reused behind the entry frame and the four-digit box so both
// blend into it.
const Colour kWindowBack = rgbHex(0xE0E0E0);
const Colour kRed = rgbHex(0xFF0000);

// The card: 1200-twip squares 1185 twips apart, so neighbours share a border.
constexpr int kCardLeft = 1440, kCardTop = 480, kSquare = 1200, kPitch = 1185;
// The column right of the card: the entry, the digits, the button, the verdict.
constexpr int kPanelLeft = 7620, kPanelWidth = 2880;

// fontPoints takes only the first family; setFamilies then installs the whole list, so later names
// act as fallbacks when an earlier one is missing.
QFont fontOf(const QStringList &families, double points, bool bold = false) {
    QFont f = fontPoints(families.front(), points, bold);
    f.setFamilies(families);
    return f;
}

// Only the shared look is set here; each caller decides whether the box is read-only and whether
// it takes focus.
TextBox *makeBox(QWidget *parent, const QString &name, const QFont &font) {
    auto *t = new TextBox(parent, name);
    t->setFont(font);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

// Verdict pictures start hidden, and clicks pass through them to whatever lies beneath.
Picture *makePicture(QWidget *parent, const QString &name, const QString &accessible, const Picture::Painter &paint) {
    auto *p = new Picture(parent, name);
    p->setPainter(paint);
    p->setAccessibleName(accessible);
    p->setAttribute(Qt::WA_TransparentForMouseEvents);
    p->hide();
    return p;
}

}  // namespace

// The build steps must run before setEntry, which takes the entry box and button they create.
CardCheckWindow::CardCheckWindow(Settings &settings, Session &session, const BoardScreen &boardScreen,
                                 const Caller75 &game, const CardStore &cards, WindowLink<CardCheckOwner> caller)
    : WinCheckWindow(QStringLiteral("Form15"), settings, session, boardScreen),
      game_(game),
      cards_(cards),
      caller_(std::move(caller)) {
    // Width and height come from the design in twips, so the window cannot be resized.
    setFixedSize(twipsToPixels(kDesignTwips.width()), twipsToPixels(kDesignTwips.height()));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kWindowBack));
    setPalette(pal);
    buildCard();
    buildEntry();
    buildVerdicts();
    setEntry(cardEntry_, checkButton_);
    connect(cardEntry_, &TextBox::change, this, &CardCheckWindow::entryChanged);
    // Loading: the centre's own square is never seen; the entry starts empty.
    squares_[kFreeCentreSquare]->hide();
    cardEntry_->clear();
    // In the middle of the screen, over a full-screen board too, where caller
    // and hall both look; then where the operator leaves it.
    centreOn(services().screens->primary());
}

CardCheckWindow::~CardCheckWindow() = default;

void CardCheckWindow::buildCard() {
    const QFont numbers = fontOf({QStringLiteral("Arial Narrow")}, 48);
    // Indices 0 to 25: 0 is the FREE caption and kFreeCentreSquare is set aside; the rest are
    // placed by column and row. For column 2, row 3: left = 1440 + 1185 = 2625 and top = 480 + 2 ×
    // 1185 = 2850.
    squares_.create(QStringLiteral("Text1"), 0, 25, [&](int s) {
        auto *t = makeBox(this, {}, numbers);
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        // These two are positioned separately below.
        if (s == 0 || s == kFreeCentreSquare) return t;
        setTwipsGeometry(t, kCardLeft + kPitch * (columnOfSquare(s) - 1), kCardTop + kPitch * (rowOfSquare(s) - 1),
                         kSquare, kSquare);
        t->setAccessibleName(QStringLiteral("Square %1").arg(s));
        return t;
    });
    // The centre's own square lies outside the window: its number is never shown.
    setTwipsGeometry(squares_[kFreeCentreSquare], -3 * kSquare, 0, kSquare, kSquare);

    // The centre is the third column and third row: 1440 + 2370 = 3810 across and 480 + 2370 =
    // 2850 down.
    const int centreLeft = kCardLeft + 2 * kPitch, centreTop = kCardTop + 2 * kPitch;
    centreBack_ = makeBox(this, QStringLiteral("Text4"), numbers);
    centreBack_->setReadOnly(true);
    centreBack_->setFocusPolicy(Qt::NoFocus);
    setTwipsGeometry(centreBack_, centreLeft, centreTop, kSquare, kSquare);

    TextBox *free = squares_[0];
    free->setFont(fontOf({QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Arial")}, 18, true));
    free->setFrame(false);
    free->setForeColor(kRed);
    free->setText(QStringLiteral("FREE"));
    free->setAccessibleName(QStringLiteral("Free centre"));
    // The caption is inset 60 twips on each side and 390 from the top, giving a 1080 by 420 strip
    // across the middle of the centre.
    setTwipsGeometry(free, centreLeft + 60, centreTop + 390, kSquare - 120, kSquare - 780);
    // centreBack_ was created after the squares and would otherwise cover the caption.
    free->raise();
}

void CardCheckWindow::buildEntry() {
    entryFrame_ = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Ticket No"), {}, kWindowBack);
    entryFrame_->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
    setTwipsGeometry(entryFrame_, kPanelLeft, 360, kPanelWidth, 1230);
    cardEntry_ = makeBox(entryFrame_, QStringLiteral("Text2"), fontOf({QStringLiteral("Arial Narrow")}, 26.25));
    // At most four characters, the same count as the digit box shows.
    cardEntry_->setMaxLength(4);
    cardEntry_->setAccessibleName(QStringLiteral("Card number"));
    setTwipsGeometry(cardEntry_, 240, 330, kPanelWidth - 480, 780);

    cardDigits_ =
        makeBox(this, QStringLiteral("Text3"), fontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}, 18));
    cardDigits_->setFrame(false);
    cardDigits_->setReadOnly(true);
    cardDigits_->setFocusPolicy(Qt::NoFocus);
    cardDigits_->setBackColor(kWindowBack);
    // "0000" is what the digit box shows before any card is entered.
    cardDigits_->setText(QStringLiteral("0000"));
    cardDigits_->setAccessibleName(QStringLiteral("Card number, four digits"));
    setTwipsGeometry(cardDigits_, kPanelLeft, 1680, kPanelWidth, 540);

    checkButton_ = makeButton(this, QStringLiteral("Command1"), {}, art::icon(art::Icon::CheckCall),
                              QStringLiteral("Check Call"), {});
    setTwipsGeometry(checkButton_, kPanelLeft, 2340, kPanelWidth, 900);
    // The icon fills the button except for an 8-pixel margin, leaving room for its frame.
    checkButton_->setIconSize(checkButton_->size() - QSize(8, 8));
}

void CardCheckWindow::buildVerdicts() {
    bingoPicture_ = makePicture(this, QStringLiteral("Picture1"), QStringLiteral("Bingo"), art::paintBingoColumn);
    // The BINGO column sits at the window's left edge, 1350 twips wide, ending before the card
    // begins at 1440.
    setTwipsGeometry(bingoPicture_, 0, 450, 1350, 6000);
    noWinPicture_ = makePicture(this, QStringLiteral("Picture3"), QStringLiteral("Sorry no win"), art::paintSorryNoWin);
    // Centred in the right-hand column: (2880 − 2295) / 2 = 292, so its left edge is at 7912.
    setTwipsGeometry(noWinPicture_, kPanelLeft + (kPanelWidth - 2295) / 2, 3480, 2295, 2325);
    winnerPicture_ = makePicture(this, QStringLiteral("Picture2"), QStringLiteral("Winner"), art::paintWinnerColumn);
    // Centred the same way: (2880 − 780) / 2 = 1050, so its left edge is at 8670, with the same
    // top as the no-win picture.
    setTwipsGeometry(winnerPicture_, kPanelLeft + (kPanelWidth - 780) / 2, 3480, 780, 2760);
}

}  // namespace tallyhall
