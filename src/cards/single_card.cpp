// The 75-ball single card.
#include "cards/single_card.h"

#include "caller75/patterns.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;
using printing::Sheet;

// The build steps run in order: the menu comes first because body_ is placed below the menu bar,
// then the card and the panel go into body_, handlers are connected once the boxes exist, and load
// runs last.
SingleCardWindow::SingleCardWindow(Settings &settings, const CardStore &cards, CardPagesMemory &memory,
                                   WindowLink<CardPages> cardPages)
    : PrintWindow(QStringLiteral("Form21"),
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint, settings),
      cards_(cards),
      memory_(memory),
      cardPages_(std::move(cardPages)) {
    setWindowTitle(QStringLiteral("Bingo card generator preview"));
    buildMenu();
    buildCard();
    buildPanel();
    connectHandlers();
    centreOn(services().screens->primary());
    load();
}

void SingleCardWindow::load() {
    applyNumberColour();
    // 0 means no card is remembered, and the box keeps the "1" that buildPanel gave it.
    if (memory_.singleCard != 0) cardBox_->setText(QString::number(memory_.singleCard));
    if (!settings_->cardFooterText.isEmpty()) foot_->setText(settings_->cardFooterText);
}

void SingleCardWindow::showAt(const QPoint &topLeft, const CardShades &shades) {
    move(topLeft);
    show();
    raise();
    activateWindow();
    cardBox_->setFocus();  // a caret in the foot box could be printed
    // Refills the squares and the number from the card box's current text.
    cardTyped();
    // The shades come in screen order like squares_; the centre entry is null and is skipped.
    for (int s = 1; s <= 25; ++s)
        if (TextBox *square = squares_[size_t(s - 1)]) square->setBackColor(shades[size_t(s - 1)]);
}

void SingleCardWindow::showCard(int card) { cardBox_->setText(QString::number(card)); }

void SingleCardWindow::setFooter(const QString &text) { foot_->setText(text); }

// ---- The boxes

void SingleCardWindow::cardTyped() {
    // Repaired text is written back and this runs again, so only repaired text reaches the
    // squares.
    const printing::PageEntry entry = printing::repairPageEntry(Sheet::SingleCard75, cardBox_->text());
    if (entry.text != cardBox_->text()) {
        cardBox_->setText(entry.text);  // which comes back here
        return;
    }
    // An empty box or "0" leaves the squares, the number and the remembered card as they are.
    if (entry.page < 1) return;
    const std::array<int, 25> values = printing::cardBySquare(cards_, entry.page);
    for (int s = 1; s <= 25; ++s)
        if (TextBox *square = squares_[size_t(s - 1)]) square->setText(QString::number(values[size_t(s - 1)]));
    number_->setText(printing::fourDigits(entry.page));
    // startPrint prints from this remembered card, not from the box's text.
    memory_.singleCard = entry.page;
}

void SingleCardWindow::countTyped() {
    const QString repaired = printing::repairCountEntry(Sheet::SingleCard75, countBox_->text());
    // Only repairs the text; the count is read when PRINT is pressed.
    if (repaired != countBox_->text()) countBox_->setText(repaired);
}

void SingleCardWindow::footTyped() {
    // The text is always saved; the four-card page is told only if ifLoaded returns one.
    settings_.setCardFooterText(foot_->text());
    if (CardPages *pages = cardPages_.ifLoaded()) pages->footerTyped(foot_->text());
}

void SingleCardWindow::chooseNumberColour() {
    // Text that does not parse falls back to colour 0 as the dialog's starting colour.
    const Colour last = colourFromText(memory_.fontColour).value_or(0);
    const std::optional<QColor> chosen = services().dialogs->colour(this, toQColor(last));
    if (!chosen) return;  // cancelled: the colour it opened with stays
    // The chosen colour is kept as the decimal text of its rgb value.
    memory_.fontColour = QString::number(rgb(chosen->red(), chosen->green(), chosen->blue()));
    applyNumberColour();
}

void SingleCardWindow::applyNumberColour() {
    const std::optional<Colour> colour = colourFromText(memory_.fontColour);
    // Empty or unreadable colour text leaves the squares' colours unchanged.
    if (memory_.fontColour.isEmpty() || !colour) return;
    for (TextBox *square : squares_)
        if (square) square->setForeColor(*colour);
}

void SingleCardWindow::openFourCards() {
    // With no four-card page returned, the single card stays on show.
    CardPages *pages = cardPages_.get();
    if (!pages) return;
    // The four-card page opens at this window's frame position, then this window hides.
    pages->showAt(frameGeometry().topLeft());
    hide();
}

// ---- Printing

void SingleCardWindow::startPrint() {
    // The first card comes from memory; 0 means none, so printing starts at card 1.
    const int first = memory_.singleCard >= 1 ? memory_.singleCard : 1;
    const printing::PrintRun run =
        printing::printRun(Sheet::SingleCard75, first, int(printing::boxValue(countBox_->text())));
    print({.sheet = Sheet::SingleCard75,
           .pages = run.pages,
           .area = body_,
           .show = [this](int card) { showCard(card); },
           .printed =
               [this](int) {
                   // After each card is handed to the printer, the four-card page's options are
                   // reapplied if that page is loaded.
                   if (CardPages *pages = cardPages_.ifLoaded()) pages->applyPrintOptions();
               },
           .finished = [this, after = run.pageAfter] { showCard(after); },
           // The cards before this one are printed; the window stays on it.
           .failed =
               [this](int) {
                   // Every failure gives the same message, whatever the printer reported.
                   services().dialogs->message(this, QStringLiteral("Print error, printer not found"), Buttons::Ok);
               }});
}

}  // namespace tallyhall
