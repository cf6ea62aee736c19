/*
 * Builds and runs the whole program around one shared state. The constructor registers a factory
 * for each window slot, so each window is built only when it is first fetched. start() checks the
 * System folder, takes the folder lock and clears leftover temporaries. It then draws the first
 * pictures and reads the stores on other threads, reads the settings and shows the starting caller
 * window; any start-up error unloads every window and shows one message. Later, the Shell methods
 * hide, unload or switch windows, and they touch only windows already built, except where a caller
 * window is needed. ended_ marks the program as ending and makes shutdown run once.
 */
#include "core/application.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>

#include "art/warm_up.h"
#include "boards/board_rules.h"
#include "caller75/patterns.h"
#include "cards/store_files.h"
#include "core/settings_file.h"
#include "core/startup_error.h"
#include "ncounter/ncounter_log.h"
#include "options/screen_options.h"
#include "platform/durable_file.h"
#include "platform/services.h"
#include "session/session_file.h"

// At warning level by default, so the info lines below are off unless the category is enabled.
Q_LOGGING_CATEGORY(lcCore, "tallyhall.core", QtWarningMsg)

namespace tallyhall {

Q_LOGGING_CATEGORY(lcStartup, "tallyhall.startup", QtWarningMsg)

using namespace platform;

namespace {

const QString kSettings = QStringLiteral("\\System\\Setuplog.txt");
// A quick read of the stores shows no splash: it would only flicker.
constexpr std::chrono::milliseconds kSplashAfter(250);
const QString kBackdrop = QStringLiteral("\\System\\backdrop.jpg");
const QString kLockFile = QStringLiteral("\\System\\Tallyhall.lock");
// The files the program replaces through a temporary file of their own.
const char *const kReplacedFiles[] = {"Setuplog.txt", "Smanager.txt", "Ncounterlog.txt", "NumStoreFile.txt",
                                      "Num75StoreFile.txt"};

// An existing file is never rewritten; a failed write stops start-up, naming the file.
void writeIfMissing(const QString &path, const QByteArray &bytes) {
    if (QFile::exists(path)) return;
    QString why;
    if (!writeFileAtomically(path, bytes, &why))
        throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1: %2").arg(path, why), path);
}

template <class F>
QWidget *loaded(const FormSlot<F> &slot) {
    // Never builds the window: a slot not yet built gives null.
    return slot.ifLoaded();
}

}  // namespace

// The callers take *rng_ and dir_ in their initialisers, which works only because the header
// declares dir_ and rng_ before caller90_ and caller75_. A null source falls back to SystemRandom.
Application::Application(const QString &appDir, std::unique_ptr<RandomSource> rng)
    : dir_(appDir),
      rng_(rng ? std::move(rng) : std::make_unique<SystemRandom>()),
      caller90_(state_, *rng_, dir_.path(QStringLiteral("\\System\\NumStoreFile.txt"))),
      caller75_(state_, *rng_, dir_.path(QStringLiteral("\\System\\Num75StoreFile.txt"))) {
    wireWindows();
}

Application::~Application() {
    // The picture drawing must end before teardown unloads the windows it draws for.
    if (pictures_.valid()) pictures_.wait();
    teardown();
}

// Each window gets the state, the game it shows and the windows it talks
// to, as the interfaces it talks through.
void Application::wireWindows() {
    w1_.setFactory([this] {
        return new CallerWindow90(
            state_, caller90_, *this,
            CallerWindow90Links{WindowLink<Board90>(w3_), WindowLink<HistoryWindow>(w8_),
                                WindowLink<BackdropWindow>(w10_), WindowLink<SettingsWindow>(w16_),
                                WindowLink<TicketWinCheck>(w14_)},
            dir_);
    });
    w2_.setFactory([] { return new TicketSheetWindow(); });
    w3_.setFactory([this] { return new FlashBoard90(state_, caller90_, WindowLink<BoardOwner90>(w1_)); });
    w4_.setFactory([this] { return new HelpWindow(path(QStringLiteral("\\Docs\\HelpV2.htm"))); });
    w5_.setFactory([this] {
        return new CallerWindow75(
            state_, caller75_, *this,
            CallerWindow75Links{WindowLink<Board75>(w6_), WindowLink<HistoryWindow>(w9_),
                                WindowLink<BackdropWindow>(w10_), WindowLink<SettingsWindow>(w16_),
                                WindowLink<PatternPicker>(w17_), WindowLink<CardWinCheck>(w15_)},
            dir_);
    });
    w6_.setFactory([this] { return new FlashBoard75(state_, caller75_, WindowLink<BoardOwner75>(w5_)); });
    w8_.setFactory([this] {
        auto *w = new HistoryWindow90(*form1());
        connect(w, &HistoryWindow::showStepRequested, this, [this] { form1()->showHistory(); });
        // A closed history window gives up its slot, so the next fetch builds a new one.
        connect(w, &HistoryWindow::closed, this, [this] { w8_.release(); });
        return w;
    });
    w9_.setFactory([this] {
        auto *w = new HistoryWindow75(*form5());
        connect(w, &HistoryWindow::showStepRequested, this, [this] { form5()->showHistory(); });
        connect(w, &HistoryWindow::closed, this, [this] { w9_.release(); });
        return w;
    });
    w10_.setFactory([this] { return new BackdropWindow(state_, path(kBackdrop)); });
    w17_.setFactory([this] { return new PatternPickerWindow(state_, WindowLink<PatternPickOwner>(w5_)); });
    w15_.setFactory([this] { return new CardCheckWindow(state_, WindowLink<CardCheckOwner>(w5_)); });
    w14_.setFactory([this] {
        return new TicketCheckWindow(state_, TicketCheckLinks{WindowLink<TicketCheckOwner>(w1_), {}});
    });
    w13_.setFactory([] { return new SplashWindow(); });
    w16_.setFactory([this] {
        auto *w = new SettingsWindow(state_, path(kBackdrop));
        // Only boards and the backdrop that are already built follow the setting; the others read
        // it from the state when they are built.
        connect(w, &SettingsWindow::gameCounterShown, this, [this](bool shown) {
            if (BackdropWindow *b = w10_.ifLoaded()) b->showCounterFrame(shown);
            if (FlashBoard90 *b = w3_.ifLoaded()) b->showCounterFrame(shown);
            if (FlashBoard75 *b = w6_.ifLoaded()) b->showCounterFrame(shown);
        });
        connect(w, &SettingsWindow::gameCounterChanged, this, [this] {
            if (BackdropWindow *b = w10_.ifLoaded()) b->showCounter();
        });
        return w;
    });
}

void Application::teardown() {
    // Set first, so shutdown() and closeCallers() do nothing while the windows go.
    ended_ = true;
    // Tools first, callers last: the tools' owners must outlive them.
    w13_.unload();
    w2_.unload();
    w4_.unload();
    w8_.unload();
    w9_.unload();
    w3_.unload();
    w6_.unload();
    w10_.unload();
    w16_.unload();
    w14_.unload();
    w15_.unload();
    w17_.unload();
    // The 75-ball caller goes after its pattern picker, card check and board, and the 90-ball
    // caller goes last.
    w5_.unload();
    w1_.unload();
}

bool Application::flashBoardShowing() const {
    FlashBoard90 *b = w3_.ifLoaded();
    return b && b->isVisible();
}

bool Application::start() {
    fillPatternTable(state_);
    try {
        if (!QDir(path(QStringLiteral("\\System"))).exists())
            throw StartupError(StartupErrorCode::PathNotFound, QStringLiteral("the System folder is missing"));
        // Before any file is created, read or cleaned: two copies on one
        // folder would mix their games in one history file.
        if (!lockFolder()) {
            // Marked as ended, so shutdown() returns at once and nothing is saved.
            ended_ = true;
            qCInfo(lcStartup) << "another copy runs from this folder: notice shown";
            services().dialogs->message(nullptr, QStringLiteral("Tallyhall is already running from this folder."),
                                        Buttons::Ok);
            return false;
        }
        removeStaleTemporaries();
        // The caller window's pictures are drawn beside the window thread
        // while the files are read and the window is built.
        const qreal dpr = qApp->devicePixelRatio();
        // The pixel ratio is read on the window thread and copied into the task, which reads no
        // application state.
        pictures_ = std::async(std::launch::async, [dpr] { art::warmUp(CallerWindow90::firstPictures(dpr)); });

        // Set before loadSettings, so a settings file written because it was missing carries these
        // values, and an existing file may replace them.
        state_.boardFontColour = QString::number(255);
        state_.flashBoardBackColour = QString::number(-2147483643);
        state_.boardFontName = QStringLiteral("Arial");
        state_.resetAsked75 = false;

        // The stores are read beside the window thread while the settings
        // are applied and the caller window is built.
        StoreLoader stores(dir_);
        // The loader runs while the settings are read and applied; readStores then waits for it.
        stores.start();
        loadSettings();
        readStores(stores);

        CallerWindow90 *f1 = form1();
        f1->prepareForStart();
        f1->restoreGame();
        qCInfo(lcStartup) << "restored" << state_.callCount90 << "90-ball calls and" << state_.callCount75
                          << "75-ball calls";
        showStartWindow();
        // Cleared again after the game is restored and the window shown.
        state_.resetAsked75 = false;
        return true;
    } catch (const StartupError &e) {
        failure_ = e.number();
        failureFile_ = e.file();
        qCWarning(lcCore) << "start-up failed:" << e.detail();
    } catch (const std::exception &e) {
        // Any other exception counts as an internal error, with no file named.
        failure_ = int(StartupErrorCode::Internal);
        qCWarning(lcCore) << "start-up failed:" << e.what();
    }
    // Every window is unloaded before the message, so no half-built window is left.
    teardown();
    qCInfo(lcStartup) << "start-up failure message shown: error" << failure_;
    services().dialogs->message(nullptr, startupFailureText(failure_, failureFile_), Buttons::Ok);
    return false;
}

bool Application::lockFolder() {
    lock_ = std::make_unique<QLockFile>(path(kLockFile));
    // Stale only when its process is gone: a hall runs all evening.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return true;
    // Another holder means another copy, so the caller gets false; any other lock error stops
    // start-up.
    if (lock_->error() == QLockFile::LockFailedError) return false;
    throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1").arg(lock_->fileName()),
                       lock_->fileName());
}

void Application::removeStaleTemporaries() {
    // A save cut short leaves its temporary file; only ours, only here.
    for (const char *name : kReplacedFiles) {
        const QString temp = temporaryPathFor(path(QStringLiteral("\\System\\") + QLatin1String(name)));
        // Only a plain file at each known temporary path is removed.
        if (QFileInfo(temp).isFile()) QFile::remove(temp);
    }
}

void Application::requestEnd() {
    if (!ended_) {
        closeCallers();
        return;
    }
    // After the end, only a modal box that is a QDialog is rejected.
    if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) box->reject();
}

void Application::loadSettings() {
    writeIfMissing(path(kSettings), defaultSettingsBytes(state_));
    writeIfMissing(path(QStringLiteral("\\System\\Smanager.txt")), defaultSessionBytes());
    writeIfMissing(path(QStringLiteral("\\System\\Ncounterlog.txt")), nCounterLogHeader());

    // The read is capped at kSettingsFileMaxBytes.
    readingFile(path(kSettings),
                [&] { readSettings(readStartupFile(path(kSettings), kSettingsFileMaxBytes), state_); });
    applySettings();
}

// What the settings change at once. Windows not built yet read their part
// of the state when they are.
void Application::applySettings() {
    auto &s = state_;
    // The backdrop and the second screen exclude each other.
    const ScreenOptions screens =
        screenOptions(s.backdropActive == 1, s.flashBoardToSecondScreen, s.winCheckToSecondScreen);
    s.flashBoardToSecondScreen = screens.flashBoardToSecondScreen;
    s.winCheckToSecondScreen = screens.winCheckToSecondScreen;

    // Run before the board size is measured and the 90-ball window is adjusted.
    caller75_.restore();

    // The size of the screen the flash board will fill, which the window
    // moves of full-screen play measure by.
    const BoardScreen board = boardScreen(services().screens->primary(), services().screens->second(),
                                          s.backdropActive != 0, s.flashBoardToSecondScreen == 1);
    // The board's size is kept as 16-bit values.
    s.screenHeightPx = std::int16_t(board.rect.height());
    s.screenWidthPx = std::int16_t(board.rect.width());

    form1()->setCallSpeedControl(speedControlValue(s.callSpeed90));
    s.dotLine1Active = s.dotLine2Active = s.dotLine3Active = 1;
    // Only ball set 2 changes the 90-ball window's balls here.
    if (s.ballSet == 2) form1()->loadBlueBalls();
}

// The stores, read once. A read that is not done by the time the caller
// window is built shows the "Loading." splash with its dots until it is.
void Application::readStores(StoreLoader &stores) {
    // A read done within 250 ms never shows the splash.
    if (!stores.waitFor(kSplashAfter)) {
        SplashWindow *splash = form13();
        const QRect screen = services().screens->primary();
        auto restart = [splash, screen] {
            splash->startOver();
            splash->showCentred(screen);
        };
        restart();
        // Each new store restarts the splash from no dots and centres it again.
        connect(&stores, &StoreLoader::nextStore, splash, restart);
        connect(&stores, &StoreLoader::dot, splash, [splash] { splash->addDot(); });
        // Events keep running, so the splash repaints while the read finishes.
        stores.waitWithEvents();
        splash->hide();
    }
    // The stores enter the state only after the read has ended.
    stores.takeInto(state_);
}

void Application::showStartWindow() {
    if (state_.startAs75 == 1) {
        form5()->show();
        form5()->activateWindow();
        form1()->hide();
        return;
    }
    // Any value but 1 opens the 90-ball window: a program with no window
    // showing would be lost to the operator.
    CallerWindow90 *f1 = form1();
    f1->show();
    f1->activateWindow();
    f1->focusCheckButton();
    // Hides the 75-ball window only if it is built, without building it.
    if (CallerWindow75 *f5 = w5_.ifLoaded()) f5->hide();
}

void Application::saveSettings() {
    auto &s = state_;
    s.callSpeed90 = form1()->callSpeedSeconds();
    // An unbuilt 75-ball window leaves the speed already held in the state.
    if (CallerWindow75 *f5 = w5_.ifLoaded()) s.callSpeed75 = f5->callSpeedSeconds();
    s.settingsWritten = 1;
    QString why;
    if (!writeFileAtomically(path(kSettings), writeSettings(s), &why)) {
        // A failed save only warns; the program goes on.
        services().dialogs->message(nullptr, QStringLiteral("The settings could not be saved:\r\n") + why, Buttons::Ok);
    }
}

void Application::shutdown() {
    if (ended_) return;
    // Cleared before the save, so the settings are written with no session running.
    state_.sessionRunning = false;
    saveSettings();
    ended_ = true;
    // Only windows already built are hidden; fetching the others would build them.
    for (QWidget *w : {loaded(w3_), loaded(w6_), loaded(w8_), loaded(w9_), loaded(w10_), loaded(w16_), loaded(w4_),
                       loaded(w2_), loaded(w5_), loaded(w1_)})
        if (w) w->hide();
    Q_EMIT finished();
}

void Application::closeCallers() {
    if (ended_) return;
    // The 75-ball window closes when it shows; otherwise the 90-ball one closes, and it is built
    // if it was not.
    if (CallerWindow75 *f5 = w5_.ifLoaded(); f5 && f5->isVisible())
        f5->close();
    else
        form1()->close();
}

void Application::cleanup() {
    // Only windows that exist need hiding; touching the others would build them.
    if (PatternPickerWindow *picker = w17_.ifLoaded()) picker->hidePicker();
    for (QWidget *w : {loaded(w14_), loaded(w15_), loaded(w16_), loaded(w2_), loaded(w4_), loaded(w9_), loaded(w8_)})
        if (w) w->hide();
}

void Application::closeToolsOnMinimise() {
    // Backdrop, sheet and help are unloaded; the history window only when undocked, and the
    // settings window is only hidden.
    w10_.unload();
    w2_.unload();
    w4_.unload();
    if (HistoryWindow90 *h = w8_.ifLoaded(); h && !h->docked()) w8_.unload();
    if (SettingsWindow *w = w16_.ifLoaded()) w->hide();
}

void Application::switchTo75() {
    CallerWindow75 *f5 = form5();
    // The top edge is set even when a running session refuses the switch.
    f5->setTopTwips(state_.callerTop75);
    if (state_.sessionRunning) return;
    cleanup();
    form1()->leaveFor75();
    f5->comeForward();
}

void Application::switchTo90() {
    // Only a built 75-ball window has its top edge restored.
    if (CallerWindow75 *f5 = w5_.ifLoaded()) f5->setTopTwips(state_.callerTop75);
    if (state_.sessionRunning) return;
    cleanup();
    hide75Windows();
    form1()->comeBack();
}

void Application::hide75Windows() {
    for (QWidget *w : {loaded(w5_), loaded(w6_), loaded(w9_)})
        if (w) w->hide();
}

void Application::hide90Windows() {
    for (QWidget *w : {loaded(w1_), loaded(w3_), loaded(w8_)})
        if (w) w->hide();
    // Hides only built windows, then restores the 90-ball window's top edge from the state.
    if (CallerWindow90 *f1 = w1_.ifLoaded()) f1->setTopTwips(state_.callerTop90);
}

void Application::showHelp() {
    HelpWindow *h = form4();
    h->show();
    h->raise();
}

}  // namespace tallyhall
