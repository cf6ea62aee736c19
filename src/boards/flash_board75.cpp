// The players' full-screen 75-ball flash board; its controls and how they
// are built. The game on the board and its keys: flash_board75_play.cpp.
#include "boards/flash_board75.h"

#include <QPaintEvent>
#include <QPainter>

#include "art/artwork.h"
#include "boards/board_rules.h"
#include "core/game_counter.h"
#include "platform/builders.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {
// Used by the number cells and by the "Game Paused" label.
const QString kNarrow = QStringLiteral("Arial Narrow");
}  // namespace

FlashBoard75::FlashBoard75(Settings &settings, Session &session, const BoardScreen &screen, const Caller75 &game,
                           WindowLink<BoardOwner75> caller)
    : FlashBoardWindow(QStringLiteral("Form6"), QStringLiteral("Full Screen 75"), settings, session, screen),
      game_(game),
      caller_(std::move(caller)),
      layout_(flashLayout75(screen_.width(), screen_.height())) {
    // The order matters: applyCellStyle and showGame below read cells_ and the latest-call labels,
    // so these must be built first. layout_ can use screen_ because the base class is constructed
    // before the members.
    buildCells();
    buildCallPanel();
    buildPatternCard();
    buildFrames(
        {QStringLiteral("Frame2"), QStringLiteral("Label9"), QStringLiteral("Label8"), QStringLiteral("Frame3")},
        layout_.gameNoFrame);
    applyCellStyle();
    showGame();
}

void FlashBoard75::buildCells() {
    // Kept as a control so its geometry matches the full board size.
    backgroundPicture_ = new Picture(this, QStringLiteral("Image1"));
    backgroundPicture_->setGeometry(0, 0, layout_.width, layout_.height);
    backgroundPicture_->hide();  // the board paints the same picture itself, for the damaged part only

    // Index 0 is the automatic key line, and indexes 1 to 75 are the number cells. The key line
    // takes layout_.keyLine, the same rectangle as manualKeyLine_. The two lines overlap, so only
    // one of them is shown at a time.
    cells_.create(QStringLiteral("Label7"), 0, 75, [this](int k) {
        if (k == 0) {
            return makeLabel(this, {}, layout_.keyLine,
                             QStringLiteral("Press E to quit, P to pause, S to start, R to reset and Space bar to "
                                            "check a win"),
                             {.points = 14, .fore = rgbHex(0xFFFFFF)});
        }
        auto *c = new Label(this);
        // layout_.cells is indexed by the number itself, so entry k places cell k.
        c->setGeometry(layout_.cells[size_t(k)]);
        c->setBorder(true);
        c->setBorderColour(QColor(0x5A, 0x5A, 0x70));
        c->setAlignment(Qt::AlignCenter);
        c->setForeColor(kUnlitNumber);
        c->setFont(fontPoints(kNarrow, layout_.cellPoints, true));
        // The text never changes. Whether a number is called shows only through its fore colour,
        // which light() sets; it starts at the unlit grey.
        c->setText(QString::number(k));
        c->setAccessibleName(QStringLiteral("Number %1").arg(k));
        return c;
    });
    // The automatic key line's text is long, so it is allowed to shrink into layout_.keyLine.
    cells_[0]->setShrinkToFit(true);
    cells_[0]->setAccessibleName(QStringLiteral("Keys"));

    letterColumn_ = new Picture(this, QStringLiteral("Image3"));
    letterColumn_->setGeometry(layout_.letterColumn);
    // The letter column is painted by the artwork at whatever size the picture has, with no image
    // stored.
    letterColumn_->setPainter([](QPainter &p, const QRectF &r) { art::paintLetterColumn75(p, r); });
}

void FlashBoard75::buildCallPanel() {
    manualKeyLine_ =
        makeLabel(this, QStringLiteral("Label5"), layout_.keyLine,
                  QStringLiteral(" Press Enter key for next number or E to quit, R to reset and Space bar to "
                                 "check a win"),
                  {.points = 14, .fore = rgbHex(0xFFFFFF)});
    manualKeyLine_->setShrinkToFit(true);
    manualKeyLine_->setAccessibleName(QStringLiteral("Keys"));
    manualKeyLine_->hide();  // the line of the mode the board opens in shows

    // One style for both the letter and the number, so the two big labels match.
    const TextStyle big{.points = layout_.bigPoints, .bold = true, .fore = rgbHex(0x00FFFF), .align = Qt::AlignCenter};
    latestLetter_ = makeLabel(this, QStringLiteral("Label4"), layout_.letter, QStringLiteral("0"), big);
    latestNumber_ = makeLabel(this, QStringLiteral("Label1"), layout_.number, QStringLiteral("0"), big);
    for (Label *l : {latestLetter_, latestNumber_}) {
        l->setBorder(true);
        l->setBorderColour(QColor(0x00, 0x80, 0x80));
    }
    latestLetter_->setAccessibleName(QStringLiteral("Latest letter"));
    latestNumber_->setAccessibleName(QStringLiteral("Latest number"));

    const Colour green = rgbHex(0x00C000);
    callCount_ = makeLabel(this, QStringLiteral("Label2"), layout_.count, QStringLiteral("0"),
                           {.points = 26, .bold = true, .fore = green});
    callCount_->setAccessibleName(QStringLiteral("Numbers called"));
    countCaption_ = makeLabel(this, QStringLiteral("Label3"), layout_.countCaption, QStringLiteral("Numbers Called"),
                              {.points = 12, .bold = true, .fore = green});

    // Placed at the automatic position for now; openAutomatic and openManual each move it to their
    // own rectangle.
    pausedLabel_ = makeLabel(this, QStringLiteral("Label10"), layout_.pausedAutomatic, QStringLiteral("Game Paused"),
                             {.family = kNarrow, .points = 48, .bold = true, .fore = rgbHex(0xFFC080)});
    // Its visibility is the board's paused state (paused() reads it), so hiding it here makes the
    // board start unpaused.
    pausedLabel_->hide();
}

// The card of the winning pattern: a square per mark, the starred centre,
// and the "Multi Line" animation over them. A click anywhere on it opens the
// pattern picker, so the pieces let clicks through to the frame.
void FlashBoard75::buildPatternCard() {
    patternCard_ = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Winning Pattern F1 toggle on/off"),
                             layout_.patternFrame, rgbHex(0xC0FFFF), rgbHex(0x000000));
    patternCard_->setFont(fontPoints(QStringLiteral("Arial"), 7, true));
    patternCard_->setCursor(Qt::PointingHandCursor);
    patternCard_->setAccessibleName(QStringLiteral("Winning pattern"));
    connect(patternCard_, &Frame::clicked, this, &FlashBoard75::cardClicked);

    // Squares are indexed 0 to kPatternMarks - 1, and square i shows mark i + 1. Its place comes
    // from squareOfMark, which the free centre has no mark in, and that square gets cardCentre_
    // instead.
    cardSquares_.create(QStringLiteral("Label11"), 0, kPatternMarks - 1, [this](int i) {
        auto *square = new Label(patternCard_);
        square->setGeometry(layout_.cardSquares[size_t(squareOfMark(i + 1))]);
        square->setBackColor(rgbHex(0x000000));
        return square;
    });
    cardCentre_ = makeLabel(patternCard_, QStringLiteral("Label6"), layout_.cardSquares[kFreeCentreSquare],
                            QStringLiteral("*"), {.points = 20, .bold = true, .align = Qt::AlignCenter});
    multiLinePicture_ = new Picture(patternCard_, QStringLiteral("Image4"));
    multiLinePicture_->setGeometry(layout_.cardGrid);
    // Starts on frame 1. showMultiLineFrame later replaces the picture with the caller's frames.
    multiLinePicture_->setPainter([](QPainter &p, const QRectF &r) { art::paintMultiLineFrame(p, r, 1); });
    // The multi-line picture covers the whole card grid, so without these attributes clicks over
    // the card would never reach patternCard_ and cardClicked.
    for (QWidget *w : cardSquares_) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget *w : {static_cast<QWidget *>(cardCentre_), static_cast<QWidget *>(multiLinePicture_)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    cardHint_ =
        makeLabel(this, QStringLiteral("Label12"), layout_.cardHint, QStringLiteral("Click card to change game"),
                  {.points = 9, .fore = rgbHex(0xE0E0E0), .align = Qt::AlignCenter});
}

void FlashBoard75::applyCellStyle() {
    // A colour text that does not parse gives 0. The same colour and opaque setting apply to all
    // 75 cells, while cell 0 (the key line) keeps its own look.
    const Colour back = colourFromText(settings_->flashBoardBackColour).value_or(0);
    for (int k = 1; k <= Caller75::kNumbers; ++k) {
        cells_[k]->setBackStyle(settings_->flashBoardOpaque);
        cells_[k]->setBackColor(back);
    }
}

void FlashBoard75::setCellFont(const QString &family) {
    // An empty family leaves the fonts as built. Only the family is replaced, so the size from
    // layout_.cellPoints and the bold weight stay.
    if (family.isEmpty()) return;
    for (int k = 1; k <= Caller75::kNumbers; ++k) {
        QFont f = cells_[k]->font();
        f.setFamily(family);
        cells_[k]->setFont(f);
    }
}

}  // namespace tallyhall
