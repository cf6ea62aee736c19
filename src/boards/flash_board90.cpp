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
    blinkTimer_ = new Timer(this, QStringLiteral("Timer1"), kBlinkIntervalMs);
    connect(blinkTimer_, &Timer::tick, this, &FlashBoard90::blinkTick);
    manualKeyLine_->show();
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
    backgroundPicture_ = new Picture(this, QStringLiteral("Image1"));
    backgroundPicture_->setGeometry(0, 0, layout_.width, layout_.height);
    backgroundPicture_->hide();  // the board paints the same picture itself, once per size

    cells_.create(QStringLiteral("Label7"), 0, 90, [this](int k) {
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
    latestNumber_ = makeLabel(this, QStringLiteral("Label1"), layout_.number, {},
                              {.points = layout_.numberPoints, .bold = true, .fore = cyan, .align = Qt::AlignCenter});
    latestNumber_->setAccessibleName(QStringLiteral("Latest number"));
    callName_ = makeLabel(this, QStringLiteral("Label5"), layout_.callName, idleCallCaption(),
                          {.points = layout_.callNamePoints, .fore = cyan, .align = Qt::AlignHCenter | Qt::AlignTop});
    callName_->setWordWrap(true);
    countCaption_ = makeLabel(this, QStringLiteral("Label3"), layout_.countCaption, QStringLiteral("Numbers Called"),
                              {.points = 12, .bold = true, .fore = green});
    callCount_ = makeLabel(this, QStringLiteral("Label2"), layout_.count, QStringLiteral("0"),
                           {.points = 26, .bold = true, .fore = green});

    const TextStyle line{.points = 14, .fore = white, .align = Qt::AlignCenter};
    manualKeyLine_ =
        makeLabel(this, QStringLiteral("Label4"), layout_.instructions,
                  QStringLiteral(" Press Enter key for next number or E to quit, R to reset and Space bar to "
                                 "check a win"),
                  line);
    autoKeyLine_ = makeLabel(
        this, QStringLiteral("Label6"), layout_.instructions,
        QStringLiteral("Press E to quit, P to pause, S to start, R to reset and Space bar to check a win"), line);
    for (Label *l : {manualKeyLine_, autoKeyLine_}) {
        l->setShrinkToFit(true);
        l->hide();
    }
    pausedLabel_ = makeLabel(this, QStringLiteral("Label11"), layout_.paused, QStringLiteral("Game Paused"),
                             {.family = kNarrow, .points = 48, .bold = true, .fore = rgbHex(0xFFC080)});
    pausedLabel_->hide();
}

void FlashBoard90::buildStageCard() {
    stageCard_ = new Picture(this, QStringLiteral("Image3"));
    stageCard_->setGeometry(layout_.card);
    stageCard_->setPainter([](QPainter &p, const QRectF &r) { art::paintTicket(p, r); });
    stageCard_->setCursor(Qt::PointingHandCursor);
    stageCard_->setAccessibleName(QStringLiteral("Win stage card"));
    connect(stageCard_, &Picture::clicked, this, [this] { s_.winStage90 = std::int16_t(stageCycled(s_.winStage90)); });
    stageLine1_ = new Line(this, QStringLiteral("Line1"));
    stageLine2_ = new Line(this, QStringLiteral("Line2"));
    stageLine3_ = new Line(this, QStringLiteral("Line3"));
    Line *lines[] = {stageLine1_, stageLine2_, stageLine3_};
    for (size_t i = 0; i < 3; ++i) {
        lines[i]->setColour(rgbHex(0xFF8080));
        lines[i]->setPenWidth(3);
        lines[i]->setLine(layout_.lines[i].p1(), layout_.lines[i].p2());
        lines[i]->hide();
    }
    stageText_ =
        makeLabel(this, QStringLiteral("Label8"), layout_.stageText, {},
                  {.points = 12, .bold = true, .fore = rgbHex(0xFFE9A8), .align = Qt::AlignRight | Qt::AlignVCenter});
    cardHint_ =
        makeLabel(this, QStringLiteral("Label12"), layout_.cardHint, QStringLiteral("Click card to change game"),
                  {.points = 9, .fore = rgbHex(0xE0E0E0), .align = Qt::AlignCenter});
}

void FlashBoard90::buildFrames() {
    const CounterFrame counter =
        makeCounterFrame(this, QStringLiteral("Frame2"), QStringLiteral("Label9"), QStringLiteral("Label10"));
    counterFrame_ = counter.frame;
    counterHash_ = counter.hash;
    counterNumber_ = counter.number;
    placeCounterFrame();
    showGameCounter();
    counterFrame_->setVisible(s_.gameCounterVisible == 1);

    gameNoFrame_ = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Game No"), layout_.gameNoFrame,
                             rgbHex(0x004040), rgbHex(0xE0E0E0));
    gameNoFrame_->setFont(fontPoints(kArial, 7, true));
    gameNoLabels_.create(QStringLiteral("Label13"), 0, 14, [this](int i) {
        return makeLabel(gameNoFrame_, {}, QRect(6 + i * 28, 12, 24, 20), QString::number(i + 1),
                         {.points = 9, .bold = true, .back = rgbHex(0xC0C0FF), .align = Qt::AlignCenter});
    });
    gameNoFrame_->hide();
}

void FlashBoard90::placeCounterFrame() { counterFrame_->move(20, s_.screenHeightPx - counterFrame_->height() - 110); }

void FlashBoard90::showGameCounter() { counterNumber_->setText(formatGameCounter(s_.gameCounter)); }

void FlashBoard90::applyCellStyle() {
    const Colour back = colourFromText(s_.flashBoardBackColour).value_or(0);
    for (int k = 1; k <= 90; ++k) {
        cells_[k]->setBackStyle(s_.flashBoardOpaque);
        cells_[k]->setBackColor(back);
    }
}

void FlashBoard90::setCellFont(const QString &family) {
    for (int k = 1; k <= 90; ++k) {
        QFont f = cells_[k]->font();
        f.setFamily(family);
        cells_[k]->setFont(f);
    }
}

// ---- The game on the board

void FlashBoard90::light(int number, bool lit) {
    cells_[number]->setForeColor(lit ? colourFromText(s_.boardFontColour).value_or(0) : kUnlitNumber);
}

void FlashBoard90::showGame() {
    for (int k = 1; k <= 90; ++k) light(k, game_.isCalled(k));
    latestNumber_->setText(QString::number(game_.shownNumber()));
    callCount_->setText(QString::number(game_.count()));
    callName_->setText(game_.shownName().isEmpty() ? idleCallCaption() : game_.shownName());
}

void FlashBoard90::showCall(const Call90 &call, int previous) {
    if (previous > 0) light(previous, true);
    callCount_->setText(QString::number(call.count));
    light(call.number, true);
    callName_->setText(call.name);
    latestNumber_->setText(QString::number(call.number));
    latestNumber_->refresh();
    if (showing()) {
        blinkTimer_->setEnabled(true);
        s_.flashTick = 0;
    }
}

void FlashBoard90::callEnded(int number) {
    if (blinkTimer_->enabled()) light(number, true);
}

void FlashBoard90::clearGame() {
    latestNumber_->setText(QStringLiteral("0"));
    callCount_->setText(QStringLiteral("0"));
    callName_->setText(idleCallCaption());
    for (int k = 1; k <= 90; ++k) light(k, false);
}

void FlashBoard90::stopBlink() { blinkTimer_->setEnabled(false); }

void FlashBoard90::blinkTick() {
    s_.flashTick++;
    Label *cell = cells_[s_.currentNumber90];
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
        blinkTimer_->setEnabled(false);
        s_.flashTick = 0;
        break;
    }
}

void FlashBoard90::showStage(const QString &text, const std::array<bool, 3> &lines) {
    Line *mine[] = {stageLine1_, stageLine2_, stageLine3_};
    for (size_t i = 0; i < 3; ++i) mine[i]->setVisible(lines[i]);
    if (!text.isEmpty()) stageText_->setText(text);
}

void FlashBoard90::showModeLine(bool manual) { (manual ? manualKeyLine_ : autoKeyLine_)->show(); }

// ---- Opening and closing

void FlashBoard90::showBoard() {
    setGeometry(screen_);
    show();
    raise();
    activateWindow();
}

void FlashBoard90::openManual() {
    showBoard();
    gameNoFrame_->hide();
    pausedLabel_->hide();
    manualKeyLine_->show();
    autoKeyLine_->hide();
    setFocus();
    placeCounterFrame();
    showGameCounter();
    counterFrame_->setVisible(s_.gameCounterVisible == 1);
}

void FlashBoard90::openAutomatic() {
    pausedLabel_->setGeometry(layout_.paused);
    pausedLabel_->hide();
    setCellFont(s_.boardFontName);
    showBoard();
    setFocus();
    manualKeyLine_->setVisible(s_.fullScreenOn);
    autoKeyLine_->setVisible(!s_.fullScreenOn);
    if (!stageCardShown()) {
        setFocus();
        for (Line *l : {stageLine1_, stageLine2_, stageLine3_}) l->hide();
    }
    placeCounterFrame();
    showGameCounter();
    gameNoFrame_->setVisible(s_.sessionRunning);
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
    if (!s_.fullScreenOn) pausedLabel_->show();
}

void FlashBoard90::toggleStageCard() {
    if (stageCardShown()) {
        for (Line *l : {stageLine1_, stageLine2_, stageLine3_}) l->hide();
        caller_->animateStage(false);
        stageText_->hide();
        cardHint_->hide();
        stageCard_->hide();
        return;
    }
    caller_->animateStage(true);
    stageCard_->show();
    stageText_->show();
    cardHint_->show();
    if (s_.winStage90 == 3) {
        for (Line *l : {stageLine1_, stageLine2_, stageLine3_}) l->show();
        caller_->animateStage(false);
    }
}

void FlashBoard90::enterPressed() {
    if (caller_->autoCalling() || !pausedLabel_->isHidden()) return;
    if (callCount_->text() == QLatin1String("0")) s_.currentNumber90 = 0;
    if (s_.currentNumber90 > 0) light(s_.currentNumber90, true);
    caller_->callNumber();
    if (s_.fullScreenOn) manualKeyLine_->hide();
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
        pausedLabel_->show();
        break;
    case 83:  // S: start again
        if (s_.fullScreenOn) break;
        caller_->startAutoCalling();
        pausedLabel_->hide();
        manualKeyLine_->hide();
        autoKeyLine_->hide();
        break;
    case 69: closeBoard(); break;    // E
    case 13: enterPressed(); break;  // Enter: the next number by hand
    default: break;
    }
}

}  // namespace tallyhall
