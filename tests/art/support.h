#pragma once
// Helpers shared by the artwork tests: rendering into an image and comparing
// pixels.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <functional>

namespace arttest {

// p is antialiased; the image comes back as ARGB32 (not premultiplied).
QImage render(QSize size, const std::function<void(QPainter &)> &draw, QColor background = Qt::transparent,
              qreal dpr = 1.0);

QByteArray digest(const QImage &img);

// Number ink: opaque, dark and without colour (the balls' own dark edges are
// strongly tinted, so they never count).
bool isInk(QRgb c);

int maxChannelDiff(QRgb a, QRgb b);

// Largest per-channel difference between two same-sized images inside rect.
int maxDiffIn(const QImage &a, const QImage &b, const QRect &rect);

// The smallest rectangle holding every pixel whose alpha is at least minAlpha
// (empty when there is none).
QRect inkBounds(const QImage &img, int minAlpha = 1);

// How far a caller board with number n's lit red ball drawn at cell differs,
// inside the ball's square, from the same ball on bare panel: 0 when the
// ball covers its socket exactly. Drawn on a canvas of `canvas` device pixels.
int litBallDifference(void (*paintBoard)(QPainter &, const QRectF &), const QRectF &board, const QRectF &cell, int n,
                      qreal dpr, QSize canvas);

}  // namespace arttest
