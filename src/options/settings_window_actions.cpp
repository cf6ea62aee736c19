// The Settings window's handlers: what each control does when the operator
// acts, and how the window follows a setting changed elsewhere.
#include <QDir>
#include <QFontDatabase>

#include "ncounter/ncounter_log.h"
#include "options/backdrop_picture.h"
#include "options/screen_options.h"
#include "options/settings_rules.h"
#include "options/settings_window.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {

const QString kFontsMissing = QStringLiteral(
    "Fonts not installed is a known issue with some systems.\r\nWe are currently working on a solution.");

// A dot-matrix line's scroll speed is a timer interval in 16 bits.
constexpr int kMaxScrollSpeed = 32767;
// The game number box holds six characters.
constexpr int kMaxGameNumber = 999999;

}  // namespace

// ---- The flash board's look

void SettingsWindow::opaqueClicked(bool opaque) {
    settings_.setFlashBoardOpaque(opaque ? 1 : 0);
    cellColourButton_->setEnabled(opaque);
    cellColourSample_->setBackColor(colourFromText(settings_->flashBoardBackColour).value_or(0));
}

// Black, or no choice, changes nothing.
void SettingsWindow::chooseCellColour() {
    const Colour old = colourFromText(settings_->flashBoardBackColour).value_or(0);
    const std::optional<Colour> c = options::chosenColour(services().dialogs->colour(this, toQColor(old)));
    if (!c) return;
    settings_.setFlashBoardBackColour(QString::number(*c));
    cellColourSample_->setBackColor(*c);
}

void SettingsWindow::chooseFontColour() {
    const Colour old = colourFromText(settings_->boardFontColour).value_or(0);
    const std::optional<Colour> c = options::chosenColour(services().dialogs->colour(this, toQColor(old)));
    if (!c) return;
    settings_.setBoardFontColour(QString::number(*c));
    fontColourSample_->setBackColor(*c);
}

void SettingsWindow::chooseFont() {
    // With no font at all there is nothing to choose from.
    if (QFontDatabase::families().isEmpty()) {
        services().dialogs->message(this, kFontsMissing, Buttons::Ok);
        return;
    }
    const std::optional<QFont> chosen =
        services().dialogs->font(this, fontPoints(settings_->boardFontName, fontSamplePoints_, true));
    if (!chosen) return;
    settings_.setBoardFontName(options::fontNameOrArial(chosen->family()));
    showFontSample();
}

// The sample is the board's number cell for 1, at its size; on a screen
// whose cells are larger than the room here, scaled down to fit, font and all.
void SettingsWindow::showFontSample() {
    const QRect room(10, 54, 120, 58);
    QSizeF size = fontSampleSize_.isValid() ? QSizeF(fontSampleSize_) : QSizeF(room.size());
    const double scale = std::min({1.0, room.width() / size.width(), room.height() / size.height()});
    size *= scale;
    const QSize px = size.toSize();
    fontSample_->setGeometry(room.x() + (room.width() - px.width()) / 2, room.y() + (room.height() - px.height()) / 2,
                             px.width(), px.height());
    fontSample_->setFont(fontPoints(settings_->boardFontName, fontSamplePoints_ * scale, true));
}

// ---- The backdrop and the second screen

// The backdrop and the second screen exclude each other.
void SettingsWindow::backdropActiveClicked() {
    settings_.setBackdropActive(i16(backdropActiveCheck_->value()));
    const bool active = settings_->backdropActive == 1;
    if (active && backdropPreview_->image().isNull()) showBackdropPreview(backdropPicture_);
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

// The chosen picture becomes the program's own backdrop.jpg; a file that is
// no picture, or a copy the disk refuses, is told and changes nothing.
void SettingsWindow::choosePicture() {
    shell_.stopAutomaticCalling();
    const std::optional<QString> chosen =
        services().dialogs->openFile(this, QStringLiteral("Select a Picture..."), QString());
    if (!chosen || chosen->isEmpty()) return;
    const options::PictureCopy copy = options::adoptBackdropPicture(*chosen, backdropPicture_);
    if (!copy.ok) {
        services().dialogs->message(this, copy.message, Buttons::Ok);
        return;
    }
    settings_.setBackdropActive(1);
    backdropActiveCheck_->setValue(1);
    shell_.backdropPictureChanged();
    showBackdropPreview(backdropPicture_);
}

void SettingsWindow::showBackdropPreview(const QString &path) {
    backdropPreview_->setImage(options::readPictureAtSize(path, backdropPreview_->size() * devicePixelRatioF()));
}

// ---- The dot-matrix sign

// A line holds what fits in its room; typing past it takes the last
// character back and refuses more.
void SettingsWindow::dotTextChanged(int line) {
    if (fitting_) return;
    TextBox *box = dotTextBoxes_[size_t(line)];
    const QFontMetrics metrics(measureLabel_->font());
    const options::DotLineFit fit =
        options::fitDotLine(options::keepFileCharacters(box->text()),
                            [&metrics](const QString &t) { return metrics.horizontalAdvance(t); });
    if (box->text() != fit.text) {
        fitting_ = true;
        box->setText(fit.text);
        fitting_ = false;
    }
    box->setMaxLength(fit.maxLength);
    settings_.setDotMatrixText(line, fit.text);
    dotRoomBoxes_[size_t(line)]->setText(QString::number(fit.room));
}

void SettingsWindow::scrollSpeedChanged() {
    const QString repaired = options::repairNumberText(scrollSpeedBox_->text(), kMaxScrollSpeed, true);
    if (repaired != scrollSpeedBox_->text()) {
        scrollSpeedBox_->setText(repaired);  // runs this again with the repaired text
        return;
    }
    settings_.setDotScrollSpeed(i16(options::boxNumber(repaired)));
}

void SettingsWindow::showDotMatrixSettings() {
    for (size_t i = 0; i < 3; ++i) {
        dotLineChecks_[i]->setValue(settings_->dotLineActive[i] == 1 ? 1 : 0);
        if (dotTextBoxes_[i]->text() != settings_->dotMatrixText[i])
            dotTextBoxes_[i]->setText(settings_->dotMatrixText[i]);
    }
    if (options::boxNumber(scrollSpeedBox_->text()) != settings_->dotScrollSpeed)
        scrollSpeedBox_->setText(QString::number(settings_->dotScrollSpeed));
}

// ---- The game counter

void SettingsWindow::gameNumberChanged() {
    const QString repaired = options::repairNumberText(gameNumberBox_->text(), kMaxGameNumber, true);
    if (repaired != gameNumberBox_->text()) {
        gameNumberBox_->setText(repaired);
        return;
    }
    settings_.setGameCounter(options::boxNumber(repaired));
}

// ---- The N Counter log

void SettingsWindow::clearLog() {
    if (services().dialogs->message(this, QStringLiteral("All data will be deleted!"), Buttons::YesNo) != Answer::Yes)
        return;
    const ncounter::LogWrite done = ncounter::Log(nCounterLog_).clear();
    if (!done.ok)
        services().dialogs->message(
            this, QStringLiteral("The N Counter log could not be cleared:\r\n%1\r\nIt is as it was.").arg(done.error),
            Buttons::Ok);
}

void SettingsWindow::viewLog() {
    if (!services().editor->openTextFile(nCounterLog_))
        services().dialogs->message(
            this,
            QStringLiteral("The N Counter log could not be opened:\r\n%1").arg(QDir::toNativeSeparators(nCounterLog_)),
            Buttons::Ok);
}

// ---- Settings changed elsewhere

void SettingsWindow::settingChanged(Setting which) {
    switch (which) {
    case Setting::GameCounter:
        if (options::boxNumber(gameNumberBox_->text()) != settings_->gameCounter)
            gameNumberBox_->setText(QString::number(settings_->gameCounter));
        break;
    case Setting::GameCounterVisible: counterVisibleCheck_->setValue(settings_->gameCounterVisible == 1); break;
    case Setting::DotMatrix: showDotMatrixSettings(); break;
    case Setting::VoiceMale: (settings_->voiceMale == 1 ? maleOption_ : femaleOption_)->setValue(1); break;
    case Setting::NCounterLog: (settings_->nCounterLogOn == 1 ? logOnOption_ : logOffOption_)->setValue(1); break;
    case Setting::BallSet: (settings_->ballSet == 2 ? blueBallsOption_ : redBallsOption_)->setValue(1); break;
    case Setting::All: loadFromState(); break;
    default: break;
    }
}

}  // namespace tallyhall
