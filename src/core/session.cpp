#include "core/session.h"

namespace tallyhall {

void Session::setProgress(bool running, int gameIndex) {
    if (running_ == running && gameIndex_ == gameIndex) return;
    running_ = running;
    gameIndex_ = gameIndex;
    Q_EMIT progressChanged();
}

void Session::ticketWinShown() {
    if (winConfirmed_) return;
    winFound_ = true;
    winConfirmed_ = true;
}

void Session::cardCheckShown(bool anyWin) {
    if (anyWin && running_) winConfirmed_ = true;
    winFound_ = false;
    if (running_) Q_EMIT checkEnded(anyWin);
}

void Session::checkLeft(bool outOfSight) {
    if (winConfirmed_) {
        winFound_ = true;
        if (running_) Q_EMIT winVerified();
    }
    if (running_ && outOfSight) Q_EMIT checkClosed();
}

}  // namespace tallyhall
