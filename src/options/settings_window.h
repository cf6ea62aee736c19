#pragma once
// SettingsWindow: the Settings window. Its boxes write their settings into the
// shared state as they change; every other window reads the state.
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class SettingsWindow : public platform::Form {
    Q_OBJECT
public:
    SettingsWindow(SharedState &state, QString backdropPicture);

    // Placed at a caller window's top and left, and shown.
    void showAt(const QPoint &topLeft);
    // The counter box shows the game counter, as after a Yes to "Increase
    // game counter?".
    void showGameCounter();

Q_SIGNALS:
    void gameCounterShown(bool shown);
    void gameCounterChanged();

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

    SharedState &s_;
    QString backdropPicture_;
};

}  // namespace tallyhall
