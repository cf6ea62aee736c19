// Form16: the Settings window.
#include "options/settings_window.h"

#include <QPainter>
#include <cmath>

#include "art/artwork.h"
#include "boards/flash_board90.h"
#include "core/application.h"
#include "options/backdrop.h"

namespace tallyhall {

using namespace platform;

Form16::Form16(Application &app)
    : Form(QStringLiteral("Form16"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      app_(app) {
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(twipsToPixels(8955), twipsToPixels(7080));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    const QString arial = QStringLiteral("Arial");
    setFont(fontPoints(arial, 9));

    auto frame = [this](const QString &caption, QRect g, Colour back) {
        auto *f = new Frame(this);
        f->setText(caption);
        f->setGeometry(g);
        f->setBackColor(back);
        f->setForeColor(0);
        return f;
    };
    auto check = [](QWidget *parent, const QString &name, const QString &caption, QRect g) {
        auto *c = new CheckBox(parent, name);
        c->setText(caption);
        c->setGeometry(g);
        c->setAccessibleName(caption.isEmpty() ? name : caption);
        return c;
    };

    Frame *fontFrame = frame(QStringLiteral("Board Font Colour"), QRect(8, 8, 280, 60), rgbHex(0xFFFFFF));
    Text2 = new TextBox(fontFrame, QStringLiteral("Text2"));
    Text2->setGeometry(12, 24, 120, 26);
    Text2->setReadOnly(true);
    Text2->setEnabled(false);
    Text2->setAccessibleName(QStringLiteral("Board font colour"));

    Frame *backdrop = frame(QStringLiteral(" Main Backdrop"), QRect(8, 76, 280, 250), rgbHex(0xFFFFFF));
    Check6 = check(backdrop, QStringLiteral("Check6"), QStringLiteral("Send Flashboard to second screen."), QRect(12, 24, 260, 22));
    Check7 = check(backdrop, QStringLiteral("Check7"), QStringLiteral("Send Win Check to second screen"), QRect(12, 48, 260, 22));
    Check5 = check(backdrop, QStringLiteral("Check5"), QStringLiteral("Active"), QRect(12, 74, 120, 22));
    Command4 = new Button(backdrop, QStringLiteral("Command4"));
    Command4->setText(QStringLiteral("Picture"));
    Command4->setGeometry(180, 72, 88, 26);
    Image1 = new Picture(backdrop, QStringLiteral("Image1"));
    Image1->setGeometry(12, 104, 256, 136);
    Image2 = new Picture(backdrop, QStringLiteral("Image2"));
    Image2->setGeometry(12, 104, 256, 136);
    Image2->setPainter([](QPainter &p, const QRectF &r) { art::paintCallerBackground(p, r); });
    Image2->hide();

    Frame *dots = frame(QStringLiteral("Dot Matrix"), QRect(296, 8, 289, 170), rgbHex(0xFFE0C0));
    Check1 = check(dots, QStringLiteral("Check1"), QStringLiteral("Line 1"), QRect(12, 24, 120, 22));
    Check2 = check(dots, QStringLiteral("Check2"), QStringLiteral("Line 2"), QRect(12, 48, 120, 22));
    Check3 = check(dots, QStringLiteral("Check3"), QStringLiteral("Line 3"), QRect(12, 72, 120, 22));
    auto *speedLabel = new Label(dots, QStringLiteral("Label5"));
    speedLabel->setText(QStringLiteral("Scroll Speed"));
    speedLabel->setBackStyle(0);
    speedLabel->setForeColor(0);
    speedLabel->setGeometry(12, 104, 90, 22);
    Text9 = new TextBox(dots, QStringLiteral("Text9"));
    Text9->setGeometry(104, 102, 50, 24);
    Text9->setAccessibleName(QStringLiteral("Scroll speed"));
    auto *hint = new Label(dots, QStringLiteral("Label7"));
    hint->setText(QStringLiteral("1 = Fast and 99 = Slow"));
    hint->setBackStyle(0);
    hint->setForeColor(0);
    hint->setGeometry(12, 134, 200, 22);

    Frame *counter = frame(QStringLiteral("Game Counter"), QRect(296, 186, 289, 90), rgbHex(0xFFFFFF));
    Check4 = check(counter, QStringLiteral("Check4"), QStringLiteral("Visible"), QRect(12, 24, 120, 22));
    auto *gameLabel = new Label(counter, QStringLiteral("Label9"));
    gameLabel->setText(QStringLiteral("Game #"));
    gameLabel->setBackStyle(0);
    gameLabel->setForeColor(0);
    gameLabel->setGeometry(12, 54, 60, 22);
    Text11 = new TextBox(counter, QStringLiteral("Text11"));
    Text11->setGeometry(76, 52, 90, 24);
    Text11->setMaxLength(6);
    Text11->setText(QStringLiteral("0"));
    Text11->setAccessibleName(QStringLiteral("Game number"));

    connect(Check5, &CheckBox::clickEvent, this, &Form16::check5Click);
    connect(Check6, &CheckBox::clickEvent, this, &Form16::check6Click);
    connect(Check7, &CheckBox::clickEvent, this, [this] { app_.state().winCheckToSecondScreen = std::int16_t(Check7->value()); });
    connect(Check4, &CheckBox::clickEvent, this, &Form16::check4Click);
    connect(Check1, &CheckBox::clickEvent, this, [this] { app_.state().dotLine1Active = std::int16_t(Check1->value()); });
    connect(Check2, &CheckBox::clickEvent, this, [this] { app_.state().dotLine2Active = std::int16_t(Check2->value()); });
    connect(Check3, &CheckBox::clickEvent, this, [this] { app_.state().dotLine3Active = std::int16_t(Check3->value()); });
    connect(Text11, &TextBox::change, this, &Form16::text11Change);

    // Load: the boxes take the settings as they stand.
    auto &s = app_.state();
    Check5->setChecked(s.backdropActive == 1);
    check5Click();   // its click steps run whatever the box held before
    if (Check6->value() == 0) Check7->setEnabled(false);
    Command4->setEnabled(s.backdropActive == 1);
    Check6->setValue(s.flashBoardToSecondScreen);
    Check7->setValue(s.winCheckToSecondScreen);
    Check1->setValue(s.dotLine1Active);
    Check2->setValue(s.dotLine2Active);
    Check3->setValue(s.dotLine3Active);
    Text9->setText(QString::number(s.dotScrollSpeed));
    if (Check5->value() == 1) Image1->loadImage(app_.path(QStringLiteral("\\System\\backdrop.jpg")));
    Text11->setText(QString::number(s.gameCounter));
    Check4->setValue(s.gameCounterVisible);
}

void Form16::check5Click() {
    app_.state().backdropActive = std::int16_t(Check5->value());
    if (Check5->value() == 0) {
        Image1->hide();
        Image2->show();
        Command4->setEnabled(false);
        Check6->setEnabled(true);
    } else {
        Image1->show();
        Image2->hide();
        Command4->setEnabled(true);
        Check6->setValue(0);
        Check7->setValue(0);
        Check6->setEnabled(false);
        Check7->setEnabled(false);
    }
}

void Form16::check6Click() {
    app_.state().flashBoardToSecondScreen = std::int16_t(Check6->value());
    if (Check6->value() == 1) {
        if (Check5->value() == 1) {
            Check7->setValue(0);
            Check7->setEnabled(false);
        } else {
            Check7->setEnabled(true);
        }
    } else {
        Check7->setValue(0);
        Check7->setEnabled(false);
    }
}

void Form16::check4Click() {
    const bool on = Check4->value() == 1;
    app_.state().gameCounterVisible = std::int16_t(Check4->value());
    // Only windows that exist: this box is read while they are being built.
    if (auto *b = app_.slot10().ifLoaded()) b->Frame1->setVisible(on);
    if (auto *f = app_.slot3().ifLoaded()) f->Frame2->setVisible(on);
}

void Form16::text11Change() {
    bool ok = false;
    const double v = Text11->text().trimmed().toDouble(&ok);
    auto &s = app_.state();
    s.gameCounter = ok ? std::int32_t(std::nearbyint(v)) : 0;
    if (auto *b = app_.slot10().ifLoaded()) b->showCounter();
}

}  // namespace tallyhall
