#include "platform/print_picture.h"

namespace tallyhall::platform {

void drawPictureScaled(QPainter &p, const QPicture &picture, const QRectF &target) {
    const QRect src = picture.boundingRect();
    if (src.isEmpty()) return;
    // Playing a picture enlarges it by the device's resolution over the
    // picture's own (a 1200 dpi printer: 12.5 times); undone here, so the
    // picture fills the target on any device.
    const double fx = double(p.device()->logicalDpiX()) / picture.logicalDpiX();
    const double fy = double(p.device()->logicalDpiY()) / picture.logicalDpiY();
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / src.width() / fx, target.height() / src.height() / fy);
    p.drawPicture(QPointF(-src.left() * fx, -src.top() * fy), picture);
    p.restore();
}

}  // namespace tallyhall::platform
