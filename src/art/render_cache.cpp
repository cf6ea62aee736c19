#include "art/render_cache.h"

#include <QCache>
#include <QPaintDevice>
#include <QPaintEngine>

namespace tallyhall::art::detail {
namespace {

// Painting happens on the window thread only, so the cache needs no lock.
QCache<QString, QImage> &imageCache() {
    static QCache<QString, QImage> cache(24 * 1024 * 1024);  // cost in bytes
    return cache;
}

}  // namespace

DeviceTarget deviceTarget(QPainter &p, const QRectF &rect) {
    DeviceTarget d;
    const QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !p.device()) return d;
    const QTransform t = p.combinedTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0) return d;
    // combinedTransform() already includes the device pixel ratio.
    d.dpr = p.device()->devicePixelRatioF();
    d.deviceRect = t.mapRect(rect);
    d.usable = true;
    return d;
}

void drawCached(QPainter &p, const DeviceTarget &d, const QString &key,
                const std::function<void(QPainter &, const QRectF &)> &render) {
    const QSize px(qMax(1, qRound(d.deviceRect.width())), qMax(1, qRound(d.deviceRect.height())));
    const QString fullKey =
        key + QLatin1Char('@') + QString::number(px.width()) + QLatin1Char('x') + QString::number(px.height());
    QImage img;
    if (const QImage *hit = imageCache().object(fullKey)) img = *hit;
    if (img.isNull()) {
        img = QImage(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            render(ip, QRectF(QPointF(0, 0), QSizeF(px)));
        }
        imageCache().insert(fullKey, new QImage(img), int(img.sizeInBytes()));
    }
    // Snap to whole device pixels so the cached picture is copied, not resampled.
    const QPointF centre = d.deviceRect.center();
    const QPoint topLeft(qRound(centre.x() - px.width() / 2.0), qRound(centre.y() - px.height() / 2.0));
    img.setDevicePixelRatio(d.dpr);
    p.save();
    p.resetTransform();
    p.setWorldMatrixEnabled(false);
    p.setViewTransformEnabled(false);
    // With transforms off, coordinates are device pixels of the paint device.
    p.drawImage(QPointF(topLeft) / d.dpr, img);
    p.restore();
}

void paintMaybeCached(QPainter &p, const QRectF &rect, const QString &key,
                      const std::function<void(QPainter &, const QRectF &)> &render) {
    if (rect.isEmpty()) return;
    const DeviceTarget d = deviceTarget(p, rect);
    if (!d.usable) {
        render(p, rect);
        return;
    }
    drawCached(p, d, key, render);
}

}  // namespace tallyhall::art::detail
