#include "platform/print_picture.h"

namespace tallyhall::platform {

void drawPictureScaled(QPainter &p, const QPicture &picture, const QRectF &target) {
    const QRect src = picture.boundingRect();
    if (src.isEmpty()) return;
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / src.width(), target.height() / src.height());
    p.drawPicture(-src.topLeft(), picture);
    p.restore();
}

}  // namespace tallyhall::platform
