// The 75-ball check window.
#include "checks/card_check_window.h"

#include <QCloseEvent>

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
    if (!isVisible()) rememberOpener();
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
    const CardNumbers numbers = cardNumbers(cards_, card);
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
    if (displaying()) return;  // the person's input waits for the display; this guards a call from code
    if (card_ == 0) return;    // no card shown: nothing changes and the entry stays usable

    const CardNumbers numbers = cardNumbers(cards_, card_);
    const CalledNumbers calls(game_.order(), game_.count());
    const CardCheck check = pattern_.multiLine ? checkCardMultiLine(numbers, calls, game_.freeLetters())
                                               : checkCard(numbers, calls, pattern_.marks);
    qCInfo(lcChecks).noquote() << "card" << card_ << (check.anyWin() ? kWinnerText : kNoWinText);
    moveToSecondScreen(kCardCheckOffsetTwips);
    showSteps(check);
}

// The steps of the check, each shown in turn: one pattern, or each line of
// "Multi Line" made current on the caller's grid and painted on the card.
void CardCheckWindow::showSteps(const CardCheck &check) {
    colourText(check.called, kRed);
    Sequence &display = beginDisplay();
    if (!check.multiLine) {
        announce(display, check.steps.front());
        display.then([this] { cardEntry_->setEnabled(true); });
    } else {
        display.then([this] {
            caller_->showMultiLine(false);
            cardEntry_->setEnabled(false);
            setEnabled(false);  // the whole window, until the last line has been tried
        });
        for (const CardStep &step : check.steps) {
            display.then([this, step] {
                caller_->selectPattern(step.patternIndex);
                paintPattern(step.pattern);
            });
            announce(display, step);
            display.then([this] { paintPattern({}); });
        }
        display.then([this] {
            setEnabled(true);
            cardEntry_->setEnabled(true);
            focusEntry();
        });
    }
    startDisplay([this, check] { settle(check); });
}

// One step's verdict: BINGO, and WINNER while the pattern's numbers blink
// eight times; or SORRY NO WIN when no line of this check has won.
void CardCheckWindow::announce(Sequence &display, const CardStep &step) {
    display.then([this] { cardEntry_->setEnabled(false); });
    if (step.wins) {
        display.then([this] { bingoPicture_->show(); });
        for (int blink = 0; blink < kWinBlinks; ++blink) {
            display
                .then([this] {
                    winnerPicture_->show();
                    noWinPicture_->hide();
                })
                .wait(kWinBlinkHalfMs)
                .then([this, step] {
                    repaint();
                    colourText(step.blinking, kSysActiveBorder);  // the numbers vanish into the pattern
                    repaint();
                })
                .wait(kWinBlinkHalfMs)
                .then([this, step] {
                    colourText(step.blinking, kRed);
                    repaint();
                });
        }
        display.then([this] {
            bingoPicture_->hide();
            cardEntry_->setEnabled(true);
        });
    } else if (!step.showNoWin) {
        display.then([this] { noWinPicture_->hide(); });  // a line of this check has won already
    } else {
        display.then([this] {
            winnerPicture_->hide();
            bingoPicture_->hide();
            noWinPicture_->show();
            cardEntry_->setEnabled(true);
        });
    }
    display.then([this] {
        if (cardEntry_->isEnabledTo(this)) focusEntry();
        winnerPicture_->hide();
    });
}

// The check's steps have been shown: "Multi Line" current again after its
// lines, and the session told.
void CardCheckWindow::settle(const CardCheck &check) {
    session_.cardCheckShown(check.anyWin());
    if (check.multiLine) {
        caller_->selectPattern(kMultiLinePattern);
        caller_->showMultiLine(true);
    }
}

// ---- Window events

void CardCheckWindow::onActivate() {
    if (!displaying()) clearBoard();  // a check keeps its card until its verdict is shown
}

void CardCheckWindow::onDeactivate() {
    if (!isVisible()) afterClosing();
}

void CardCheckWindow::escape() {
    clearBoard();
    hide();
    afterClosing();
}

void CardCheckWindow::showEvent(QShowEvent *e) {
    closingStepsRun_ = false;
    WinCheckWindow::showEvent(e);
}

void CardCheckWindow::onUnload() {
    hide();
    afterClosing();
}

// The window has gone (Esc, its close box, or lost activation while
// hidden): the steps of a running session follow, once per closing.
void CardCheckWindow::afterClosing() {
    if (std::exchange(closingStepsRun_, true)) return;
    session_.checkLeft(!isVisible());
}

}  // namespace tallyhall
