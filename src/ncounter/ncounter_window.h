#pragma once
// The N Counter: the operator types two bounds, and each click of the draw
// button rolls a number between them onto six digit wheels, with no number
// repeated until the range is used up. Draws are counted, logged when the
// settings say so, and shown on the large view when "Go Large" is ticked.
// A borderless window, dragged by its background.
#include <QPointer>
#include <array>

#include "core/settings.h"
#include "ncounter/large_view.h"
#include "ncounter/ncounter.h"
#include "ncounter/ncounter_log.h"
#include "ncounter/roll.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input_gate.h"
#include "platform/sequence.h"

namespace tallyhall {

class NCounterWindow final : public platform::Form {
    Q_OBJECT
public:
    struct Files {
        QString log;    // "\System\Ncounterlog.txt"
        QString chime;  // "\System\Sound\start.wav", as each wheel stops
    };
    NCounterWindow(const Settings &settings, RandomSource &rng, Files files,
                   platform::WindowLink<LargeCounterView> large);

    // The part of the window the large view shows: the six wheels.
    static constexpr QRect kDigitArea{29, 22, 551, 160};

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    std::array<QWidget *, ncounter::kWheels> wheels_{};  // hundred-thousands first
    platform::TextBox *firstBound_, *secondBound_, *countBox_;
    platform::Button *drawButton_, *zeroButton_;
    platform::CheckBox *goLargeCheck_;
    platform::Picture *closePicture_;
    platform::Picture *lampOn_, *lampDim_;  // the logged indicator's two looks

    void buildWheels();
    void buildEntries();
    void buildButtons();
    void drawClicked();
    void refused(const ncounter::DrawResult &r);
    void roll(const ncounter::DrawResult &r);
    void rollEnded(const ncounter::DrawResult &r);
    void writeLog(const ncounter::DrawResult &r);
    void showLogged();
    void showFaces(const std::array<ncounter::WheelFace, ncounter::kWheels> &faces);
    void setToZero();
    void closeClicked();
    platform::Gate duringRoll(QObject *receiver) const;

    const Settings &settings_;
    ncounter::NCounter counter_;
    ncounter::Log log_;
    QString chime_;
    platform::WindowLink<LargeCounterView> large_;
    QPointer<platform::Sequence> rolling_, blinking_;
    QPoint grab_;  // where the pointer took hold of the window, from its corner
    bool dragging_ = false;
};

}  // namespace tallyhall
