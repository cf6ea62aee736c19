#include "app/application.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>

#include "art/warm_up.h"
#include "boards/board_rules.h"
#include "cards/print_windows.h"
#include "core/settings_file.h"
#include "core/startup_error.h"
#include "core/tool_windows.h"
#include "dotmatrix/dot_matrix_sign.h"
#include "game/caller_window.h"
#include "game/history_view.h"
#include "ncounter/ncounter_log.h"
#include "options/screen_options.h"
#include "platform/durable_file.h"
#include "platform/services.h"
#include "session/session_file.h"
#include "session/session_manager.h"

Q_LOGGING_CATEGORY(lcCore, "tallyhall.core", QtWarningMsg)

namespace tallyhall {

Q_LOGGING_CATEGORY(lcStartup, "tallyhall.startup", QtWarningMsg)

using namespace platform;

// The caller window's pictures, drawn ahead of its first paint.
art::WarmUp firstPictures90(qreal devicePixelRatio);

namespace {

const QString kSettings = QStringLiteral("\\System\\Setuplog.txt");
// A quick read of the stores shows no splash: it would only flicker.
constexpr std::chrono::milliseconds kSplashAfter(250);
const QString kLockFile = QStringLiteral("\\System\\Tallyhall.lock");
// The files the program replaces through a temporary file of their own.
const char *const kReplacedFiles[] = {"Setuplog.txt", "Smanager.txt", "Ncounterlog.txt", "NumStoreFile.txt",
                                      "Num75StoreFile.txt"};

void writeIfMissing(const QString &path, const QByteArray &bytes) {
    if (QFile::exists(path)) return;
    QString why;
    if (!writeFileAtomically(path, bytes, &why))
        throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1: %2").arg(path, why), path);
}

}  // namespace

Application::Application(const QString &appDir, std::unique_ptr<RandomSource> rng)
    : dir_(appDir),
      rng_(rng ? std::move(rng) : std::make_unique<SystemRandom>()),
      caller90_(*rng_, dir_.path(QStringLiteral("\\System\\NumStoreFile.txt"))),
      caller75_(*rng_, dir_.path(QStringLiteral("\\System\\Num75StoreFile.txt"))) {
    session_.setStanding(&sessionProgress_);
    for (const WindowRow &row : kWindows)
        slots_[size_t(row.role)].setFactory([this, make = row.make] { return make(*this); });
}

Application::~Application() {
    // Joined, not only waited for: no thread of ours outlives the program.
    if (pictures_.joinable()) pictures_.join();
    teardown();
}

CallerWindow *Application::caller(Game game) {
    return dynamic_cast<CallerWindow *>(window(game == Game::Ninety ? Role::Caller90 : Role::Caller75));
}

void Application::teardown() {
    ended_ = true;
    storeLoader_.reset();
    // Tools first, callers last: the tools' owners must outlive them.
    for (auto row = kWindows.rbegin(); row != kWindows.rend(); ++row) slots_[size_t(row->role)].unload();
}

bool Application::flashBoardShowing() const {
    const QWidget *b = loadedWindow(Role::Board90);
    return b && b->isVisible();
}

// ---- Start-up

void Application::start() {
    try {
        if (!QDir(path(QStringLiteral("\\System"))).exists())
            throw StartupError(StartupErrorCode::PathNotFound, QStringLiteral("the System folder is missing"));
        // Before any file is created, read or cleaned: two copies on one
        // folder would mix their games in one history file.
        if (!lockFolder()) {
            ended_ = true;
            qCInfo(lcStartup) << "another copy runs from this folder: notice shown";
            services().dialogs->message(nullptr, QStringLiteral("Tallyhall is already running from this folder."),
                                        Buttons::Ok);
            Q_EMIT startupDone(false);
            return;
        }
        removeStaleTemporaries();
        // The caller window's pictures are drawn beside the window thread
        // while the files are read and the window is built.
        const qreal dpr = qApp->devicePixelRatio();
        if (pictures_.joinable()) pictures_.join();
        pictures_ = std::thread([dpr] { art::warmUp(firstPictures90(dpr)); });

        SettingsValues defaults = settings_.values();
        defaults.boardFontColour = QString::number(255);
        defaults.flashBoardBackColour = QString::number(-2147483643);
        defaults.boardFontName = QStringLiteral("Arial");
        settings_.replaceAll(defaults);

        // The stores are read beside the window thread while the settings
        // are applied and the caller window is built.
        storeLoader_ = std::make_unique<StoreLoader>(dir_);
        storeLoader_->start();
        loadSettings();
        if (storeLoader_->waitFor(kSplashAfter)) {
            finishStart();
            return;
        }
        // A slow read shows the "Loading." splash with its dots until it is done.
        auto *splash = dynamic_cast<Splash *>(window(Role::Splash));
        const QRect screen = services().screens->primary();
        splash->startOver();
        splash->showCentred(screen);
        connect(storeLoader_.get(), &StoreLoader::nextStore, this, [splash] { splash->startOver(); });
        connect(storeLoader_.get(), &StoreLoader::dot, this, [splash] { splash->addDot(); });
        connect(storeLoader_.get(), &StoreLoader::finished, this, [this] {
            if (QWidget *s = loadedWindow(Role::Splash)) s->hide();
            finishStart();
        });
    } catch (const StartupError &e) {
        failStart(e.number(), e.file());
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "start-up failed:" << e.what();
        failStart(int(StartupErrorCode::Internal), {});
    }
}

// The stores are read: the 90-ball game comes back and the start window shows.
void Application::finishStart() {
    try {
        stores_ = std::exchange(storeLoader_, nullptr)->take();
        CallerWindow *ninety = caller(Game::Ninety);
        ninety->prepareForStart();
        ninety->restoreGame();
        qCInfo(lcStartup) << "restored" << caller90_.count() << "90-ball calls and" << caller75_.count()
                          << "75-ball calls";
        showStartWindow();
        caller75_.setResetAsked(false);
        startedOk_ = true;
        Q_EMIT startupDone(true);
    } catch (const StartupError &e) {
        failStart(e.number(), e.file());
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "start-up failed:" << e.what();
        failStart(int(StartupErrorCode::Internal), {});
    }
}

void Application::failStart(int number, const QString &file) {
    failure_ = number;
    teardown();
    qCInfo(lcStartup) << "start-up failure message shown: error" << failure_;
    services().dialogs->message(nullptr, startupFailureText(failure_, file), Buttons::Ok);
    Q_EMIT startupDone(false);
}

bool Application::lockFolder() {
    lock_ = std::make_unique<QLockFile>(path(kLockFile));
    // Stale only when its process is gone: a hall runs all evening.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return true;
    if (lock_->error() == QLockFile::LockFailedError) return false;
    throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1").arg(lock_->fileName()),
                       lock_->fileName());
}

void Application::removeStaleTemporaries() {
    // A save cut short leaves its temporary file; only ours, only here.
    for (const char *name : kReplacedFiles) {
        const QString temp = temporaryPathFor(path(QStringLiteral("\\System\\") + QLatin1String(name)));
        if (QFileInfo(temp).isFile()) QFile::remove(temp);
    }
}

void Application::requestEnd() {
    if (!ended_) {
        closeCallers();
        return;
    }
    if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) box->reject();
}

void Application::loadSettings() {
    writeIfMissing(path(kSettings), defaultSettingsBytes(settings_.values()));
    writeIfMissing(path(QStringLiteral("\\System\\Smanager.txt")), defaultSessionBytes());
    writeIfMissing(path(QStringLiteral("\\System\\Ncounterlog.txt")), nCounterLogHeader());

    SettingsValues v = settings_.values();
    readingFile(path(kSettings), [&] { readSettings(readStartupFile(path(kSettings), kSettingsFileMaxBytes), v); });
    settings_.replaceAll(v);
    applySettings();
}

// What the settings change at once. Windows not built yet read the settings
// when they are.
void Application::applySettings() {
    SettingsValues v = settings_.values();
    // The backdrop and the second screen exclude each other.
    const ScreenOptions screens =
        screenOptions(v.backdropActive == 1, v.flashBoardToSecondScreen, v.winCheckToSecondScreen);
    settings_.setSecondScreens(screens.flashBoardToSecondScreen, screens.winCheckToSecondScreen);

    caller75_.restore();

    // The screen the flash boards fill, which the window moves of
    // full-screen play and the checks on the second screen measure by: as
    // the board takes it when it is made, without making it.
    boardScreen_ = tallyhall::boardScreen(services().screens->primary(), services().screens->second(),
                                          v.backdropActive != 0, settings_->flashBoardToSecondScreen == 1);

    CallerWindow *ninety = caller(Game::Ninety);
    ninety->setCallSpeedControl(speedControlValue(v.callSpeed90));
    for (int line = 0; line < 3; ++line) settings_.setDotLineActive(line, 1);
    if (v.ballSet == 2) ninety->loadBlueBalls();
}

void Application::showStartWindow() {
    if (settings_->startAs75 == 1) {
        caller(Game::SeventyFive)->comeForward();
        caller(Game::Ninety)->hide();
        return;
    }
    // Any value but 1 opens the 90-ball window: a program with no window
    // showing would be lost to the operator.
    CallerWindow *ninety = caller(Game::Ninety);
    ninety->show();
    ninety->activateWindow();
    ninety->focusCheckButton();
    if (QWidget *w = loadedWindow(Role::Caller75)) w->hide();
}

// ---- Shell

void Application::saveSettings() {
    const auto *ninety = dynamic_cast<const CallerWindow *>(loadedWindow(Role::Caller90));
    const auto *seventyFive = dynamic_cast<const CallerWindow *>(loadedWindow(Role::Caller75));
    settings_.setCallSpeeds(ninety ? ninety->callSpeedSeconds() : settings_->callSpeed90,
                            seventyFive ? seventyFive->callSpeedSeconds() : settings_->callSpeed75);
    settings_.setSettingsWritten();
    QString why;
    if (!writeFileAtomically(path(kSettings), writeSettings(settings_.values()), &why)) {
        services().dialogs->message(nullptr, QStringLiteral("The settings could not be saved:\r\n") + why, Buttons::Ok);
    }
}

void Application::shutdown() {
    if (ended_) return;
    closeSessionManager();  // a running session ends; a changed list is saved
    saveSettings();
    ended_ = true;
    for (const WindowRow &row : kWindows)
        if (QWidget *w = loadedWindow(row.role)) w->hide();
    Q_EMIT finished();
}

void Application::closeCallers() {
    if (ended_) return;
    if (QWidget *w = loadedWindow(Role::Caller75); w && w->isVisible())
        w->close();
    else
        window(Role::Caller90)->close();
}

// A switch of games: every tool goes out of sight.
void Application::cleanup() {
    for (const WindowRow &row : kWindows)
        if (QWidget *w = row.hiddenBySwitch ? loadedWindow(row.role) : nullptr) w->hide();
}

void Application::closeToolsOnMinimise(Game callerGame) {
    for (const WindowRow &row : kWindows) {
        QWidget *w = loadedWindow(row.role);
        if (!w) continue;
        switch (callerGame == Game::Ninety ? row.minimised90 : row.minimised75) {
        case OnMinimise::Keep: break;
        case OnMinimise::Close: unload(row.role); break;
        case OnMinimise::Hide: w->hide(); break;
        case OnMinimise::CloseUnlessDocked:
            if (const auto *h = dynamic_cast<const HistoryView *>(w); h && !h->docked()) unload(row.role);
            break;
        }
    }
}

void Application::switchTo(Game game) {
    CallerWindow *to = caller(game);
    if (session_.running()) return;  // the programme decides which game is played
    cleanup();
    const Game other = game == Game::Ninety ? Game::SeventyFive : Game::Ninety;
    hideGameWindows(other);
    if (CallerWindow *from =
            dynamic_cast<CallerWindow *>(loadedWindow(other == Game::Ninety ? Role::Caller90 : Role::Caller75)))
        from->leaveForOtherGame();
    to->comeBack();
    to->comeForward();
}

void Application::hideGameWindows(Game game) {
    for (const WindowRow &row : kWindows)
        if (row.withItsGame && row.game == game)
            if (QWidget *w = loadedWindow(row.role)) w->hide();
}

void Application::showHelp() {
    QWidget *help = window(Role::Help);
    help->show();
    help->raise();
    help->activateWindow();  // the page scrolls by keys at once
}

void Application::showSettingsAt(const QPoint &topLeft) {
    dynamic_cast<SettingsPanel *>(window(Role::Settings))->showAt(topLeft);
}

void Application::showBackdropBehind() { dynamic_cast<Backdrop *>(window(Role::Backdrop))->showBehind(); }

void Application::stopAutomaticCalling() {
    for (Role role : {Role::Caller90, Role::Caller75})
        if (auto *w = dynamic_cast<CallerWindow *>(loadedWindow(role))) w->pauseAutoCalling();
}

// A backdrop not built yet reads the new picture when it is.
void Application::backdropPictureChanged() {
    if (auto *b = dynamic_cast<Backdrop *>(loadedWindow(Role::Backdrop))) b->pictureChanged();
}

// ---- Printing

void Application::openTicketSheet() {
    if (auto *sheet = dynamic_cast<TicketSheet *>(window(Role::TicketSheet))) sheet->openSheet();
}

void Application::openCardPages() {
    if (auto *pages = dynamic_cast<CardPages *>(window(Role::CardPages))) pages->openPages();
}

// The failing window goes once its handler has returned; the new one is
// built at once, hidden.
void Application::reloadTicketSheet() {
    slots_[size_t(Role::TicketSheet)].release();
    window(Role::TicketSheet);
}

void Application::reloadCardPages() {
    slots_[size_t(Role::CardPages)].release();
    window(Role::CardPages);
}

// ---- The N Counter

void Application::openNCounter() {
    QWidget *counter = window(Role::NCounter);
    // Closed again, it gives the caller window its keys back.
    if (auto *form = dynamic_cast<Form *>(counter); form && !form->isVisible()) form->rememberOpener();
    counter->show();
    counter->raise();
    counter->activateWindow();
}

// ---- The dot-matrix sign

// From the 90-ball window the sign comes to the front; from the 75-ball
// window it goes behind it, and the operator keeps the keys there.
void Application::showDotMatrix() {
    auto *sign = dynamic_cast<DotMatrixSign *>(window(Role::DotMatrix));
    QWidget *seventyFive = loadedWindow(Role::Caller75);
    const bool from75 = seventyFive && seventyFive->isVisible();
    sign->showSign(!from75);
    if (from75) seventyFive->raise();
}

// ---- The session

void Application::openSessionManager(Game) {
    if (auto *manager = dynamic_cast<SessionManager *>(window(Role::SessionManager))) manager->openManager();
}

void Application::sessionStartKey() {
    if (auto *manager = dynamic_cast<SessionManager *>(loadedWindow(Role::SessionManager))) manager->startKey();
}

void Application::sessionManagerOffBoardScreen(bool off) {
    if (auto *manager = dynamic_cast<SessionManager *>(loadedWindow(Role::SessionManager)))
        manager->offBoardScreen(off);
}

void Application::closeSessionManager() {
    if (loadedWindow(Role::SessionManager)) unload(Role::SessionManager);
}

}  // namespace tallyhall
