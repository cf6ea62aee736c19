#pragma once
// Cached rendering for the hot paths (the caller window repaints up to 90
// balls at a time). Only used where the result would be pixel-identical in
// spirit: a raster device and a transform without rotation or shear.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

namespace tallyhall::art::detail {

struct DeviceTarget {
    bool usable = false;
    QRectF deviceRect;  // in device pixels
    qreal dpr = 1;
};

// Where rect lands on p's device, and whether a cached picture may stand in.
DeviceTarget deviceTarget(QPainter &p, const QRectF &rect);

// Draws the picture `key` at d, rendering it once per device size with render
// (given a painter on a transparent image and the image's rectangle).
void drawCached(QPainter &p, const DeviceTarget &d, const QString &key,
                const std::function<void(QPainter &, const QRectF &)> &render);

// A picture drawn by render over rect: through the cache where the device
// allows it (key names the picture), else straight onto p.
void paintMaybeCached(QPainter &p, const QRectF &rect, const QString &key,
                      const std::function<void(QPainter &, const QRectF &)> &render);

}  // namespace tallyhall::art::detail
