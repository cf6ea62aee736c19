// The N Counter's large view.
#include "ncounter/large_counter_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QWindow>

#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {
constexpr Colour kSysActiveTitle = Colour(0x80000002u);
}  // namespace

LargeCounterWindow::LargeCounterWindow(const BoardScreen &board)
    : Form(QStringLiteral("Form12"), nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
               Qt::CustomizeWindowHint),
      // The players' screen: the flash board's when it has a second one.
      screen_(board.second ? board.rect : services().screens->primary()) {
    setWindowTitle(QStringLiteral("N Counter large (Esc to close)"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kSysActiveTitle));
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    setKeyPreview(true);

    digits_ = new Picture(this, QStringLiteral("Image1"));
    digits_->setAccessibleName(QStringLiteral("The N Counter's digits"));
    spare_ = new Picture(this, QStringLiteral("Image2"));
    spare_->hide();
    setGeometry(screen_);
    onResized();
}

void LargeCounterWindow::showDigits(const QPicture &digits) {
    digits_->setPainter([digits](QPainter &p, const QRectF &r) {
        const QRect from = digits.boundingRect();
        if (from.isEmpty()) return;
        p.save();
        p.translate(r.topLeft());
        p.scale(r.width() / from.width(), r.height() / from.height());
        p.drawPicture(-from.topLeft(), digits);
        p.restore();
    });
    if (!isVisible()) {
        setGeometry(screen_);
        rememberOpener();
        // Maximised on the monitor it was placed on, when the desktop has it.
        if (QGuiApplication::screenAt(screen_.center())) {
            showMaximized();
        } else {
            show();  // its frame and all on that screen
            setGeometry(screen_.marginsRemoved(windowHandle()->frameMargins()));
        }
    }
    raise();
    activateWindow();
}

void LargeCounterWindow::keyReleased(int code) {
    if (code == Qt::Key_Escape) hide();
}

// The digits fill the window but for a margin: 33 pixels either side, 30
// above and the rest below.
void LargeCounterWindow::onResized() {
    digits_->setGeometry(twipsToPixels(500), twipsToPixels(450), std::max(1, width() - twipsToPixels(1000)),
                         std::max(1, height() - twipsToPixels(5000)));
}

}  // namespace tallyhall
