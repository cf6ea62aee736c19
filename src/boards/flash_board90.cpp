// FlashBoard90: the players' full-screen 90-ball flash board.
#include "boards/flash_board90.h"

#include <QPaintEvent>
#include <QPainter>

#include "art/artwork.h"
#include "boards/board_rules.h"
#include "caller90/call_names.h"
#include "caller90/win_stage.h"
#include "core/game_counter.h"
#include "platform/builders.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {
const QString kArial = QStringLiteral("Arial");
const QString kNarrow = QStringLiteral("Arial Narrow");
}  // namespace

FlashBoard90::FlashBoard90(SharedState &state, const Caller90 &game, WindowLink<BoardOwner90> caller)
    : Form(QStringLiteral("Form3"), nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      s_(state),
      game_(game),
      caller_(std::move(caller)) {
    setWindowTitle(QStringLiteral("Full Screen"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    placeOnScreen();
    buildCells();
    buildNumberPanel();
    buildStageCard();
    buildFrames();
    Timer1 = new Timer(this, QStringLiteral("Timer1"), kBlinkIntervalMs);
    connect(Timer1, &Timer::tick, this, &FlashBoard90::blinkTick);
    Label4->show();
    applyCellStyle();
    showGame();
    setKeyPreview(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The screen the board fills, whose size the whole program then uses.
void FlashBoard90::placeOnScreen() {
    const Screens *screens = services().screens;
    const BoardScreen where =
        boardScreen(screens->primary(), screens->second(), s_.backdropActive != 0, s_.flashBoardToSecondScreen == 1);
    screen_ = where.rect;
    if (where.second) s_.flashBoardOnSecondScreen = true;
    setGeometry(screen_);
    s_.screenHeightPx = std::int16_t(screen_.height());
    s_.screenWidthPx = std::int16_t(screen_.width());
    layout_ = flashLayout90(screen_.width(), screen_.height());
}

void FlashBoard90::buildCells() {
    Image1 = new Picture(this, QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, layout_.width, layout_.height);
    Image1->hide();  // the board paints the same picture itself, once per size

    Label7.create(QStringLiteral("Label7"), 0, 90, [this](int k) {
        auto *c = new Label(this);
        c->setGeometry(layout_.cells[size_t(k)]);
        c->setBorder(true);
        c->setBorderColour(QColor(0x5A, 0x5A, 0x70));
        c->setAlignment(Qt::AlignCenter);
        c->setForeColor(kUnlitNumber);
        c->setFont(fontPoints(kNarrow, layout_.cellPoints, true));
        if (k > 0) c->setText(QString::number(k));
        c->setAccessibleName(QStringLiteral("Number %1").arg(k));
        c->setVisible(k > 0);
        return c;
    });
}

void FlashBoard90::buildNumberPanel() {
    const Colour cyan = rgbHex(0x00FFFF), green = rgbHex(0x00C000), white = rgbHex(0xFFFFFF);
    Label1 = makeLabel(this, QStringLiteral("Label1"), layout_.number, {},
                       {.points = layout_.numberPoints, .bold = true, .fore = cyan, .align = Qt::AlignCenter});
    Label1->setAccessibleName(QStringLiteral("Latest number"));
    Label5 = makeLabel(this, QStringLiteral("Label5"), layout_.callName, idleCallCaption(),
                       {.points = layout_.callNamePoints, .fore = cyan, .align = Qt::AlignHCenter | Qt::AlignTop});
    Label5->setWordWrap(true);
    Label3 = makeLabel(this, QStringLiteral("Label3"), layout_.countCaption, QStringLiteral("Numbers Called"),
                       {.points = 12, .bold = true, .fore = green});
    Label2 = makeLabel(this, QStringLiteral("Label2"), layout_.count, QStringLiteral("0"),
                       {.points = 26, .bold = true, .fore = green});

    const TextStyle line{.points = 14, .fore = white, .align = Qt::AlignCenter};
    Label4 = makeLabel(this, QStringLiteral("Label4"), layout_.instructions,
                       QStringLiteral(" Press Enter key for next number or E to quit, R to reset and Space bar to "
                                      "check a win"),
                       line);
    Label6 = makeLabel(
        this, QStringLiteral("Label6"), layout_.instructions,
        QStringLiteral("Press E to quit, P to pause, S to start, R to reset and Space bar to check a win"), line);
    for (Label *l : {Label4, Label6}) {
        l->setShrinkToFit(true);
        l->hide();
    }
    Label11 = makeLabel(this, QStringLiteral("Label11"), layout_.paused, QStringLiteral("Game Paused"),
                        {.family = kNarrow, .points = 48, .bold = true, .fore = rgbHex(0xFFC080)});
    Label11->hide();
}

void FlashBoard90::buildStageCard() {
    Image3 = new Picture(this, QStringLiteral("Image3"));
    Image3->setGeometry(layout_.card);
    Image3->setPainter([](QPainter &p, const QRectF &r) { art::paintTicket(p, r); });
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setAccessibleName(QStringLiteral("Win stage card"));
    connect(Image3, &Picture::clicked, this, [this] { s_.winStage90 = std::int16_t(stageCycled(s_.winStage90)); });
    Line1 = new Line(this, QStringLiteral("Line1"));
    Line2 = new Line(this, QStringLiteral("Line2"));
    Line3 = new Line(this, QStringLiteral("Line3"));
    Line *lines[] = {Line1, Line2, Line3};
    for (size_t i = 0; i < 3; ++i) {
        lines[i]->setColour(rgbHex(0xFF8080));
        lines[i]->setPenWidth(3);
        lines[i]->setLine(layout_.lines[i].p1(), layout_.lines[i].p2());
        lines[i]->hide();
    }
    Label8 =
        makeLabel(this, QStringLiteral("Label8"), layout_.stageText, {},
                  {.points = 12, .bold = true, .fore = rgbHex(0xFFE9A8), .align = Qt::AlignRight | Qt::AlignVCenter});
    Label12 = makeLabel(this, QStringLiteral("Label12"), layout_.cardHint, QStringLiteral("Click card to change game"),
                        {.points = 9, .fore = rgbHex(0xE0E0E0), .align = Qt::AlignCenter});
}

void FlashBoard90::buildFrames() {
    const CounterFrame counter =
        makeCounterFrame(this, QStringLiteral("Frame2"), QStringLiteral("Label9"), QStringLiteral("Label10"));
    Frame2 = counter.frame;
    Label9 = counter.hash;
    Label10 = counter.number;
    placeCounterFrame();
    showGameCounter();
    Frame2->setVisible(s_.gameCounterVisible == 1);

    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Game No"), layout_.gameNoFrame, rgbHex(0x004040),
                       rgbHex(0xE0E0E0));
    Frame1->setFont(fontPoints(kArial, 7, true));
    Label13.create(QStringLiteral("Label13"), 0, 14, [this](int i) {
        return makeLabel(Frame1, {}, QRect(6 + i * 28, 12, 24, 20), QString::number(i + 1),
                         {.points = 9, .bold = true, .back = rgbHex(0xC0C0FF), .align = Qt::AlignCenter});
    });
    Frame1->hide();
}

void FlashBoard90::placeCounterFrame() { Frame2->move(20, s_.screenHeightPx - Frame2->height() - 110); }

void FlashBoard90::showGameCounter() { Label10->setText(formatGameCounter(s_.gameCounter)); }

void FlashBoard90::applyCellStyle() {
    const Colour back = colourFromText(s_.flashBoardBackColour).value_or(0);
    for (int k = 1; k <= 90; ++k) {
        Label7[k]->setBackStyle(s_.flashBoardOpaque);
        Label7[k]->setBackColor(back);
    }
}

void FlashBoard90::setCellFont(const QString &family) {
    for (int k = 1; k <= 90; ++k) {
        QFont f = Label7[k]->font();
        f.setFamily(family);
        Label7[k]->setFont(f);
    }
}

// ---- The game on the board

void FlashBoard90::light(int number, bool lit) {
    Label7[number]->setForeColor(lit ? colourFromText(s_.boardFontColour).value_or(0) : kUnlitNumber);
}

void FlashBoard90::showGame() {
    for (int k = 1; k <= 90; ++k) light(k, game_.isCalled(k));
    Label1->setText(QString::number(game_.shownNumber()));
    Label2->setText(QString::number(game_.count()));
    Label5->setText(game_.shownName().isEmpty() ? idleCallCaption() : game_.shownName());
}

void FlashBoard90::showCall(const Call90 &call, int previous) {
    if (previous > 0) light(previous, true);
    Label2->setText(QString::number(call.count));
    light(call.number, true);
    Label5->setText(call.name);
    Label1->setText(QString::number(call.number));
    Label1->refresh();
    if (showing()) {
        Timer1->setEnabled(true);
        s_.flashTick = 0;
    }
}

void FlashBoard90::callEnded(int number) {
    if (Timer1->enabled()) light(number, true);
}

void FlashBoard90::clearGame() {
    Label1->setText(QStringLiteral("0"));
    Label2->setText(QStringLiteral("0"));
    Label5->setText(idleCallCaption());
    for (int k = 1; k <= 90; ++k) light(k, false);
}

void FlashBoard90::stopBlink() { Timer1->setEnabled(false); }

void FlashBoard90::blinkTick() {
    s_.flashTick++;
    Label *cell = Label7[s_.currentNumber90];
    switch (blinkStep(s_.flashTick)) {
    case BlinkStep::Lit:
        light(s_.currentNumber90, true);
        cell->refresh();
        break;
    case BlinkStep::Unlit:
        light(s_.currentNumber90, false);
        cell->refresh();
        break;
    case BlinkStep::Stop:
        Timer1->setEnabled(false);
        s_.flashTick = 0;
        break;
    }
}

void FlashBoard90::showStage(const QString &text, const std::array<bool, 3> &lines) {
    Line *mine[] = {Line1, Line2, Line3};
    for (size_t i = 0; i < 3; ++i) mine[i]->setVisible(lines[i]);
    if (!text.isEmpty()) Label8->setText(text);
}

void FlashBoard90::showModeLine(bool manual) { (manual ? Label4 : Label6)->show(); }

// ---- Opening and closing

void FlashBoard90::showBoard() {
    setGeometry(screen_);
    show();
    raise();
    activateWindow();
}

void FlashBoard90::openManual() {
    showBoard();
    Frame1->hide();
    Label11->hide();
    Label4->show();
    Label6->hide();
    setFocus();
    placeCounterFrame();
    showGameCounter();
    Frame2->setVisible(s_.gameCounterVisible == 1);
}

void FlashBoard90::openAutomatic() {
    Label11->setGeometry(layout_.paused);
    Label11->hide();
    setCellFont(s_.boardFontName);
    showBoard();
    setFocus();
    Label4->setVisible(s_.fullScreenOn);
    Label6->setVisible(!s_.fullScreenOn);
    if (!stageCardShown()) {
        setFocus();
        for (Line *l : {Line1, Line2, Line3}) l->hide();
    }
    placeCounterFrame();
    showGameCounter();
    Frame1->setVisible(s_.sessionRunning);
}

void FlashBoard90::closeBoard() {
    hide();
    caller_->boardClosed();
}

// The background is drawn for the damaged part only, straight onto the
// window: a blinking cell repaints a cell, and no second screenful of pixels
// is kept beside the window's own.
void FlashBoard90::paintEvent(QPaintEvent *e) {
    QPainter p(this);
    background_.paint(p, size(), e->rect(), devicePixelRatioF());
}

void FlashBoard90::hideEvent(QHideEvent *e) {
    background_.release();
    releaseWindowBuffers();
    Form::hideEvent(e);
}

// ---- Keys

void FlashBoard90::showPaused() {
    if (!s_.fullScreenOn) Label11->show();
}

void FlashBoard90::toggleStageCard() {
    if (stageCardShown()) {
        for (Line *l : {Line1, Line2, Line3}) l->hide();
        caller_->animateStage(false);
        Label8->hide();
        Label12->hide();
        Image3->hide();
        return;
    }
    caller_->animateStage(true);
    Image3->show();
    Label8->show();
    Label12->show();
    if (s_.winStage90 == 3) {
        for (Line *l : {Line1, Line2, Line3}) l->show();
        caller_->animateStage(false);
    }
}

void FlashBoard90::enterPressed() {
    if (caller_->autoCalling() || !Label11->isHidden()) return;
    if (Label2->text() == QLatin1String("0")) s_.currentNumber90 = 0;
    if (s_.currentNumber90 > 0) light(s_.currentNumber90, true);
    caller_->callNumber();
    if (s_.fullScreenOn) Label4->hide();
}

void FlashBoard90::keyReleased(int code) {
    switch (code) {
    case 112: toggleStageCard(); break;  // F1
    case 32:                             // Space: check a claim
        showPaused();
        caller_->stopAutoCalling();
        caller_->checkCall();
        break;
    case 82:  // R: reset
        caller_->reset();
        caller_->stopAutoCalling();
        stopBlink();
        showPaused();
        if (isVisible()) raise();
        break;
    case 80:  // P: pause
        if (s_.fullScreenOn) break;
        caller_->stopAutoCalling();
        Label11->show();
        break;
    case 83:  // S: start again
        if (s_.fullScreenOn) break;
        caller_->startAutoCalling();
        Label11->hide();
        Label4->hide();
        Label6->hide();
        break;
    case 69: closeBoard(); break;    // E
    case 13: enterPressed(); break;  // Enter: the next number by hand
    default: break;
    }
}

}  // namespace tallyhall
