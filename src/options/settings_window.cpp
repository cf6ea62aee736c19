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
    fontColourSample_ = new TextBox(f, QStringLiteral("Text2"));
    fontColourSample_->setGeometry(12, 24, 120, 26);
    fontColourSample_->setReadOnly(true);
    fontColourSample_->setEnabled(false);
    fontColourSample_->setAccessibleName(QStringLiteral("Board font colour"));
}

void SettingsWindow::buildBackdropFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral(" Main Backdrop"), QRect(8, 76, 280, 250), kWhite);
    boardSecondScreenCheck_ = makeCheck(f, QStringLiteral("Check6"),
                                        QStringLiteral("Send Flashboard to second screen."), QRect(12, 24, 260, 22));
    checkSecondScreenCheck_ = makeCheck(f, QStringLiteral("Check7"), QStringLiteral("Send Win Check to second screen"),
                                        QRect(12, 48, 260, 22));
    backdropActiveCheck_ = makeCheck(f, QStringLiteral("Check5"), QStringLiteral("Active"), QRect(12, 74, 120, 22));
    pictureButton_ = new Button(f, QStringLiteral("Command4"));
    pictureButton_->setText(QStringLiteral("Picture"));
    pictureButton_->setGeometry(180, 72, 88, 26);
    backdropPreview_ = new Picture(f, QStringLiteral("Image1"));
    backdropPreview_->setGeometry(12, 104, 256, 136);
    plainPreview_ = new Picture(f, QStringLiteral("Image2"));
    plainPreview_->setGeometry(12, 104, 256, 136);
    plainPreview_->setPainter([](QPainter &p, const QRectF &r) { art::paintCallerBackground(p, r); });
    plainPreview_->hide();
}

void SettingsWindow::buildDotMatrixFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral("Dot Matrix"), QRect(296, 8, 289, 170), rgbHex(0xFFE0C0));
    dotLine1Check_ = makeCheck(f, QStringLiteral("Check1"), QStringLiteral("Line 1"), QRect(12, 24, 120, 22));
    dotLine2Check_ = makeCheck(f, QStringLiteral("Check2"), QStringLiteral("Line 2"), QRect(12, 48, 120, 22));
    dotLine3Check_ = makeCheck(f, QStringLiteral("Check3"), QStringLiteral("Line 3"), QRect(12, 72, 120, 22));
    makeLabel(f, QStringLiteral("Label5"), QRect(12, 104, 90, 22), QStringLiteral("Scroll Speed"), kPlain);
    scrollSpeedBox_ = new TextBox(f, QStringLiteral("Text9"));
    scrollSpeedBox_->setGeometry(104, 102, 50, 24);
    scrollSpeedBox_->setAccessibleName(QStringLiteral("Scroll speed"));
    makeLabel(f, QStringLiteral("Label7"), QRect(12, 134, 200, 22), QStringLiteral("1 = Fast and 99 = Slow"), kPlain);
}

void SettingsWindow::buildCounterFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral("Game Counter"), QRect(296, 186, 289, 90), kWhite);
    counterVisibleCheck_ = makeCheck(f, QStringLiteral("Check4"), QStringLiteral("Visible"), QRect(12, 24, 120, 22));
    makeLabel(f, QStringLiteral("Label9"), QRect(12, 54, 60, 22), QStringLiteral("Game #"), kPlain);
    gameNumberBox_ = new TextBox(f, QStringLiteral("Text11"));
    gameNumberBox_->setGeometry(76, 52, 90, 24);
    gameNumberBox_->setMaxLength(6);
    gameNumberBox_->setText(QStringLiteral("0"));
    gameNumberBox_->setAccessibleName(QStringLiteral("Game number"));
}

void SettingsWindow::connectHandlers() {
    connect(backdropActiveCheck_, &CheckBox::clickEvent, this, &SettingsWindow::backdropActiveClicked);
    connect(boardSecondScreenCheck_, &CheckBox::clickEvent, this, &SettingsWindow::boardSecondScreenClicked);
    connect(checkSecondScreenCheck_, &CheckBox::clickEvent, this,
            [this] { s_.winCheckToSecondScreen = std::int16_t(checkSecondScreenCheck_->value()); });
    connect(counterVisibleCheck_, &CheckBox::clickEvent, this, [this] {
        s_.gameCounterVisible = std::int16_t(counterVisibleCheck_->value());
        Q_EMIT gameCounterShown(counterVisibleCheck_->value() == 1);
    });
    connect(dotLine1Check_, &CheckBox::clickEvent, this,
            [this] { s_.dotLine1Active = std::int16_t(dotLine1Check_->value()); });
    connect(dotLine2Check_, &CheckBox::clickEvent, this,
            [this] { s_.dotLine2Active = std::int16_t(dotLine2Check_->value()); });
    connect(dotLine3Check_, &CheckBox::clickEvent, this,
            [this] { s_.dotLine3Active = std::int16_t(dotLine3Check_->value()); });
    connect(gameNumberBox_, &TextBox::change, this, &SettingsWindow::gameNumberChanged);
}

// The boxes take the settings as they stand.
void SettingsWindow::loadFromState() {
    fontColourSample_->setBackColor(colourFromText(s_.boardFontColour).value_or(0));
    backdropActiveCheck_->setChecked(s_.backdropActive == 1);
    backdropActiveClicked();  // its click steps run whatever the box held before
    boardSecondScreenCheck_->setValue(s_.flashBoardToSecondScreen);
    checkSecondScreenCheck_->setValue(s_.winCheckToSecondScreen);
    if (boardSecondScreenCheck_->value() == 0) checkSecondScreenCheck_->setEnabled(false);
    dotLine1Check_->setValue(s_.dotLine1Active);
    dotLine2Check_->setValue(s_.dotLine2Active);
    dotLine3Check_->setValue(s_.dotLine3Active);
    scrollSpeedBox_->setText(QString::number(s_.dotScrollSpeed));
    if (backdropActiveCheck_->value() == 1) backdropPreview_->loadImage(backdropPicture_);
    showGameCounter();
    counterVisibleCheck_->setValue(s_.gameCounterVisible);
}

void SettingsWindow::showAt(const QPoint &topLeft) {
    move(topLeft);
    show();
    raise();
}

void SettingsWindow::showGameCounter() { gameNumberBox_->setText(QString::number(s_.gameCounter)); }

// The backdrop and the second screen exclude each other.
void SettingsWindow::backdropActiveClicked() {
    s_.backdropActive = std::int16_t(backdropActiveCheck_->value());
    const bool active = s_.backdropActive == 1;
    backdropPreview_->setVisible(active);
    plainPreview_->setVisible(!active);
    pictureButton_->setEnabled(active);
    const ScreenOptions o = screenOptions(active, s_.flashBoardToSecondScreen, s_.winCheckToSecondScreen);
    if (active) {
        boardSecondScreenCheck_->setValue(o.flashBoardToSecondScreen);
        checkSecondScreenCheck_->setValue(o.winCheckToSecondScreen);
        checkSecondScreenCheck_->setEnabled(o.winCheckBoxEnabled);
    }
    boardSecondScreenCheck_->setEnabled(o.flashBoardBoxEnabled);
}

void SettingsWindow::boardSecondScreenClicked() {
    s_.flashBoardToSecondScreen = std::int16_t(boardSecondScreenCheck_->value());
    const ScreenOptions o =
        screenOptions(backdropActiveCheck_->value() == 1, s_.flashBoardToSecondScreen, s_.winCheckToSecondScreen);
    if (!o.winCheckBoxEnabled) checkSecondScreenCheck_->setValue(0);
    checkSecondScreenCheck_->setEnabled(o.winCheckBoxEnabled);
}

void SettingsWindow::gameNumberChanged() {
    bool ok = false;
    const double v = gameNumberBox_->text().trimmed().toDouble(&ok);
    s_.gameCounter = ok ? std::int32_t(std::nearbyint(v)) : 0;
    Q_EMIT gameCounterChanged();
}

}  // namespace tallyhall
