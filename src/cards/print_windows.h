#pragma once
// The print windows as the program and each other see them: the 90-ball
// ticket sheet, the four-card page and the single card.
#include <QString>
#include <array>

#include "platform/colour.h"

class QPoint;

namespace tallyhall {

class TicketSheet {
public:
    virtual ~TicketSheet() = default;
    // The 90-ball "Card Generator" menu: shown in front, on the page its
    // page box names.
    virtual void openSheet() = 0;
};

// The single card's 24 number squares by screen square (element s - 1 is
// square s; the centre's is unused): their back colours.
using CardShades = std::array<platform::Colour, 25>;

class CardPages {
public:
    virtual ~CardPages() = default;
    // The 75-ball card button: shown on its page with the print options
    // applied, and the foot texts brought back to the 75-ball window's.
    virtual void openPages() = 0;
    // The single card's "4 Cards": shown where the single card was.
    virtual void showAt(const QPoint &topLeft) = 0;
    // The "Show Pattern" and "Ink Saver" options applied as they stand now.
    virtual void applyPrintOptions() = 0;
    // The single card's foot text was typed: all four foot texts follow.
    virtual void footerTyped(const QString &text) = 0;
};

class SingleCard {
public:
    virtual ~SingleCard() = default;
    // The four-card page's "Single Card": shown at `topLeft`, its squares
    // shaded so, on the card its number box names.
    virtual void showAt(const QPoint &topLeft, const CardShades &shades) = 0;
    virtual void hideCard() = 0;
    // The card number box shows this card.
    virtual void showCard(int card) = 0;
    // The four-card page's foot text: the single card's follows.
    virtual void setFooter(const QString &text) = 0;
};

}  // namespace tallyhall
