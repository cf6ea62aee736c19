// Form6: the players' 75-ball flash board.
#include "boards/flash_board75.h"

#include "boards/board_rules.h"

namespace tallyhall {

using namespace platform;

Form6::Form6(const SharedState &state)
    : Form(QStringLiteral("Form6"), nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    setWindowTitle(QStringLiteral("Full Screen"));
    const Colour back = colourFromText(state.flashBoardBackColour).value_or(0);
    Label7.create(QStringLiteral("Label7"), 1, 75, [&](int k) {
        auto *c = new Label(this);
        c->setText(QString::number(k));
        c->setBorder(true);
        c->setAlignment(Qt::AlignCenter);
        c->setForeColor(kUnlitNumber);
        c->setBackStyle(state.flashBoardOpaque);
        c->setBackColor(back);
        return c;
    });
}

}  // namespace tallyhall
