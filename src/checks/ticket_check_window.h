#pragma once
// The 90-ball win check. The caller types the number printed on a claimed
// ticket; the window shows the ticket, marks the numbers called and gives
// the verdict for the stage being played.
#include "caller90/caller90.h"
#include "caller90/ticket_win_check.h"
#include "cards/stores.h"
#include "checks/win_check_window.h"
#include "checks/win_rules.h"
#include "platform/text_area.h"

namespace tallyhall {

class TicketCheckWindow final : public WinCheckWindow, public TicketWinCheck {
    Q_OBJECT
public:
    TicketCheckWindow(Settings &settings, Session &session, const BoardScreen &boardScreen, const Caller90 &game,
                      const TicketStore &tickets, platform::WindowLink<TicketCheckOwner> caller);

    // TicketWinCheck
    void openCheck(const QString &stageText) override;
    bool showing() const override;
    void closeCheck() override { close(); }

protected:
    // The check (a click of CHECK CALL, or Enter in the entry): marks the
    // called numbers of the ticket on show, gives the verdict, and blinks a
    // win.
    void checkCall() override;
    void escape() override;
    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;
    void hideEvent(QHideEvent *e) override;

private:
    // Build steps.
    void buildTicket();
    void buildEntry();
    void buildVerdict();
    void buildBingo();

    void startAfresh();
    void entryChanged();
    void showTicket(int ticket);
    void clearTicket();
    TicketSquares squaresShown() const;
    void paintMarks(const TicketVerdict &v);
    void showWin(const TicketVerdict &v);
    void colourSquares(const TicketSquareSet &squares, platform::Colour c);
    void leave();
    void focusEntry();

    const Caller90 &game_;
    const TicketStore &tickets_;
    platform::WindowLink<TicketCheckOwner> caller_;
    bool active_ = false;  // the deactivation steps run once per activation

    // Controls, by their roles; their objectNames are the design names.
    platform::ControlArray<platform::TextBox> squares_;  // the 27 squares, row by row
    platform::Frame *entryFrame_;                        // "Ticket No."
    platform::TextBox *ticketEntry_;
    platform::TextArea *ticketDigits_;  // the number as four digits, one a line
    platform::Button *checkButton_;     // CHECK CALL
    platform::Label *verdict_;
    platform::Label *stageText_;                  // the stage being played
    platform::Picture *bingoLeft_, *bingoRight_;  // BINGO, while a win blinks
};

}  // namespace tallyhall
