// The 75-ball four-card page.
#include "cards/card_pages.h"

#include "platform/services.h"

namespace tallyhall {

using namespace platform;
using printing::Sheet;

namespace {
constexpr Colour kWhite = rgbHex(0xFFFFFF);
constexpr Colour kBlank = kSysWindowBackground;  // a square outside the pattern
// Restored after printing when nothing has been typed this run; it is the same text the build step
// puts in every foot box.
const QString kFootDesign = QStringLiteral("Your Text Here");
}  // namespace

CardPagesWindow::CardPagesWindow(Settings &settings, Shell &shell, const CardStore &cards, CardPagesMemory &memory,
                                 CardPagesLinks links)
    : PrintWindow(QStringLiteral("Form7"),
                  Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint, settings),
      shell_(shell),
      cards_(cards),
      memory_(memory),
      links_(std::move(links)) {
    setWindowTitle(QStringLiteral("Bingo card generator preview"));
    buildMenu();
    buildCards();
    buildFeet();
    buildPanel();
    connectHandlers();
    centreOn(services().screens->primary());
    // Runs last, once every box exists and its change handler is connected.
    load();
}

// The window's loading steps: the page, the options and the foot text as
// the operator left them this run.
void CardPagesWindow::load() {
    // A remembered page of 0, meaning none chosen yet, or anything below 1 starts on page 1.
    pageBox_->setText(QString::number(memory_.page < 1 ? 1 : memory_.page));
    pageTyped();
    applyPrintOptions();
    // An empty memory keeps the build's default foot text.
    if (!memory_.footer.isEmpty()) feet_[0]->setText(memory_.footer);
}

void CardPagesWindow::openPages() {
    // The single card is hidden while this page shows, and only if it has already been built.
    if (SingleCard *single = links_.singleCard.ifLoaded()) single->hideCard();
    show();
    raise();
    activateWindow();
    pageBox_->setFocus();  // a caret in a foot box could be printed
    pageTyped();
    applyPrintOptions();
    // The single card is shown again only if a card was shown on it earlier this run.
    if (SingleCard *single = links_.singleCard.ifLoaded(); single && memory_.singleCard != 0)
        single->showCard(memory_.singleCard);
    // The single card's foot text is the 75-ball window's again, and the
    // four foot texts here follow it.
    feet_[1]->setText(settings_->cardFooterText);
}

void CardPagesWindow::showAt(const QPoint &topLeft) {
    move(topLeft);
    show();
    raise();
    activateWindow();
    pageBox_->setFocus();
}

void CardPagesWindow::loadPage(int page) {
    pageOnShow_ = page;
    for (int c = 0; c < 4; ++c) {
        // Card numbers run on from the page's first number, so each page holds four consecutive
        // cards. All 25 values are set, including the hidden centre.
        const int card = printing::numbersOnPage(Sheet::FourCards75, page).first + c;
        const std::array<int, 25> values = printing::cardBySquare(cards_, card);
        for (int s = 1; s <= 25; ++s) squares_[size_t(c)][s]->setText(QString::number(values[size_t(s - 1)]));
        numbers_[c]->setText(printing::fourDigits(card));
    }
}

void CardPagesWindow::applyPrintOptions() {
    const bool inkSaver = settings_->printInkSaver;
    // The outlined header was built after the coloured one on the same rectangle, so showing it
    // covers the coloured header. Ink saver also uses 12-point numbers instead of 13.
    for (Picture *outline : outlineHeaders_) outline->setVisible(inkSaver);
    const QFont font = fontPoints(QStringLiteral("Arial Narrow"), inkSaver ? 12 : 13);
    // grid is set only when Show Pattern is on and the pattern grid can be had; get() builds that
    // window if it was not built yet.
    const std::optional<PatternSquareColours> grid = settings_->printShowPattern && links_.patternGrid.get()
                                                         ? std::optional(links_.patternGrid->patternSquareColours())
                                                         : std::nullopt;
    for (auto &card : squares_) {
        for (int s = 1; s <= 25; ++s) {
            card[s]->setFont(font);
            if (s == kFreeCentreSquare) continue;
            const Colour pattern = grid ? (*grid)[size_t(markOfSquare(s) - 1)] : kBlank;
            // With no grid, every square is kBlank. With a grid, pattern squares take their colour
            // and the rest turn white, so kBlank never appears on a patterned card. The centre
            // square's colour is never touched.
            card[s]->setBackColor(!grid ? kBlank : pattern != kBlank ? pattern : kWhite);
        }
    }
}

CardShades CardPagesWindow::singleCardShades() const {
    CardShades shades;
    shades.fill(kWhite);
    // Uses the same pattern rule as applyPrintOptions, but squares outside the pattern stay white,
    // and with no pattern all 25 squares, centre included, are white.
    if (!settings_->printShowPattern || !links_.patternGrid.get()) return shades;
    const PatternSquareColours grid = links_.patternGrid->patternSquareColours();
    for (int s = 1; s <= 25; ++s) {
        if (s == kFreeCentreSquare) continue;
        const Colour pattern = grid[size_t(markOfSquare(s) - 1)];
        if (pattern != kBlank) shades[size_t(s - 1)] = pattern;
    }
    return shades;
}

// ---- The boxes

void CardPagesWindow::pageTyped() {
    const printing::PageEntry entry = printing::repairPageEntry(Sheet::FourCards75, pageBox_->text());
    // When repair changes the text, setting it runs this method again with the repaired text, and
    // that call loads the page, so this one stops here.
    if (entry.text != pageBox_->text()) {
        pageBox_->setText(entry.text);  // which comes back here
        return;
    }
    // A text that names no page leaves the shown page and the remembered page as they were.
    if (entry.page < 1) return;
    loadPage(entry.page);
    memory_.page = entry.page;
}

void CardPagesWindow::countTyped() {
    const QString repaired = printing::repairCountEntry(Sheet::FourCards75, countBox_->text());
    // The text is written back only when repair changed it, so an already repaired count does not
    // set the box again.
    if (repaired != countBox_->text()) countBox_->setText(repaired);
}

// One foot text for every card: the other three and the single card's follow.
void CardPagesWindow::footTypedAt(int card) {
    // Set around the copy loop, so each setText below returns here at once instead of copying the
    // text again.
    if (syncingFeet_) return;
    const QString text = feet_[card]->text();
    syncingFeet_ = true;
    for (TextBox *foot : feet_) foot->setText(text);
    syncingFeet_ = false;
    // Memory, settings and the single card are updated once, after all four boxes hold the same
    // text.
    memory_.footer = feet_[0]->text();
    settings_.setCardFooterText(text);
    if (SingleCard *single = links_.singleCard.ifLoaded()) single->setFooter(text);
}

// Text from elsewhere goes into box 1, and its change handler copies it to the other three boxes.
void CardPagesWindow::footerTyped(const QString &text) { feet_[1]->setText(text); }

void CardPagesWindow::openSingleCard() {
    SingleCard *single = links_.singleCard.get();
    if (!single) return;
    // The single card opens at this window's frame corner, shaded like the page, and this window
    // hides.
    single->showAt(frameGeometry().topLeft(), singleCardShades());
    hide();
}

// ---- Printing

void CardPagesWindow::startPrint() {
    // An empty count prints nothing: the box is set to 1 and the click ends, so a second click
    // prints one page.
    if (countBox_->text().isEmpty()) {
        countBox_->setText(QStringLiteral("1"));
        return;
    }
    // From the shown page and the count, printRun gives the pages to print and the page to show
    // once they are done.
    const printing::PrintRun run =
        printing::printRun(Sheet::FourCards75, pageOnShow_, int(printing::boxValue(countBox_->text())));
    print({.sheet = Sheet::FourCards75,
           .pages = run.pages,
           .area = body_,
           .show =
               [this](int page) {
                   // Setting the page box loads the page through pageTyped before it prints; the
                   // options are applied again for each page.
                   pageBox_->setText(QString::number(page));
                   applyPrintOptions();
               },
           .printed = {},
           .finished = [this, after = run.pageAfter] { printed(after); },
           .failed = [this](int page) { printFailed(page); }});
}

void CardPagesWindow::printed(int pageAfter) {
    pageBox_->setText(QString::number(pageAfter));
    applyPrintOptions();
    // Writing foot box 0 spreads the text to all four boxes through footTypedAt.
    feet_[0]->setText(memory_.footer.isEmpty() ? kFootDesign : memory_.footer);
}

// The pages before this one are printed; the window is built again, hidden,
// on the page that did not print.
void CardPagesWindow::printFailed(int page) {
    services().dialogs->message(this, QStringLiteral("Printing Error, printer not found"), Buttons::Ok);
    // Stored before the reload so that the rebuilt window's load opens on the page that did not
    // print.
    memory_.page = page;
    shell_.reloadCardPages();
}

}  // namespace tallyhall
