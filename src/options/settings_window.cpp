// The Settings window.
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

SettingsWindow::SettingsWindow(Settings &settings, QString backdropPicture)
    : Form(QStringLiteral("Form16"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      settings_(settings),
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
    connect(checkSecondScreenCheck_, &CheckBox::clickEvent, this, [this] {
        settings_.setSecondScreens(settings_->flashBoardToSecondScreen, i16(checkSecondScreenCheck_->value()));
    });
    connect(counterVisibleCheck_, &CheckBox::clickEvent, this,
            [this] { settings_.setGameCounterVisible(i16(counterVisibleCheck_->value())); });
    CheckBox *lines[] = {dotLine1Check_, dotLine2Check_, dotLine3Check_};
    for (int i = 0; i < 3; ++i)
        connect(lines[i], &CheckBox::clickEvent, this,
                [this, i, box = lines[i]] { settings_.setDotLineActive(i, i16(box->value())); });
    connect(gameNumberBox_, &TextBox::change, this, &SettingsWindow::gameNumberChanged);
    connect(&settings_, &Settings::changed, this, &SettingsWindow::settingChanged);
}

// The boxes take the settings as they stand.
void SettingsWindow::loadFromState() {
    const SettingsValues &v = settings_.values();
    fontColourSample_->setBackColor(colourFromText(v.boardFontColour).value_or(0));
    backdropActiveCheck_->setChecked(v.backdropActive == 1);
    backdropActiveClicked();  // its click steps run whatever the box held before
    boardSecondScreenCheck_->setValue(settings_->flashBoardToSecondScreen);
    checkSecondScreenCheck_->setValue(settings_->winCheckToSecondScreen);
    if (boardSecondScreenCheck_->value() == 0) checkSecondScreenCheck_->setEnabled(false);
    dotLine1Check_->setValue(settings_->dotLineActive[0]);
    dotLine2Check_->setValue(settings_->dotLineActive[1]);
    dotLine3Check_->setValue(settings_->dotLineActive[2]);
    scrollSpeedBox_->setText(QString::number(settings_->dotScrollSpeed));
    if (backdropActiveCheck_->value() == 1) backdropPreview_->loadImage(backdropPicture_);
    gameNumberBox_->setText(QString::number(settings_->gameCounter));
    counterVisibleCheck_->setValue(settings_->gameCounterVisible);
}

void SettingsWindow::showAt(const QPoint &topLeft) {
    move(topLeft);
    show();
    raise();
}

// A change made elsewhere (a Yes to "Increase game counter?") shows here.
void SettingsWindow::settingChanged(Setting which) {
    if (which == Setting::GameCounter && gameNumberBox_->text() != QString::number(settings_->gameCounter))
        gameNumberBox_->setText(QString::number(settings_->gameCounter));
}

// The backdrop and the second screen exclude each other.
void SettingsWindow::backdropActiveClicked() {
    settings_.setBackdropActive(i16(backdropActiveCheck_->value()));
    const bool active = settings_->backdropActive == 1;
    backdropPreview_->setVisible(active);
    plainPreview_->setVisible(!active);
    pictureButton_->setEnabled(active);
    const ScreenOptions o =
        screenOptions(active, settings_->flashBoardToSecondScreen, settings_->winCheckToSecondScreen);
    if (active) {
        boardSecondScreenCheck_->setValue(o.flashBoardToSecondScreen);
        checkSecondScreenCheck_->setValue(o.winCheckToSecondScreen);
        checkSecondScreenCheck_->setEnabled(o.winCheckBoxEnabled);
    }
    boardSecondScreenCheck_->setEnabled(o.flashBoardBoxEnabled);
}

void SettingsWindow::boardSecondScreenClicked() {
    settings_.setSecondScreens(i16(boardSecondScreenCheck_->value()), settings_->winCheckToSecondScreen);
    const ScreenOptions o = screenOptions(backdropActiveCheck_->value() == 1, settings_->flashBoardToSecondScreen,
                                          settings_->winCheckToSecondScreen);
    if (!o.winCheckBoxEnabled) checkSecondScreenCheck_->setValue(0);
    checkSecondScreenCheck_->setEnabled(o.winCheckBoxEnabled);
}

void SettingsWindow::gameNumberChanged() {
    bool ok = false;
    const double v = gameNumberBox_->text().trimmed().toDouble(&ok);
    settings_.setGameCounter(ok ? std::int32_t(std::nearbyint(v)) : 0);
}

}  // namespace tallyhall
