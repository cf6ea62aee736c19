// The game on the 75-ball flash board, its opening and its keys.
#include "boards/board_rules.h"
#include "boards/flash_board75.h"

namespace tallyhall {

using namespace platform;

// ---- The game on the board

Label *FlashBoard75::cell(int number) const {
    // Out-of-range numbers, including 0 for "no call", give null, and light() then does nothing.
    return number >= 1 && number <= Caller75::kNumbers ? cells_[number] : nullptr;
}

void FlashBoard75::light(int number, bool lit) {
    // The lit colour is read from the settings on every call, so a colour change shows on the next
    // redraw. A colour text that does not parse gives 0.
    if (Label *c = cell(number))
        c->setForeColor(lit ? colourFromText(settings_->boardFontColour).value_or(0) : kUnlitNumber);
}

// The latest letter and number; none shows as "0".
void FlashBoard75::showLatest(int number) {
    const QChar letter = Caller75::letterOf(number);
    latestNumber_->setText(QString::number(number));
    // A null letter from letterOf (as for 0 after clearGame) shows as "0", like the number.
    latestLetter_->setText(letter.isNull() ? QStringLiteral("0") : QString(letter));
}

void FlashBoard75::showCall(const Call75 &call, int previous) {
    if (previous > 0) light(previous, true);  // it ends its blink lit
    latestNumber_->setText(QString::number(call.number));
    latestNumber_->refresh();
    latestLetter_->setText(QString(call.letter));
    latestLetter_->refresh();
    callCount_->setText(QString::number(call.count));
    // The blink runs from the base window and uses blinkingNumber(), the game's current number.
    startBlink();
}

void FlashBoard75::callEnded(int number) { light(number, true); }

void FlashBoard75::showTakeBack(const TakenBack &t) {
    callCount_->setText(QString::number(t.count));
    // t.shown is the number now displayed after the take-back; t.number is the one being unlit.
    latestNumber_->setText(QString::number(t.shown));
    // With no call left the letter stays as it was.
    if (const QChar letter = Caller75::letterOf(t.shown); !letter.isNull()) latestLetter_->setText(QString(letter));
    light(t.number, false);
}

void FlashBoard75::showGame() {
    // Every cell is set from the game state, so a board opened mid-game shows all numbers called
    // so far.
    for (int k = 1; k <= Caller75::kNumbers; ++k) light(k, game_.isCalled(k));
    showLatest(game_.shownNumber());
    callCount_->setText(QString::number(game_.count()));
}

void FlashBoard75::clearGame() {
    showLatest(0);
    callCount_->setText(QStringLiteral("0"));
    for (int k = 1; k <= Caller75::kNumbers; ++k) light(k, false);
}

// Only shows the line for the given mode and does not hide the other; callers hide it themselves.
void FlashBoard75::showModeLine(bool manual) { (manual ? manualKeyLine_ : cells_[0])->show(); }

void FlashBoard75::hidePausedAndKeyLine() {
    pausedLabel_->hide();
    cells_[0]->hide();
}

void FlashBoard75::hideKeyLine() { cells_[0]->hide(); }

// ---- The pattern card

void FlashBoard75::showPattern(const PatternView &pattern) {
    const Colour colour = colourFromText(settings_->patternColour).value_or(0);
    // All marked squares share the colour from the settings. An unmarked square is hidden, not
    // recoloured.
    for (int i = 0; i < kPatternMarks; ++i) {
        cardSquares_[i]->setBackColor(colour);
        cardSquares_[i]->setVisible(pattern.marks[size_t(i)]);
    }
    multiLinePicture_->setVisible(pattern.multiLine);
}

void FlashBoard75::showMultiLineFrame(const QImage &frame) { multiLinePicture_->setImage(frame); }

void FlashBoard75::cardClicked() {
    // Automatic calling is stopped, and the board shown as paused, before the picker opens, so no
    // number is called while a pattern is being chosen.
    if (caller_->autoCalling()) {
        pausedLabel_->show();
        caller_->stopAutoCalling();
    }
    caller_->openPatternPicker();
}

void FlashBoard75::toggleCard() {
    // The card and its hint are shown or hidden together, based on the card's current state.
    const bool show = patternCard_->isHidden();
    patternCard_->setVisible(show);
    cardHint_->setVisible(show);
}

// ---- Opening and closing

// With automatic calling: the caller has moved its windows away and starts
// its timer; the board shows the key line and the card.
void FlashBoard75::openAutomatic(const PatternView &pattern) {
    pausedLabel_->setGeometry(layout_.pausedAutomatic);
    pausedLabel_->hide();
    setCellFont(settings_->boardFontName);
    cells_[0]->show();
    manualKeyLine_->hide();
    showPattern(pattern);
    patternCard_->show();
    cardHint_->show();
    placeCounterFrame();
    showGameCounter();
    showGameNoFrame(session_.running());
    showBoard();
}

// For calling by Enter.
void FlashBoard75::openManual(const PatternView &pattern) {
    // In manual mode the paused label has its own position, although showPaused never shows it in
    // this mode.
    pausedLabel_->setGeometry(layout_.pausedManual);
    pausedLabel_->hide();
    setCellFont(settings_->boardFontName);
    showBoard();
    showGameNoFrame(false);
    cells_[0]->hide();
    manualKeyLine_->show();
    showPattern(pattern);
    placeCounterFrame();
    showGameCounter();
    // Set after showGameCounter, so in manual mode the counter frame shows only when
    // gameCounterVisible is exactly 1.
    counterFrame_->setVisible(settings_->gameCounterVisible == 1);
}

void FlashBoard75::closeBoard() {
    hide();
    caller_->boardClosed();
}

// ---- Keys

void FlashBoard75::showPaused() {
    if (!manualMode()) pausedLabel_->show();
}

void FlashBoard75::resetPressed() { sessionResetKey(); }

void FlashBoard75::pausePressed() {
    // Manual mode has no automatic calling, so there is nothing to pause.
    if (manualMode()) return;
    const bool calling = caller_->autoCalling();
    // While calling, the automatic key line returns. On a first pause without calling, the Enter
    // line shows. A second press while already paused adds nothing new and keeps the label shown.
    if (calling) cells_[0]->show();
    if (pausedLabel_->isHidden() && !calling) manualKeyLine_->show();
    caller_->stopAutoCalling();
    pausedLabel_->show();
}

void FlashBoard75::startPressed() {
    // If sessionStartKey returns true, the key was used for the session and no calling starts.
    // Manual mode never starts automatic calling.
    if (sessionStartKey() || manualMode()) return;
    caller_->startAutoCalling();
    pausedLabel_->hide();
    manualKeyLine_->hide();
    cells_[0]->hide();
}

void FlashBoard75::enterPressed() {
    // Enter is ignored during automatic calling and while paused.
    if (caller_->autoCalling() || paused()) return;
    // The current number ends its blink lit before the next call. Before the first call there is
    // no current number, so the count guard skips this.
    if (game_.count() > 0) light(game_.current(), true);
    caller_->callNumber();
    manualKeyLine_->hide();
}

}  // namespace tallyhall
