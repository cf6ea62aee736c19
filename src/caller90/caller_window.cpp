// The 90-ball caller window: its own steps of the call and the reset, the
// win stage, full-screen play and the check.
#include "caller90/caller_window.h"

#include <QLoggingCategory>

#include "caller90/call_names.h"
#include "caller90/win_stage.h"
#include "core/startup_error.h"
#include "platform/services.h"

Q_LOGGING_CATEGORY(lcCaller90, "tallyhall.caller90", QtWarningMsg)

namespace tallyhall {

using namespace platform;

// ---- The call

void CallerWindow90::beforeCall() {
    // Taken before the draw because drawAndShow hands it to the board, whose previous number ends
    // its blink lit; with no calls yet it is 0.
    previous_ = game_.count() > 0 ? game_.current() : 0;
    hideTools();
}

int CallerWindow90::drawAndShow() {
    const Call90 call = game_.call();
    if (!game_.lastCallSaved()) {
        // The game goes on, but the operator must know a restart would lose it.
        qCWarning(lcCaller90) << "cannot write the history file" << game_.historyPath();
        services().dialogs->message(
            this, QStringLiteral("This call could not be saved to the game's history file:\r\n") + game_.historyPath(),
            Buttons::Ok);
    }
    showCall(call);
    // Null when no board is loaded, and then only this window shows the call.
    if (Board90 *b = links_.board.ifLoaded()) b->showCall(call, previous_);
    return call.number;
}

QString CallerWindow90::voiceFile(int number) const {
    // With voiceMale nonzero, number 7 gives Male\7.wav; any other value picks the Female folder.
    return QStringLiteral("%1\\%2.wav")
        .arg(settings_->voiceMale != 0 ? QStringLiteral("Male") : QStringLiteral("Female"))
        .arg(number);
}

void CallerWindow90::afterCall(int number) {
    // Ends the blink that showCall started, then refreshes an open history view with the new
    // order.
    if (Board90 *b = links_.board.ifLoaded()) b->callEnded(number);
    if (HistoryView *h = links_.history.ifLoaded()) refreshHistory(*h);
}

void CallerWindow90::afterAutoCall() {
    // Only after at least one call; a game with no calls leaves the board's automatic line as it
    // is.
    if (game_.count() > 0)
        if (Board90 *b = links_.board.ifLoaded()) b->hideAutomaticLine();
}

void CallerWindow90::showCall(const Call90 &call) {
    latestNumber_->setText(QString::number(call.number));
    callCount_->setText(QString::number(call.count));
    // litBalls_ is indexed by the number itself, 1..90, so call.number picks its own ball.
    litBalls_[call.number]->show();
    callName_->setText(call.name);
}

void CallerWindow90::refreshHistory(HistoryView &history) { history.fillRows(game_.count(), game_.order()); }

// ---- The reset

void CallerWindow90::resetGame() {
    if (session_.running()) {
        // The programme's row decides what becomes of the calls, and moves on.
        const Board90 *board = links_.board.ifLoaded();
        session_.askGameReset(Game::Ninety, board && board->showing());
        // Returning here skips the counter question and the confirmation.
        return;
    }
    resetSteps();
    // The counter is asked about only when the setting is exactly 1; otherwise the && never calls
    // askGameCounter and false is passed on.
    const bool counterYes = settings_->gameCounterVisible == 1 && askGameCounter();
    if (askToClear(counterYes)) clearGame();
}

// A full game is cleared without a question.
bool CallerWindow90::askToClear(bool) {
    // A game of 90 calls or more skips the dialog by short-circuit; otherwise only a Yes clears.
    // The counter answer is not used here.
    return game_.count() >= Caller90::kNumbers ||
           services().dialogs->message(this, QStringLiteral("Reset 90 Ball! Are you sure?"), Buttons::YesNo) ==
               Answer::Yes;
}

void CallerWindow90::resetSteps() {
    Board90 *board = links_.board.ifLoaded();
    // The blink is stopped only on a showing board, while the mode line is set on any loaded
    // board.
    if (board && board->showing()) board->stopBlink();
    session_.clearWinFound();
    if (board) board->showModeLine(game_.options().boardManual);
    stopAutoCalling();
    showAuto(false);
    hideTools();
    // Focus goes to the board only during a session with the board on screen.
    if (session_.running() && board && board->showing()) board->focusBoard();
}

void CallerWindow90::clearGame() {
    if (HistoryView *h = links_.history.ifLoaded()) {
        // clearRows gets the count before game_.clear() below empties the record.
        h->clearRows(game_.count());
        h->scrollToTop();
    }
    // The stage is back to one line before the card timer is enabled, so its next tick shows the
    // one-line stage.
    game_.setWinStage(1);
    Board90 *board = links_.board.ifLoaded();
    if (!board || board->stageCardShown()) stageTimer_->setEnabled(true);  // a new board shows its card
    if (!game_.clear()) {
        services().dialogs->message(
            this, QStringLiteral("The game's history file could not be emptied:\r\n") + game_.historyPath(),
            Buttons::Ok);
    }
    showGame();
    if (board) board->clearGame();
}

// The whole game as it stands: balls, number, count, call name.
void CallerWindow90::showGame() {
    // Every ball's visibility is set from the record, hiding the uncalled ones, so neither a
    // restore nor a clear leaves a stale ball lit.
    for (int n = 1; n <= Caller90::kNumbers; ++n) litBalls_[n]->setVisible(game_.isCalled(n));
    latestNumber_->setText(QString::number(game_.shownNumber()));
    callCount_->setText(QString::number(game_.count()));
    callName_->setText(game_.shownName().isEmpty() ? idleCallCaption() : game_.shownName());
}

// ---- Start-up

void CallerWindow90::prepareForStart() {
    // The phase and the stage go back to their starts so the first tick begins the animation
    // afresh.
    stageTimer_->setEnabled(true);
    stagePhase_ = 1;
    game_.setWinStage(1);
    stopAutoCalling();
    showAuto(false);
    game_.options().soundOn = false;
}

void CallerWindow90::restoreGame() {
    // The returned order is not needed: showGame and refreshHistory read the record. A
    // StartupError thrown here leaves before anything is painted.
    game_.restore();
    showGame();
    if (auto *b = links_.board.ifLoaded()) b->showGame();
    if (HistoryView *h = links_.history.ifLoaded()) refreshHistory(*h);
}

void CallerWindow90::loadBlueBalls() {
    for (int n = 1; n <= Caller90::kNumbers; ++n) {
        // For n = 7 this asks for ...\Blue set\7.bmp.
        const QString file = dir_.path(QStringLiteral("\\System\\Ball Set\\Blue set\\%1.bmp").arg(n));
        QImage img;
        // The first picture that fails to load throws, so start-up stops with only the balls
        // before it given their images.
        if (!img.load(file))
            throw StartupError(StartupErrorCode::FileNotFound, QStringLiteral("missing ball picture %1").arg(file),
                               file);
        litBalls_[n]->setImage(img);
    }
}

// ---- The check

// The board's Space runs the check button, as a click on it would.
void CallerWindow90::checkCall() { checkButton_->click(); }

void CallerWindow90::startCheck() {
    stopAutoCalling();
    optionList_->hide();
    // The check opens with the stage text last set by stageTick.
    if (TicketWinCheck *check = links_.check.get()) check->openCheck(stageText_->text());
}

// ---- Full-screen play

void CallerWindow90::fullScreenPlay() {
    showAuto(true);
    startAutoCalling();
    if (settings_->flashBoardToSecondScreen == 0) moveOffBoardScreen();
    Board90 *board = links_.board.get();
    board->openAutomatic();
    // With the board not showing its stage card, the card timer is switched off.
    if (!board->stageCardShown()) stageTimer_->setEnabled(false);
}

void CallerWindow90::openFullScreen() {
    if (settings_->flashBoardToSecondScreen == 0) moveOffBoardScreen();
    // Marks calling by Enter; boardClosed sets it back to false.
    game_.options().boardManual = true;
    links_.board->openManual();
}

void CallerWindow90::boardClosed() {
    show();
    shell_.hideGameWindows(Game::SeventyFive);
    stopAutoCalling();
    checkButton_->setFocus();
    comeBack();
    // The automatic buttons are reset only when the board does not go to a second screen.
    if (settings_->flashBoardToSecondScreen == 0) showAuto(false);
    game_.options().boardManual = false;
    activateWindow();
}

// ---- A game of the evening's programme

void CallerWindow90::applySessionRow(const SessionGameSetup &setup) {
    // A stage outside 1..3 leaves the stage and its display unchanged.
    if (setup.winStage < 1 || setup.winStage > 3) return;
    game_.setWinStage(setup.winStage);
    stageTick();  // the stage on show at once: a claim checks against it
}

void CallerWindow90::sessionFinished() {
    Board90 *board = links_.board.ifLoaded();
    // Only a showing board is hidden and followed by the boardClosed steps; otherwise nothing
    // happens.
    if (!(board && board->showing())) return;
    board->hideBoard();
    boardClosed();
}

void CallerWindow90::animateStage(bool on) { stageTimer_->setEnabled(on); }

// The card follows the new stage on the next stageTick.
void CallerWindow90::stageCardClicked() { game_.setWinStage(stageCycled(game_.winStage())); }

// ---- Switching games

void CallerWindow90::switchTo75() {
    optionList_->hide();
    shell_.switchTo(Game::SeventyFive);
}

void CallerWindow90::leaveForOtherGame() {
    hide();
    if (auto *b = links_.board.ifLoaded()) b->hideBoard();
    // The card timer stays off while the other game is in front; comeForward turns it on again.
    stageTimer_->setEnabled(false);
}

void CallerWindow90::comeForward() {
    show();
    activateWindow();
    stageTimer_->setEnabled(true);
    stopAutoCalling();
    showAuto(false);
}

// ---- The win stage

void CallerWindow90::stageTick() {
    // Gives which of the three lines are lit for this stage and phase, and the phase for the next
    // tick.
    const StageLines lines = winStageLines(game_.winStage(), stagePhase_);
    stagePhase_ = lines.nextPhase;
    const QString text = winStageText(game_.winStage());
    // An empty text leaves the last stage text on show.
    if (!text.isEmpty()) stageText_->setText(text);
    Line *mine[] = {stageLine1_, stageLine2_, stageLine3_};
    for (size_t i = 0; i < 3; ++i) mine[i]->setVisible(lines.lit[i]);
    // The board gets the same text and lines, so both cards match.
    if (auto *b = links_.board.ifLoaded()) b->showStage(stageText_->text(), lines.lit);
}

}  // namespace tallyhall
