#pragma once
// TicketCheckWindow: the 90-ball win check. The caller types the number printed on a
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

// The windows TicketCheckWindow talks to.
struct TicketCheckLinks {
    platform::WindowLink<TicketCheckOwner> caller;  // CallerWindow90
    // Form19, the Session Manager: asked only while a session runs.
    platform::WindowLink<SessionWinSteps> session;
};

class TicketCheckWindow : public platform::Form, public TicketWinCheck {
    Q_OBJECT
public:
    explicit TicketCheckWindow(SharedState &state, TicketCheckLinks links = {});

    // TicketWinCheck
    void openCheck(const QString &stageText) override;
    bool showing() const override;

    // The check (a click of Command1, or Enter in Text2): marks the called
    // numbers of the ticket on show, gives the verdict, and blinks a win.
    void checkCall();

protected:
    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;
    void hideEvent(QHideEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::ControlArray<platform::TextBox> squares_;  // the 27 squares, row by row
    platform::Frame *entryFrame_;                        // "Ticket No."
    platform::TextBox *ticketEntry_;                     // the ticket number typed
    platform::TextArea *ticketDigits_;                   // the number as four digits, one a line
    platform::Button *checkButton_;                      // CHECK CALL
    platform::Label *verdict_;                           // the verdict
    platform::Label *stageText_;                         // the stage being played
    platform::Picture *bingoLeft_, *bingoRight_;         // BINGO, while a win blinks

    // Build steps.
    void buildTicket();
    void buildEntry();
    void buildVerdict();
    void buildBingo();
    void connectHandlers();

    void startAfresh();
    void afterCheck(void (TicketCheckWindow::*step)());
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
    TicketCheckLinks links_;
    bool active_ = false;    // the deactivation steps run once per activation
    bool checking_ = false;  // a win display runs
    std::vector<void (TicketCheckWindow::*)()> deferred_;
};

}  // namespace tallyhall
