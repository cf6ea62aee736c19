/*
 * Gathers the Qt-backed services into one bundle: opening a text file with the desktop's own
 * handler, finding screen geometry, rendering a window into a picture, and making inactive windows
 * look like active ones. qtServices creates each service as a function-local static on its first
 * call, so every later call hands out pointers to the same objects, which live until the program
 * exits; the dialogs come from qtDialogs().
 */
#include "platform/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "platform/qt_clock.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_printer.h"
#include "platform/qt_sound.h"

Q_LOGGING_CATEGORY(lcPlatform, "tallyhall.platform", QtWarningMsg)

namespace tallyhall::platform {
namespace {

class QtEditor final : public Editor {
public:
    bool openTextFile(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};

class QtScreens final : public Screens {
public:
    QRect primary() const override {
        QScreen *s = QGuiApplication::primaryScreen();
        // With no primary screen, a 1920×1080 rectangle at the origin stands in for it.
        return s ? s->geometry() : QRect(0, 0, 1920, 1080);
    }
    std::optional<QRect> second() const override {
        QScreen *p = QGuiApplication::primaryScreen();
        std::optional<QRect> best;
        // The first non-primary screen is kept, then replaced by any later one whose left edge is
        // at or past the primary's right edge. With no primary screen at all, only the first
        // screen found is kept.
        for (QScreen *s : QGuiApplication::screens()) {
            if (s == p) continue;
            // Prefer the monitor to the right of the primary one.
            if (!best || (p && s->geometry().left() >= p->geometry().right())) best = s->geometry();
        }
        return best;
    }
};

}  // namespace

QPicture WidgetCapture::captureWindow(QWidget *window, const QRect &rect) {
    QPicture picture;
    // The picture's bounds start at the origin, because render draws `rect`'s top-left at the
    // target offset (0, 0).
    picture.setBoundingRect(QRect(QPoint(0, 0), rect.size()));
    QPainter p(&picture);
    window->render(&p, QPoint(0, 0), QRegion(rect), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    p.end();
    return picture;
}

void useOneLookActiveOrNot() {
    QPalette pal = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        // Copies every colour role from the Active group into the Inactive group.
        pal.setColor(QPalette::Inactive, r, pal.color(QPalette::Active, r));
    }
    QApplication::setPalette(pal);
}

Services qtServices() {
    static QtSound sound;
    static QtClock clock;
    static QtPrinter printer;
    static WidgetCapture capture;
    static QtEditor editor;
    static QtScreens screens;
    return Services{&qtDialogs(), &sound, &clock, &printer, &capture, &editor, &screens};
}

}  // namespace tallyhall::platform
