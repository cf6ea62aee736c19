#pragma once
// The Application is the composition root: it owns the settings, the
// session, the games and every window, wires the windows to the interfaces
// they talk through, and runs start-up and shutdown. It is the one place that
// knows every window, and it knows them through the window table.
#include <QLoggingCategory>
#include <QObject>
#include <array>
#include <memory>
#include <thread>

#include "app/window_table.h"
#include "caller75/caller75.h"
#include "caller90/caller90.h"
#include "cards/print_memory.h"
#include "cards/store_files.h"
#include "core/app_dir.h"
#include "core/display.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/shell.h"
#include "platform/form.h"
#include "session/session_progress.h"

class QLockFile;

namespace tallyhall {

// Start-up's milestones, at info level, for whoever watches the program start.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

class CallerWindow;

class Application : public QObject, public Shell {
    Q_OBJECT
public:
    explicit Application(const QString &appDir, std::unique_ptr<RandomSource> rng = nullptr);
    ~Application() override;

    // Runs start-up. When the stores take long to read, the "Loading."
    // splash shows and the rest follows once they are read; `startupDone`
    // tells the end either way. On a failure the start-up failure message
    // has been shown and the program must end without saving. So too when
    // another copy runs from the same folder: this one says so and touches
    // no file.
    void start();
    bool starting() const { return storeLoader_ != nullptr; }
    bool startedOk() const { return startedOk_; }
    int failureNumber() const { return failure_; }

    Settings &settings() { return settings_; }
    Session &session() { return session_; }
    // Where the evening's programme stands: it outlives the Session Manager.
    SessionProgress &sessionProgress() { return sessionProgress_; }
    Caller90 &caller90() { return caller90_; }
    Caller75 &caller75() { return caller75_; }
    // Where every draw comes from, the N Counter's too.
    RandomSource &randomSource() { return *rng_; }
    const TicketStore &tickets() const { return stores_.tickets; }
    const CardStore &cards() const { return stores_.cards; }
    // What the print windows remember while they are closed.
    PrintMemory &printMemory() { return printMemory_; }
    const BoardScreen &boardScreen() const { return boardScreen_; }
    const AppDir &dir() const { return dir_; }
    QString path(const QString &relative) const { return dir_.path(relative); }

    // A window, built on first touch as a first touch of one of its
    // controls would build it.
    QWidget *window(Role role) { return slots_[size_t(role)].get(); }
    // The window if it has been built; nothing is built by looking.
    QWidget *loadedWindow(Role role) const { return slots_[size_t(role)].ifLoaded(); }
    // Closes a window for good; the next touch builds it afresh.
    void unload(Role role) { slots_[size_t(role)].unload(); }
    // A window as another window sees it: through the interface it offers.
    template <class I>
    platform::WindowLink<I> link(Role role) {
        return platform::WindowLink<I>(slots_[size_t(role)]);
    }

    // True while the 90-ball flash board exists and is on the screen.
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
    void closeToolsOnMinimise(Game caller) override;
    void switchTo(Game game) override;
    void hideGameWindows(Game game) override;
    void showHelp() override;
    void showSettingsAt(const QPoint &topLeft) override;
    void showBackdropBehind() override;
    void stopAutomaticCalling() override;
    void backdropPictureChanged() override;
    void openTicketSheet() override;
    void openCardPages() override;
    void reloadTicketSheet() override;
    void reloadCardPages() override;
    void openNCounter() override;
    void showDotMatrix() override;
    void openSessionManager(Game from) override;
    void sessionStartKey() override;
    void sessionManagerOffBoardScreen(bool off) override;

Q_SIGNALS:
    void startupDone(bool ok);
    void finished();

private:
    CallerWindow *caller(Game game);
    void loadSettings();  // throws StartupError
    void applySettings();
    void finishStart();
    void failStart(int number, const QString &file);
    void showStartWindow();
    void teardown();
    bool lockFolder();  // throws StartupError
    // Closes the Session Manager with its own closing steps.
    void closeSessionManager();
    void removeStaleTemporaries();

    Settings settings_;
    Session session_;
    SessionProgress sessionProgress_;
    AppDir dir_;
    std::unique_ptr<RandomSource> rng_;
    std::unique_ptr<QLockFile> lock_;  // one program per folder
    Caller90 caller90_;
    Caller75 caller75_;
    Stores stores_;
    PrintMemory printMemory_;
    std::unique_ptr<StoreLoader> storeLoader_;  // while the stores are being read
    BoardScreen boardScreen_;
    int failure_ = 0;
    bool startedOk_ = false;
    std::thread pictures_;  // the first window's pictures, drawn ahead; joined
    bool ended_ = false;
    std::array<platform::FormSlot<QWidget>, kWindowCount> slots_;
};

}  // namespace tallyhall
