// The Session Manager's list: its rows and their choices, Add, Remove,
// Clone, Save and the checks they run, the pattern of a 75-ball row, opening
// the window from the file and closing it.
#include <QCloseEvent>
#include <QLoggingCategory>
#include <QPointer>

#include "caller75/patterns.h"
#include "platform/services.h"
#include "session/countdown.h"
#include "session/session_file.h"
#include "session/session_manager_window.h"

Q_LOGGING_CATEGORY(lcSession, "tallyhall.session", QtWarningMsg)

namespace tallyhall {

using namespace platform;

namespace {
const QString kSessionFile = QStringLiteral("\\System\\Smanager.txt");
// The window's height: one row, and each row more.
constexpr int kOneRowTwips = 2380;
constexpr int kRowTwips = 340;
constexpr SessionColumn kRowChoices[] = {SessionColumn::GameType, SessionColumn::FullScreen, SessionColumn::Voice,
                                         SessionColumn::WinPattern, SessionColumn::CallSpeed};
}  // namespace

ComboBox *SessionManagerWindow::combo(int row, SessionColumn column) const {
    return column == SessionColumn::Reset ? resets_[row] : choices_[5 * row + int(column)];
}

SessionRow SessionManagerWindow::rowAt(int row) const {
    SessionRow values;
    for (SessionColumn c : kRowChoices) setChoiceIndex(values, c, combo(row, c)->currentIndex());
    setChoiceIndex(values, SessionColumn::Reset, combo(row, SessionColumn::Reset)->currentIndex());
    values.patternName = patterns_[row]->text();
    return values;
}

void SessionManagerWindow::setRow(int row, const SessionRow &values) {
    for (SessionColumn c : kRowChoices) combo(row, c)->setCurrentIndex(choiceIndex(values, c));
    combo(row, SessionColumn::Reset)->setCurrentIndex(choiceIndex(values, SessionColumn::Reset));
    patterns_[row]->setText(values.patternName);
    layoutRow(row);
}

std::vector<SessionRow> SessionManagerWindow::rowsInUse() const {
    std::vector<SessionRow> rows;
    for (int r = 0; r <= lastRow_; ++r) rows.push_back(rowAt(r));
    return rows;
}

// A row in use shows its choices, with the win pattern for a 90-ball game or
// the pattern's box for a 75-ball one; a row beyond the last keeps its
// values out of sight.
void SessionManagerWindow::layoutRow(int row) {
    const bool inUse = row <= lastRow_;
    const bool seventyFive = combo(row, SessionColumn::GameType)->currentIndex() == int(GameType::Ball75);
    rowLabels_[row]->setVisible(inUse);
    for (SessionColumn c : {SessionColumn::GameType, SessionColumn::FullScreen, SessionColumn::Voice,
                            SessionColumn::CallSpeed, SessionColumn::Reset})
        combo(row, c)->setVisible(inUse);
    combo(row, SessionColumn::WinPattern)->setVisible(inUse && !seventyFive);
    patterns_[row]->setVisible(inUse && seventyFive);
    if (!inUse || !seventyFive) selects_[row]->hide();
}

void SessionManagerWindow::fitHeight() {
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    resizeTwips(twipsWidth(), kOneRowTwips + kRowTwips * lastRow_);
    setFixedHeight(height());
}

void SessionManagerWindow::setListChanged(bool changed) {
    listChanged_ = changed;
    tint(saveButton_, changed ? rgbHex(0xFF0000) : rgbHex(0x80FF80));
}

// ---- Opening

void SessionManagerWindow::openManager() {
    if (isVisible()) return;
    // A programme starts from empty games; each reset asks its own question.
    if (game90_.count() > 0)
        if (SessionGame *g = links_.game90.get()) g->resetWithQuestions();
    if (game75_.count() > 0)
        if (SessionGame *g = links_.game75.get()) g->resetWithQuestions();
    secondsBox_->setText(QString::number(settings_->countdownSeconds));
    show();
    raise();
    activateWindow();
    progress_.setAutoStart(true);
    progress_.setCountDown(true);
    showOptions();
    fillFromFile();
    showProgress();
}

void SessionManagerWindow::fillFromFile() {
    editMode_ = false;
    const int count = settings_->sessionGameCount;
    const SessionFileRead read = loadSessionFile(dir_.path(kSessionFile), count);
    for (size_t r = 0; r < read.rows.size(); ++r) setRow(int(r), read.rows[r]);
    // The rows the settings count are all on show, the unread ones empty,
    // so what Start checks is what the operator sees.
    lastRow_ = std::clamp(count, 0, kMaxSessionRows - 1);
    for (int r = 0; r < kMaxSessionRows; ++r) layoutRow(r);
    fitHeight();
    if (!read.ok()) {
        qCWarning(lcSession).noquote() << "session list not read:" << read.detail;
        services().dialogs->message(this, sessionErrorText(read.errorNumber()), Buttons::Ok);
        return;
    }
    setListChanged(false);
    editMode_ = true;
}

// ---- Editing the list

void SessionManagerWindow::gameTypeChosen(int row) {
    const bool seventyFive = combo(row, SessionColumn::GameType)->currentIndex() == int(GameType::Ball75);
    if (seventyFive && editMode_) selects_[row]->show();
    layoutRow(row);
    setListChanged(true);
}

// The last row's choices are all made; a 75-ball game needs no win pattern.
bool SessionManagerWindow::lastRowComplete() const {
    const SessionRow row = rowAt(lastRow_);
    for (SessionColumn c : kRowChoices) {
        if (c == SessionColumn::WinPattern && row.gameType == GameType::Ball75) continue;
        if (choiceIndex(row, c) < 0) return false;
    }
    return row.reset != YesNo::None;
}

void SessionManagerWindow::addRow() {
    if (lastRow_ >= kMaxSessionRows - 1) return;
    // A new row plays for a line; a row removed earlier keeps its own.
    if (ComboBox *next = combo(lastRow_ + 1, SessionColumn::WinPattern); next->currentIndex() < 0)
        next->setCurrentIndex(int(WinPattern::AnyLine));
    if (!lastRowComplete()) return;
    setListChanged(true);
    ++lastRow_;
    layoutRow(lastRow_);
    fitHeight();
}

// The last row goes out of sight; its values stay for a later Add.
void SessionManagerWindow::removeRow() {
    setListChanged(true);
    if (lastRow_ == 0) return;
    --lastRow_;
    layoutRow(lastRow_ + 1);
    editMode_ = true;
    fitHeight();
}

void SessionManagerWindow::cloneRow() {
    if (lastRow_ >= kMaxSessionRows - 1) return;
    selects_[lastRow_]->hide();
    if (!fieldsComplete()) return;
    const int from = lastRow_;
    addRow();
    if (lastRow_ == from) return;  // no row was added: nothing to copy into
    for (SessionColumn c : kRowChoices) {
        const int chosen = combo(from, c)->currentIndex();
        if (chosen < 0) continue;
        combo(lastRow_, c)->setCurrentIndex(chosen);
        if (c == SessionColumn::GameType) gameTypeChosen(lastRow_);
    }
    combo(lastRow_, SessionColumn::Reset)->setCurrentIndex(combo(from, SessionColumn::Reset)->currentIndex());
    patterns_[lastRow_]->setText(patterns_[from]->text());
}

// Every row's choices are made, or the operator is told which are not.
bool SessionManagerWindow::fieldsComplete() {
    const std::optional<FieldProblem> problem = findEmptyField(rowsInUse());
    if (!problem) return true;
    reportProblem(*problem);
    return false;
}

// An incomplete last row goes; any other row stays, with the focus on its
// first empty choice.
void SessionManagerWindow::reportProblem(const FieldProblem &problem) {
    services().dialogs->message(this, problem.message(), Buttons::Ok);
    if (problem.removeLastRow) {
        removeRow();
        return;
    }
    if (problem.row <= lastRow_) combo(problem.row, problem.column)->setFocus();
}

bool SessionManagerWindow::save() {
    // A row turned to 75 Ball without a pick plays the whole card.
    for (int r = 1; r < lastRow_; ++r) {
        if (selects_[r]->isHidden()) continue;
        patterns_[r]->setText(kDefaultSessionPattern);
        selects_[r]->hide();
    }
    if (!selects_[lastRow_]->isHidden()) {
        selects_[lastRow_]->hide();
        combo(lastRow_, SessionColumn::WinPattern)->setCurrentIndex(int(WinPattern::AnyLine));
    }
    if (const std::optional<FieldProblem> problem = findEmptyLastReset(rowsInUse())) reportProblem(*problem);

    const QString path = dir_.path(kSessionFile);
    QString why;
    if (!saveSessionFile(path, rowsInUse(), &why)) {
        qCWarning(lcSession).noquote() << "cannot save" << path << ':' << why;
        services().dialogs->message(
            this,
            QStringLiteral("The session list could not be saved to\r\n%1\r\n%2\r\nThe file on disk is as it was.")
                .arg(path, why),
            Buttons::Ok);
        setListChanged(true);
        return false;
    }
    setListChanged(false);
    // The settings count the games the file holds.
    settings_.setSessionGameCount(i16(lastRow_));
    return true;
}

// ---- A 75-ball row's pattern

void SessionManagerWindow::selectPattern(int row) {
    PatternPicker *picker = links_.picker.get();
    if (!picker) return;
    selects_[row]->hide();
    picker->showPickerForRow([self = QPointer(this), row](int index) {
        if (!self) return;
        self->patterns_[row]->setText(patternName(index));
        self->selects_[row]->hide();
    });
}

// ---- The options

void SessionManagerWindow::showOptions() {
    const SessionOptions &o = progress_.options();
    autoStartCheck_->setChecked(o.autoStart);
    countDownCheck_->setChecked(o.countDown);
    countDownCheck_->setEnabled(progress_.countDownEditable());
}

void SessionManagerWindow::secondsChanged() {
    const QString typed = secondsBox_->text();
    const SecondsEntry entry = repairSecondsEntry(typed);
    if (entry.text != typed) {
        secondsBox_->setText(entry.text);  // the change runs again on the repaired text
        return;
    }
    progress_.setCountdownSeconds(entry.seconds);
    settings_.setCountdownSeconds(i16(entry.seconds));
}

// ---- Closing

void SessionManagerWindow::closeEvent(QCloseEvent *e) {
    // Closed by the operator, the window may stay for a row to complete or a
    // file that could not be written; closed by the program, it goes.
    if (!closeSteps(e->spontaneous())) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    Q_EMIT closed();
}

bool SessionManagerWindow::closeSteps(bool mayStay) {
    if (progress_.close()) {
        // A session ends where it stands; nothing is checked or saved.
        followCountdown(false);
        showProgress();
        if (SessionGame *g = links_.game75.ifLoaded()) g->sessionClosed();
        return true;
    }
    followCountdown(false);
    // Only a list with changes is checked and saved: one left as it was read
    // (or as a broken file left it) is left on disk as it was.
    if (isVisible() && listChanged_) {
        const std::optional<FieldProblem> problem = findEmptyField(rowsInUse());
        if (problem) reportProblem(*problem);
        // A game left incomplete in the middle of the list is for the
        // operator to finish, not to be saved half made.
        if (problem && !problem->removeLastRow && mayStay) return false;
    }
    if (listChanged_ && !save() && mayStay) return false;
    editMode_ = false;
    if (SessionGame *g = links_.game75.ifLoaded()) g->sessionClosed();
    return true;
}

}  // namespace tallyhall
