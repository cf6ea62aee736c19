#include "platform/qt_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QUrl>
#include <memory>

#include "platform/qt_sound.h"
#include "platform/qt_waiting.h"

Q_LOGGING_CATEGORY(lcPlatform, "tallyhall.platform", QtWarningMsg)

namespace tallyhall::platform {
namespace {

QString displayText(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

class QtDialogs final : public Dialogs {
public:
    Answer message(QWidget *parent, const QString &text, Buttons buttons) override {
        QMessageBox box(parent);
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
        int r = box.exec();
        if (buttons == Buttons::Ok) return Answer::Ok;
        return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &initial) override {
        bool ok = false;
        QString s = QInputDialog::getText(parent, QStringLiteral("Tallyhall"), displayText(prompt), QLineEdit::Normal, initial, &ok);
        if (!ok) return std::nullopt;
        return s;
    }
    std::optional<QColor> colour(QWidget *parent, QColor initial) override {
        QColor c = QColorDialog::getColor(initial, parent);
        if (!c.isValid()) return std::nullopt;
        return c;
    }
    std::optional<QFont> font(QWidget *parent, const QFont &initial) override {
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, initial, parent);
        if (!ok) return std::nullopt;
        return f;
    }
    std::optional<QString> openFile(QWidget *parent, const QString &filter) override {
        QString s = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
        if (s.isEmpty()) return std::nullopt;
        return s;
    }
};

class QtPrinter final : public Printer {
public:
    bool begin(QString *error) override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            if (error) *error = QStringLiteral("There is no default printer.");
            return false;
        }
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            if (error) *error = QStringLiteral("The printer could not be started.");
            painter_.reset();
            printer_.reset();
            return false;
        }
        return true;
    }
    QRect pageRect() const override { return printer_ ? printer_->pageLayout().paintRectPixels(printer_->resolution()) : QRect(); }
    int resolution() const override { return printer_ ? printer_->resolution() : 96; }
    void drawPicture(const QPicture &picture, const QRectF &target) override {
        if (!painter_) return;
        const QRect src = picture.boundingRect();
        if (src.isEmpty()) return;
        painter_->save();
        painter_->translate(target.topLeft());
        painter_->scale(target.width() / src.width(), target.height() / src.height());
        painter_->drawPicture(-src.topLeft(), picture);
        painter_->restore();
    }
    void newPage() override {
        if (printer_) printer_->newPage();
    }
    void endDocument() override {
        if (painter_) painter_->end();
        painter_.reset();
        printer_.reset();
    }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

class QtEditor final : public Editor {
public:
    bool openTextFile(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};

class QtScreens final : public Screens {
public:
    QRect primary() const override {
        QScreen *s = QGuiApplication::primaryScreen();
        return s ? s->geometry() : QRect(0, 0, 1920, 1080);
    }
    std::optional<QRect> second() const override {
        QScreen *p = QGuiApplication::primaryScreen();
        std::optional<QRect> best;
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
    picture.setBoundingRect(QRect(QPoint(0, 0), rect.size()));
    QPainter p(&picture);
    window->render(&p, QPoint(0, 0), QRegion(rect), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    p.end();
    return picture;
}

Services qtServices() {
    static QtDialogs dialogs;
    static QtSound sound;
    static QtWaiting waiting;
    static QtPrinter printer;
    static WidgetCapture capture;
    static QtEditor editor;
    static QtScreens screens;
    return Services{&dialogs, &sound, &waiting, &printer, &capture, &editor, &screens};
}

}  // namespace tallyhall::platform
