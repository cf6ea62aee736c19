// The backdrop behind the caller windows.
#include "options/backdrop.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/game_counter.h"
#include "options/backdrop_picture.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {
// Decoded straight to the size it is shown at: one image, no stretched copy.
QImage readAtSize(const QString &path, QSize size) { return options::readPictureAtSize(path, size); }
}  // namespace

BackdropWindow::BackdropWindow(const Settings &settings, QString picture)
    : Form(QStringLiteral("Form10"), nullptr,
           Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus),
      settings_(settings),
      picture_(std::move(picture)) {
    setWindowTitle(QStringLiteral("Tallyhall"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(640, 480);
    back_ = colourFromText(settings_->backdropColour).value_or(0);
    connect(&settings_, &Settings::changed, this, &BackdropWindow::settingChanged);

    const CounterFrame counter =
        makeCounterFrame(this, QStringLiteral("Frame1"), QStringLiteral("Label2"), QStringLiteral("Label1"));
    counterFrame_ = counter.frame;
    counterHash_ = counter.hash;
    counterNumber_ = counter.number;
    counterFrame_->setForeColor(rgbHex(0xC0C0C0));
    counterFrame_->move(20, 480 - counterFrame_->height() - 20);
    showCounter();
    if (settings_->backdropActive != 1) return;
    coverScreen();
}

void BackdropWindow::coverScreen() {
    const QRect screen = services().screens->primary();
    setGeometry(screen);
    counterFrame_->move(20, screen.height() - counterFrame_->height() - 20);
    counterFrame_->setVisible(settings_->gameCounterVisible == 1);
    loadPicture();
}

BackdropWindow::~BackdropWindow() {
    // The decode must not outlive the window it reports to; its queued
    // report goes with the window.
    if (loader_.joinable()) loader_.join();
}

// The decode runs beside the window thread, so the caller window in front is
// on the screen without waiting for a screenful of picture behind it.
void BackdropWindow::loadPicture() {
    if (settings_->backdropActive != 1) return;
    if (loader_.joinable()) loader_.join();
    std::packaged_task<QImage()> decode([this, path = picture_, size = size() * devicePixelRatioF()] {
        QImage img = readAtSize(path, size);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (loading_.valid()) image_ = loading_.get();
                if (loader_.joinable()) loader_.join();
                update();
            },
            Qt::QueuedConnection);
        return img;
    });
    loading_ = decode.get_future();
    loader_ = std::thread(std::move(decode));
}

void BackdropWindow::pictureChanged() {
    image_ = QImage();
    loadPicture();
}

void BackdropWindow::showCounter() { counterNumber_->setText(formatGameCounter(settings_->gameCounter)); }

void BackdropWindow::settingChanged(Setting which) {
    switch (which) {
    case Setting::GameCounter: showCounter(); break;
    case Setting::GameCounterVisible: counterFrame_->setVisible(settings_->gameCounterVisible == 1); break;
    case Setting::BackdropColour: setBackColour(colourFromText(settings_->backdropColour).value_or(0)); break;
    case Setting::BackdropActive:
        // Taken into use later than the window was built: it covers the
        // screen as it would have from the start. Out of use: plain colour.
        if (settings_->backdropActive == 1 && geometry() != services().screens->primary()) coverScreen();
        update();
        break;
    default: break;
    }
}

void BackdropWindow::setBackColour(Colour c) {
    if (back_ == c) return;
    back_ = c;
    if (settings_->backdropActive != 1) update();  // under a picture the colour does not show
}

void BackdropWindow::showBehind() {
    show();
    lower();
}

// The picture is painted once into the window's own copy of its pixels and
// then let go: a screenful of picture is not kept twice. The rare repaint
// after that (the game counter changes) reads it again for that moment.
void BackdropWindow::paintEvent(QPaintEvent *e) {
    QPainter p(this);
    const bool kept = !image_.isNull();
    // Being read still: the colour shows until the picture comes.
    const QImage picture = settings_->backdropActive != 1 ? QImage()
                           : kept || loading_.valid()     ? image_
                                                          : readAtSize(picture_, size() * devicePixelRatioF());
    if (picture.isNull()) {
        p.fillRect(e->rect(), toQColor(back_));
        return;
    }
    p.drawImage(rect(), picture);
    if (kept && e->rect() == rect()) image_ = QImage();
}

void BackdropWindow::mouseReleaseEvent(QMouseEvent *) { lower(); }

}  // namespace tallyhall
