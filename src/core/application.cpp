#include "core/application.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>

#include "boards/flash_board75.h"
#include "boards/flash_board90.h"
#include "caller75/caller75_window.h"
#include "caller90/caller_window.h"
#include "caller90/history_window.h"
#include "cards/ticket_sheet.h"
#include "core/settings_file.h"
#include "core/startup_error.h"
#include "ncounter/ncounter_log.h"
#include "options/backdrop.h"
#include "options/help_window.h"
#include "options/settings_window.h"
#include "options/splash.h"
#include "platform/durable_file.h"
#include "platform/services.h"
#include "session/session_file.h"

Q_LOGGING_CATEGORY(lcCore, "tallyhall.core", QtWarningMsg)

namespace tallyhall {

Q_LOGGING_CATEGORY(lcStartup, "tallyhall.startup", QtWarningMsg)

using namespace platform;

namespace {

const QString kSettings = QStringLiteral("\\System\\Setuplog.txt");
const QString kLockFile = QStringLiteral("\\System\\Tallyhall.lock");
// The files the program replaces through a temporary file of their own.
const char *const kReplacedFiles[] = {"Setuplog.txt", "Smanager.txt", "Ncounterlog.txt", "NumStoreFile.txt",
                                      "Num75StoreFile.txt"};

void writeIfMissing(const QString &path, const QByteArray &bytes) {
    if (QFile::exists(path)) return;
    QString why;
    if (!writeFileAtomically(path, bytes, &why))
        throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1: %2").arg(path, why));
}

}  // namespace

Application::Application(const QString &appDir, std::unique_ptr<RandomSource> rng)
    : dir_(appDir), rng_(rng ? std::move(rng) : std::make_unique<SystemRandom>()) {
    w1_.setFactory([this] { return new Form1(*this); });
    w2_.setFactory([this] { return new Form2(*this); });
    w3_.setFactory([this] { return new Form3(*this); });
    w4_.setFactory([this] { return new Form4(*this); });
    w5_.setFactory([this] { return new Form5(*this); });
    w6_.setFactory([this] { return new Form6(*this); });
    w8_.setFactory([this] {
        auto *w = new Form8(*this, form1());
        connect(w, &HistoryWindow::showStepRequested, this, [this] { form1()->showHistory(); });
        return w;
    });
    w9_.setFactory([this] { return new Form9(*this, form5()); });
    w10_.setFactory([this] { return new Form10(*this); });
    w13_.setFactory([] { return new Form13(); });
    w16_.setFactory([this] { return new Form16(*this); });
}

Application::~Application() { teardown(); }

void Application::teardown() {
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
    w5_.unload();
    w1_.unload();
}

bool Application::flashBoardShowing() const {
    Form3 *b = w3_.ifLoaded();
    return b && b->isVisible();
}

bool Application::start() {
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
            return false;
        }
        removeStaleTemporaries();

        state_.boardFontColour = QString::number(255);
        state_.flashBoardBackColour = QString::number(-2147483643);
        state_.boardFontName = QStringLiteral("Arial");
        state_.resetAsked75 = false;
        state_.dotLine1Active = state_.dotLine2Active = state_.dotLine3Active = 1;

        // The history windows and the 75-ball window exist, hidden and still,
        // before the settings are applied to them.
        form8()->stopFollowing();
        form5();
        form9()->stopFollowing();

        loadSettings();

        form2();   // reads the ticket and card stores behind the splash

        Form1 *f1 = form1();
        f1->Timer2->setEnabled(true);
        f1->linn = 1;
        state_.winStage90 = 1;
        f1->Timer1->setEnabled(false);
        f1->Command4->show();
        f1->Command5->hide();
        f1->soundOn90 = false;

        f1->resetscr();
        qCInfo(lcStartup) << "restored" << state_.callCount90 << "90-ball calls and" << state_.callCount75
                          << "75-ball calls";

        if (state_.startAs75 == 1) {
            form5()->show();
            form5()->activateWindow();
            f1->hide();
        } else {
            // Any value but 1 opens the 90-ball window: a program with no
            // window showing would be lost to the operator.
            f1->show();
            f1->activateWindow();
            f1->Command6->setFocus();
            form5()->hide();
        }
        state_.resetAsked75 = false;
        return true;
    } catch (const StartupError &e) {
        failure_ = e.number();
        qCWarning(lcCore) << "start-up failed:" << e.detail();
    } catch (const std::exception &e) {
        failure_ = int(StartupErrorCode::Internal);
        qCWarning(lcCore) << "start-up failed:" << e.what();
    }
    teardown();
    qCInfo(lcStartup) << "start-up failure message shown: error" << failure_;
    services().dialogs->message(nullptr, startupFailureText(failure_), Buttons::Ok);
    return false;
}

bool Application::lockFolder() {
    lock_ = std::make_unique<QLockFile>(path(kLockFile));
    // Stale only when its process is gone: a hall runs all evening.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return true;
    if (lock_->error() == QLockFile::LockFailedError) return false;
    throw StartupError(StartupErrorCode::FileAccess, QStringLiteral("cannot create %1").arg(lock_->fileName()));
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
    writeIfMissing(path(kSettings), defaultSettingsBytes(state_.dotMatrixText, state_.sessionGameCount));
    writeIfMissing(path(QStringLiteral("\\System\\Smanager.txt")), defaultSessionBytes());
    writeIfMissing(path(QStringLiteral("\\System\\Ncounterlog.txt")), nCounterLogHeader());

    readSettings(readStartupFile(path(kSettings), kSettingsFileMaxBytes)).applyTo(state_);
    applySettings();
}

void Application::applySettings() {
    auto &s = state_;
    const Colour fontColour = colourFromText(s.boardFontColour).value_or(0);
    const Colour cellColour = colourFromText(s.flashBoardBackColour).value_or(0);

    Form16 *settings = form16();
    settings->Text2->setBackColor(fontColour);
    settings->Check5->setValue(s.backdropActive);
    settings->Image1->setVisible(s.backdropActive == 1);

    form5()->resetscr75();

    Form3 *board = form3();
    for (int k = 1; k <= 90; ++k) {
        board->Label7[k]->setBackStyle(s.flashBoardOpaque);
        board->Label7[k]->setBackColor(cellColour);
    }
    Form6 *board75 = form6();
    for (int k = 1; k <= 75; ++k) {
        board75->Label7[k]->setBackStyle(s.flashBoardOpaque);
        board75->Label7[k]->setBackColor(cellColour);
    }
    const Colour pattern = colourFromText(s.patternColour).value_or(0);
    for (Picture *p : form5()->Picture4) p->setBackColor(pattern);

    form1()->setCallSpeedControl(speedControlValue(s.callSpeed90));
    form5()->setCallSpeedControl(speedControlValue(s.callSpeed75));

    form10()->setBackColour(colourFromText(s.backdropColour).value_or(0));

    settings->Check1->setValue(1);
    settings->Check2->setValue(1);
    settings->Check3->setValue(1);

    if (s.ballSet == 2) {
        for (int n = 1; n <= 75; ++n) {
            const QString file = path(QStringLiteral("\\System\\Ball Set\\Blue set\\%1.bmp").arg(n));
            if (!form5()->Picture2[n]->loadImage(file))
                throw StartupError(StartupErrorCode::FileNotFound, QStringLiteral("missing ball picture %1").arg(file));
        }
        form1()->loadBlueBalls();
    }
}

void Application::saveSettings() {
    auto &s = state_;
    s.callSpeed90 = form1()->Text3->text().toFloat();
    s.callSpeed75 = form5()->Text3->text().toFloat();
    s.settingsWritten = 1;
    QString why;
    if (!writeFileAtomically(path(kSettings), writeSettings(Settings::fromState(s)), &why)) {
        services().dialogs->message(nullptr,
                                    QStringLiteral("The settings could not be saved:\r\n") + why,
                                    Buttons::Ok);
    }
}

void Application::shutdown() {
    if (ended_) return;
    state_.sessionRunning = false;
    saveSettings();
    ended_ = true;
    for (QWidget *w : {static_cast<QWidget *>(w3_.ifLoaded()), static_cast<QWidget *>(w6_.ifLoaded()),
                       static_cast<QWidget *>(w8_.ifLoaded()), static_cast<QWidget *>(w9_.ifLoaded()),
                       static_cast<QWidget *>(w10_.ifLoaded()), static_cast<QWidget *>(w16_.ifLoaded()),
                       static_cast<QWidget *>(w4_.ifLoaded()), static_cast<QWidget *>(w2_.ifLoaded()),
                       static_cast<QWidget *>(w5_.ifLoaded()), static_cast<QWidget *>(w1_.ifLoaded())})
        if (w) w->hide();
    Q_EMIT finished();
}

void Application::closeCallers() {
    if (ended_) return;
    if (Form5 *f5 = w5_.ifLoaded(); f5 && f5->isVisible())
        f5->close();
    else
        form1()->close();
}

}  // namespace tallyhall
