// Form10: the backdrop behind the caller windows.
#include "options/backdrop.h"

#include <QPainter>

#include "core/application.h"
#include "core/game_counter.h"
#include "options/settings_window.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

Form10::Form10(Application &app)
    : Form(QStringLiteral("Form10"), nullptr,
           Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus),
      app_(app) {
    setWindowTitle(QStringLiteral("Tallyhall"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(640, 480);

    const CounterFrame counter = makeCounterFrame(this, QStringLiteral("Frame1"), QStringLiteral("Label2"),
                                                  QStringLiteral("Label1"));
    Frame1 = counter.frame;
    Label2 = counter.hash;
    Label1 = counter.number;
    Frame1->setForeColor(rgbHex(0xC0C0C0));
    Frame1->move(20, 480 - Frame1->height() - 20);
    Picture1 = new Picture(this, QStringLiteral("Picture1"));
    Picture1->hide();
    Picture2 = new Picture(this, QStringLiteral("Picture2"));
    Picture2->hide();

    auto &s = app_.state();
    Form16 *settings = app_.form16();
    settings->Check5->setValue(s.backdropActive);
    // The flash boards copy their counter from here, so it is right even
    // when the backdrop picture is not in use.
    showCounter();
    if (settings->Check5->value() == 0) return;
    Picture1->loadImage(app_.path(QStringLiteral("\\System\\backdrop.jpg")));
    const QRect screen = services().screens->primary();
    s.screenHeightPx = std::int16_t(screen.height());
    s.screenWidthPx = std::int16_t(screen.width());
    Picture2->resize(screen.width() + 5, screen.height() + 5);
    setGeometry(screen);
    picresize();
    Frame1->move(20, s.screenHeightPx - Frame1->height() - 20);
    showCounter();
    Frame1->setVisible(settings->Check4->value() == 1);
}

void Form10::picresize() {
    if (app_.state().backdropActive != 1) return;
    stretched_ = QPixmap();
    update();
}

void Form10::showCounter() {
    auto &s = app_.state();
    s.gameCounterText = QString::number(s.gameCounter);
    Label1->setText(formatGameCounter(s.gameCounter));
}

void Form10::setBackColour(Colour c) {
    back_ = c;
    update();
}

void Form10::showBehind() {
    show();
    lower();
}

void Form10::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(back_));
    const QImage &source = Picture1->image();
    if (app_.state().backdropActive != 1 || source.isNull()) return;
    if (source.size() == size() * devicePixelRatioF()) {
        // Already the screen's size: no second copy of a screenful of pixels.
        p.drawImage(rect(), source);
        return;
    }
    if (stretched_.size() != size()) {
        // Stretched once per size, not on every repaint.
        stretched_ = QPixmap::fromImage(source.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.drawPixmap(0, 0, stretched_);
}

void Form10::mouseReleaseEvent(QMouseEvent *) { lower(); }

}  // namespace tallyhall
