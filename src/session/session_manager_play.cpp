// Playing the programme: Start, Verified and Reset, what follows the end of
// each game, the countdown between games, and where the window stands while
// the players' board fills the screen.
#include <QPointer>

#include "platform/services.h"
#include "session/session_manager_window.h"

namespace tallyhall {

using namespace platform;

namespace {
Game gameOf(GameType type) { return type == GameType::Ball75 ? Game::SeventyFive : Game::Ninety; }
Game otherGame(Game game) { return game == Game::Ninety ? Game::SeventyFive : Game::Ninety; }
// A row's reset left empty: the game's own question decides.
CallsAtEnd callsAtEnd(YesNo reset) {
    return reset == YesNo::Yes ? CallsAtEnd::Clear : reset == YesNo::No ? CallsAtEnd::Keep : CallsAtEnd::Ask;
}
}  // namespace

WindowLink<SessionGame> &SessionManagerWindow::link(Game game) {
    return game == Game::Ninety ? links_.game90 : links_.game75;
}

// ---- The steps

void SessionManagerWindow::startKey() {
    if (isVisible()) start();
}

void SessionManagerWindow::start() { carryOut(progress_.start(rowsInUse())); }

// The game in play has been won: it is reset by its row's rule and the
// evening moves on.
void SessionManagerWindow::verify() {
    session_.setResetByMouse(false);
    const std::vector<SessionRow> rows = rowsInUse();
    const int row = progress_.currentRow();
    const Game game = gameOf(row < int(rows.size()) ? rows[size_t(row)].gameType : GameType::Ball90);
    const bool inPlay = progress_.gameInPlay();
    const GameEnd end = progress_.verified(rows);
    if (!inPlay) {
        carryOut(end.next);  // no game to end: between games, or none running
        return;
    }
    endGame(game, callsAtEnd(end.clearCalls), end.next);
}

// A caller's own reset during the session: its row says what becomes of
// the calls, and the evening moves on unless the game stays in play.
void SessionManagerWindow::gameResetByCaller(Game game, bool boardShowing) {
    const GameEnd end = progress_.gameReset(rowsInUse(), boardShowing, session_.resetByMouse());
    endGame(game, callsAtEnd(end.clearCalls), end.next);
}

void SessionManagerWindow::endGame(Game game, CallsAtEnd calls, const SessionStep &next) {
    showProgress();  // the game's row is played at once
    SessionGame *g = link(game).get();
    if (!g) {
        carryOut(next);
        return;
    }
    g->endSessionGame(calls, [self = QPointer(this), next] {
        if (self) self->carryOut(next);
    });
}

void SessionManagerWindow::resetSession() {
    session_.setResetByMouse(false);
    progress_.reset();
    followCountdown();
    showProgress();
    // No session runs now: each game's reset asks its own question.
    if (game90_.count() > 0)
        if (SessionGame *g = links_.game90.get()) g->resetWithQuestions();
    if (game75_.count() > 0)
        if (SessionGame *g = links_.game75.get()) g->resetWithQuestions();
}

// What a step of the programme asks of the windows.
void SessionManagerWindow::carryOut(const SessionStep &step) {
    followCountdown();  // out of sight before a game takes the screen
    showProgress();
    switch (step.kind) {
    case SessionStep::Kind::Refused: reportProblem(step.problem); break;
    case SessionStep::Kind::SetUpGame:
        session_.clearWinConfirmed();
        setUpGame(step.game);
        break;
    case SessionStep::Kind::Finished:
        session_.clearWinConfirmed();
        finishSession();
        break;
    case SessionStep::Kind::Countdown: holdBothForCountdown(); break;
    case SessionStep::Kind::WaitForStart:
    case SessionStep::Kind::Nothing: break;
    }
}

// The row's game on its caller: the other game's windows go, and the caller
// plays the row through its own buttons and settings.
void SessionManagerWindow::setUpGame(const GameSetup &setup) {
    const Game game = gameOf(setup.game);
    const Game other = otherGame(game);
    if (SessionGame *g = link(other).ifLoaded()) g->leaveSessionGame();
    shell_.hideGameWindows(other);
    SessionGame *g = link(game).get();
    if (!g) return;
    if (!g->gameShowing()) shell_.cleanup();
    g->playSessionGame({.fullScreen = setup.fullScreen,
                        .voiceOn = setup.voiceOn,
                        .winStage = setup.winStage,
                        .callIntervalMs = setup.callIntervalMs,
                        .patternIndex = setup.patternIndex});
    if (!setup.fullScreen) comeBack();
}

void SessionManagerWindow::finishSession() {
    for (Game game : {Game::Ninety, Game::SeventyFive})
        if (SessionGame *g = link(game).ifLoaded()) g->sessionFinished();
    comeBack();
    services().dialogs->message(this, kSessionFinishedText, Buttons::Ok);
}

void SessionManagerWindow::holdBothForCountdown() {
    for (Game game : {Game::Ninety, Game::SeventyFive})
        if (SessionGame *g = link(game).ifLoaded()) g->holdForCountdown();
}

// The row labels here and on both boards, and what may be edited.
void SessionManagerWindow::showProgress() {
    const int rows = lastRow_ + 1;
    for (int r = 0; r < kMaxSessionRows; ++r) rowLabels_[r]->setBackColor(managerRowColour(progress_.rowMark(r, rows)));
    const bool locked = progress_.editingLocked();
    for (int r = 0; r < kMaxSessionRows; ++r) combo(r, SessionColumn::GameType)->setEnabled(!locked);
    for (Button *b : {saveButton_, removeButton_, addButton_, cloneButton_}) b->setEnabled(!locked);
    session_.announceProgress();
}

// ---- The countdown between games

void SessionManagerWindow::followCountdown(bool build) {
    CountdownView *view =
        build && progress_.countdown().showing() ? links_.countdown.get() : links_.countdown.ifLoaded();
    if (view) view->followCountdown();
}

void SessionManagerWindow::countdownTicked() {
    holdBothForCountdown();  // no number is called while it counts
    const SessionStep step = progress_.countdownTick(rowsInUse());
    if (step.kind == SessionStep::Kind::Nothing) {
        followCountdown();
        return;
    }
    carryOut(step);
}

void SessionManagerWindow::countdownPauseKey() {
    progress_.countdownPauseKey();
    followCountdown();
}

void SessionManagerWindow::countdownClicked() { carryOut(progress_.countdownClicked(rowsInUse())); }

// ---- Out of the board's way

void SessionManagerWindow::offBoardScreen(bool off) {
    if (!off) {
        comeBack();
        return;
    }
    if (movedOff_) return;
    if (!placeKnown_) {
        place_ = pos();
        placeKnown_ = true;
    }
    movedOff_ = true;
    const QRect screen = services().screens->primary();
    move(x(), screen.bottom() + 1 + twipsToPixels(100));
}

// Back where the operator had it, wholly on the screen.
void SessionManagerWindow::comeBack() {
    if (!movedOff_) return;
    movedOff_ = false;
    moveOnScreen(place_);
}

void SessionManagerWindow::moveEvent(QMoveEvent *e) {
    Form::moveEvent(e);
    // The operator's own place: not while the window is out of the way.
    if (!movedOff_ && isVisible() && !isMinimised()) {
        place_ = pos();
        placeKnown_ = true;
    }
}

}  // namespace tallyhall
