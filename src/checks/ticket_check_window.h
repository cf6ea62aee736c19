#pragma once
// Form14: the 90-ball win check. The caller types the number printed on a
// claimed ticket; the window shows the ticket, marks the numbers called and
// gives the verdict for the stage being played.
#include <vector>

#include "checks/check_windows.h"
#include "checks/win_rules.h"
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/text_area.h"

namespace tallyhall {

// The windows Form14 talks to.
struct Form14Links {
    platform::WindowLink<TicketCheckOwner> caller;  // Form1
    // Form19, the Session Manager: asked only while a session runs.
    platform::WindowLink<SessionWinSteps> session;
};

class Form14 : public platform::Form, public TicketCheckWindow {
    Q_OBJECT
public:
    explicit Form14(SharedState &state, Form14Links links = {});

    // TicketCheckWindow
    void openCheck(const QString &stageText) override;
    bool showing() const override;

    // The check (a click of Command1, or Enter in Text2): marks the called
    // numbers of the ticket on show, gives the verdict, and blinks a win.
    void checkCall();

    // Controls, by their names.
    platform::ControlArray<platform::TextBox> Text1;  // the 27 squares, row by row
    platform::Frame *Frame1;                          // "Ticket No."
    platform::TextBox *Text2;                         // the ticket number typed
    platform::TextArea *Text3;                        // the number as four digits, one a line
    platform::Button *Command1;                       // CHECK CALL
    platform::Label *Label1;                          // the verdict
    platform::Label *Label2;                          // the stage being played
    platform::Picture *Picture1, *Picture2;           // BINGO, while a win blinks

protected:
    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;
    void hideEvent(QHideEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Build steps.
    void buildTicket();
    void buildEntry();
    void buildVerdict();
    void buildBingo();
    void connectHandlers();

    void startAfresh();
    void afterCheck(void (Form14::*step)());
    void entryChanged();
    void showTicket(int ticket);
    void clearTicket();
    void escape();
    TicketSquares squaresShown() const;
    void paintMarks(const TicketVerdict &v);
    void showWin(const TicketVerdict &v);
    void colourSquares(const TicketSquareSet &squares, platform::Colour c);
    void moveToSecondScreen();
    void leave();

    SharedState &s_;
    Form14Links links_;
    bool active_ = false;    // the deactivation steps run once per activation
    bool checking_ = false;  // a win display runs
    std::vector<void (Form14::*)()> deferred_;
};

}  // namespace tallyhall
