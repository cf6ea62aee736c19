#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace tallyhall::platform {
namespace {

QString displayText(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

bool onAScreen(const QWidget *w) {
    const QRect frame = w->frameGeometry();
    for (const QScreen *s : QGuiApplication::screens())
        if (s->geometry().intersects(frame)) return true;
    return false;
}

bool looking(const QWidget *w) {
    return w && w->isVisible() && onAScreen(w) && !w->isModal() &&
           !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);  // a backdrop is behind, not looked at
}

// The last window the operator was seen using. Between two questions asked in
// a row nothing is active yet (the window manager has not given the first
// box's focus back), and the second question must still find its place.
QPointer<QWidget> &lastLooked() {
    static QPointer<QWidget> w;
    return w;
}

QWidget *lookedAt() {
    QWidget *active = QApplication::activeWindow();
    if (looking(active)) lastLooked() = active;
    return looking(lastLooked()) ? lastLooked().data() : nullptr;
}

// While a box is up the operator's window loses the focus; when the box goes,
// the window and the control that had the focus get it back, so the keys of
// the board (P, S, R, Enter) keep working after an answer.
class FocusReturn {
public:
    FocusReturn() : window_(lookedAt()), control_(window_ ? window_->focusWidget() : nullptr) {}
    ~FocusReturn() {
        if (!window_ || !window_->isVisible()) return;
        window_->activateWindow();
        if (control_ && control_->window() == window_) control_->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

class QtDialogs final : public Dialogs {
public:
    Answer message(QWidget *parent, const QString &text, Buttons buttons) override {
        FocusReturn focus;
        QMessageBox box(operatorWindow(parent));
        box.setWindowTitle(QStringLiteral("Tallyhall"));
        box.setText(displayText(text));
        if (buttons == Buttons::YesNo) {
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
        } else {
            box.setIcon(QMessageBox::Information);
            box.setStandardButtons(QMessageBox::Ok);
        }
        const int r = box.exec();
        if (buttons == Buttons::Ok) return Answer::Ok;
        return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &initial) override {
        FocusReturn focus;
        bool ok = false;
        QString s = QInputDialog::getText(operatorWindow(parent), QStringLiteral("Tallyhall"), displayText(prompt),
                                          QLineEdit::Normal, initial, &ok);
        if (!ok) return std::nullopt;
        return s;
    }
    std::optional<QColor> colour(QWidget *parent, QColor initial) override {
        FocusReturn focus;
        QColor c = QColorDialog::getColor(initial, operatorWindow(parent));
        if (!c.isValid()) return std::nullopt;
        return c;
    }
    std::optional<QFont> font(QWidget *parent, const QFont &initial) override {
        FocusReturn focus;
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, initial, operatorWindow(parent));
        if (!ok) return std::nullopt;
        return f;
    }
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter) override {
        FocusReturn focus;
        QString s = QFileDialog::getOpenFileName(operatorWindow(parent), title, QString(), filter);
        if (s.isEmpty()) return std::nullopt;
        return s;
    }
};

}  // namespace

QWidget *operatorWindow(QWidget *asking) {
    if (QWidget *w = lookedAt()) return w;
    return asking ? asking->window() : nullptr;
}

Dialogs &qtDialogs() {
    static QtDialogs dialogs;
    return dialogs;
}

}  // namespace tallyhall::platform
