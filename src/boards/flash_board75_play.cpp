// FlashBoard75: the game on the 75-ball flash board, its opening and its keys.
#include "boards/board_rules.h"
#include "boards/flash_board75.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {
bool onBoard(int n) { return n >= 1 && n <= Caller75::kNumbers; }
}  // namespace

// ---- The game on the board

void FlashBoard75::light(int number, bool lit) {
    if (onBoard(number))
        cells_[number]->setForeColor(lit ? colourFromText(s_.boardFontColour).value_or(0) : kUnlitNumber);
}

// The latest letter and number; none shows as "0".
void FlashBoard75::showLatest(int number) {
    const QChar letter = Caller75::letterOf(number);
    latestNumber_->setText(QString::number(number));
    latestLetter_->setText(letter.isNull() ? QStringLiteral("0") : QString(letter));
}

void FlashBoard75::showCall(const Call75 &call, int previous) {
    if (previous > 0) light(previous, true);  // it ends its blink lit
    latestNumber_->setText(QString::number(call.number));
    latestNumber_->refresh();
    latestLetter_->setText(QString(call.letter));
    latestLetter_->refresh();
    callCount_->setText(QString::number(call.count));
    if (showing()) {
        blinkTimer_->setEnabled(true);
        s_.flashTick = 0;
    }
}

void FlashBoard75::callEnded(int number) { light(number, true); }

void FlashBoard75::showTakeBack(const TakenBack &t) {
    callCount_->setText(QString::number(t.count));
    latestNumber_->setText(QString::number(t.shown));
    // With no call left the letter stays as it was.
    if (const QChar letter = Caller75::letterOf(t.shown); !letter.isNull()) latestLetter_->setText(QString(letter));
    light(t.number, false);
}

void FlashBoard75::showGame() {
    for (int k = 1; k <= Caller75::kNumbers; ++k) light(k, game_.isCalled(k));
    showLatest(game_.shownNumber());
    callCount_->setText(QString::number(game_.count()));
}

void FlashBoard75::clearGame() {
    showLatest(0);
    callCount_->setText(QStringLiteral("0"));
    for (int k = 1; k <= Caller75::kNumbers; ++k) light(k, false);
}

void FlashBoard75::stopBlink() { blinkTimer_->setEnabled(false); }

void FlashBoard75::blinkTick() {
    const int tick = ++s_.flashTick;
    services().waiting->handlePendingEvents();
    // A key or a call handled just now may have stopped the blink or started
    // a new one; this tick then belongs to neither.
    if (!blinkTimer_->enabled() || s_.flashTick != tick) return;
    const BlinkStep step = blinkStep(tick);
    if (step == BlinkStep::Stop) {
        blinkTimer_->setEnabled(false);
        s_.flashTick = 0;
        return;
    }
    const int number = s_.currentNumber75;
    light(number, step == BlinkStep::Lit);
    if (onBoard(number)) cells_[number]->refresh();
}

void FlashBoard75::showModeLine(bool manual) { (manual ? manualKeyLine_ : cells_[0])->show(); }

void FlashBoard75::hidePausedAndKeyLine() {
    pausedLabel_->hide();
    cells_[0]->hide();
}

void FlashBoard75::hideKeyLine() { cells_[0]->hide(); }

// ---- The pattern card

void FlashBoard75::showPattern(const PatternView &pattern) {
    const Colour colour = colourFromText(s_.patternColour).value_or(0);
    for (int i = 0; i < kPatternMarks; ++i) {
        cardSquares_[i]->setBackColor(colour);
        cardSquares_[i]->setVisible(pattern.marks[size_t(i)]);
    }
    multiLinePicture_->setVisible(pattern.multiLine);
}

void FlashBoard75::showMultiLineFrame(const QImage &frame) { multiLinePicture_->setImage(frame); }

void FlashBoard75::cardClicked() {
    s_.patternStepNext = 0;
    s_.patternStepBack = 0;
    if (caller_->autoCalling()) {
        pausedLabel_->show();
        caller_->stopAutoCalling();
    }
    caller_->openPatternPicker();
}

void FlashBoard75::toggleCard() {
    const bool show = patternCard_->isHidden();
    patternCard_->setVisible(show);
    cardHint_->setVisible(show);
}

// ---- Opening and closing

void FlashBoard75::showBoard() {
    setGeometry(screen_);
    show();
    raise();
    activateWindow();
    setFocus();
}

// With automatic calling: the caller has moved its windows away and starts
// its timer; the board shows the key line and the card.
void FlashBoard75::openAutomatic(const PatternView &pattern) {
    pausedLabel_->setGeometry(layout_.pausedAutomatic);
    pausedLabel_->hide();
    setCellFont(s_.boardFontName);
    cells_[0]->show();
    manualKeyLine_->hide();
    showPattern(pattern);
    patternCard_->show();
    cardHint_->show();
    placeCounterFrame();
    showGameCounter();
    gameNoFrame_->setVisible(s_.sessionRunning);
    showBoard();
}

// For calling by Enter.
void FlashBoard75::openManual(const PatternView &pattern) {
    s_.fullScreenOn = true;
    pausedLabel_->setGeometry(layout_.pausedManual);
    pausedLabel_->hide();
    setCellFont(s_.boardFontName);
    showBoard();
    gameNoFrame_->hide();
    cells_[0]->hide();
    manualKeyLine_->show();
    showPattern(pattern);
    placeCounterFrame();
    showGameCounter();
    counterFrame_->setVisible(s_.gameCounterVisible == 1);
}

void FlashBoard75::closeBoard() {
    s_.fullScreenOn = false;
    s_.resetAsked75 = false;
    hide();
    caller_->boardClosed();
}

// ---- Keys

void FlashBoard75::showPaused() {
    if (!s_.fullScreenOn) pausedLabel_->show();
}

void FlashBoard75::resetPressed() {
    // During a session R is the Session Manager's "Verified" step instead,
    // and the pause below follows only when its "Count Down" is ticked: both
    // come with the Session Manager.
    if (!s_.sessionRunning) {
        caller_->reset();
        caller_->stopAutoCalling();
        stopBlink();
        showPaused();
    }
    if (isVisible()) raise();
}

void FlashBoard75::pausePressed() {
    if (s_.fullScreenOn) return;
    const bool calling = caller_->autoCalling();
    if (calling) cells_[0]->show();
    if (pausedLabel_->isHidden() && !calling) manualKeyLine_->show();
    caller_->stopAutoCalling();
    pausedLabel_->show();
}

void FlashBoard75::startPressed() {
    // During a session without "Auto Start", S is the Session Manager's
    // Start and nothing more: that comes with the Session Manager.
    if (s_.fullScreenOn) return;
    caller_->startAutoCalling();
    pausedLabel_->hide();
    manualKeyLine_->hide();
    cells_[0]->hide();
}

void FlashBoard75::enterPressed() {
    if (caller_->autoCalling() || !pausedLabel_->isHidden()) return;
    if (callCount_->text() != QLatin1String("0")) light(s_.currentNumber75, true);
    caller_->callNumber();
    manualKeyLine_->hide();
}

void FlashBoard75::keyReleased(int code) {
    switch (code) {
    case 112:  // F1: the pattern card
        toggleCard();
        break;
    case 32:  // Space: check a claim
        showPaused();
        caller_->stopAutoCalling();
        caller_->checkCall();
        break;
    case 82:  // R: reset
        resetPressed();
        break;
    case 80:  // P: pause
        pausePressed();
        break;
    case 83:  // S: start again
        startPressed();
        break;
    case 69:  // E: close
        closeBoard();
        break;
    case 13:  // Enter: the next number by hand
        enterPressed();
        break;
    default: break;
    }
}

}  // namespace tallyhall
