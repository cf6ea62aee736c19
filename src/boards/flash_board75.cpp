// FlashBoard75: the players' full-screen 75-ball flash board; its controls and how
// they are built. The game on the board and its keys: flash_board75_play.cpp.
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
const QString kNarrow = QStringLiteral("Arial Narrow");
}  // namespace

FlashBoard75::FlashBoard75(SharedState &state, const Caller75 &game, WindowLink<BoardOwner75> caller)
    : Form(QStringLiteral("Form6"), nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      s_(state),
      game_(game),
      caller_(std::move(caller)) {
    setWindowTitle(QStringLiteral("Full Screen 75"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    placeOnScreen();
    buildCells();
    buildCallPanel();
    buildPatternCard();
    buildFrames();
    Timer1 = new Timer(this, QStringLiteral("Timer1"), kBlinkIntervalMs);
    connect(Timer1, &Timer::tick, this, &FlashBoard75::blinkTick);
    applyCellStyle();
    showGame();
    setKeyPreview(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The screen the 90-ball board took, at the size it measured.
void FlashBoard75::placeOnScreen() {
    const Screens *screens = services().screens;
    screen_ = board75Screen(screens->primary(), screens->second(), s_.flashBoardOnSecondScreen,
                            QSize(s_.screenWidthPx, s_.screenHeightPx));
    setGeometry(screen_);
    layout_ = flashLayout75(screen_.width(), screen_.height());
}

void FlashBoard75::buildCells() {
    Image1 = new Picture(this, QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, layout_.width, layout_.height);
    Image1->hide();  // the board paints the same picture itself, for the damaged part only

    Label7.create(QStringLiteral("Label7"), 0, 75, [this](int k) {
        if (k == 0) {
            return makeLabel(this, {}, layout_.keyLine,
                             QStringLiteral("Press E to quit, P to pause, S to start, R to reset and Space bar to "
                                            "check a win"),
                             {.points = 14, .fore = rgbHex(0xFFFFFF)});
        }
        auto *c = new Label(this);
        c->setGeometry(layout_.cells[size_t(k)]);
        c->setBorder(true);
        c->setBorderColour(QColor(0x5A, 0x5A, 0x70));
        c->setAlignment(Qt::AlignCenter);
        c->setForeColor(kUnlitNumber);
        c->setFont(fontPoints(kNarrow, layout_.cellPoints, true));
        c->setText(QString::number(k));
        c->setAccessibleName(QStringLiteral("Number %1").arg(k));
        return c;
    });
    Label7[0]->setShrinkToFit(true);
    Label7[0]->setAccessibleName(QStringLiteral("Keys"));

    Image3 = new Picture(this, QStringLiteral("Image3"));
    Image3->setGeometry(layout_.letterColumn);
    Image3->setPainter([](QPainter &p, const QRectF &r) { art::paintLetterColumn75(p, r); });
}

void FlashBoard75::buildCallPanel() {
    Label5 = makeLabel(this, QStringLiteral("Label5"), layout_.keyLine,
                       QStringLiteral(" Press Enter key for next number or E to quit, R to reset and Space bar to "
                                      "check a win"),
                       {.points = 14, .fore = rgbHex(0xFFFFFF)});
    Label5->setShrinkToFit(true);
    Label5->setAccessibleName(QStringLiteral("Keys"));
    Label5->hide();  // the line of the mode the board opens in shows

    const TextStyle big{.points = layout_.bigPoints, .bold = true, .fore = rgbHex(0x00FFFF), .align = Qt::AlignCenter};
    Label4 = makeLabel(this, QStringLiteral("Label4"), layout_.letter, QStringLiteral("0"), big);
    Label1 = makeLabel(this, QStringLiteral("Label1"), layout_.number, QStringLiteral("0"), big);
    for (Label *l : {Label4, Label1}) {
        l->setBorder(true);
        l->setBorderColour(QColor(0x00, 0x80, 0x80));
    }
    Label4->setAccessibleName(QStringLiteral("Latest letter"));
    Label1->setAccessibleName(QStringLiteral("Latest number"));

    const Colour green = rgbHex(0x00C000);
    Label2 = makeLabel(this, QStringLiteral("Label2"), layout_.count, QStringLiteral("0"),
                       {.points = 26, .bold = true, .fore = green});
    Label2->setAccessibleName(QStringLiteral("Numbers called"));
    Label3 = makeLabel(this, QStringLiteral("Label3"), layout_.countCaption, QStringLiteral("Numbers Called"),
                       {.points = 12, .bold = true, .fore = green});

    Label10 = makeLabel(this, QStringLiteral("Label10"), layout_.pausedAutomatic, QStringLiteral("Game Paused"),
                        {.family = kNarrow, .points = 48, .bold = true, .fore = rgbHex(0xFFC080)});
    Label10->hide();
}

// The card of the winning pattern: a square per mark, the starred centre,
// and the "Multi Line" animation over them. A click anywhere on it opens the
// pattern picker, so the pieces let clicks through to the frame.
void FlashBoard75::buildPatternCard() {
    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Winning Pattern F1 toggle on/off"),
                       layout_.patternFrame, rgbHex(0xC0FFFF), rgbHex(0x000000));
    Frame1->setFont(fontPoints(QStringLiteral("Arial"), 7, true));
    Frame1->setCursor(Qt::PointingHandCursor);
    Frame1->setAccessibleName(QStringLiteral("Winning pattern"));
    connect(Frame1, &Frame::clicked, this, &FlashBoard75::cardClicked);

    Label11.create(QStringLiteral("Label11"), 0, kPatternMarks - 1, [this](int i) {
        auto *square = new Label(Frame1);
        square->setGeometry(layout_.cardSquares[size_t(squareOfMark(i + 1))]);
        square->setBackColor(rgbHex(0x000000));
        return square;
    });
    Label6 = makeLabel(Frame1, QStringLiteral("Label6"), layout_.cardSquares[kFreeCentreSquare], QStringLiteral("*"),
                       {.points = 20, .bold = true, .align = Qt::AlignCenter});
    Image4 = new Picture(Frame1, QStringLiteral("Image4"));
    Image4->setGeometry(layout_.cardGrid);
    Image4->setPainter([](QPainter &p, const QRectF &r) { art::paintMultiLineFrame(p, r, 1); });
    for (QWidget *w : Label11) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget *w : {static_cast<QWidget *>(Label6), static_cast<QWidget *>(Image4)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label12 = makeLabel(this, QStringLiteral("Label12"), layout_.cardHint, QStringLiteral("Click card to change game"),
                        {.points = 9, .fore = rgbHex(0xE0E0E0), .align = Qt::AlignCenter});
}

void FlashBoard75::buildFrames() {
    const CounterFrame counter =
        makeCounterFrame(this, QStringLiteral("Frame2"), QStringLiteral("Label9"), QStringLiteral("Label8"));
    Frame2 = counter.frame;
    Label9 = counter.hash;
    Label8 = counter.number;
    placeCounterFrame();
    showGameCounter();
    Frame2->setVisible(s_.gameCounterVisible == 1);

    Frame3 = makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("Game No"), layout_.gameNoFrame, rgbHex(0x004040),
                       rgbHex(0xE0E0E0));
    Frame3->setFont(fontPoints(QStringLiteral("Arial"), 7, true));
    Label13.create(QStringLiteral("Label13"), 0, 14, [this](int i) {
        return makeLabel(Frame3, {}, QRect(6 + i * 28, 12, 24, 20), QString::number(i + 1),
                         {.points = 9, .bold = true, .back = rgbHex(0xC0C0FF), .align = Qt::AlignCenter});
    });
    Frame3->hide();
}

void FlashBoard75::placeCounterFrame() { Frame2->move(20, layout_.height - Frame2->height() - 110); }

void FlashBoard75::showGameCounter() { Label8->setText(formatGameCounter(s_.gameCounter)); }

void FlashBoard75::showCounterFrame(bool shown) { Frame2->setVisible(shown); }

void FlashBoard75::applyCellStyle() {
    const Colour back = colourFromText(s_.flashBoardBackColour).value_or(0);
    for (int k = 1; k <= Caller75::kNumbers; ++k) {
        Label7[k]->setBackStyle(s_.flashBoardOpaque);
        Label7[k]->setBackColor(back);
    }
}

void FlashBoard75::setCellFont(const QString &family) {
    if (family.isEmpty()) return;
    for (int k = 1; k <= Caller75::kNumbers; ++k) {
        QFont f = Label7[k]->font();
        f.setFamily(family);
        Label7[k]->setFont(f);
    }
}

// The background is drawn for the damaged part only, straight onto the
// window: a blinking cell repaints a cell, and no second screenful of pixels
// is kept beside the window's own.
void FlashBoard75::paintEvent(QPaintEvent *e) {
    QPainter p(this);
    background_.paint(p, size(), e->rect(), devicePixelRatioF());
}

void FlashBoard75::hideEvent(QHideEvent *e) {
    background_.release();
    releaseWindowBuffers();
    Form::hideEvent(e);
}

}  // namespace tallyhall
