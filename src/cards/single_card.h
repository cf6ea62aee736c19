#pragma once
// The 75-ball single card: one card from the card store, large, with its
// number and a foot text, printed as many cards as asked, one job a card.
// A click on a number chooses the numbers' colour; its menu goes back to
// the four-card page.
#include <QMenuBar>
#include <array>

#include "cards/print_memory.h"
#include "cards/print_window.h"
#include "cards/print_windows.h"
#include "cards/stores.h"

namespace tallyhall {

class SingleCardWindow final : public PrintWindow, public SingleCard {
    Q_OBJECT
public:
    SingleCardWindow(Settings &settings, const CardStore &cards, CardPagesMemory &memory,
                     platform::WindowLink<CardPages> cardPages);

    // SingleCard
    void showAt(const QPoint &topLeft, const CardShades &shades) override;
    void hideCard() override { hide(); }
    void showCard(int card) override;
    void setFooter(const QString &text) override;

private:
    // Build steps (single_card_build.cpp).
    void buildMenu();
    void buildCard();
    void buildPanel();
    void connectHandlers();

    void load();
    void cardTyped();
    void countTyped();
    void footTyped();
    void chooseNumberColour();
    void applyNumberColour();
    void openFourCards();
    void startPrint();

    const CardStore &cards_;
    CardPagesMemory &memory_;
    platform::WindowLink<CardPages> cardPages_;

    // Controls, by their roles; their objectNames are the design names.
    QMenuBar *menuBar_;
    QAction *fourCardsMenu_;  // "4 Cards"
    QWidget *body_;           // below the menu bar: what is printed, and the panel
    platform::Picture *header_, *grid_;
    std::array<platform::TextBox *, 25> squares_{};  // square s at s - 1; none in the centre
    platform::Label *free_;
    platform::TextBox *number_;  // the card number, four digits
    platform::TextBox *foot_;
    platform::Label *vendor_;
    platform::TextBox *cardBox_, *countBox_, *sizeBox_;
    platform::Button *printButton_;
    platform::Picture *bingo_;
};

}  // namespace tallyhall
