// CallerWindow75: the 75-ball caller window: the call, taking a call back, the board
// clicks, the reset, automatic calling, full-screen play and the window's own
// events.
#include "caller75/caller75_window.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScopeGuard>
#include <cmath>
#include <utility>

#include "caller90/history_window.h"
#include "core/call_timing.h"
#include "core/game_counter.h"
#include "core/text_format.h"
#include "options/backdrop.h"
#include "options/settings_window.h"
#include "platform/builders.h"
#include "platform/services.h"

Q_LOGGING_CATEGORY(lcCaller75, "tallyhall.caller75", QtWarningMsg)

namespace tallyhall {

using namespace platform;

// ---- The call

void CallerWindow75::callNumber() { call(std::nullopt); }
void CallerWindow75::callNumber(int preset) { call(preset); }

void CallerWindow75::call(std::optional<int> preset) {
    if (calling_) return;  // a pause in progress handles events; never nest calls
    {
        calling_ = true;
        auto done = qScopeGuard([this] { calling_ = false; });
        runCall(preset);
    }
    // A reset asked for during the call runs now that the call is on disk.
    if (std::exchange(resetAfterCall_, false)) resetGame();
}

void CallerWindow75::runCall(std::optional<int> preset) {
    hideTools();
    Board75 *board = links_.board.ifLoaded();
    if (board && game_.count() > 0) board->callEnded(game_.current());  // the last blink ends lit
    if (soundOn_) services().sound->play(dir_.path(QStringLiteral("\\System\\Sound\\start.wav")), true);
    if (game_.full()) {
        services().dialogs->message(this, QStringLiteral("Whoa there you've gone a bit too far!"), Buttons::Ok);
        resetGame();
        return;
    }

    const Call75 c = game_.call(preset);
    refreshHistory();
    latestLetter_->setText(c.letter);
    callCount_->setText(QString::number(c.count));
    if ((board = links_.board.ifLoaded())) board->showCall(c, 0);
    litBalls_[c.number]->show();
    litBalls_[c.number]->refresh();
    if (!game_.lastWriteSaved()) {
        // The game goes on, but the operator must know a restart would lose it.
        qCWarning(lcCaller75) << "cannot write the history file" << game_.historyPath();
        services().dialogs->message(
            this, QStringLiteral("This call could not be saved to the game's history file:\r\n") + game_.historyPath(),
            Buttons::Ok);
    }
    startButton_->setEnabled(false);
    latestNumber_->setText(QString::number(c.number));
    latestNumber_->refresh();
    if (s_.voiceOn75) voicePause(c);
    if ((board = links_.board.ifLoaded())) board->callEnded(c.number);
    if (!(board && board->showing())) checkButton_->setFocus();
    startButton_->setEnabled(true);
    services().waiting->dropQueuedClicks(startButton_);
}

// The voice starts, and the call holds the next one back for the call speed,
// handling the window's events meanwhile.
void CallerWindow75::voicePause(const Call75 &c) {
    const QString folder = s_.voiceMale == 1 ? QStringLiteral("male") : QStringLiteral("Female");
    const QString file = QString(c.letter.toLower()) + QString::number(c.number) + QStringLiteral(".wav");
    services().sound->play(dir_.path(QStringLiteral("\\System\\Sound\\%1\\%2").arg(folder, file)), false);
    const Board75 *board = links_.board.ifLoaded();
    if (!spokenCallPauses(board && board->showing(), autoCallTimer_->enabled())) return;
    const int slice = pauseSliceMs(callDelayMs_);
    for (int i = 0; i < kPauseSlices; ++i) {
        services().waiting->handlePendingEvents();
        services().waiting->sleepMs(slice);
    }
}

void CallerWindow75::refreshHistory() {
    if (auto *h = links_.history.ifLoaded()) h->fillRows(game_.count(), game_.order());
}

// A click on a lit ball takes it back, if it is the latest call and the
// board takes clicks.
void CallerWindow75::takeBack(int n) {
    if (!boardActive_ || calling_ || !game_.canTakeBack(n)) return;
    const TakenBack t = game_.takeBack();
    litBalls_[n]->hide();
    callCount_->setText(QString::number(t.count));
    latestNumber_->setText(QString::number(t.shown));
    if (t.shown > 0) latestLetter_->setText(Caller75::letterOf(t.shown));
    if (auto *b = links_.board.ifLoaded()) b->showTakeBack(t);
    if (auto *h = links_.history.ifLoaded()) {
        h->fillRows(t.count, game_.order());
        h->hideRow(t.count + 1);
    }
    if (!game_.lastWriteSaved())
        services().dialogs->message(
            this, QStringLiteral("The game's history file could not be rewritten:\r\n") + game_.historyPath(),
            Buttons::Ok);
}

// A click on the board: a number calls it; the strip at the right declares a
// letter row free and calls what is left of it.
void CallerWindow75::boardClicked() {
    if (!boardActive_) return;
    const double x = boardMouseX_, y = boardMouseY_;
    if (x <= 675 && y <= 225) {
        const int n = 15 * int(std::floor(y / 45.1)) + int(std::floor(x / 45.1)) + 1;
        if (n >= 1 && n <= Caller75::kNumbers && !game_.isCalled(n)) callNumber(n);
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
    Label *free[] = {freeMarkerB_, freeMarkerI_, freeMarkerN_, freeMarkerG_, freeMarkerO_};
    free[row]->show();
    const int before = game_.count();
    for (int n = 15 * row + 1; n <= 15 * row + 15; ++n) {
        if (!litBalls_[n]->isHidden()) continue;
        callNumber(n);
        // A reset meanwhile ends the row: its numbers belong to the old game.
        if (game_.count() <= before) return;
    }
}

// The whole game as it stands: balls, letter, number, count.
void CallerWindow75::showGame() {
    for (int n = 1; n <= Caller75::kNumbers; ++n) litBalls_[n]->setVisible(game_.isCalled(n));
    const int shown = game_.shownNumber();
    if (shown > 0) latestLetter_->setText(Caller75::letterOf(shown));
    latestNumber_->setText(QString::number(shown));
    callCount_->setText(QString::number(game_.count()));
    refreshHistory();
}

// ---- The reset

void CallerWindow75::reset() {
    // Never inside a call's pause; but never lost: it runs when the call ends.
    if (calling_) {
        resetAfterCall_ = true;
        stopAutoCalling();
        showAuto(false);
        return;
    }
    resetGame();
}

void CallerWindow75::resetGame() {
    hideTools();
    autoCallTimer_->setEnabled(false);
    showAuto(false);
    if (!s_.sessionRunning) s_.resetAsked75 = false;
    Board75 *board = links_.board.ifLoaded();
    if (board) board->showModeLine(s_.fullScreenOn);
    s_.winFound = false;
    if (board) board->stopBlink();

    bool counterYes = false;
    if (s_.gameCounterVisible == 1) askGameCounter(&counterYes);
    bool clear;
    if (game_.full()) {
        clear = true;
    } else if (!s_.resetAsked75) {
        // Asked once; while a session runs it stays asked (its rows decide).
        s_.resetAsked75 = true;
        clear = services().dialogs->message(this, QStringLiteral("Reset 75 Ball! Are you sure?"), Buttons::YesNo) ==
                Answer::Yes;
    } else {
        clear = s_.gameCounterVisible != 1 || counterYes;
    }
    if (clear) {
        for (Label *l : {freeMarkerB_, freeMarkerI_, freeMarkerN_, freeMarkerG_, freeMarkerO_}) l->hide();
        clearGame();
    }
}

void CallerWindow75::askGameCounter(bool *answeredYes) {
    *answeredYes =
        services().dialogs->message(this, QStringLiteral("Increase game counter?"), Buttons::YesNo) == Answer::Yes;
    if (!*answeredYes) return;
    increaseGameCounter(s_);
    if (SettingsWindow *w = links_.settings.ifLoaded()) w->showGameCounter();
    if (BackdropWindow *b = links_.backdrop.ifLoaded()) b->showCounter();
    if (Board75 *b = links_.board.ifLoaded()) b->showGameCounter();
}

// The calls cleared from every window and from the disk.
void CallerWindow75::clearGame() {
    if (auto *h = links_.history.ifLoaded()) {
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
    s_.winFound = false;
    clearGame();
}

// ---- Automatic calling and the speed

bool CallerWindow75::autoCalling() const { return autoCallTimer_->enabled(); }
void CallerWindow75::startAutoCalling() { autoCallTimer_->setEnabled(true); }
void CallerWindow75::stopAutoCalling() { autoCallTimer_->setEnabled(false); }

void CallerWindow75::timer1Tick() {
    services().waiting->handlePendingEvents();
    Board75 *board = links_.board.ifLoaded();
    if (board && board->showing()) board->hidePausedAndKeyLine();
    callNumber();
    autoCallTimer_->setInterval(autoCallInterval(s_.voiceOn75, callDelayMs_));
    if (game_.count() > 0)
        if ((board = links_.board.ifLoaded())) board->hideKeyLine();
}

void CallerWindow75::setCallSpeedControl(int ms) {
    if (speedScroll_->value() == ms)
        speedChanged(ms);
    else
        speedScroll_->setValue(ms);
}

float CallerWindow75::callSpeedSeconds() const { return speedSeconds_->text().toFloat(); }

void CallerWindow75::speedChanged(int v) {
    const float seconds = float(v) / 1000.0f;
    speedSeconds_->setText(text::plainSingle(seconds));
    speedSeconds_->move(speedSeconds_->x(), int(4 * seconds + 11));
    callDelayMs_ = int(std::lround(double(seconds) * 1000.0));
    if (autoCallTimer_->interval() != 1) autoCallTimer_->setInterval(callDelayMs_);
}

void CallerWindow75::showAuto(bool running) {
    autoButton_->setVisible(!running);
    pauseButton_->setVisible(running);
}

void CallerWindow75::hideTools() {
    optionList_->hide();
    speedScroll_->hide();
    speedSeconds_->hide();
}

void CallerWindow75::hidePopups() { optionList_->hide(); }

// ---- The win check

void CallerWindow75::checkCall() { checkButton_->click(); }

void CallerWindow75::startCheck() {
    if (patternName_->text() == QLatin1String("0")) return;  // a cleared grid holds no pattern yet
    s_.winConfirmed = 0;
    autoCallTimer_->setEnabled(false);
    if (CardWinCheck *check = links_.check.get()) check->openCheck(currentPattern());
}

// ---- Full-screen play

void CallerWindow75::moveForm75() {
    const int boardHeight = pixelsToTwips(s_.screenHeightPx);
    if (twipsTop() < boardHeight) s_.callerTop75 = std::int16_t(std::clamp(twipsTop(), -32768, 32767));
    setTopTwips(boardHeight + 100);
}

void CallerWindow75::fullScreenPlay() {
    if (s_.flashBoardToSecondScreen == 0) moveForm75();
    showAuto(true);
    services().waiting->handlePendingEvents();
    if (Board75 *board = links_.board.get()) board->openAutomatic(currentPattern());
    autoCallTimer_->setEnabled(true);
}

void CallerWindow75::openFullScreen() {
    if (s_.flashBoardToSecondScreen == 0) moveForm75();
    s_.fullScreenOn = true;
    if (Board75 *board = links_.board.get()) board->openManual(currentPattern());
}

void CallerWindow75::boardClosed() {
    show();
    shell_.hide90Windows();
    autoCallTimer_->setEnabled(false);
    if (auto *b = dynamic_cast<QWidget *>(links_.board.ifLoaded())) b->hide();
    checkButton_->setFocus();
    setTopTwips(s_.callerTop75);
    s_.fullScreenOn = false;
    s_.resetAsked75 = false;
    if (s_.flashBoardToSecondScreen == 0) showAuto(false);
    activateWindow();
}

void CallerWindow75::openPatternPicker() {
    s_.patternStepNext = s_.patternStepBack = 0;
    autoCallTimer_->setEnabled(false);
    if (PatternPicker *picker = links_.picker.get()) picker->showPicker();
}

// ---- The option list, the menus and switching games

void CallerWindow75::listClicked(int index, const QString &text) {
    if (text == QLatin1String("Full Screen")) {
        openFullScreen();
    } else if (text == QLatin1String("Settings")) {
        links_.settings->showAt(frameGeometry().topLeft());
    } else if (text == QLatin1String("Start as 90 ball")) {
        s_.startAs75 = 0;
    } else if (text == QLatin1String("Show History")) {
        showHistory();
    } else if (text == QLatin1String("Voice on") || text == QLatin1String("Voice off")) {
        s_.voiceOn75 = text == QLatin1String("Voice on");
        optionList_->setItemText(index, s_.voiceOn75 ? QStringLiteral("Voice off") : QStringLiteral("Voice on"));
    } else if (text == QLatin1String("Sound on") || text == QLatin1String("Sound off")) {
        soundOn_ = text == QLatin1String("Sound on");
        optionList_->setItemText(index, soundOn_ ? QStringLiteral("Sound off") : QStringLiteral("Sound on"));
    } else if (text == QLatin1String("Exit")) {
        shell_.saveSettings();
        close();
        return;
    }
    hideTools();
}

void CallerWindow75::comeForward() {
    show();
    activateWindow();
}

void CallerWindow75::showHistory() {
    HistoryWindow *w = links_.history.get();
    if (!w->docked()) {
        w->stopFollowing();
    } else {
        // Docked: closed and built again from its design, beside this window.
        links_.history.release();
        w = links_.history.get();
    }
    w->fillRows(game_.count(), game_.order());
    w->show();
}

// ---- Keys and window events

void CallerWindow75::keyReleased(int code) {
    switch (code) {
    case 65: autoButton_->click(); break;        // A
    case 70: fullScreenButton_->click(); break;  // F
    case 72: showHistory(); break;               // H
    case 82: reset(); break;                     // R
    default: break;                              // D and S open windows still to come
    }
}

void CallerWindow75::onActivate() {
    if (BackdropWindow *b = links_.backdrop.ifLoaded()) b->setBackColour(colourFromText(s_.backdropColour).value_or(0));
    s_.cardFooterText = QStringLiteral("Your Text Here");
    animationTimer_->setEnabled(true);
}

void CallerWindow75::onDeactivate() {
    if (QWidget *to = QApplication::activeWindow(); to && to == links_.backdrop.ifLoaded()) return;
    if (isMinimised()) shell_.closeToolsOnMinimise();
    const Board75 *board = links_.board.ifLoaded();
    if (!(board && board->showing())) {
        autoCallTimer_->setEnabled(false);
        showAuto(false);
    }
}

void CallerWindow75::onResized() {
    if (!isVisible() || shell_.ended() || isMinimised()) return;
    if (painted_ && s_.backdropActive == 1) links_.backdrop->showBehind();
}

void CallerWindow75::showEvent(QShowEvent *e) {
    Form::showEvent(e);
    onResized();
}

void CallerWindow75::onUnload() {
    if (!shell_.ended()) shell_.shutdown();
}

void CallerWindow75::mousePressEvent(QMouseEvent *e) {
    hideTools();
    Form::mousePressEvent(e);
}

bool CallerWindow75::eventFilter(QObject *o, QEvent *e) {
    if (o == board_ && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)) {
        const QPointF at = static_cast<QMouseEvent *>(e)->position();
        boardMouseX_ = at.x();
        boardMouseY_ = at.y();
    }
    return Form::eventFilter(o, e);
}

}  // namespace tallyhall
