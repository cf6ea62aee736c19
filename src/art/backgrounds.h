#pragma once
// The backgrounds behind the windows' controls.
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

// The full-screen flash board background for the players (dark, calm, lets
// light grey/white numbers and #404040 unlit numbers read well). Both flash
// boards use it: the 90-ball board's six rows and the 75-ball board's five
// taller rows with their letter column all sit in its darkest band.
void paintFlashBackground(QPainter &p, const QRectF &rect);

// The flash board background kept as a picture while a board shows, so a
// full repaint is a copy: its glow and rings cost several milliseconds to
// draw, most of it handing fills to Qt's thread pool and back. The picture
// is kept at half the screen's resolution (2 MB for 1920 x 1080), which the
// soft gradients and faint rings do not show; larger than kMaxCachedPixels
// it is drawn each time instead.
class FlashBackground {
public:
    static constexpr qreal kScale = 0.5;
    static constexpr qint64 kMaxCachedPixels = 1920 * 1200;
    // Paints `area` (board pixels) of the background of a board of `size`.
    void paint(QPainter &p, const QSize &size, const QRect &area, qreal devicePixelRatio);
    // Frees the picture (the board was hidden).
    void release() { image_ = QImage(); }

private:
    QImage image_;
    qreal scale_ = 0;
};

// The caller window background (behind the board and the buttons).
void paintCallerBackground(QPainter &p, const QRectF &rect);

// The picture shipped as the backdrop behind the caller windows: a deep,
// quiet gradient with a faint motif of out-of-focus balls.
void paintBackdrop(QPainter &p, const QRectF &rect);

}  // namespace tallyhall::art
