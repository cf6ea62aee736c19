// Form5: the 75-ball caller window.
#include "caller75/caller75_window.h"

#include <QMenuBar>

#include "art/artwork.h"
#include "core/settings_file.h"
#include "core/text_format.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

Form5::Form5(SharedState &state, const Caller75 &game, Shell &shell, const AppDir &dir)
    : Form(QStringLiteral("Form5"), nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      s_(state), game_(game), shell_(shell), dir_(dir) {
    setWindowTitle(QStringLiteral("Tallyhall"));
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    QAction *back = addMenu(menuBar, QStringLiteral("UKstyle"), QStringLiteral("90 Ball"));
    const int menuHeight = menuBar->sizeHint().height();
    setFixedSize(twipsToPixels(10905), twipsToPixels(6450) + menuHeight);
    menuBar->setGeometry(0, 0, width(), menuHeight);

    auto *body = new QWidget(this);
    body->setGeometry(0, menuHeight, width(), height() - menuHeight);
    Label *note = makeLabel(body, QStringLiteral("note"), QRect(20, 20, width() - 40, 60),
                            QStringLiteral("75-ball calling is not in this version yet. Choose \"90 Ball\" to return "
                                           "to the 90-ball caller."),
                            {.points = 12, .bold = true, .fore = rgbHex(0xFFE9A8)});
    note->setWordWrap(true);

    Picture2.create(QStringLiteral("Picture2"), 1, 75, [body](int n) {
        auto *p = new Picture(body);
        p->setGeometry(3 + 48 * ((n - 1) % 15), 100 + 48 * ((n - 1) / 15), 43, 43);
        p->setPainter([n](QPainter &pa, const QRectF &r) { art::paintBall(pa, r, n, art::BallColour::Red); });
        p->hide();
        return p;
    });
    for (std::int16_t n : game_.order().subspan(1))
        if (n >= 1) Picture2[n]->show();
    const Colour pattern = colourFromText(s_.patternColour).value_or(0);
    Picture4.create(QStringLiteral("Picture4"), 1, 24, [body, pattern](int i) {
        auto *p = new Picture(body);
        const int square = i < 13 ? i : i + 1;   // the free centre has no square
        p->setGeometry(560 + 24 * ((square - 1) % 5), 20 + 24 * ((square - 1) / 5), 22, 22);
        p->setOpaque(true);
        p->setBackColor(pattern);
        p->hide();
        return p;
    });
    VScroll1 = new ScrollBar(Qt::Vertical, body, QStringLiteral("VScroll1"));
    VScroll1->setRange(1500, 10000);
    VScroll1->setSingleStep(500);
    VScroll1->setPageStep(500);
    VScroll1->setValue(1500);
    VScroll1->setGeometry(700, 8, 17, 80);
    VScroll1->hide();
    Text3 = new TextBox(body, QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    Text3->setGeometry(650, 10, 44, 20);
    Text3->hide();
    connect(VScroll1, &ScrollBar::change, this, [this](int v) {
        const float seconds = float(v) / 1000.0f;
        Text3->setText(text::plainSingle(seconds));
        Text3->move(Text3->x(), int(5 * seconds + 10));
    });
    connect(back, &QAction::triggered, this, [this] { shell_.switchTo90(); });
    setCallSpeedControl(speedControlValue(s_.callSpeed75));
    if (s_.ballSet == 2) loadBlueBalls();

    // The dark panel under the menu bar, which keeps the desktop's colours.
    body->setAutoFillBackground(true);
    QPalette pal = body->palette();
    pal.setColor(QPalette::Window, QColor(0x2B, 0x20, 0x1B));
    body->setPalette(pal);
}

void Form5::setCallSpeedControl(int ms) {
    if (VScroll1->value() == ms)
        Q_EMIT VScroll1->change(ms);
    else
        VScroll1->setValue(ms);
}

float Form5::callSpeedSeconds() const { return Text3->text().toFloat(); }

// The same files the 90-ball window read at start-up, so they are there.
void Form5::loadBlueBalls() {
    for (int n = 1; n <= Caller75::kNumbers; ++n)
        Picture2[n]->loadImage(dir_.path(QStringLiteral("\\System\\Ball Set\\Blue set\\%1.bmp").arg(n)));
}

void Form5::onUnload() {
    if (!shell_.ended()) shell_.shutdown();
}

}  // namespace tallyhall
