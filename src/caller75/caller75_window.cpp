// The 75-ball caller window: its own steps of the call, taking a call back,
// the board clicks, the reset, full-screen play and the check.
#include "caller75/caller75_window.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <cmath>

#include "platform/services.h"

Q_LOGGING_CATEGORY(lcCaller75, "tallyhall.caller75", QtWarningMsg)

namespace tallyhall {

using namespace platform;

// ---- The call

void CallerWindow75::beforeCall() {
    hideTools();
    // The last number ends its blink lit.
    if (Board75 *board = links_.board.ifLoaded(); board && game_.count() > 0) board->callEnded(game_.current());
}

int CallerWindow75::drawAndShow() {
    const Call75 c = game_.call(std::exchange(preset_, std::nullopt));
    if (HistoryView *h = links_.history.ifLoaded()) refreshHistory(*h);
    latestLetter_->setText(c.letter);
    callCount_->setText(QString::number(c.count));
    if (Board75 *board = links_.board.ifLoaded()) board->showCall(c, 0);
    litBalls_[c.number]->show();
    litBalls_[c.number]->refresh();
    if (!game_.lastWriteSaved()) {
        // The game goes on, but the operator must know a restart would lose it.
        qCWarning(lcCaller75) << "cannot write the history file" << game_.historyPath();
        services().dialogs->message(
            this, QStringLiteral("This call could not be saved to the game's history file:\r\n") + game_.historyPath(),
            Buttons::Ok);
    }
    latestNumber_->setText(QString::number(c.number));
    latestNumber_->refresh();
    return c.number;
}

QString CallerWindow75::voiceFile(int number) const {
    // The 75-ball voices sit in the same folders: "male" finds "Male".
    const QString folder = settings_->voiceMale == 1 ? QStringLiteral("male") : QStringLiteral("Female");
    return QStringLiteral("%1\\%2%3.wav").arg(folder, QString(Caller75::letterOf(number).toLower())).arg(number);
}

void CallerWindow75::afterCall(int number) {
    Board75 *board = links_.board.ifLoaded();
    if (board) board->callEnded(number);
    if (!(board && board->showing())) checkButton_->setFocus();
}

// A row declared free calls its numbers one after another, each a whole call.
void CallerWindow75::callFinished() {
    preset_.reset();
    while (!rowToCall_.empty()) {
        const int n = rowToCall_.front();
        rowToCall_.pop_front();
        if (game_.isCalled(n)) continue;
        preset_ = n;
        callNumber();
        return;
    }
}

void CallerWindow75::beforeAutoCall() {
    Board75 *board = links_.board.ifLoaded();
    if (board && board->showing()) board->hidePausedAndKeyLine();
}

void CallerWindow75::afterAutoCall() {
    if (game_.count() > 0)
        if (Board75 *board = links_.board.ifLoaded()) board->hideKeyLine();
}

// What the operator clicks on the board during a call follows the call,
// whole: a number clicked is called next, a row declared free is called
// row and all, a lit ball is taken back when it is still the last call.
Gate CallerWindow75::inputDuringCall(QObject *receiver, const QEvent *e) {
    if (receiver == board_) return Gate::Hold;
    for (const Picture *ball : litBalls_)
        if (receiver == ball) return Gate::Hold;
    return CallerWindow::inputDuringCall(receiver, e);
}

void CallerWindow75::refreshHistory(HistoryView &history) { history.fillRows(game_.count(), game_.order()); }

// A click on a lit ball takes it back, if it is the latest call and the
// board takes clicks.
void CallerWindow75::takeBack(int n) {
    if (!boardActive_ || callInProgress() || !game_.canTakeBack(n)) return;
    const std::optional<TakenBack> t = game_.takeBack();
    if (!t) {
        // Not on disk: the board stays as it was, or a restart would bring
        // the number back.
        services().dialogs->message(
            this, QStringLiteral("The game's history file could not be rewritten:\r\n") + game_.historyPath(),
            Buttons::Ok);
        return;
    }
    litBalls_[n]->hide();
    callCount_->setText(QString::number(t->count));
    latestNumber_->setText(QString::number(t->shown));
    if (t->shown > 0) latestLetter_->setText(Caller75::letterOf(t->shown));
    if (auto *b = links_.board.ifLoaded()) b->showTakeBack(*t);
    if (HistoryView *h = links_.history.ifLoaded()) {
        h->fillRows(t->count, game_.order());
        h->hideRow(t->count + 1);
    }
}

// A click on the board: a number calls it; the strip at the right declares a
// letter row free and calls what is left of it.
void CallerWindow75::boardClicked() {
    if (!boardActive_ || callInProgress()) return;
    const double x = boardPointer_.x(), y = boardPointer_.y();
    if (x <= 675 && y <= 225) {
        const int n = 15 * int(std::floor(y / 45.1)) + int(std::floor(x / 45.1)) + 1;
        if (n >= 1 && n <= Caller75::kNumbers && !game_.isCalled(n)) {
            preset_ = n;
            callNumber();
        }
        return;
    }
    if (x <= 676) return;
    struct Band {
        double from, to;
    };
    static constexpr Band kBands[5] = {{1, 45}, {47, 89}, {91, 136}, {138, 182}, {183, 228}};
    for (int row = 0; row < 5; ++row)
        if (y > kBands[row].from && y < kBands[row].to) return callRow(row);
}

void CallerWindow75::callRow(int row) {
    game_.setFree(row);
    showFreeMarkers();
    rowToCall_.clear();
    for (int n = 15 * row + 1; n <= 15 * row + 15; ++n)
        if (!game_.isCalled(n)) rowToCall_.push_back(n);
    callFinished();  // the first of them now; each next when the one before has ended
}

void CallerWindow75::showFreeMarkers() {
    for (size_t row = 0; row < freeMarkers_.size(); ++row) freeMarkers_[row]->setVisible(game_.freeLetters()[row]);
}

// The whole game as it stands: balls, letter, number, count.
void CallerWindow75::showGame() {
    for (int n = 1; n <= Caller75::kNumbers; ++n) litBalls_[n]->setVisible(game_.isCalled(n));
    const int shown = game_.shownNumber();
    if (shown > 0) latestLetter_->setText(Caller75::letterOf(shown));
    latestNumber_->setText(QString::number(shown));
    callCount_->setText(QString::number(game_.count()));
    showFreeMarkers();
    if (HistoryView *h = links_.history.ifLoaded()) refreshHistory(*h);
}

// ---- The reset

void CallerWindow75::resetGame() {
    if (session_.running()) {
        // The programme's row decides what becomes of the calls, and moves on.
        const Board75 *board = links_.board.ifLoaded();
        session_.askGameReset(Game::SeventyFive, board && board->showing());
        return;
    }
    resetSteps();
    game_.setResetAsked(false);
    const bool counterYes = settings_->gameCounterVisible == 1 && askGameCounter();
    if (askToClear(counterYes)) clearForNextGame();
}

void CallerWindow75::resetSteps() {
    hideTools();
    stopAutoCalling();
    showAuto(false);
    Board75 *board = links_.board.ifLoaded();
    if (board) board->showModeLine(game_.options().boardManual);
    session_.clearWinFound();
    if (board) board->stopBlink();
}

void CallerWindow75::clearForNextGame() {
    game_.clearFreeRows();
    showFreeMarkers();
    clearGame();
}

// Whether the calls are cleared: asked once; while a session runs it stays
// asked, and the game counter's answer decides after that.
bool CallerWindow75::askToClear(bool counterAnsweredYes) {
    if (game_.full()) return true;
    if (!game_.resetAsked()) {
        game_.setResetAsked(true);
        return services().dialogs->message(this, QStringLiteral("Reset 75 Ball! Are you sure?"), Buttons::YesNo) ==
               Answer::Yes;
    }
    return settings_->gameCounterVisible != 1 || counterAnsweredYes;
}

// The calls cleared from every window and from the disk.
void CallerWindow75::clearGame() {
    rowToCall_.clear();  // a row being called belongs to the old game
    if (HistoryView *h = links_.history.ifLoaded()) {
        h->clearRows(game_.count());
        h->scrollToTop();
    }
    if (!game_.clear())
        services().dialogs->message(
            this, QStringLiteral("The game's history file could not be emptied:\r\n") + game_.historyPath(),
            Buttons::Ok);
    for (Picture *p : litBalls_) p->hide();
    for (Label *l : {callCount_, latestLetter_, latestNumber_}) l->setText(QStringLiteral("0"));
    if (auto *b = links_.board.ifLoaded()) b->clearGame();
}

void CallerWindow75::shortreset() {
    session_.clearWinFound();
    clearGame();
}

// ---- Automatic calling and the speed

void CallerWindow75::speedChanged(int ms) {
    CallerWindow::speedChanged(ms);
    if (autoCallTimer_->interval() != 1) autoCallTimer_->setInterval(game_.options().callIntervalMs);
}

// ---- The win check

void CallerWindow75::checkCall() { checkButton_->click(); }

void CallerWindow75::startCheck() {
    if (patternName_->text() == QLatin1String("0")) return;  // a cleared grid holds no pattern yet
    session_.clearWinConfirmed();
    stopAutoCalling();
    if (CardWinCheck *check = links_.check.get()) check->openCheck(currentPattern());
}

// ---- Full-screen play

void CallerWindow75::fullScreenPlay() {
    if (settings_->flashBoardToSecondScreen == 0) moveOffBoardScreen();
    showAuto(true);
    if (Board75 *board = links_.board.get()) board->openAutomatic(currentPattern());
    startAutoCalling();
}

void CallerWindow75::openFullScreen() {
    if (settings_->flashBoardToSecondScreen == 0) moveOffBoardScreen();
    game_.options().boardManual = true;
    if (Board75 *board = links_.board.get()) board->openManual(currentPattern());
}

void CallerWindow75::boardClosed() {
    show();
    shell_.hideGameWindows(Game::Ninety);
    stopAutoCalling();
    if (Board75 *board = links_.board.ifLoaded()) board->hideBoard();
    checkButton_->setFocus();
    comeBack();
    game_.options().boardManual = false;
    game_.setResetAsked(false);
    if (settings_->flashBoardToSecondScreen == 0) showAuto(false);
    activateWindow();
}

void CallerWindow75::openPatternPicker() {
    stopAutoCalling();
    if (PatternPicker *picker = links_.picker.get()) picker->showPicker();
}

// ---- A game of the evening's programme

void CallerWindow75::applySessionRow(const SessionGameSetup &setup) {
    if (setup.patternIndex) usePattern(*setup.patternIndex);
}

void CallerWindow75::leaveSessionGame() {
    CallerWindow::leaveSessionGame();
    animationTimer_->setEnabled(false);
}

void CallerWindow75::sessionFinished() {
    Board75 *board = links_.board.ifLoaded();
    if (board && board->showing()) boardClosed();
}

// ---- Switching games and window events

void CallerWindow75::activated() {
    settings_.setCardFooterText(QStringLiteral("Your Text Here"));
    animationTimer_->setEnabled(true);
}

bool CallerWindow75::eventFilter(QObject *o, QEvent *e) {
    if (o == board_ && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress))
        boardPointer_ = static_cast<QMouseEvent *>(e)->position();
    return CallerWindow::eventFilter(o, e);
}

}  // namespace tallyhall
