#pragma once
// The Settings window. Its boxes change the settings as they change; the
// windows that show a setting follow it.
#include "core/settings.h"
#include "core/tool_windows.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class SettingsWindow final : public platform::Form, public SettingsPanel {
    Q_OBJECT
public:
    SettingsWindow(Settings &settings, QString backdropPicture);

    // SettingsPanel
    void showAt(const QPoint &topLeft) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::CheckBox *dotLine1Check_, *dotLine2Check_, *dotLine3Check_;  // dot-matrix lines
    platform::CheckBox *counterVisibleCheck_;                              // game counter shown
    platform::CheckBox *backdropActiveCheck_;                              // backdrop active
    platform::CheckBox *boardSecondScreenCheck_;                           // flash board on the second screen
    platform::CheckBox *checkSecondScreenCheck_;                           // win check on the second screen
    platform::TextBox *fontColourSample_;                                  // board font colour sample
    platform::TextBox *scrollSpeedBox_;                                    // dot-matrix scroll speed
    platform::TextBox *gameNumberBox_;                                     // game counter
    platform::Picture *backdropPreview_, *plainPreview_;                   // backdrop previews
    platform::Button *pictureButton_;                                      // choose a backdrop picture

    void buildFontFrame();
    void buildBackdropFrame();
    void buildDotMatrixFrame();
    void buildCounterFrame();
    void connectHandlers();
    void loadFromState();
    void backdropActiveClicked();
    void boardSecondScreenClicked();
    void gameNumberChanged();

    void settingChanged(Setting which);
    Settings &settings_;
    QString backdropPicture_;
};

}  // namespace tallyhall
