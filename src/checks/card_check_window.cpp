// CardCheckWindow: the 75-ball check window.
#include "checks/card_check_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScopeGuard>
#include <algorithm>
#include <climits>
#include <utility>

#include "platform/input_hold.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {
const Colour kRed = rgbHex(0xFF0000);
const Colour kBlack = rgbHex(0x000000);
}  // namespace

// ---- Opening, the entry and the card

void CardCheckWindow::openCheck(const PatternView &pattern) {
    pattern_ = pattern;
    paintPattern(pattern.multiLine ? CardSquareSet{} : squaresOfMarks(pattern.marks));
    show();
    raise();  // over a full-screen flash board too
    activateWindow();
    cardEntry_->setFocus();
}

// The entry repairs what is typed and looks the card up as soon as its
// number is whole.
void CardCheckWindow::entryChanged() {
    if (repairing_) return;
    const NumberEntry entry = repairNumberEntry(cardEntry_->text());
    if (entry.text != cardEntry_->text()) {
        repairing_ = true;
        cardEntry_->setText(entry.text);
        repairing_ = false;
    }
    if (entry.digits) cardDigits_->setText(*entry.digits);
    if (entry.number > 0) showCard(entry.number);
}

void CardCheckWindow::showCard(int card) {
    card_ = card;
    const CardNumbers numbers = cardNumbers(s_.cardStore75, card);
    for (int s = 1; s <= CardStore::kSquares; ++s) {
        squares_[s]->setText(QString::number(numbers[size_t(s - 1)]));
        squares_[s]->setForeColor(kBlack);
    }
    noWinPicture_->hide();
}

// A verdict never outlives its card: SORRY NO WIN goes with it.
void CardCheckWindow::clearBoard() {
    for (int s = 1; s <= CardStore::kSquares; ++s)
        if (s != kFreeCentreSquare) squares_[s]->clear();
    card_ = 0;
    noWinPicture_->hide();
    cardEntry_->clear();
}

// Only squares that change are touched: each new colour restyles its box.
void CardCheckWindow::paintPattern(const CardSquareSet &squares) {
    for (int s = 1; s <= CardStore::kSquares; ++s) {
        const Colour back = squares[size_t(s - 1)] ? kSysActiveBorder : kSysWindowBackground;
        if (s != kFreeCentreSquare && squares_[s]->backColor() != back) squares_[s]->setBackColor(back);
    }
}

void CardCheckWindow::colourText(const CardSquareSet &squares, Colour colour) {
    for (int s = 1; s <= CardStore::kSquares; ++s)
        if (squares[size_t(s - 1)] && squares_[s]->foreColor() != colour) squares_[s]->setForeColor(colour);
}

void CardCheckWindow::focusEntry() {
    if (!isVisible()) return;
    cardEntry_->setFocus();
    cardEntry_->clear();
}

// ---- The check

void CardCheckWindow::checkCall() {
    if (checking_) return;  // the person's input waits for the check; this guards a call from code
    s_.patternStepNext = 0;
    s_.patternStepBack = 0;
    if (card_ == 0) return;  // no card shown: nothing changes and the entry stays usable

    const CardNumbers numbers = cardNumbers(s_.cardStore75, card_);
    const CalledNumbers calls = calledNumbers75(s_);
    const CardCheck check = pattern_.multiLine ? checkCardMultiLine(numbers, calls, caller_->freeLetters())
                                               : checkCard(numbers, calls, pattern_.marks);
    qCInfo(lcChecks).noquote() << "card" << card_ << (check.anyWin() ? kWinnerText : kNoWinText);
    {
        checking_ = true;
        auto done = qScopeGuard([this] { checking_ = false; });
        InputHold hold(this);  // what is typed or clicked meanwhile follows the verdict
        moveToSecondScreen();
        runCheck(check);
    }
    settleCardCheck(s_, check);
    if (check.multiLine) {
        caller_->selectPattern(kMultiLinePattern);
        caller_->showMultiLine(true);
    }
    if (s_.sessionRunning) Q_EMIT sessionCheckEnded(check.anyWin());
    if (std::exchange(closeAfterCheck_, false)) close();
}

// With the players' board on the second screen, the check can go there too,
// to its middle, for the hall to see the verdict.
void CardCheckWindow::moveToSecondScreen() {
    const SecondScreenMove m{.sendToSecondScreen = s_.winCheckToSecondScreen == 1,
                             .flashBoardOnSecondScreen = s_.flashBoardOnSecondScreen,
                             .windowLeftTwips = twipsLeft(),
                             .primaryWidthTwips = std::int64_t(services().screens->primary().width()) * kTwipsPerPixel,
                             .screenWidthPx = s_.screenWidthPx};
    if (const auto left = secondScreenLeft(m, kCardCheckOffsetTwips))
        moveTwips(int(std::clamp<std::int64_t>(*left, INT_MIN / 2, INT_MAX / 2)), twipsTop());
}

// The steps of the check, each shown in turn: one pattern, or each line of
// "Multi Line" made current on the caller's grid and painted on the card.
void CardCheckWindow::runCheck(const CardCheck &check) {
    colourText(check.called, kRed);
    if (!check.multiLine) {
        announce(check.steps.front());
        cardEntry_->setEnabled(true);
        return;
    }
    caller_->showMultiLine(false);
    cardEntry_->setEnabled(false);
    setEnabled(false);  // the whole window, until the last line has been tried
    for (const CardStep &step : check.steps) {
        s_.patternIndex = std::int16_t(step.patternIndex);
        caller_->selectPattern(step.patternIndex);
        paintPattern(step.pattern);
        announce(step);
        paintPattern({});
    }
    setEnabled(true);
    cardEntry_->setEnabled(true);
    focusEntry();
}

void CardCheckWindow::announce(const CardStep &step) {
    cardEntry_->setEnabled(false);
    if (step.wins) {
        showWin(step.blinking);
        cardEntry_->setEnabled(true);
    } else if (!step.showNoWin) {
        noWinPicture_->hide();  // a line of this check has won already
    } else {
        winnerPicture_->hide();
        bingoPicture_->hide();
        noWinPicture_->show();
        cardEntry_->setEnabled(true);
    }
    if (cardEntry_->isEnabledTo(this)) focusEntry();
    winnerPicture_->hide();
}

// BINGO, and WINNER while the pattern's numbers blink eight times.
void CardCheckWindow::showWin(const CardSquareSet &blinking) {
    Waiting *wait = services().waiting;
    bingoPicture_->show();
    for (int blink = 0; blink < kWinBlinks; ++blink) {
        winnerPicture_->show();
        noWinPicture_->hide();
        wait->handlePendingEvents();
        wait->sleepMs(kWinBlinkHalfMs);
        repaint();
        colourText(blinking, kSysActiveBorder);  // the numbers vanish into the pattern
        repaint();
        wait->sleepMs(kWinBlinkHalfMs);
        colourText(blinking, kRed);
        repaint();
    }
    bingoPicture_->hide();
}

// ---- Window events

void CardCheckWindow::onActivate() {
    if (!checking_) clearBoard();  // a check keeps its card until its verdict is shown
}

void CardCheckWindow::onDeactivate() {
    if (!isVisible()) afterClosing();
}

bool CardCheckWindow::eventFilter(QObject *o, QEvent *e) {
    if (o == cardEntry_ && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (!k->isAutoRepeat() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            checkButton_->click();
            return true;
        }
        if (!k->isAutoRepeat() && k->key() == Qt::Key_Escape) {
            closeWindow();
            return true;
        }
    }
    return Form::eventFilter(o, e);
}

void CardCheckWindow::closeWindow() {
    clearBoard();
    hide();
    afterClosing();
}

void CardCheckWindow::showEvent(QShowEvent *e) {
    closingStepsRun_ = false;
    Form::showEvent(e);
}

void CardCheckWindow::closeEvent(QCloseEvent *e) {
    if (checking_) {  // closed during a win display: once the verdict has been shown
        closeAfterCheck_ = true;
        e->ignore();
        return;
    }
    Form::closeEvent(e);
    hide();
    afterClosing();
}

// The window has gone (Esc, its close box, or lost activation while
// hidden): the steps of a running session follow, once per closing.
void CardCheckWindow::afterClosing() {
    if (closingStepsRun_) return;
    closingStepsRun_ = true;
    if (s_.winConfirmed == 1) {
        s_.winFound = true;
        if (s_.sessionRunning) Q_EMIT sessionWinVerified();
    }
    if (s_.sessionRunning && !isVisible()) Q_EMIT sessionCheckClosed();
}

}  // namespace tallyhall
