/*
 * Records how each win check ended for the game in hand in two flags, and passes a verdict on as a
 * signal only while a session runs.
 */
#include "core/session.h"

namespace tallyhall {

void Session::ticketWinShown() {
    // Once a win is confirmed, a later ticket win changes neither flag.
    if (winConfirmed_) return;
    winFound_ = true;
    winConfirmed_ = true;
}

void Session::cardCheckShown(bool anyWin) {
    if (anyWin && running()) winConfirmed_ = true;
    winFound_ = false;
    if (running()) Q_EMIT checkEnded(anyWin);
}

void Session::checkLeft(bool outOfSight) {
    if (winConfirmed_) {
        winFound_ = true;
        if (running()) Q_EMIT winVerified();
    }
    if (running() && outOfSight) Q_EMIT checkClosed();
}

}  // namespace tallyhall
