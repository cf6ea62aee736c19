#pragma once
// The Application is the composition root: it owns the shared state, the
// games and every window, wires the windows to the interfaces they talk
// through, and runs start-up and shutdown.
#include <QLoggingCategory>
#include <QObject>
#include <future>
#include <memory>

#include "caller75/caller75.h"
#include "caller90/caller90.h"
#include "core/app_dir.h"
#include "core/shared_state.h"
#include "core/shell.h"
#include "platform/form.h"

// Every window, since the Application owns them all.
#include "boards/flash_board75.h"
#include "boards/flash_board90.h"
#include "caller75/caller75_window.h"
#include "caller75/pattern_picker_window.h"
#include "caller90/caller_window.h"
#include "caller90/history_window.h"
#include "cards/ticket_sheet.h"
#include "checks/card_check_window.h"
#include "checks/ticket_check_window.h"
#include "options/backdrop.h"
#include "options/help_window.h"
#include "options/settings_window.h"
#include "options/splash.h"

class QLockFile;

namespace tallyhall {

class StoreLoader;

// Start-up's milestones, at info level, for whoever watches the program start.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

class Application : public QObject, public Shell {
    Q_OBJECT
public:
    explicit Application(const QString &appDir, std::unique_ptr<RandomSource> rng = nullptr);
    ~Application() override;

    // Runs start-up. On a failure the start-up failure message has been
    // shown and false comes back: the program must end without saving. So
    // too when another copy runs from the same folder: this one says so and
    // touches no file.
    bool start();
    int failureNumber() const { return failure_; }

    SharedState &state() { return state_; }
    const AppDir &dir() const { return dir_; }
    QString path(const QString &relative) const { return dir_.path(relative); }
    Caller90 &caller90() { return caller90_; }
    Caller75 &caller75() { return caller75_; }

    // The windows, each built on first touch.
    CallerWindow90 *form1() { return w1_.get(); }
    TicketSheetWindow *form2() { return w2_.get(); }
    FlashBoard90 *form3() { return w3_.get(); }
    HelpWindow *form4() { return w4_.get(); }
    CallerWindow75 *form5() { return w5_.get(); }
    FlashBoard75 *form6() { return w6_.get(); }
    HistoryWindow90 *form8() { return w8_.get(); }
    HistoryWindow75 *form9() { return w9_.get(); }
    BackdropWindow *form10() { return w10_.get(); }
    SplashWindow *form13() { return w13_.get(); }
    SettingsWindow *form16() { return w16_.get(); }
    PatternPickerWindow *form17() { return w17_.get(); }
    CardCheckWindow *form15() { return w15_.get(); }
    TicketCheckWindow *form14() { return w14_.get(); }

    platform::FormSlot<TicketSheetWindow> &slot2() { return w2_; }
    platform::FormSlot<FlashBoard90> &slot3() { return w3_; }
    platform::FormSlot<CallerWindow75> &slot5() { return w5_; }
    platform::FormSlot<FlashBoard75> &slot6() { return w6_; }
    platform::FormSlot<HistoryWindow90> &slot8() { return w8_; }
    platform::FormSlot<BackdropWindow> &slot10() { return w10_; }
    platform::FormSlot<SettingsWindow> &slot16() { return w16_; }

    // True while the flash board exists and is on the screen.
    bool flashBoardShowing() const;
    // Closes whichever caller window shows, as the operator would.
    void closeCallers();
    // The desktop asks the program to end: the callers close as the operator
    // would close them; while start-up's last message waits, it is its OK.
    void requestEnd();

    // Shell
    void saveSettings() override;
    void shutdown() override;
    bool ended() const override { return ended_; }
    void cleanup() override;
    void closeToolsOnMinimise() override;
    void switchTo90() override;
    void switchTo75() override;
    void hide75Windows() override;
    void hide90Windows() override;
    void showHelp() override;

Q_SIGNALS:
    void finished();

private:
    void wireWindows();
    void loadSettings();  // throws StartupError
    void applySettings();
    void readStores(StoreLoader &stores);
    void showStartWindow();
    void teardown();
    bool lockFolder();  // throws StartupError
    void removeStaleTemporaries();

    SharedState state_;
    AppDir dir_;
    std::unique_ptr<RandomSource> rng_;
    std::unique_ptr<QLockFile> lock_;  // one program per folder
    Caller90 caller90_;
    Caller75 caller75_;
    int failure_ = 0;
    QString failureFile_;         // the file that stopped start-up, if a file did
    std::future<void> pictures_;  // the first window's pictures, drawn ahead
    bool ended_ = false;

    platform::FormSlot<CallerWindow90> w1_;
    platform::FormSlot<TicketSheetWindow> w2_;
    platform::FormSlot<FlashBoard90> w3_;
    platform::FormSlot<HelpWindow> w4_;
    platform::FormSlot<CallerWindow75> w5_;
    platform::FormSlot<FlashBoard75> w6_;
    platform::FormSlot<HistoryWindow90> w8_;
    platform::FormSlot<HistoryWindow75> w9_;
    platform::FormSlot<BackdropWindow> w10_;
    platform::FormSlot<SplashWindow> w13_;
    platform::FormSlot<SettingsWindow> w16_;
    platform::FormSlot<PatternPickerWindow> w17_;
    platform::FormSlot<CardCheckWindow> w15_;
    platform::FormSlot<TicketCheckWindow> w14_;
};

}  // namespace tallyhall
