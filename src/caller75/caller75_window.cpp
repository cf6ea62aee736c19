// Form5: the 75-ball caller window.
#include "caller75/caller75_window.h"

#include <QMenuBar>

#include "art/artwork.h"
#include "caller90/caller_window.h"
#include "caller90/history_file.h"
#include "caller90/history_window.h"
#include "core/application.h"
#include "core/startup_error.h"
#include "core/text_format.h"

namespace tallyhall {

using namespace platform;

Form5::Form5(Application &app)
    : Form(QStringLiteral("Form5"), nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      app_(app) {
    setWindowTitle(QStringLiteral("Tallyhall"));
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    QAction *back = menuBar->addAction(QStringLiteral("90 Ball"));
    back->setObjectName(QStringLiteral("ninety"));
    const int menuHeight = menuBar->sizeHint().height();
    setFixedSize(twipsToPixels(10905), twipsToPixels(6450) + menuHeight);
    menuBar->setGeometry(0, 0, width(), menuHeight);

    auto *body = new QWidget(this);
    body->setGeometry(0, menuHeight, width(), height() - menuHeight);
    auto *note = new Label(body, QStringLiteral("note"));
    note->setGeometry(20, 20, width() - 40, 60);
    note->setBackStyle(0);
    note->setForeColor(rgbHex(0xFFE9A8));
    note->setFont(fontPoints(QStringLiteral("Arial"), 12, true));
    note->setWordWrap(true);
    note->setText(QStringLiteral("75-ball calling is not in this version yet. Choose \"90 Ball\" to return to the 90-ball caller."));

    Picture2.create(QStringLiteral("Picture2"), 1, 75, [body](int n) {
        auto *p = new Picture(body);
        p->setGeometry(3 + 48 * ((n - 1) % 15), 100 + 48 * ((n - 1) / 15), 43, 43);
        p->setPainter([n](QPainter &pa, const QRectF &r) { art::paintBall(pa, r, n, art::BallColour::Red); });
        p->hide();
        return p;
    });
    Picture4.create(QStringLiteral("Picture4"), 1, 24, [body](int i) {
        auto *p = new Picture(body);
        int square = i < 13 ? i : i + 1;   // the free centre has no square
        p->setGeometry(560 + 24 * ((square - 1) % 5), 20 + 24 * ((square - 1) / 5), 22, 22);
        p->setOpaque(true);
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
    connect(back, &QAction::triggered, this, [this] {
        hide();
        app_.form1()->show();
        app_.form1()->activateWindow();
    });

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

void Form5::resetscr75() {
    auto &s = app_.state();
    const std::vector<int> numbers = readHistoryFile(app_.path(QStringLiteral("\\System\\Num75StoreFile.txt")), 75);
    for (int n : numbers) {
        s.currentNumber75 = std::int16_t(n);
        s.callCount75++;
        s.callOrder75[size_t(s.callCount75)] = std::int16_t(n);
        if (n >= 1) Picture2[n]->show();
    }
    app_.form9()->fillRows(s.callCount75, s.callOrder75.data());
}

void Form5::onUnload() {
    if (!app_.ended()) app_.shutdown();
}

}  // namespace tallyhall
