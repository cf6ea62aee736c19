#pragma once
// The backdrop behind the caller windows, with the game counter.
#include <QImage>
#include <future>
#include <thread>

#include "core/settings.h"
#include "core/tool_windows.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class BackdropWindow final : public platform::Form, public Backdrop {
    Q_OBJECT
public:
    BackdropWindow(const Settings &settings, QString picture);
    ~BackdropWindow() override;

    // Shows the game counter in its six-character form.
    void showCounter();
    void showCounterFrame(bool shown) { counterFrame_->setVisible(shown); }
    void setBackColour(platform::Colour c);
    // Backdrop
    void showBehind() override;
    void pictureChanged() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::Frame *counterFrame_;
    platform::Label *counterNumber_, *counterHash_;

    void loadPicture();
    // In use: the window covers the screen, the counter in its corner.
    void coverScreen();

    void settingChanged(Setting which);
    const Settings &settings_;
    QString picture_;
    platform::Colour back_ = platform::rgbHex(0xFFFFFF);
    QImage image_;  // the picture at the screen's size
    std::future<QImage> loading_;
    std::thread loader_;  // joined: no decode outlives the window or the program
};

}  // namespace tallyhall
