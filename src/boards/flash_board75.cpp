// Form6: the players' 75-ball flash board.
#include "boards/flash_board75.h"

#include "core/application.h"

namespace tallyhall {

using namespace platform;

Form6::Form6(Application &app)
    : Form(QStringLiteral("Form6"), nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    Q_UNUSED(app);
    setWindowTitle(QStringLiteral("Full Screen"));
    Label7.create(QStringLiteral("Label7"), 1, 75, [this](int k) {
        auto *c = new Label(this);
        c->setText(QString::number(k));
        c->setBorder(true);
        c->setAlignment(Qt::AlignCenter);
        c->setForeColor(rgbHex(0x404040));
        return c;
    });
}

}  // namespace tallyhall
