#pragma once
// The 90-ball ticket sheet: a page of twelve numbered tickets from the
// ticket store, coloured and named, with a free text at its foot, printed as
// many pages as asked, one job a page.
#include "cards/print_memory.h"
#include "cards/print_window.h"
#include "cards/print_windows.h"
#include "cards/stores.h"
#include "core/shell.h"
#include "platform/text_area.h"

namespace tallyhall {

class TicketSheetWindow final : public PrintWindow, public TicketSheet {
    Q_OBJECT
public:
    // Built as the operator left it this run: page, colour, name, foot text.
    TicketSheetWindow(Settings &settings, Shell &shell, const TicketStore &tickets, TicketSheetMemory &memory);

    // TicketSheet
    void openSheet() override;

private:
    // Build steps (ticket_sheet_build.cpp).
    void buildTickets();
    void buildFoot();
    void buildPanel();
    void connectHandlers();

    // The page and its boxes.
    void load();
    void showPage();
    void loadPage(int page);
    void pageTyped();
    void countTyped();
    void footTyped(platform::TextBox *from, platform::TextBox *to);

    // Colour, and printing.
    void changeColour();
    void applyColour();
    void startPrint();
    void printed(int pageAfter);
    void printFailed(int page);

    Shell &shell_;
    const TicketStore &tickets_;
    TicketSheetMemory &memory_;
    int pageOnShow_ = 0;  // 0: the design's empty sheet

    // Controls, by their roles; their objectNames are the design names.
    platform::ControlArray<platform::TextBox> squares_;    // 12 tickets x 27, ticket by ticket
    platform::ControlArray<platform::TextArea> numbers_;   // each ticket's number, a digit a line
    platform::ControlArray<platform::Label> colourNames_;  // under each ticket
    std::vector<platform::Label *> ticketBacks_;           // the lines between the squares
    platform::Label *middleStrip_;                         // white, between the two columns
    platform::TextBox *footLeft_, *footRight_;             // the page's foot, always alike
    platform::Label *panel_;                               // the control panel's strip
    platform::TextBox *pageBox_, *countBox_, *sizeBox_;
    platform::Button *printButton_, *colourButton_, *exitButton_;
    platform::Picture *bingo_;
};

}  // namespace tallyhall
