#include "game/caller_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "art/artwork.h"
#include "core/game_counter.h"
#include "core/text_format.h"
#include "game/call_timing.h"
#include "platform/sequence.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

CallerWindow::CallerWindow(const QString &name, const CallerDesign &design, const CallerContext &context,
                           CallerOptions &options, WindowLink<HistoryView> history)
    : Form(name, nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      design_(design),
      settings_(context.settings),
      session_(context.session),
      shell_(context.shell),
      dir_(context.dir),
      options_(options),
      history_(std::move(history)) {
    setWindowTitle(QStringLiteral("Tallyhall"));
}

CallerWindow::~CallerWindow() = default;

void CallerWindow::setControls(const CallerControls &controls, QMenuBar *menuBar) {
    c_ = controls;
    connectShared(menuBar);
    setKeyPreview(true);
}

void CallerWindow::connectShared(QMenuBar *menuBar) {
    connect(c_.start, &QPushButton::clicked, this, [this] { callNumber(); });
    connect(c_.reset, &QPushButton::clicked, this, [this] { reset(); });
    connect(c_.autoOff, &QPushButton::clicked, this, [this] {
        c_.autoCall->setEnabled(false);
        showAuto(false);
    });
    connect(c_.options, &ListBox::clickEvent, this, &CallerWindow::listClicked);
    connect(c_.options, &ListBox::focusLost, this, [this] { c_.options->hide(); });
    connect(c_.speed, &ScrollBar::change, this, [this](int v) { speedChanged(v); });
    connect(c_.autoCall, &Timer::tick, this, &CallerWindow::autoCallTick);

    auto action = [menuBar](const char *name) { return menuBar->findChild<QAction *>(QLatin1String(name)); };
    connect(action("options"), &QAction::triggered, this, [this] {
        c_.options->setVisible(c_.options->isHidden());
        if (c_.options->isVisible()) c_.options->setFocus();
    });
    connect(action("ctimer"), &QAction::triggered, this, [this] {
        c_.options->hide();
        const bool show = c_.speed->isHidden();
        c_.speed->setVisible(show);
        c_.seconds->setVisible(show);
        if (show) c_.seconds->setText(text::plainSingle(float(c_.speed->value()) / 1000.0f));
    });
    connect(action("help"), &QAction::triggered, this, [this] {
        c_.options->hide();
        shell_.showHelp();
    });
    connect(action("Smanager"), &QAction::triggered, this, [this] {
        c_.options->hide();
        shell_.openSessionManager(design_.game);
    });
    connect(action("ncounter"), &QAction::triggered, this, [this] {
        hideTools();
        shell_.openNCounter();
    });
    connect(action("dotMatrix"), &QAction::triggered, this, [this] {
        c_.options->hide();
        shell_.showDotMatrix();
    });
}

// ---- The call

void CallerWindow::callNumber() {
    if (calling_) return;  // a call must never start inside another
    calling_ = true;
    c_.autoCall->hold(true);  // automatic calling waits for this call to end
    gate_ = std::make_unique<InputGate>(this, [this](QObject *o, const QEvent *e) { return inputDuringCall(o, e); });
    beforeCall();
    if (!options_.soundOn) {
        drawStep();
        return;
    }
    // The start sound is heard to its end before the number is drawn.
    auto *start = new Sequence(this);
    start->waitFor([this](Sequence::Done done) {
        services().sound->play(dir_.path(QStringLiteral("\\System\\Sound\\start.wav")), this, std::move(done));
    });
    start->start([this] { drawStep(); });
}

void CallerWindow::drawStep() {
    if (gameFull()) {
        services().dialogs->message(this, QStringLiteral("Whoa there you've gone a bit too far!"), Buttons::Ok);
        endCall();
        reset();
        return;
    }
    const int number = drawAndShow();
    for (Button *b : c_.busyDuringCall) b->setEnabled(false);
    const FlashBoard *board = boardIfShown();
    if (!options_.voiceOn) {
        afterCall(number);
        endCall();
        return;
    }
    // The voice starts; the next call waits for the call speed, and for the
    // voice to be heard to its end whatever the speed: a number is never cut
    // off before it is said.
    const bool pauses = spokenCallPauses(board && board->showing(), autoCalling());
    const int pauseMs = pauses ? kPauseSlices * pauseSliceMs(options_.callIntervalMs) : 0;
    const QString voice = dir_.path(QStringLiteral("\\System\\Sound\\%1").arg(voiceFile(number)));
    auto *pause = new Sequence(this);
    pause->waitForAll({[pauseMs, pause](Sequence::Done done) { services().clock->after(pauseMs, pause, done); },
                       [this, voice](Sequence::Done done) { services().sound->play(voice, this, std::move(done)); }});
    pause->start([this, number] {
        afterCall(number);
        endCall();
    });
}

void CallerWindow::endCall() {
    for (Button *b : c_.busyDuringCall) b->setEnabled(true);
    calling_ = false;
    gate_.reset();  // what the operator did meanwhile follows now, whole
    c_.autoCall->hold(false);
    if (std::exchange(fromTimer_, false)) afterAutoCall();
    for (auto &action : std::exchange(afterCall_, {})) action();
    callFinished();
}

void CallerWindow::whenIdle(std::function<void()> action) {
    if (calling_)
        afterCall_.push_back(std::move(action));
    else
        action();
}

Gate CallerWindow::inputDuringCall(QObject *receiver, const QEvent *e) {
    const bool mouse = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                       e->type() == QEvent::MouseButtonDblClick;
    // Clicks queued for the call button start no further calls.
    if (receiver == c_.start && mouse) return Gate::Drop;
    // A click on Reset, even disabled, asks for the reset that follows the
    // call, and automatic calling stops at once.
    if (receiver == c_.reset && mouse) {
        const auto *me = static_cast<const QMouseEvent *>(e);
        if (e->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton &&
            c_.reset->rect().contains(me->position().toPoint()))
            reset();
        return Gate::Drop;
    }
    return Gate::Pass;
}

// ---- The reset

void CallerWindow::reset() {
    if (calling_) {
        stopAutoCalling();
        showAuto(false);
    }
    whenIdle([this] { resetGame(); });
}

bool CallerWindow::askGameCounter() {
    if (services().dialogs->message(this, QStringLiteral("Increase game counter?"), Buttons::YesNo) != Answer::Yes)
        return false;
    settings_.setGameCounter(nextGameCounter(settings_->gameCounter));
    return true;
}

// ---- Automatic calling and the speed

bool CallerWindow::autoCalling() const { return c_.autoCall->enabled(); }
void CallerWindow::startAutoCalling() { c_.autoCall->setEnabled(true); }
void CallerWindow::stopAutoCalling() { c_.autoCall->setEnabled(false); }

void CallerWindow::autoCallTick() {
    beforeAutoCall();
    fromTimer_ = true;
    callNumber();
    // With the voice on the call's own pause spaces the calls.
    c_.autoCall->setInterval(autoCallInterval(options_.voiceOn, options_.callIntervalMs));
}

void CallerWindow::setCallSpeedControl(int ms) {
    if (c_.speed->value() == ms)
        speedChanged(ms);
    else
        c_.speed->setValue(ms);
}

float CallerWindow::callSpeedSeconds() const { return c_.seconds->text().toFloat(); }

void CallerWindow::speedChanged(int v) {
    const float seconds = float(v) / 1000.0f;
    c_.seconds->setText(text::plainSingle(seconds));
    c_.seconds->move(c_.seconds->x(), int(float(design_.secondsSlope) * seconds + float(design_.secondsOffset)));
    options_.callIntervalMs = int(std::lround(double(seconds) * 1000.0));
}

void CallerWindow::showAuto(bool running) {
    c_.autoOn->setVisible(!running);
    c_.autoOff->setVisible(running);
}

void CallerWindow::hideTools() {
    c_.options->hide();
    c_.speed->hide();
    c_.seconds->hide();
}

void CallerWindow::hidePopups() { c_.options->hide(); }

void CallerWindow::setVoice(bool on) {
    options_.voiceOn = on;
    constexpr int kVoiceItem = 4;
    c_.options->setItemText(kVoiceItem, on ? QStringLiteral("Voice off") : QStringLiteral("Voice on"));
}

void CallerWindow::focusCheckButton() { c_.check->setFocus(); }

// ---- The option list

void CallerWindow::listClicked(int index, const QString &text) {
    if (text == QLatin1String("Full Screen")) {
        openFullScreen();
    } else if (text == QLatin1String("Voice on") || text == QLatin1String("Voice off")) {
        options_.voiceOn = text == QLatin1String("Voice on");
        c_.options->setItemText(index, options_.voiceOn ? QStringLiteral("Voice off") : QStringLiteral("Voice on"));
    } else if (text == QLatin1String("Sound on") || text == QLatin1String("Sound off")) {
        options_.soundOn = text == QLatin1String("Sound on");
        c_.options->setItemText(index, options_.soundOn ? QStringLiteral("Sound off") : QStringLiteral("Sound on"));
    } else if (text == QLatin1String("Settings")) {
        shell_.showSettingsAt(frameGeometry().topLeft());
    } else if (text == QLatin1String("Show History")) {
        showHistory();
    } else if (text == design_.switchItem) {
        // Only the next start changes.
        settings_.setStartAs75(design_.game == Game::Ninety ? 1 : 0);
    } else if (text == QLatin1String("Exit")) {
        shell_.saveSettings();
        close();
        return;
    }
    hideTools();
}

// ---- History

void CallerWindow::showHistory() {
    HistoryView *w = history_.get();
    if (!w->docked()) {
        w->stopFollowing();
    } else {
        // Docked: closed and built again from its design, beside this window.
        history_.release();
        w = history_.get();
    }
    refreshHistory(*w);
    w->showList();
}

// ---- Full-screen play: the window goes below the board's screen and back

void CallerWindow::moveOffBoardScreen() {
    if (movedOff_) return;
    if (!placeKnown_) {
        place_ = pos();
        placeKnown_ = true;
    }
    movedOff_ = true;  // from here on, where the window manager puts it is not the operator's place
    const QRect screen = services().screens->primary();
    move(x(), screen.bottom() + 1 + twipsToPixels(100));
    shell_.sessionManagerOffBoardScreen(true);
}

void CallerWindow::comeBack() {
    shell_.sessionManagerOffBoardScreen(false);
    if (!movedOff_) return;
    movedOff_ = false;
    // Wholly on the screen, whatever happened meanwhile.
    moveOnScreen(place_);
}

void CallerWindow::leaveForOtherGame() { hide(); }

void CallerWindow::comeForward() {
    show();
    activateWindow();
}

void CallerWindow::moveEvent(QMoveEvent *e) {
    Form::moveEvent(e);
    // The operator's own place: not while the window is out of the way.
    if (!movedOff_ && isVisible() && !isMinimised()) {
        place_ = pos();
        placeKnown_ = true;
    }
}

// ---- A game of the evening's programme

void CallerWindow::playSessionGame(const SessionGameSetup &setup) {
    comeForward();
    setVoice(setup.voiceOn);
    applySessionRow(setup);
    setCallSpeedControl(setup.callIntervalMs);
    if (setup.fullScreen) {
        c_.fullScreen->click();
        return;
    }
    if (FlashBoard *board = boardIfShown()) board->hideBoard();
    comeBack();
    c_.autoOn->click();
}

void CallerWindow::endSessionGame(CallsAtEnd calls, std::function<void()> then) {
    if (calling_) {
        stopAutoCalling();
        showAuto(false);
    }
    whenIdle([this, calls, then = std::move(then)] {
        resetSteps();
        const bool counterYes = settings_->gameCounterVisible == 1 && askGameCounter();
        // A full game is cleared whatever the row says: the next game could
        // call no number on it.
        const bool clear =
            gameFull() || calls == CallsAtEnd::Clear || (calls == CallsAtEnd::Ask && askToClear(counterYes));
        if (clear) clearForNextGame();
        if (then) then();
    });
}

void CallerWindow::leaveSessionGame() {
    stopAutoCalling();
    showAuto(false);
    leaveForOtherGame();
}

void CallerWindow::holdForCountdown() {
    stopAutoCalling();
    if (FlashBoard *board = boardIfShown()) board->stopBlink();
}

// ---- Keys and window events

void CallerWindow::keyReleased(int code) {
    switch (code) {
    case Qt::Key_A: c_.autoOn->click(); break;
    case Qt::Key_F: c_.fullScreen->click(); break;
    case Qt::Key_H: showHistory(); break;
    case Qt::Key_R: reset(); break;
    case Qt::Key_D: shell_.showDotMatrix(); break;
    case Qt::Key_S: shell_.sessionStartKey(); break;
    default: break;
    }
}

void CallerWindow::onActivate() { activated(); }

void CallerWindow::onDeactivate() {
    // The backdrop behind this window is not somewhere the operator goes; a
    // platform that activates it anyway is not the operator switching away.
    if (const QWidget *to = QApplication::activeWindow(); to && to->objectName() == QLatin1String("Form10")) return;
    if (isMinimised()) shell_.closeToolsOnMinimise(design_.game);
    const FlashBoard *board = boardIfShown();
    if (!(board && board->showing())) {
        stopAutoCalling();
        showAuto(false);
    }
}

void CallerWindow::onResized() {
    if (!isVisible() || shell_.ended()) return;
    if (isMinimised()) {
        shell_.closeToolsOnMinimise(design_.game);
        return;
    }
    // The operator's window reaches the screen first; the backdrop behind it
    // comes once it has been painted.
    if (painted_ && settings_->backdropActive == 1) shell_.showBackdropBehind();
}

void CallerWindow::showEvent(QShowEvent *e) {
    Form::showEvent(e);
    // Showing the window is its first resize: the backdrop comes with it.
    onResized();
}

void CallerWindow::onUnload() {
    if (!shell_.ended()) shell_.shutdown();
}

void CallerWindow::mousePressEvent(QMouseEvent *e) {
    hideTools();
    Form::mousePressEvent(e);
}

void CallerWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, cachedBackground(background_, this, art::paintCallerBackground));
    if (!painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { onResized(); }, Qt::QueuedConnection);
    }
}

}  // namespace tallyhall
