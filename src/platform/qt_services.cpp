#include "platform/qt_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtMath>
#include <map>
#include <memory>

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

// A short two-note chime written once to a temporary file, for sound files
// that are missing.
QString builtInChime() {
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty() || !dir.isValid()) return path;
    const int rate = 22050, samples = rate * 6 / 10;
    QByteArray pcm;
    pcm.resize(samples * 2);
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < samples; ++i) {
        double t = double(i) / rate;
        double f = t < 0.25 ? 880.0 : 660.0;
        double env = qExp(-6.0 * (t < 0.25 ? t : t - 0.25));
        out[i] = qint16(9000 * env * qSin(2 * M_PI * f * t));
    }
    QByteArray wav;
    auto u32 = [&](quint32 v) { for (int k = 0; k < 4; ++k) wav.append(char((v >> (8 * k)) & 0xFF)); };
    auto u16 = [&](quint16 v) { wav.append(char(v & 0xFF)); wav.append(char(v >> 8)); };
    wav.append("RIFF"); u32(36 + pcm.size()); wav.append("WAVEfmt ");
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    wav.append("data"); u32(pcm.size()); wav.append(pcm);
    QFile f(dir.filePath(QStringLiteral("chime.wav")));
    if (f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size()) path = f.fileName();
    return path;
}

class QtSound final : public Sound {
public:
    void play(const QString &path, bool wait) override {
        if (!hasOutput()) return;   // no audio device: nothing to hear, nothing to wait for
        QString file = QFileInfo::exists(path) ? path : builtInChime();
        if (file.isEmpty()) return;
        QSoundEffect *fx = effect(file);
        fx->stop();
        fx->play();
        if (!wait) return;
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(fx, &QSoundEffect::playingChanged, &loop, [&] { if (!fx->isPlaying()) loop.quit(); });
        QObject::connect(fx, &QSoundEffect::statusChanged, &loop, [&] { if (fx->status() == QSoundEffect::Error) loop.quit(); });
        guard.start(10000);   // a stuck device never holds the call
        if (fx->isPlaying() || fx->status() == QSoundEffect::Loading) loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    bool hasOutput() {
        if (!checked_) {
            checked_ = true;
            hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
        }
        return hasOutput_;
    }
    QSoundEffect *effect(const QString &file) {
        auto &slot = effects_[file];
        if (!slot) {
            // Owned by the application, so they go before the audio system does.
            slot = new QSoundEffect(qApp);
            slot->setSource(QUrl::fromLocalFile(file));
        }
        return slot;
    }
    bool checked_ = false, hasOutput_ = false;
    std::map<QString, QPointer<QSoundEffect>> effects_;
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
