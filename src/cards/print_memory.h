#pragma once
// What the print windows remember for the whole run, also while they are
// closed: a window built again (after a print error, or after its caller
// window was minimised) comes back as the operator left it. Nothing of it
// is saved to disk.
#include <QString>

namespace tallyhall {

struct TicketSheetMemory {
    int page = 0;        // the page last chosen or reached by printing; 0 at first
    QString colour;      // the sheet's colour as a decimal colour value; empty: grey
    QString colourName;  // printed under every ticket
    QString footer;      // the free text at the page's foot
};

struct CardPagesMemory {
    int page = 0;        // the four-card page last shown; 0 at first
    QString footer;      // the foot text last typed on the four-card page
    QString fontColour;  // the single card's number colour; empty until chosen
    int singleCard = 0;  // the card on the single card; 0 until one is shown
};

struct PrintMemory {
    TicketSheetMemory sheet;
    CardPagesMemory cards;
};

}  // namespace tallyhall
