#include "art/warm_up.h"

#include <QImage>
#include <QPainter>

#include "art/boards.h"

namespace tallyhall::art {

void warmUp(const WarmUp &w) {
    const qreal dpr = w.devicePixelRatio;
    if (!w.board90.isEmpty()) {
        // Painting once through the cache leaves the picture in it.
        QImage img((w.board90 * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QPainter p(&img);
        paintBoard90(p, QRectF(QPointF(0, 0), w.board90));
    }
    for (const auto &[which, size] : w.icons) warmUpIcon(which, (QSizeF(size) * dpr).toSize());
}

}  // namespace tallyhall::art
