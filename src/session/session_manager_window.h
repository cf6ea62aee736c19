#pragma once
// The Session Manager: the evening's programme of up to fifteen games, kept
// in Smanager.txt, and the steps that play it game after game (Start,
// Verified, Reset, and what follows a win: the next game at once, after the
// countdown, or at the next Start). Where the evening stands belongs to the
// SessionProgress it is given, so closing the window does not lose it.
#include <QPoint>
#include <vector>

#include "caller75/caller75.h"
#include "caller75/pattern_picker.h"
#include "caller90/caller90.h"
#include "core/app_dir.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/shell.h"
#include "game/session_game.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "session/session_manager.h"
#include "session/session_progress.h"

namespace tallyhall {

// What the window is given when it is built.
struct SessionManagerContext {
    Settings &settings;
    Session &session;
    SessionProgress &progress;
    Shell &shell;
    const AppDir &dir;
    const Caller90 &game90;  // read only: whether a game has calls
    const Caller75 &game75;
};

// The windows it talks to, each built when first touched.
struct SessionManagerLinks {
    platform::WindowLink<SessionGame> game90;
    platform::WindowLink<SessionGame> game75;
    platform::WindowLink<PatternPicker> picker;
    platform::WindowLink<CountdownView> countdown;
};

class SessionManagerWindow final : public platform::Form, public SessionManager, public CountdownOwner {
    Q_OBJECT
public:
    SessionManagerWindow(const SessionManagerContext &context, SessionManagerLinks links);
    ~SessionManagerWindow() override;

    // SessionManager
    void openManager() override;
    void startKey() override;
    void offBoardScreen(bool off) override;
    // CountdownOwner
    void countdownTicked() override;
    void countdownPauseKey() override;
    void countdownClicked() override;

    // A button in one of the window's colours, which it reports as its
    // "backColor" property.
    static void tint(platform::Button *button, platform::Colour colour);

Q_SIGNALS:
    // The window has closed: the next opening builds it afresh.
    void closed();

protected:
    void closeEvent(QCloseEvent *e) override;
    void moveEvent(QMoveEvent *e) override;

private:
    // Build steps (session_manager_build.cpp).
    void buildButtons();
    void buildOptions();
    void buildHeaders();
    void buildRows();
    void connectHandlers();
    void connectSession();

    // The list and its file (session_manager_list.cpp).
    platform::ComboBox *combo(int row, SessionColumn column) const;
    SessionRow rowAt(int row) const;
    void setRow(int row, const SessionRow &values);
    std::vector<SessionRow> rowsInUse() const;
    void layoutRow(int row);
    void fillFromFile();
    void fitHeight();
    void setListChanged(bool changed);
    void gameTypeChosen(int row);
    void addRow();
    bool lastRowComplete() const;
    void removeRow();
    void cloneRow();
    bool save();
    void selectPattern(int row);
    bool fieldsComplete();
    void reportProblem(const FieldProblem &problem);
    void secondsChanged();
    void showOptions();
    // The closing steps; false when the window stays open (a row to
    // complete, or the file not written) and `mayStay` allows it.
    bool closeSteps(bool mayStay);

    // Playing the programme (session_manager_play.cpp).
    void start();
    void verify();
    void resetSession();
    void gameResetByCaller(Game game, bool boardShowing);
    void endGame(Game game, CallsAtEnd calls, const SessionStep &next);
    void carryOut(const SessionStep &step);
    void setUpGame(const GameSetup &setup);
    void finishSession();
    void holdBothForCountdown();
    void showProgress();
    // The countdown window shows the countdown; `build`: made if need be
    // (not while the window closes, which may be the program's end).
    void followCountdown(bool build = true);
    platform::WindowLink<SessionGame> &link(Game game);
    void comeBack();

    Settings &settings_;
    Session &session_;
    SessionProgress &progress_;
    Shell &shell_;
    const AppDir &dir_;
    const Caller90 &game90_;
    const Caller75 &game75_;
    SessionManagerLinks links_;

    int lastRow_ = 0;           // rows 0 to lastRow_ are in use
    bool editMode_ = false;     // the rows have been filled: a row turned to 75 Ball offers "Select"
    bool listChanged_ = false;  // changes not yet in the file
    // Where the operator keeps the window, while full-screen play has it
    // out of the way.
    QPoint place_;
    bool placeKnown_ = false;
    bool movedOff_ = false;

    // Controls, by their roles; their objectNames are the design names.
    platform::Button *addButton_, *removeButton_, *saveButton_, *cloneButton_;
    platform::Button *resetButton_, *verifiedButton_, *startButton_;
    platform::CheckBox *autoStartCheck_, *countDownCheck_;
    platform::Frame *countDownFrame_;
    platform::TextBox *secondsBox_;
    platform::Label *secondsCaption_;
    platform::ControlArray<platform::Label> headers_;     // Label1(0..6)
    platform::ControlArray<platform::Label> rowLabels_;   // Label2(r): "No.1" ...
    platform::ControlArray<platform::ComboBox> choices_;  // Combo1(5r + column)
    platform::ControlArray<platform::TextBox> patterns_;  // Text1(r): the 75-ball pattern
    platform::ControlArray<platform::Button> selects_;    // Command1(r): "Select"
    platform::ControlArray<platform::ComboBox> resets_;   // Combo2(r)
};

}  // namespace tallyhall
