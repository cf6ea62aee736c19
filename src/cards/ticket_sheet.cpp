// The 90-ball ticket sheet.
#include "cards/ticket_sheet.h"

#include "platform/services.h"

namespace tallyhall {

using namespace platform;
using printing::Sheet;

namespace {
constexpr Colour kGrey = rgbHex(0xE0E0E0);
const QString kFootDesign = QStringLiteral("Your Text Here");
}  // namespace

TicketSheetWindow::TicketSheetWindow(Settings &settings, Shell &shell, const TicketStore &tickets,
                                     TicketSheetMemory &memory)
    : PrintWindow(QStringLiteral("Form2"),
                  Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint, settings),
      shell_(shell),
      tickets_(tickets),
      memory_(memory) {
    setWindowTitle(QStringLiteral("Bingo card generator preview"));
    setFixedSize(twipsToPixels(9075), twipsToPixels(8925));
    setAutoFillBackground(true);
    buildTickets();
    buildFoot();
    buildPanel();
    connectHandlers();
    centreOn(services().screens->primary());
    load();
}

// The window's loading steps: what the operator left this run comes back.
void TicketSheetWindow::load() {
    if (!memory_.footer.isEmpty()) footLeft_->setText(memory_.footer);
    applyColour();
    // Page 0 (nothing chosen yet) leaves the design's empty sheet.
    pageBox_->setText(QString::number(memory_.page));
}

void TicketSheetWindow::openSheet() {
    show();
    raise();
    activateWindow();
    // On the page box: a caret in a foot box could be printed.
    pageBox_->setFocus();
    showPage();
}

void TicketSheetWindow::showPage() {
    const int page = printing::sheetPageToShow(int(printing::boxValue(pageBox_->text())));
    const QString text = QString::number(page);
    if (pageBox_->text() != text) {
        pageBox_->setText(text);  // its change shows the page
        return;
    }
    memory_.page = page;
    loadPage(page);
}

void TicketSheetWindow::loadPage(int page) {
    if (page == pageOnShow_) return;
    pageOnShow_ = page;
    const int first = printing::firstStoreIndex(Sheet::Tickets90, page);
    for (int k = 0; k < printing::kTicketsPerPage * TicketStore::kSquares; ++k) {
        const int value = tickets_.at(first + k);
        squares_[k]->setText(value == 0 ? QString() : QString::number(value));
    }
    const int ticket = printing::numbersOnPage(Sheet::Tickets90, page).first;
    for (int s = 0; s < printing::kTicketsPerPage; ++s) numbers_[s]->setText(printing::fourDigits(ticket + s));
}

// ---- The boxes

void TicketSheetWindow::pageTyped() {
    const printing::PageEntry entry = printing::repairPageEntry(Sheet::Tickets90, pageBox_->text());
    if (entry.text != pageBox_->text()) {
        pageBox_->setText(entry.text);  // which comes back here
        return;
    }
    if (entry.page < 1) return;
    memory_.page = entry.page;
    loadPage(entry.page);
}

void TicketSheetWindow::countTyped() {
    const QString repaired = printing::repairCountEntry(Sheet::Tickets90, countBox_->text());
    if (repaired != countBox_->text()) countBox_->setText(repaired);
}

void TicketSheetWindow::footTyped(TextBox *from, TextBox *to) {
    to->setText(from->text());
    memory_.footer = footLeft_->text();
}

// ---- Colour

void TicketSheetWindow::changeColour() {
    const Colour last = colourFromText(memory_.colour).value_or(0);
    const std::optional<QColor> chosen = services().dialogs->colour(this, toQColor(last));
    // Cancelled, or black (which would hide the numbers): nothing changes.
    if (!chosen) return;
    const Colour colour = rgb(chosen->red(), chosen->green(), chosen->blue());
    if (colour == 0) return;
    memory_.colour = QString::number(colour);
    const std::optional<QString> name =
        services().dialogs->input(this, QStringLiteral("Please name the colour"), QString());
    memory_.colourName = name.value_or(QString());
    applyColour();
}

// The window, its foot and the colour names take the sheet's colour; the
// names show what the operator called it. No colour chosen: grey, "Grey".
void TicketSheetWindow::applyColour() {
    const std::optional<Colour> chosen = memory_.colour.isEmpty() ? std::nullopt : colourFromText(memory_.colour);
    const Colour back = chosen.value_or(kGrey);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(back));
    setPalette(pal);
    for (TextBox *foot : {footLeft_, footRight_}) foot->setBackColor(back);
    for (Label *name : colourNames_) {
        name->setBackColor(back);
        if (chosen) name->setText(memory_.colourName);
    }
}

// ---- Printing

void TicketSheetWindow::startPrint() {
    memory_.footer = footLeft_->text();
    // Nothing to count: the box asks for one page, as the card pages' does.
    if (countBox_->text().isEmpty()) {
        countBox_->setText(QStringLiteral("1"));
        return;
    }
    if (pageOnShow_ < 1) showPage();
    const printing::PrintRun run =
        printing::printRun(Sheet::Tickets90, pageOnShow_, int(printing::boxValue(countBox_->text())));
    print({.sheet = Sheet::Tickets90,
           .pages = run.pages,
           .area = this,
           .show = [this](int page) { loadPage(page); },
           .printed = {},
           .finished = [this, after = run.pageAfter] { printed(after); },
           .failed = [this](int page) { printFailed(page); }});
}

void TicketSheetWindow::printed(int pageAfter) {
    applyColour();
    pageBox_->setText(QString::number(pageAfter));
    showPage();
    footLeft_->setText(memory_.footer.isEmpty() ? kFootDesign : memory_.footer);
    show();
}

// The pages before this one are printed. The window is built again from
// what it remembers, hidden, on the page that did not print, so printing
// again goes on from there and prints no ticket twice.
void TicketSheetWindow::printFailed(int page) {
    services().dialogs->message(this, QStringLiteral("Printing Error, printer not found"), Buttons::Ok);
    memory_.page = page;
    shell_.reloadTicketSheet();
}

}  // namespace tallyhall
