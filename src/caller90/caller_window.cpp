// CallerWindow90: the 90-ball caller window: the call, the reset, automatic calling,
// full-screen play and the window's own events.
#include "caller90/caller_window.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScopeGuard>
#include <utility>

#include "caller90/call_names.h"
#include "caller90/history_window.h"
#include "caller90/win_stage.h"
#include "core/call_timing.h"
#include "core/game_counter.h"
#include "core/startup_error.h"
#include "core/text_format.h"
#include "options/backdrop.h"
#include "options/settings_window.h"
#include "platform/services.h"

Q_LOGGING_CATEGORY(lcCaller90, "tallyhall.caller90", QtWarningMsg)

namespace tallyhall {

using namespace platform;

// ---- The call

void CallerWindow90::callNumber() {
    if (calling_) return;  // a pause in progress handles events; never nest calls
    {
        calling_ = true;
        auto done = qScopeGuard([this] { calling_ = false; });
        runCall();
    }
    // A reset asked for during the call runs now that the call is on disk.
    if (std::exchange(resetAfterCall_, false)) resetGame();
}

void CallerWindow90::runCall() {
    const int previous = game_.count() > 0 ? game_.current() : 0;
    hideTools();
    if (soundOn_) services().sound->play(dir_.path(QStringLiteral("\\System\\Sound\\start.wav")), true);

    if (game_.full()) {
        services().dialogs->message(this, QStringLiteral("Whoa there you've gone a bit too far!"), Buttons::Ok);
        resetGame();
        return;
    }

    const Call90 call = game_.call();
    if (!game_.lastCallSaved()) {
        // The game goes on, but the operator must know a restart would lose it.
        qCWarning(lcCaller90) << "cannot write the history file" << game_.historyPath();
        services().dialogs->message(
            this, QStringLiteral("This call could not be saved to the game's history file:\r\n") + game_.historyPath(),
            Buttons::Ok);
    }
    showCall(call);
    if (auto *b = links_.board.ifLoaded()) b->showCall(call, previous);

    startButton_->setEnabled(false);
    resetButton_->setEnabled(false);
    if (s_.voiceOn90) voicePause(call.number);
    if (auto *b = links_.board.ifLoaded()) b->callEnded(call.number);
    startButton_->setEnabled(true);
    resetButton_->setEnabled(true);
    services().waiting->dropQueuedClicks(startButton_);
    refreshHistory();
}

// The voice starts, and the call holds the next one back for the call speed,
// handling the window's events meanwhile.
void CallerWindow90::voicePause(int number) {
    const QString folder = s_.voiceMale != 0 ? QStringLiteral("Male") : QStringLiteral("Female");
    services().sound->play(dir_.path(QStringLiteral("\\System\\Sound\\%1\\%2.wav").arg(folder).arg(number)), false);
    const Board90 *board = links_.board.ifLoaded();
    if (!spokenCallPauses(board && board->showing(), autoCallTimer_->enabled())) return;
    const int slice = pauseSliceMs(s_.callInterval90);
    for (int i = 0; i < kPauseSlices; ++i) {
        services().waiting->handlePendingEvents();
        services().waiting->sleepMs(slice);
    }
}

void CallerWindow90::showCall(const Call90 &call) {
    latestNumber_->setText(QString::number(call.number));
    callCount_->setText(QString::number(call.count));
    litBalls_[call.number]->show();
    callName_->setText(call.name);
}

void CallerWindow90::refreshHistory() {
    if (auto *h = links_.history.ifLoaded()) h->fillRows(game_.count(), game_.order());
}

// ---- The reset

void CallerWindow90::reset() {
    // Never inside a call's pause, or the call would finish into a game that
    // is no longer there; but never lost either: it runs when the call ends,
    // and automatic calling stops at once.
    if (calling_) {
        resetAfterCall_ = true;
        stopAutoCalling();
        showAuto(false);
        return;
    }
    resetGame();
}

void CallerWindow90::resetGame() {
    Board90 *board = links_.board.ifLoaded();
    if (board && board->showing()) board->stopBlink();
    s_.winFound = false;
    if (board) board->showModeLine(s_.fullScreenOn);
    autoCallTimer_->setEnabled(false);
    showAuto(false);
    hideTools();
    if (s_.sessionRunning && board && board->showing()) board->focusBoard();

    if (s_.gameCounterVisible == 1) askGameCounter();
    const bool clear = game_.count() >= Caller90::kNumbers ||
                       services().dialogs->message(this, QStringLiteral("Reset 90 Ball! Are you sure?"),
                                                   Buttons::YesNo) == Answer::Yes;
    if (clear) clearGame();
}

void CallerWindow90::askGameCounter() {
    if (services().dialogs->message(this, QStringLiteral("Increase game counter?"), Buttons::YesNo) != Answer::Yes)
        return;
    increaseGameCounter(s_);
    if (BackdropWindow *b = links_.backdrop.ifLoaded()) b->showCounter();
    if (SettingsWindow *w = links_.settings.ifLoaded()) w->showGameCounter();
    if (Board90 *b = links_.board.ifLoaded()) b->showGameCounter();
}

void CallerWindow90::clearGame() {
    if (auto *h = links_.history.ifLoaded()) {
        h->clearRows(game_.count());
        h->scrollToTop();
    }
    s_.winStage90 = 1;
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
    for (int n = 1; n <= Caller90::kNumbers; ++n) litBalls_[n]->setVisible(game_.isCalled(n));
    latestNumber_->setText(QString::number(game_.shownNumber()));
    callCount_->setText(QString::number(game_.count()));
    callName_->setText(game_.shownName().isEmpty() ? idleCallCaption() : game_.shownName());
}

// ---- Start-up

void CallerWindow90::prepareForStart() {
    stageTimer_->setEnabled(true);
    stagePhase_ = 1;
    s_.winStage90 = 1;
    autoCallTimer_->setEnabled(false);
    showAuto(false);
    soundOn_ = false;
}

void CallerWindow90::restoreGame() {
    game_.restore();
    showGame();
    if (auto *b = links_.board.ifLoaded()) b->showGame();
    refreshHistory();
}

void CallerWindow90::loadBlueBalls() {
    for (int n = 1; n <= Caller90::kNumbers; ++n) {
        const QString file = dir_.path(QStringLiteral("\\System\\Ball Set\\Blue set\\%1.bmp").arg(n));
        QImage img;
        if (!img.load(file))
            throw StartupError(StartupErrorCode::FileNotFound, QStringLiteral("missing ball picture %1").arg(file),
                               file);
        litBalls_[n]->setImage(img);
    }
}

// ---- Automatic calling and the speed

bool CallerWindow90::autoCalling() const { return autoCallTimer_->enabled(); }
void CallerWindow90::startAutoCalling() { autoCallTimer_->setEnabled(true); }
void CallerWindow90::stopAutoCalling() { autoCallTimer_->setEnabled(false); }

void CallerWindow90::setCallSpeedControl(int ms) {
    if (speedScroll_->value() == ms)
        speedChanged(ms);
    else
        speedScroll_->setValue(ms);
}

float CallerWindow90::callSpeedSeconds() const { return speedSeconds_->text().toFloat(); }

void CallerWindow90::speedChanged(int v) {
    const float seconds = float(v) / 1000.0f;
    speedSeconds_->setText(text::plainSingle(seconds));
    speedSeconds_->move(speedSeconds_->x(), int(5 * seconds + 10));
    s_.callInterval90 = std::int16_t(std::lround(double(seconds) * 1000.0));
}

void CallerWindow90::showAuto(bool running) {
    autoButton_->setVisible(!running);
    pauseButton_->setVisible(running);
}

void CallerWindow90::timer1Tick() {
    callNumber();
    autoCallTimer_->setInterval(autoCallInterval(s_.voiceOn90, s_.callInterval90));
    if (game_.count() > 0)
        if (auto *b = links_.board.ifLoaded()) b->hideAutomaticLine();
}

void CallerWindow90::hideTools() {
    optionList_->hide();
    speedScroll_->hide();
    speedSeconds_->hide();
}

void CallerWindow90::hidePopups() { optionList_->hide(); }

// The board's Space runs the check button, as a click on it would.
void CallerWindow90::checkCall() { checkButton_->click(); }

void CallerWindow90::startCheck() {
    autoCallTimer_->setEnabled(false);
    optionList_->hide();
    if (TicketWinCheck *check = links_.check.get()) check->openCheck(stageText_->text());
}

// ---- Full-screen play

void CallerWindow90::moveForm90() {
    const int boardHeight = pixelsToTwips(s_.screenHeightPx);
    if (twipsTop() < boardHeight) s_.callerTop90 = std::int16_t(std::clamp(twipsTop(), -32768, 32767));
    setTopTwips(boardHeight + 100);
}

void CallerWindow90::fullScreenPlay() {
    showAuto(true);
    autoCallTimer_->setEnabled(true);
    if (s_.flashBoardToSecondScreen == 0) moveForm90();
    Board90 *board = links_.board.get();
    board->openAutomatic();
    if (!board->stageCardShown()) stageTimer_->setEnabled(false);
}

void CallerWindow90::openFullScreen() {
    if (s_.flashBoardToSecondScreen == 0) moveForm90();
    s_.fullScreenOn = true;
    links_.board->openManual();
}

void CallerWindow90::boardClosed() {
    show();
    shell_.hide75Windows();
    autoCallTimer_->setEnabled(false);
    checkButton_->setFocus();
    setTopTwips(s_.callerTop90);
    if (s_.flashBoardToSecondScreen == 0) showAuto(false);
    s_.fullScreenOn = false;
    activateWindow();
}

void CallerWindow90::animateStage(bool on) { stageTimer_->setEnabled(on); }

// ---- The option list and switching games

void CallerWindow90::listClicked(int index, const QString &text) {
    if (text == QLatin1String("Full Screen")) {
        openFullScreen();
    } else if (text == QLatin1String("Voice on") || text == QLatin1String("Voice off")) {
        s_.voiceOn90 = text == QLatin1String("Voice on");
        optionList_->setItemText(index, s_.voiceOn90 ? QStringLiteral("Voice off") : QStringLiteral("Voice on"));
    } else if (text == QLatin1String("Sound on") || text == QLatin1String("Sound off")) {
        soundOn_ = text == QLatin1String("Sound on");
        optionList_->setItemText(index, soundOn_ ? QStringLiteral("Sound off") : QStringLiteral("Sound on"));
    } else if (text == QLatin1String("Settings")) {
        links_.settings->showAt(frameGeometry().topLeft());
    } else if (text == QLatin1String("Show History")) {
        showHistory();
    } else if (text == QLatin1String("Start as 75 ball")) {
        s_.startAs75 = 1;
    } else if (text == QLatin1String("Exit")) {
        shell_.saveSettings();
        close();
        return;
    }
    hideTools();
}

void CallerWindow90::switchTo75() {
    optionList_->hide();
    shell_.switchTo75();
}

void CallerWindow90::leaveFor75() {
    hide();
    if (auto *b = dynamic_cast<QWidget *>(links_.board.ifLoaded())) b->hide();
    stageTimer_->setEnabled(false);
}

void CallerWindow90::comeBack() {
    show();
    activateWindow();
    stageTimer_->setEnabled(true);
    autoCallTimer_->setEnabled(false);
    showAuto(false);
}

// ---- History

void CallerWindow90::showHistory() {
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

// ---- The win stage

void CallerWindow90::winStageTick() {
    const StageLines lines = winStageLines(s_.winStage90, stagePhase_);
    stagePhase_ = lines.nextPhase;
    const QString text = winStageText(s_.winStage90);
    if (!text.isEmpty()) stageText_->setText(text);
    Line *mine[] = {stageLine1_, stageLine2_, stageLine3_};
    for (size_t i = 0; i < 3; ++i) mine[i]->setVisible(lines.lit[i]);
    if (auto *b = links_.board.ifLoaded()) b->showStage(stageText_->text(), lines.lit);
    if (twipsTop() < pixelsToTwips(s_.screenHeightPx) && isVisible() && !isMinimised())
        s_.callerTop90 = std::int16_t(std::clamp(twipsTop(), -32768, 32767));
}

// ---- Keys and window events

void CallerWindow90::keyReleased(int code) {
    switch (code) {
    case 65: autoButton_->click(); break;        // A
    case 70: fullScreenButton_->click(); break;  // F
    case 72: showHistory(); break;               // H
    case 82: reset(); break;                     // R
    default: break;                              // D and S open windows still to come
    }
}

void CallerWindow90::onActivate() {
    if (BackdropWindow *b = links_.backdrop.ifLoaded()) b->setBackColour(colourFromText(s_.backdropColour).value_or(0));
}

void CallerWindow90::onDeactivate() {
    // The backdrop behind this window is not somewhere the operator goes;
    // a platform that activates it anyway is not the operator switching away.
    if (QWidget *to = QApplication::activeWindow(); to && to == links_.backdrop.ifLoaded()) return;
    const Board90 *board = links_.board.ifLoaded();
    if (!(board && board->showing())) {
        autoCallTimer_->setEnabled(false);
        showAuto(false);
    }
    if (isMinimised())
        if (auto *check = dynamic_cast<QWidget *>(links_.check.ifLoaded())) check->close();
}

void CallerWindow90::onResized() {
    if (!isVisible() || shell_.ended()) return;
    if (isMinimised()) {
        shell_.closeToolsOnMinimise();
        return;
    }
    // The operator's window reaches the screen first; the backdrop behind
    // it comes once it has been painted.
    if (painted_ && s_.backdropActive == 1) links_.backdrop->showBehind();
}

void CallerWindow90::showEvent(QShowEvent *e) {
    Form::showEvent(e);
    // Showing the window is its first resize: the backdrop comes with it.
    onResized();
}

void CallerWindow90::onUnload() {
    if (!shell_.ended()) shell_.shutdown();
}

void CallerWindow90::mousePressEvent(QMouseEvent *e) {
    hideTools();
    Form::mousePressEvent(e);
}

bool CallerWindow90::eventFilter(QObject *o, QEvent *e) {
    // Reset is disabled while a call pauses, but the operator's click on it
    // still asks for the reset that follows the call.
    if (o == resetButton_ && calling_ && e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton && resetButton_->rect().contains(me->position().toPoint())) reset();
    }
    return Form::eventFilter(o, e);
}

}  // namespace tallyhall
