// SettingsWindow: the Settings window.
#include "options/settings_window.h"

#include <QPainter>
#include <cmath>

#include "art/artwork.h"
#include "options/screen_options.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

namespace {
const Colour kWhite = rgbHex(0xFFFFFF);
const TextStyle kPlain{.points = 9};
}  // namespace

SettingsWindow::SettingsWindow(SharedState &state, QString backdropPicture)
    : Form(QStringLiteral("Form16"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      s_(state),
      backdropPicture_(std::move(backdropPicture)) {
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(twipsToPixels(8955), twipsToPixels(7080));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(fontPoints(QStringLiteral("Arial"), 9));
    buildFontFrame();
    buildBackdropFrame();
    buildDotMatrixFrame();
    buildCounterFrame();
    connectHandlers();
    loadFromState();
}

void SettingsWindow::buildFontFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral("Board Font Colour"), QRect(8, 8, 280, 60), kWhite);
    Text2 = new TextBox(f, QStringLiteral("Text2"));
    Text2->setGeometry(12, 24, 120, 26);
    Text2->setReadOnly(true);
    Text2->setEnabled(false);
    Text2->setAccessibleName(QStringLiteral("Board font colour"));
}

void SettingsWindow::buildBackdropFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral(" Main Backdrop"), QRect(8, 76, 280, 250), kWhite);
    Check6 = makeCheck(f, QStringLiteral("Check6"), QStringLiteral("Send Flashboard to second screen."),
                       QRect(12, 24, 260, 22));
    Check7 = makeCheck(f, QStringLiteral("Check7"), QStringLiteral("Send Win Check to second screen"),
                       QRect(12, 48, 260, 22));
    Check5 = makeCheck(f, QStringLiteral("Check5"), QStringLiteral("Active"), QRect(12, 74, 120, 22));
    Command4 = new Button(f, QStringLiteral("Command4"));
    Command4->setText(QStringLiteral("Picture"));
    Command4->setGeometry(180, 72, 88, 26);
    Image1 = new Picture(f, QStringLiteral("Image1"));
    Image1->setGeometry(12, 104, 256, 136);
    Image2 = new Picture(f, QStringLiteral("Image2"));
    Image2->setGeometry(12, 104, 256, 136);
    Image2->setPainter([](QPainter &p, const QRectF &r) { art::paintCallerBackground(p, r); });
    Image2->hide();
}

void SettingsWindow::buildDotMatrixFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral("Dot Matrix"), QRect(296, 8, 289, 170), rgbHex(0xFFE0C0));
    Check1 = makeCheck(f, QStringLiteral("Check1"), QStringLiteral("Line 1"), QRect(12, 24, 120, 22));
    Check2 = makeCheck(f, QStringLiteral("Check2"), QStringLiteral("Line 2"), QRect(12, 48, 120, 22));
    Check3 = makeCheck(f, QStringLiteral("Check3"), QStringLiteral("Line 3"), QRect(12, 72, 120, 22));
    makeLabel(f, QStringLiteral("Label5"), QRect(12, 104, 90, 22), QStringLiteral("Scroll Speed"), kPlain);
    Text9 = new TextBox(f, QStringLiteral("Text9"));
    Text9->setGeometry(104, 102, 50, 24);
    Text9->setAccessibleName(QStringLiteral("Scroll speed"));
    makeLabel(f, QStringLiteral("Label7"), QRect(12, 134, 200, 22), QStringLiteral("1 = Fast and 99 = Slow"), kPlain);
}

void SettingsWindow::buildCounterFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral("Game Counter"), QRect(296, 186, 289, 90), kWhite);
    Check4 = makeCheck(f, QStringLiteral("Check4"), QStringLiteral("Visible"), QRect(12, 24, 120, 22));
    makeLabel(f, QStringLiteral("Label9"), QRect(12, 54, 60, 22), QStringLiteral("Game #"), kPlain);
    Text11 = new TextBox(f, QStringLiteral("Text11"));
    Text11->setGeometry(76, 52, 90, 24);
    Text11->setMaxLength(6);
    Text11->setText(QStringLiteral("0"));
    Text11->setAccessibleName(QStringLiteral("Game number"));
}

void SettingsWindow::connectHandlers() {
    connect(Check5, &CheckBox::clickEvent, this, &SettingsWindow::check5Click);
    connect(Check6, &CheckBox::clickEvent, this, &SettingsWindow::check6Click);
    connect(Check7, &CheckBox::clickEvent, this, [this] { s_.winCheckToSecondScreen = std::int16_t(Check7->value()); });
    connect(Check4, &CheckBox::clickEvent, this, [this] {
        s_.gameCounterVisible = std::int16_t(Check4->value());
        Q_EMIT gameCounterShown(Check4->value() == 1);
    });
    connect(Check1, &CheckBox::clickEvent, this, [this] { s_.dotLine1Active = std::int16_t(Check1->value()); });
    connect(Check2, &CheckBox::clickEvent, this, [this] { s_.dotLine2Active = std::int16_t(Check2->value()); });
    connect(Check3, &CheckBox::clickEvent, this, [this] { s_.dotLine3Active = std::int16_t(Check3->value()); });
    connect(Text11, &TextBox::change, this, &SettingsWindow::text11Change);
}

// The boxes take the settings as they stand.
void SettingsWindow::loadFromState() {
    Text2->setBackColor(colourFromText(s_.boardFontColour).value_or(0));
    Check5->setChecked(s_.backdropActive == 1);
    check5Click();  // its click steps run whatever the box held before
    Check6->setValue(s_.flashBoardToSecondScreen);
    Check7->setValue(s_.winCheckToSecondScreen);
    if (Check6->value() == 0) Check7->setEnabled(false);
    Check1->setValue(s_.dotLine1Active);
    Check2->setValue(s_.dotLine2Active);
    Check3->setValue(s_.dotLine3Active);
    Text9->setText(QString::number(s_.dotScrollSpeed));
    if (Check5->value() == 1) Image1->loadImage(backdropPicture_);
    showGameCounter();
    Check4->setValue(s_.gameCounterVisible);
}

void SettingsWindow::showAt(const QPoint &topLeft) {
    move(topLeft);
    show();
    raise();
}

void SettingsWindow::showGameCounter() { Text11->setText(QString::number(s_.gameCounter)); }

// The backdrop and the second screen exclude each other.
void SettingsWindow::check5Click() {
    s_.backdropActive = std::int16_t(Check5->value());
    const bool active = s_.backdropActive == 1;
    Image1->setVisible(active);
    Image2->setVisible(!active);
    Command4->setEnabled(active);
    const ScreenOptions o = screenOptions(active, s_.flashBoardToSecondScreen, s_.winCheckToSecondScreen);
    if (active) {
        Check6->setValue(o.flashBoardToSecondScreen);
        Check7->setValue(o.winCheckToSecondScreen);
        Check7->setEnabled(o.winCheckBoxEnabled);
    }
    Check6->setEnabled(o.flashBoardBoxEnabled);
}

void SettingsWindow::check6Click() {
    s_.flashBoardToSecondScreen = std::int16_t(Check6->value());
    const ScreenOptions o = screenOptions(Check5->value() == 1, s_.flashBoardToSecondScreen, s_.winCheckToSecondScreen);
    if (!o.winCheckBoxEnabled) Check7->setValue(0);
    Check7->setEnabled(o.winCheckBoxEnabled);
}

void SettingsWindow::text11Change() {
    bool ok = false;
    const double v = Text11->text().trimmed().toDouble(&ok);
    s_.gameCounter = ok ? std::int32_t(std::nearbyint(v)) : 0;
    Q_EMIT gameCounterChanged();
}

}  // namespace tallyhall
