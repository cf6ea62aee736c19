#include "checks/win_check_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

#include "checks/win_rules.h"
#include "platform/input_gate.h"
#include "platform/services.h"

namespace tallyhall {

Q_LOGGING_CATEGORY(lcChecks, "tallyhall.checks", QtWarningMsg)

using namespace platform;

WinCheckWindow::WinCheckWindow(const QString &name, Settings &settings, Session &session,
                               const BoardScreen &boardScreen)
    : Form(name, nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      settings_(settings),
      session_(session),
      boardScreen_(boardScreen) {
    setWindowTitle(QStringLiteral("Check (Esc to close)"));
}

void WinCheckWindow::setEntry(TextBox *entry, Button *checkButton) {
    entry_ = entry;
    checkButton_ = checkButton;
    entry_->installEventFilter(this);
    connect(checkButton_, &QPushButton::clicked, this, [this] { checkCall(); });
}

bool WinCheckWindow::eventFilter(QObject *o, QEvent *e) {
    if (o == entry_ && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        const int code = keyCode(k->key());
        if (!k->isAutoRepeat() && code == Qt::Key_Return) {
            checkCall();
            return true;
        }
        if (!k->isAutoRepeat() && code == Qt::Key_Escape) {
            escape();
            return true;
        }
    }
    return Form::eventFilter(o, e);
}

void WinCheckWindow::moveToSecondScreen(std::int64_t offsetTwips) {
    const SecondScreenMove m{.sendToSecondScreen = settings_->winCheckToSecondScreen == 1,
                             .flashBoardOnSecondScreen = boardScreen_.second,
                             .windowLeftTwips = std::int64_t(frameGeometry().x()) * kTwipsPerPixel,
                             .primaryWidthTwips = std::int64_t(services().screens->primary().width()) * kTwipsPerPixel,
                             .screenWidthPx = boardScreen_.rect.width()};
    const std::optional<std::int64_t> left = secondScreenLeft(m, offsetTwips);
    if (!left) return;
    const std::int64_t px = (*left + (*left >= 0 ? 7 : -7)) / kTwipsPerPixel;  // to the nearest pixel
    using Limits = std::numeric_limits<int>;
    move(int(std::clamp<std::int64_t>(px, Limits::min() / 2, Limits::max() / 2)), y());
}

// ---- The display of a verdict

Sequence &WinCheckWindow::beginDisplay() {
    auto *display = new Sequence(this);
    display_ = display;
    // Enter and the check button would show the verdict again: they do
    // nothing now. Esc ends the display; what else is typed waits for it.
    display->gateInput(std::make_unique<InputGate>(this, [this](QObject *o, const QEvent *e) {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const int code = keyCode(static_cast<const QKeyEvent *>(e)->key());
            if (code == Qt::Key_Return) return Gate::Drop;
            // Esc ends the display at once; the key itself follows what was
            // typed before it, and leaves the window.
            if (code == Qt::Key_Escape && e->type() == QEvent::KeyPress)
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (display_) display_->finishNow();
                    },
                    Qt::QueuedConnection);
            return Gate::Hold;
        }
        return o == checkButton_ ? Gate::Drop : Gate::Hold;
    }));
    return *display;
}

void WinCheckWindow::startDisplay(std::function<void()> finished) {
    // The end: the display's own last steps, then what waited for it.
    display_->start([this, finished = std::move(finished)] {
        display_ = nullptr;
        finished();
        for (auto &step : std::exchange(afterDisplay_, {})) step();
        if (std::exchange(closeAfterDisplay_, false)) escape();
    });
}

void WinCheckWindow::afterDisplay(std::function<void()> step) {
    if (display_)
        afterDisplay_.push_back(std::move(step));
    else
        step();
}

// Closed during a display: the display ends at once, then the window goes.
void WinCheckWindow::closeEvent(QCloseEvent *e) {
    if (display_ && display_->running()) {
        e->ignore();
        closeAfterDisplay_ = true;
        display_->finishNow();
        return;
    }
    Form::closeEvent(e);
}

}  // namespace tallyhall
