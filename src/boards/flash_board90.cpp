// The players' full-screen 90-ball flash board.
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

// Builds the cells, the call panel and the card before the shared frames; sibling controls created
// later stack above earlier ones. The manual key line is hidden while it is built and shown here.
// The cells take the settings' look before showGame paints the game as the caller holds it.
FlashBoard90::FlashBoard90(Settings &settings, Session &session, const BoardScreen &screen, const Caller90 &game,
                           WindowLink<BoardOwner90> caller)
    : FlashBoardWindow(QStringLiteral("Form3"), QStringLiteral("Full Screen"), settings, session, screen),
      game_(game),
      caller_(std::move(caller)),
      layout_(flashLayout90(screen_.width(), screen_.height())) {
    buildCells();
    buildNumberPanel();
    buildStageCard();
    buildFrames(
        {QStringLiteral("Frame2"), QStringLiteral("Label9"), QStringLiteral("Label10"), QStringLiteral("Frame1")},
        layout_.gameNoFrame);
    manualKeyLine_->show();
    applyCellStyle();
    showGame();
}

void FlashBoard90::buildCells() {
    backgroundPicture_ = new Picture(this, QStringLiteral("Image1"));
    backgroundPicture_->setGeometry(0, 0, layout_.width, layout_.height);
    // Hidden because FlashBoardWindow::paintEvent draws the background straight onto the window.
    backgroundPicture_->hide();  // the board paints the same picture itself, once per size

    // Indices 0 to 90 are created so that an index equals its number. The spare, 0, gets no text,
    // stays hidden and sits at layout_.cells[0]. With H = 1080 the cell size is 0.6 × 1080 / 17.1
    // ≈ 37.9 points.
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
    // Both key lines share layout_.instructions, so only one should show at a time. Both start
    // hidden, and the open methods and the caller choose which one appears.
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
    // The card draws the ticket artwork into whatever rectangle it has, rather than holding a
    // fixed image.
    stageCard_->setPainter([](QPainter &p, const QRectF &r) { art::paintTicket(p, r); });
    stageCard_->setCursor(Qt::PointingHandCursor);
    stageCard_->setAccessibleName(QStringLiteral("Win stage card"));
    // A click is only passed on to the caller, which decides what changing the game means.
    connect(stageCard_, &Picture::clicked, this, [this] { caller_->stageCardClicked(); });
    stageLine1_ = new Line(this, QStringLiteral("Line1"));
    stageLine2_ = new Line(this, QStringLiteral("Line2"));
    stageLine3_ = new Line(this, QStringLiteral("Line3"));
    Line *lines[] = {stageLine1_, stageLine2_, stageLine3_};
    // The three lines lie across the card at the layout's heights and stay hidden until a stage or
    // F1 shows them.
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

void FlashBoard90::applyCellStyle() {
    // Text that gives no colour falls back to 0. The loop runs from 1, so the spare cell is left
    // alone.
    const Colour back = colourFromText(settings_->flashBoardBackColour).value_or(0);
    for (int k = 1; k <= 90; ++k) {
        cells_[k]->setBackStyle(settings_->flashBoardOpaque);
        cells_[k]->setBackColor(back);
    }
}

// Only the family changes; each cell keeps its own point size and boldness.
void FlashBoard90::setCellFont(const QString &family) {
    for (int k = 1; k <= 90; ++k) {
        QFont f = cells_[k]->font();
        f.setFamily(family);
        cells_[k]->setFont(f);
    }
}

// ---- The game on the board

Label *FlashBoard90::cell(int number) const { return number >= 1 && number <= 90 ? cells_[number] : nullptr; }

// The lit colour is read from the settings on every call, so a changed font colour shows the next
// time a number lights. A number outside 1 to 90, such as 0 before any call, finds no cell and
// does nothing.
void FlashBoard90::light(int number, bool lit) {
    if (Label *c = cell(number))
        c->setForeColor(lit ? colourFromText(settings_->boardFontColour).value_or(0) : kUnlitNumber);
}

void FlashBoard90::showGame() {
    // Every cell is set from the game, so a restored game shows exactly as the caller holds it.
    for (int k = 1; k <= 90; ++k) light(k, game_.isCalled(k));
    latestNumber_->setText(QString::number(game_.shownNumber()));
    callCount_->setText(QString::number(game_.count()));
    callName_->setText(game_.shownName().isEmpty() ? idleCallCaption() : game_.shownName());
}

void FlashBoard90::showCall(const Call90 &call, int previous) {
    // The previous number is set lit in full, because its blink may have stopped on a dark step.
    if (previous > 0) light(previous, true);
    callCount_->setText(QString::number(call.count));
    light(call.number, true);
    callName_->setText(call.name);
    latestNumber_->setText(QString::number(call.number));
    // The latest number is lit before startBlink, so on a hidden board, where no blink starts, it
    // simply stays lit.
    latestNumber_->refresh();
    startBlink();
}

void FlashBoard90::callEnded(int number) {
    // Acts only while the blink timer still runs, when an unlit step may have left the number
    // dark.
    if (blinkTimer_->enabled()) light(number, true);
}

void FlashBoard90::clearGame() {
    latestNumber_->setText(QStringLiteral("0"));
    callCount_->setText(QStringLiteral("0"));
    callName_->setText(idleCallCaption());
    for (int k = 1; k <= 90; ++k) light(k, false);
}

// Each line's visibility follows the matching flag. Empty text keeps the stage text that was shown
// last.
void FlashBoard90::showStage(const QString &text, const std::array<bool, 3> &lines) {
    Line *mine[] = {stageLine1_, stageLine2_, stageLine3_};
    for (size_t i = 0; i < 3; ++i) mine[i]->setVisible(lines[i]);
    if (!text.isEmpty()) stageText_->setText(text);
}

// Only shows one line and leaves the other as it was; the caller hides the automatic line
// separately.
void FlashBoard90::showModeLine(bool manual) { (manual ? manualKeyLine_ : autoKeyLine_)->show(); }

// ---- Opening and closing

void FlashBoard90::openManual() {
    showBoard();
    // The "Game No" frame stays hidden while calling by Enter.
    showGameNoFrame(false);
    pausedLabel_->hide();
    manualKeyLine_->show();
    autoKeyLine_->hide();
    placeCounterFrame();
    showGameCounter();
    // The counter frame shows only when the setting is exactly 1.
    counterFrame_->setVisible(settings_->gameCounterVisible == 1);
}

void FlashBoard90::openAutomatic() {
    // "Game Paused" is set back to its layout place each time the board opens for automatic
    // calling.
    pausedLabel_->setGeometry(layout_.paused);
    pausedLabel_->hide();
    setCellFont(settings_->boardFontName);
    showBoard();
    manualKeyLine_->setVisible(manualMode());
    autoKeyLine_->setVisible(!manualMode());
    // With the card hidden, its lines are hidden too, so they do not hang over the empty space.
    if (!stageCardShown())
        for (Line *l : {stageLine1_, stageLine2_, stageLine3_}) l->hide();
    placeCounterFrame();
    showGameCounter();
    // The "Game No" frame shows only while a session is running.
    showGameNoFrame(session_.running());
}

void FlashBoard90::closeBoard() {
    // Hiding comes first, so hideEvent releases the background before the caller is told the board
    // has closed.
    hide();
    caller_->boardClosed();
}

// ---- Keys

void FlashBoard90::showPaused() {
    // "Game Paused" is used only in automatic mode; in manual mode this does nothing.
    if (!manualMode()) pausedLabel_->show();
}

// F1. A shown card goes with its lines, text, hint and animation, and the method returns.
void FlashBoard90::toggleCard() {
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
    // At win stage 3 all three lines show at once, and the animation that was just started is
    // stopped.
    if (game_.winStage() == 3) {
        for (Line *l : {stageLine1_, stageLine2_, stageLine3_}) l->show();
        caller_->animateStage(false);
    }
}

void FlashBoard90::resetPressed() { sessionResetKey(); }

void FlashBoard90::pausePressed() {
    if (manualMode()) return;
    caller_->stopAutoCalling();
    pausedLabel_->show();
}

void FlashBoard90::startPressed() {
    // sessionStartKey runs first and may ask the session to start; in that case, or in manual
    // mode, automatic calling is not started.
    if (sessionStartKey() || manualMode()) return;
    caller_->startAutoCalling();
    pausedLabel_->hide();
    manualKeyLine_->hide();
    autoKeyLine_->hide();
}

void FlashBoard90::enterPressed() {
    // Enter does nothing while numbers are being called automatically or the game is paused.
    if (caller_->autoCalling() || paused()) return;
    // Before the next call, the current number is set lit, ending its blink; with no calls yet
    // there is none to light.
    if (game_.count() > 0) light(game_.current(), true);
    caller_->callNumber();
    // In manual mode the key line goes after the first number called by hand.
    if (manualMode()) manualKeyLine_->hide();
}

}  // namespace tallyhall
