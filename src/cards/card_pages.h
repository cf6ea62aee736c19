#pragma once
// The 75-ball four-card page: four numbered cards from the card store, the
// current pattern shaded on them or not, outlined headers to save ink or
// not, a foot text under each, printed as many pages as asked, one job a
// page. Its menu turns it into the single card.
#include <QMenuBar>
#include <array>

#include "caller75/pattern_grid.h"
#include "cards/print_memory.h"
#include "cards/print_window.h"
#include "cards/print_windows.h"
#include "cards/stores.h"
#include "core/shell.h"

namespace tallyhall {

// The windows the four-card page talks to, each built when first touched.
struct CardPagesLinks {
    platform::WindowLink<SingleCard> singleCard;
    platform::WindowLink<PatternGrid> patternGrid;  // the 75-ball caller window's
};

class CardPagesWindow final : public PrintWindow, public CardPages {
    Q_OBJECT
public:
    CardPagesWindow(Settings &settings, Shell &shell, const CardStore &cards, CardPagesMemory &memory,
                    CardPagesLinks links);

    // CardPages
    void openPages() override;
    void showAt(const QPoint &topLeft) override;
    void applyPrintOptions() override;
    void footerTyped(const QString &text) override;

    // The pattern's shading as the single card takes it: the pattern's
    // squares in its colours, the rest white; all white without Show Pattern.
    CardShades singleCardShades() const;

private:
    // Build steps (card_pages_build.cpp).
    void buildMenu();
    void buildCards();
    void buildFeet();
    void buildPanel();
    void connectHandlers();

    void load();
    void loadPage(int page);
    void pageTyped();
    void countTyped();
    void footTypedAt(int card);
    void openSingleCard();
    void startPrint();
    void printed(int pageAfter);
    void printFailed(int page);

    Shell &shell_;
    const CardStore &cards_;
    CardPagesMemory &memory_;
    CardPagesLinks links_;
    int pageOnShow_ = 0;
    bool syncingFeet_ = false;  // the foot texts are being made alike

    // Controls, by their roles; their objectNames are the design names.
    QMenuBar *menuBar_;
    QAction *singleCardMenu_;  // "Single Card"
    QWidget *body_;            // below the menu bar: what is printed, and the panel
    std::array<platform::ControlArray<platform::TextBox>, 4> squares_;  // each card's 1..25
    std::array<platform::Picture *, 4> headers_{}, outlineHeaders_{}, grids_{};
    platform::ControlArray<platform::TextBox> numbers_;  // the card numbers
    platform::ControlArray<platform::TextBox> feet_;     // the foot texts, always alike
    platform::Label *vendor_;                            // hidden
    platform::TextBox *pageBox_, *countBox_, *sizeBox_;
    platform::Button *printButton_;
    platform::Picture *bingo_;
};

}  // namespace tallyhall
