#pragma once
// What the two win checks share: the number box the caller types into, with
// Enter to check and Esc to leave; the verdict's display, which takes its
// time on the clock while the operator's input waits (Esc ends it at once);
// the move onto the second screen beside the players' board; and what the
// session hears when the window is left.
#include <QLoggingCategory>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/display.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/sequence.h"

namespace tallyhall {

// Each verdict, for the hall's record and for tests of the real program.
Q_DECLARE_LOGGING_CATEGORY(lcChecks)

class WinCheckWindow : public platform::Form {
    Q_OBJECT
public:
    // A verdict is being shown.
    bool displaying() const { return display_ != nullptr; }

protected:
    WinCheckWindow(const QString &name, Settings &settings, Session &session, const BoardScreen &boardScreen);

    // The entry box and the check button: Enter checks, Esc leaves.
    void setEntry(platform::TextBox *entry, platform::Button *checkButton);
    // With the players' board on the second screen and the option ticked,
    // the window goes to the middle of that screen (`offsetTwips` left of it).
    void moveToSecondScreen(std::int64_t offsetTwips);

    // A display that takes its time: the steps added to the returned
    // sequence run on the clock once startDisplay is called; Enter and the
    // check button do nothing meanwhile, Esc and the close box end it at
    // once, and other keys wait for its end. `finished` runs at its end, cut
    // short or not.
    platform::Sequence &beginDisplay();
    void startDisplay(std::function<void()> finished);
    // Runs `step` now, or once the display has ended.
    void afterDisplay(std::function<void()> step);

    virtual void checkCall() = 0;
    // Esc: the window is left.
    virtual void escape() = 0;

    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

    Settings &settings_;
    Session &session_;
    const BoardScreen &boardScreen_;

private:
    platform::TextBox *entry_ = nullptr;
    platform::Button *checkButton_ = nullptr;
    QPointer<platform::Sequence> display_;
    std::vector<std::function<void()>> afterDisplay_;
    bool closeAfterDisplay_ = false;
};

}  // namespace tallyhall
