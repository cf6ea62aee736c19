#pragma once
// The Settings window. Each control changes its setting through the one
// settings owner the moment the operator acts; the windows that show a
// setting follow its change signal. Settings changed elsewhere (a key of the
// dot-matrix sign, a Yes to "Increase game counter?") show here too.
#include <QSize>
#include <array>

#include "core/settings.h"
#include "core/shell.h"
#include "core/tool_windows.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

// What the window is given when it is built.
struct SettingsWindowContext {
    Settings &settings;
    Shell &shell;
    QString backdropPicture;  // System/backdrop.jpg
    QString nCounterLog;      // System/Ncounterlog.txt
    // The 90-ball flash board's number cell for 1, which the font sample
    // copies: its size in pixels and its font size in points.
    QSize fontSampleSize;
    double fontSamplePoints = 36;
};

class SettingsWindow final : public platform::Form, public SettingsPanel {
    Q_OBJECT
public:
    explicit SettingsWindow(const SettingsWindowContext &context);

    // SettingsPanel
    void showAt(const QPoint &topLeft) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    // The flash board's look.
    platform::OptionButton *opaqueOption_, *transparentOption_;
    platform::Button *cellColourButton_;
    platform::TextBox *cellColourSample_;
    platform::Button *fontButton_;
    platform::TextBox *fontSample_;
    platform::Button *fontColourButton_;
    platform::TextBox *fontColourSample_;
    // The backdrop and the second screen.
    platform::CheckBox *boardSecondScreenCheck_, *checkSecondScreenCheck_;
    platform::CheckBox *backdropActiveCheck_;
    platform::Button *pictureButton_;
    platform::Picture *backdropPreview_, *plainPreview_;
    // The dot-matrix sign.
    std::array<platform::TextBox *, 3> dotTextBoxes_{};
    std::array<platform::TextBox *, 3> dotRoomBoxes_{};
    std::array<platform::CheckBox *, 3> dotLineChecks_{};
    platform::TextBox *scrollSpeedBox_;
    // Voice, balls, game counter, N Counter log.
    platform::OptionButton *maleOption_, *femaleOption_;
    platform::OptionButton *redBallsOption_, *blueBallsOption_;
    platform::CheckBox *counterVisibleCheck_;
    platform::TextBox *gameNumberBox_;
    platform::OptionButton *logOnOption_, *logOffOption_;
    platform::Button *clearLogButton_, *viewLogButton_;
    platform::Label *measureLabel_;  // Label4: measures a dot-matrix line

    // Build steps (settings_window.cpp).
    void buildFlashBoardFrame();
    void buildBackdropFrame();
    void buildDotMatrixFrame();
    void buildVoiceAndBallFrames();
    void buildCounterFrame();
    void buildLogFrame();
    void connectHandlers();
    void connectBoxes();
    void loadFromState();

    // Handlers (settings_window_actions.cpp).
    void opaqueClicked(bool opaque);
    void chooseCellColour();
    void chooseFontColour();
    void chooseFont();
    void showFontSample();
    void backdropActiveClicked();
    void boardSecondScreenClicked();
    void choosePicture();
    void showBackdropPreview(const QString &path);
    void dotTextChanged(int line);
    void scrollSpeedChanged();
    void gameNumberChanged();
    void clearLog();
    void viewLog();
    void settingChanged(Setting which);
    void showDotMatrixSettings();

    Settings &settings_;
    Shell &shell_;
    QString backdropPicture_;
    QString nCounterLog_;
    QSize fontSampleSize_;
    double fontSamplePoints_;
    bool fitting_ = false;  // a dot-matrix line is being cut to its room
};

}  // namespace tallyhall
