/*
 * Holds the behaviour the players' boards share: a frameless full-screen window, the blink timer,
 * the "Game Counter" and "Game No" frames, settings changes and key dispatch. Each key is turned
 * into a call on a virtual method that the concrete board implements. The blink asks the board
 * which number to toggle on every tick. The background is painted straight onto the window and
 * released whenever the window hides.
 */
#include "boards/flash_board_window.h"

#include <QPaintEvent>
#include <QPainter>

#include "boards/board_rules.h"
#include "core/game_counter.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

FlashBoardWindow::FlashBoardWindow(const QString &name, const QString &title, Settings &settings, Session &session,
                                   const BoardScreen &screen)
    : Form(name, nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      settings_(settings),
      session_(session),
      screen_(screen.rect) {
    setWindowTitle(title);
    // paintEvent covers the whole damaged area with the background, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(screen_);
    blinkTimer_ = new Timer(this, QStringLiteral("Timer1"), kBlinkIntervalMs);
    connect(blinkTimer_, &Timer::tick, this, &FlashBoardWindow::blinkTick);
    // Settings changes reach the board as they happen, through settingChanged.
    connect(&settings_, &Settings::changed, this, &FlashBoardWindow::settingChanged);
    setKeyPreview(true);
    setFocusPolicy(Qt::StrongFocus);
}

void FlashBoardWindow::buildFrames(const BoardFrameNames &names, const QRect &gameNoFrame) {
    // The counter is placed, filled and shown or hidden by its setting as soon as it exists, so it
    // is right before the first settings change arrives.
    const CounterFrame counter = makeCounterFrame(this, names.counterFrame, names.counterHash, names.counterNumber);
    counterFrame_ = counter.frame;
    counterHash_ = counter.hash;
    counterNumber_ = counter.number;
    placeCounterFrame();
    showGameCounter();
    counterFrame_->setVisible(settings_->gameCounterVisible == 1);

    gameNoFrame_ =
        makeFrame(this, names.gameNoFrame, QStringLiteral("Game No"), gameNoFrame, rgbHex(0x004040), rgbHex(0xE0E0E0));
    gameNoFrame_->setFont(fontPoints(QStringLiteral("Arial"), 7, true));
    // Fifteen labels, 0 to 14, read 1 to 15 and sit 28 pixels apart. Label 14, for example, starts
    // at 6 + 14 × 28 = 398 and ends at 422, inside the 428-pixel frame.
    gameNoLabels_.create(QStringLiteral("Label13"), 0, 14, [this](int i) {
        return makeLabel(gameNoFrame_, {}, QRect(6 + i * 28, 12, 24, 20), QString::number(i + 1),
                         {.points = 9, .bold = true, .back = rgbHex(0xC0C0FF), .align = Qt::AlignCenter});
    });
    gameNoFrame_->hide();
    showGameMarks();
    // The marks repaint whenever the session's progress changes.
    connect(&session_, &Session::progressChanged, this, &FlashBoardWindow::showGameMarks);
}

void FlashBoardWindow::showGameMarks() {
    for (int i = gameNoLabels_.first(); i <= gameNoLabels_.last(); ++i)
        gameNoLabels_[i]->setBackColor(boardGameNoColour(session_.gameMark(i)));
}

void FlashBoardWindow::placeCounterFrame() {
    // The frame's bottom edge sits 110 pixels above the screen's foot: a 96-pixel frame on a
    // 1080-line screen lands at y = 874.
    counterFrame_->move(20, screen_.height() - counterFrame_->height() - 110);
}

void FlashBoardWindow::showGameCounter() { counterNumber_->setText(formatGameCounter(settings_->gameCounter)); }

void FlashBoardWindow::showGameNoFrame(bool shown) { gameNoFrame_->setVisible(shown); }

// What the operator changes in the Settings window shows on the board at once.
void FlashBoardWindow::settingChanged(Setting which) {
    switch (which) {
    case Setting::GameCounter: showGameCounter(); break;
    case Setting::GameCounterVisible: counterFrame_->setVisible(settings_->gameCounterVisible == 1); break;
    case Setting::FlashBoardLook:
    case Setting::All: applyCellStyle(); break;
    default: break;
    }
}

void FlashBoardWindow::showBoard() {
    setGeometry(screen_);
    show();
    raise();
    activateWindow();
    setFocus();
}

// ---- The blink of the newest number

void FlashBoardWindow::startBlink() {
    // A hidden board does not blink, and the tick count restarts with each new blink.
    if (!isVisible()) return;
    blinkTimer_->setEnabled(true);
    flashTick_ = 0;
}

void FlashBoardWindow::stopBlinking() { blinkTimer_->setEnabled(false); }

void FlashBoardWindow::blinkTick() {
    const int number = blinkingNumber();
    // The count is raised before blinkStep reads it, so the first tick is step 1. A Stop step
    // turns the timer off and resets the count.
    switch (blinkStep(++flashTick_)) {
    case BlinkStep::Lit:
    case BlinkStep::Unlit:
        light(number, blinkStep(flashTick_) == BlinkStep::Lit);
        // The cell is refreshed right away so each step shows on the screen.
        if (Label *c = cell(number)) c->refresh();
        break;
    case BlinkStep::Stop:
        blinkTimer_->setEnabled(false);
        flashTick_ = 0;
        break;
    }
}

// ---- Keys

void FlashBoardWindow::keyReleased(int code) {
    switch (code) {
    case Qt::Key_F1: toggleCard(); break;
    case Qt::Key_Space:  // check a claim
        // Space shows "Game Paused" and stops automatic calling before the claim is checked, so no
        // number is called during the check.
        showPaused();
        owner()->stopAutoCalling();
        owner()->checkCall();
        break;
    case Qt::Key_R: resetPressed(); break;
    case Qt::Key_P: pausePressed(); break;
    case Qt::Key_S: startPressed(); break;
    case Qt::Key_E: closeBoard(); break;
    case Qt::Key_Return: enterPressed(); break;  // the next number by hand
    default: break;
    }
}

// ---- The session's keys

void FlashBoardWindow::sessionResetKey() {
    // During a session R asks for verification; otherwise the owner resets the game.
    if (session_.running())
        session_.askVerified();
    else
        owner()->reset();
    // Only when no game is in play do automatic calling and the blink stop and "Game Paused" show.
    if (!session_.gameInPlay()) {
        owner()->stopAutoCalling();
        stopBlinking();
        showPaused();
    }
    if (isVisible()) raise();
}

bool FlashBoardWindow::sessionStartKey() {
    // Returns false when there is no session or the session starts by itself, so the caller's own
    // start handling goes ahead.
    if (!session_.running() || session_.autoStart()) return false;
    session_.askStart();
    return true;
}

// ---- Painting

// The background is drawn for the damaged part only, straight onto the
// window: a blinking cell repaints a cell, and no second screenful of pixels
// is kept beside the window's own.
void FlashBoardWindow::paintEvent(QPaintEvent *e) {
    QPainter p(this);
    background_.paint(p, size(), e->rect(), devicePixelRatioF());
}

void FlashBoardWindow::hideEvent(QHideEvent *e) {
    // Hiding frees the background and the window's buffers, so a hidden board keeps no screenful
    // of pixels.
    background_.release();
    releaseWindowBuffers();
    Form::hideEvent(e);
}

}  // namespace tallyhall
