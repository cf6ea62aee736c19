#pragma once
// The countdown between two games of a session: a small borderless window
// the players see, counting the seconds down to the next game. P pauses and
// resumes it, a click skips it. It shows what the session's Countdown
// holds and tells the Session Manager each second, each P and each click.
#include <QPixmap>

#include "core/display.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "session/countdown.h"
#include "session/session_manager.h"

namespace tallyhall {

class CountdownWindow final : public platform::Form, public CountdownView {
    Q_OBJECT
public:
    CountdownWindow(const Countdown &countdown, const BoardScreen &board, platform::WindowLink<CountdownOwner> owner);

    // CountdownView
    void followCountdown() override;

protected:
    void keyReleased(int code) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void onDeactivate() override;
    void paintEvent(QPaintEvent *) override;

private:
    void buildLabels();
    void place();
    void armTick();
    void skip();

    const Countdown &countdown_;
    const BoardScreen &board_;
    platform::WindowLink<CountdownOwner> owner_;
    bool armed_ = false;       // a tick is due a second after it was armed
    unsigned generation_ = 0;  // a tick armed before a pause or a stop does nothing
    QPixmap background_;

    // Controls, by their roles; their objectNames are the design names.
    platform::Label *seconds_;  // the seconds left
    platform::Label *paused_;   // "Paused"
    platform::Label *hint_;     // "Click to skip or press P to pause"
};

}  // namespace tallyhall
