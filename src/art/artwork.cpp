#include "art/artwork.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QMutex>
#include <QMutexLocker>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tallyhall::art {
namespace {

// ---------------------------------------------------------------------------
// Palette. Warm walnut board, brass trim, cream tickets.

constexpr QRgb kBoardPanel = 0xFF2B201B;    // flat panel behind the sockets
constexpr QRgb kSocketWell = 0xFF140E0B;    // recessed socket
constexpr QRgb kSocketNumber = 0xFFA8957F;  // subdued unlit number
constexpr QRgb kBrass = 0xFFC9A45C;
constexpr QRgb kInk = 0xFF1A1614;           // numbers on balls and tickets
constexpr QRgb kOutline = 0xE61C120E;       // icon outlines

// The board's own unit grid (see the header).
constexpr qreal kBoardW = 10185.0;
constexpr qreal kBoardH = 4095.0;
constexpr qreal kCellX0 = 30.0;
constexpr qreal kCellY0 = 45.0;
constexpr qreal kPitch = 675.0;
constexpr qreal kCell = 645.0;

// A lit ball's body covers this fraction of its radius; a socket stays well
// inside it, so the lit ball hides the socket even after pixel snapping.
constexpr qreal kBallBody = 0.965;
constexpr qreal kSocketRadius = 0.86;
constexpr qreal kDiscRadius = 0.64;

// ---------------------------------------------------------------------------
// Numbers as outlines: the same shapes at 10 px and at 4K, and their size is
// fitted to the space instead of trusting font metrics.

QFont numberFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(QFont::Bold);
    f.setPixelSize(200);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

struct GlyphRun {
    QPainterPath path;  // centred on (0, 0), digit height 1
    qreal width = 0;    // ink width in digit heights
};

QMutex g_glyphMutex;

// Text as a path normalised to digit height 1, centred horizontally on its ink
// and vertically on the digit box, so every number sits on the same baseline.
GlyphRun glyphRun(const QString &text)
{
    QMutexLocker lock(&g_glyphMutex);
    static QHash<QString, GlyphRun> cache;
    static QRectF digitBox;
    auto it = cache.constFind(text);
    if (it != cache.constEnd())
        return *it;
    const QFont font = numberFont();
    if (digitBox.isNull()) {
        QPainterPath ref;
        ref.addText(0, 0, font, QStringLiteral("0123456789"));
        digitBox = ref.boundingRect();
        if (digitBox.height() <= 0)
            digitBox = QRectF(0, -140, 100, 140);
    }
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF ink = raw.boundingRect();
    const qreal h = digitBox.height();
    QTransform t;
    t.scale(1.0 / h, 1.0 / h);
    t.translate(-ink.center().x(), -digitBox.center().y());
    GlyphRun run{t.map(raw), ink.width() / h};
    cache.insert(text, run);
    return run;
}

// The number fitted into box: as tall as the box unless that would make it
// wider than the box.
QPainterPath fittedText(const QString &text, const QRectF &box)
{
    const GlyphRun run = glyphRun(text);
    qreal s = box.height();
    if (run.width * s > box.width())
        s = box.width() / run.width;
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    return t.map(run.path);
}

// ---------------------------------------------------------------------------
// Cached rendering for the hot paths (the caller window repaints up to 90
// balls at a time). Only used where the result would be pixel-identical in
// spirit: a raster device and a transform without rotation or shear.

struct DeviceTarget {
    bool usable = false;
    QRectF deviceRect;  // in device pixels
    qreal dpr = 1;
};

DeviceTarget deviceTarget(QPainter &p, const QRectF &rect)
{
    DeviceTarget d;
    const QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !p.device())
        return d;
    const QTransform t = p.combinedTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return d;
    // combinedTransform() already includes the device pixel ratio.
    d.dpr = p.device()->devicePixelRatioF();
    d.deviceRect = t.mapRect(rect);
    d.usable = true;
    return d;
}

QMutex g_imageMutex;
QCache<QString, QImage> &imageCache()
{
    static QCache<QString, QImage> cache(24 * 1024 * 1024);  // cost in bytes
    return cache;
}

template <typename Render>
void drawCached(QPainter &p, const DeviceTarget &d, const QString &key, Render render)
{
    const QSize px(qMax(1, qRound(d.deviceRect.width())), qMax(1, qRound(d.deviceRect.height())));
    const QString fullKey = key + QLatin1Char('@') + QString::number(px.width()) + QLatin1Char('x') +
                            QString::number(px.height());
    QImage img;
    {
        QMutexLocker lock(&g_imageMutex);
        if (const QImage *hit = imageCache().object(fullKey))
            img = *hit;
    }
    if (img.isNull()) {
        img = QImage(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            render(ip, QRectF(QPointF(0, 0), QSizeF(px)));
        }
        QMutexLocker lock(&g_imageMutex);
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

QRectF centredSquare(const QRectF &rect)
{
    const qreal side = std::min(rect.width(), rect.height());
    return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
}

// ---------------------------------------------------------------------------
// Balls

struct BallColours {
    QColor highlight, body, shade, edge, ring;
};

BallColours ballColours(BallColour c)
{
    if (c == BallColour::Blue)
        return {QColor(0x9F, 0xC6, 0xFF), QColor(0x2D, 0x6E, 0xE3), QColor(0x12, 0x3C, 0x9A),
                QColor(0x05, 0x17, 0x45), QColor(0x1C, 0x4C, 0xB4)};
    return {QColor(0xFF, 0x9E, 0x92), QColor(0xE5, 0x24, 0x2A), QColor(0xA1, 0x0C, 0x15),
            QColor(0x48, 0x03, 0x07), QColor(0xB0, 0x13, 0x1C)};
}

// A brush that is colour at the centre of the given (rotated) ellipse and
// fades to nothing at its edge.
QBrush softEllipseBrush(const QPointF &centre, qreal rx, qreal ry, qreal angle, const QColor &colour)
{
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0.0, colour);
    QColor mid = colour;
    mid.setAlpha(colour.alpha() * 4 / 5);
    g.setColorAt(0.6, mid);
    g.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    QBrush brush(g);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.scale(rx, ry);
    brush.setTransform(t);
    return brush;
}

// A ball of radius 1 centred on the origin (the painter carries the scale).
void drawBallUnit(QPainter &p, const QString &label, BallColour colour)
{
    const BallColours c = ballColours(colour);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient body(QPointF(-0.30, -0.36), 1.42, QPointF(-0.36, -0.44));
    body.setColorAt(0.00, c.highlight);
    body.setColorAt(0.20, c.body);
    body.setColorAt(0.68, c.shade);
    body.setColorAt(1.00, c.edge);
    QPen rim(c.edge.darker(140), 0.035);
    p.setPen(rim);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), kBallBody, kBallBody);

    // Light bounced up from below: makes it read as a sphere, not a disc.
    // Kept inside the body so the silhouette stays a clean circle.
    QColor b = c.highlight;
    b.setAlpha(100);
    p.setPen(Qt::NoPen);
    p.setBrush(softEllipseBrush(QPointF(0.06, 0.72), 0.56, 0.17, 0, b));
    p.drawEllipse(QPointF(0.06, 0.72), 0.56, 0.17);

    // The white number disc with a coloured ring, as on real bingo balls.
    QRadialGradient disc(QPointF(-0.15, -0.20), 0.95);
    disc.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    disc.setColorAt(0.7, QColor(0xF6, 0xF3, 0xEE));
    disc.setColorAt(1.0, QColor(0xDA, 0xD3, 0xCB));
    p.setPen(QPen(c.ring, 0.045));
    p.setBrush(disc);
    p.drawEllipse(QPointF(0, 0), kDiscRadius, kDiscRadius);

    if (!label.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        p.drawPath(fittedText(label, QRectF(-0.47, -0.31, 0.94, 0.62)));
    }

    // Gloss: a soft window reflection at the upper left, fading at its edges.
    p.setPen(Qt::NoPen);
    p.setBrush(softEllipseBrush(QPointF(-0.34, -0.56), 0.50, 0.26, -32, QColor(255, 255, 255, 215)));
    QPainterPath gloss;
    gloss.addEllipse(QPointF(0, 0), 0.50, 0.26);
    QTransform gt;
    gt.translate(-0.34, -0.56);
    gt.rotate(-32);
    p.drawPath(gt.map(gloss));
    p.setBrush(softEllipseBrush(QPointF(-0.52, -0.56), 0.08, 0.06, -32, QColor(255, 255, 255, 255)));
    p.drawEllipse(QPointF(-0.52, -0.56), 0.08, 0.06);
}

void drawBallVector(QPainter &p, const QRectF &square, const QString &label, BallColour colour)
{
    p.save();
    p.translate(square.center());
    p.scale(square.width() / 2, square.width() / 2);
    drawBallUnit(p, label, colour);
    p.restore();
}

// ---------------------------------------------------------------------------
// Board

QPointF socketCentre(const QRectF &rect, int n)
{
    const int c = (n - 1) % 15;
    const int r = (n - 1) / 15;
    const qreal sx = rect.width() / kBoardW;
    const qreal sy = rect.height() / kBoardH;
    return QPointF(rect.left() + (kCellX0 + kPitch * c + kCell / 2) * sx,
                   rect.top() + (kCellY0 + kPitch * r + kCell / 2) * sy);
}

void drawBoardVector(QPainter &p, const QRectF &rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal sx = rect.width() / kBoardW;
    const qreal sy = rect.height() / kBoardH;
    const qreal s = std::min(sx, sy);

    // Panel with a thin brass edge; the edge fits in the 30-unit margin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kBoardPanel));
    p.drawRect(rect);
    const qreal edge = std::max(1.0, 14 * s);
    QColor brass = QColor::fromRgba(kBrass);
    QLinearGradient trim(rect.topLeft(), rect.bottomLeft());
    trim.setColorAt(0, brass.lighter(115));
    trim.setColorAt(1, brass.darker(150));
    p.setPen(QPen(QBrush(trim), edge));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2));

    const qreal r = kCell / 2 * s * kSocketRadius;
    QPen lip(QColor(0x5A, 0x47, 0x3A), std::max(0.8, 16 * s));
    for (int n = 1; n <= 90; ++n) {
        const QPointF c = socketCentre(rect, n);
        // The well: darker at the top, as if shadowed by its own rim.
        QLinearGradient well(c.x(), c.y() - r, c.x(), c.y() + r);
        well.setColorAt(0, QColor::fromRgba(kSocketWell).darker(130));
        well.setColorAt(1, QColor::fromRgba(kSocketWell).lighter(135));
        p.setPen(lip);
        p.setBrush(well);
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kSocketNumber));
        const qreal th = r * 0.80;
        p.drawPath(fittedText(QString::number(n), QRectF(c.x() - r * 0.72, c.y() - th / 2, r * 1.44, th)));
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// Ticket: a fixed, well-formed example (five numbers a row, columns by decade).

constexpr int kTicket[3][9] = {
    {4, 0, 23, 0, 41, 0, 62, 0, 87},
    {0, 15, 0, 36, 0, 57, 0, 74, 89},
    {9, 18, 0, 0, 48, 59, 0, 78, 0},
};

// ---------------------------------------------------------------------------
// Soft out-of-focus discs for the backgrounds. Fixed positions (fractions of
// the rect), so every run draws the same picture.

struct Bokeh {
    qreal x, y, r;
    QRgb colour;
    int alpha;
};

void drawBokeh(QPainter &p, const QRectF &rect, const Bokeh *items, int count)
{
    const qreal unit = std::min(rect.width(), rect.height());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const Bokeh &b = items[i];
        const QPointF c(rect.left() + b.x * rect.width(), rect.top() + b.y * rect.height());
        const qreal r = b.r * unit;
        QRadialGradient g(c, r);
        QColor inner = QColor::fromRgb(b.colour);
        inner.setAlpha(b.alpha);
        QColor outer = inner;
        outer.setAlpha(b.alpha * 2 / 3);
        g.setColorAt(0, inner);
        g.setColorAt(0.85, outer);
        g.setColorAt(1, QColor(inner.red(), inner.green(), inner.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// Faint ball outlines: the bingo motif, kept well below the numbers' contrast.
void drawRings(QPainter &p, const QRectF &rect, const Bokeh *items, int count)
{
    const qreal unit = std::min(rect.width(), rect.height());
    for (int i = 0; i < count; ++i) {
        const Bokeh &b = items[i];
        const QPointF c(rect.left() + b.x * rect.width(), rect.top() + b.y * rect.height());
        const qreal r = b.r * unit;
        QColor col = QColor::fromRgb(b.colour);
        col.setAlpha(b.alpha);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(col, std::max(1.0, r * 0.06)));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(col, std::max(1.0, r * 0.03)));
        p.drawEllipse(c, r * 0.58, r * 0.58);
    }
}

// ---------------------------------------------------------------------------
// Icons, drawn in a 100 x 100 box.

QPainterPath strokeOf(const QPainterPath &centreLine, qreal width,
                      Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin)
{
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(cap);
    st.setJoinStyle(join);
    return st.createStroke(centreLine).simplified();
}

void fillOutlined(QPainter &p, const QPainterPath &shape, const QBrush &fill)
{
    p.setPen(QPen(QColor::fromRgba(kOutline), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

QLinearGradient vertical(const QColor &top, const QColor &bottom, qreal y0 = 10, qreal y1 = 90)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void drawChevron(QPainter &p, bool up)
{
    QPainterPath line;
    if (up) {
        line.moveTo(16, 68);
        line.lineTo(50, 32);
        line.lineTo(84, 68);
    } else {
        line.moveTo(16, 32);
        line.lineTo(50, 68);
        line.lineTo(84, 32);
    }
    fillOutlined(p, strokeOf(line, 19), vertical(QColor(0xFF, 0xDB, 0x7A), QColor(0xE0, 0x9A, 0x1E), 25, 75));
}

void drawIconUnit(QPainter &p, Icon which)
{
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case Icon::Call: {
        p.save();
        p.translate(50, 50);
        p.scale(45, 45);
        drawBallUnit(p, QString(), BallColour::Red);
        p.restore();
        QPainterPath plus;
        plus.setFillRule(Qt::WindingFill);  // union of the two bars, no hole
        plus.addRoundedRect(QRectF(35, 45.5, 30, 9), 2, 2);
        plus.addRoundedRect(QRectF(45.5, 35, 9, 30), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        p.drawPath(plus.simplified());
        break;
    }
    case Icon::Reset: {
        const QPointF c(50, 52);
        const qreal r = 30;
        const qreal start = 110, sweep = -280;  // clockwise from upper left round to the top
        QPainterPath arc;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, sweep);
        QPainterPath shape = strokeOf(arc, 14, Qt::FlatCap);
        const qreal end = qDegreesToRadians(start + sweep);
        const QPointF e(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
        const QPointF dir(std::sin(end), std::cos(end));         // travel direction (clockwise)
        const QPointF out(std::cos(end), -std::sin(end));         // away from the centre
        QPainterPath head;
        head.moveTo(e + dir * 20);
        head.lineTo(e + out * 17 - dir * 3);
        head.lineTo(e - out * 17 - dir * 3);
        head.closeSubpath();
        shape = shape.united(head).simplified();
        fillOutlined(p, shape, vertical(QColor(0xFF, 0xC8, 0x5A), QColor(0xE0, 0x7A, 0x10)));
        break;
    }
    case Icon::AutoPlay: {
        QPainterPath tri;
        tri.moveTo(28, 16);
        tri.lineTo(86, 50);
        tri.lineTo(28, 84);
        tri.closeSubpath();
        // Rounded corners: grow the triangle by a round stroke.
        QPainterPath shape = tri.united(strokeOf(tri, 8)).simplified();
        fillOutlined(p, shape, vertical(QColor(0x7A, 0xE8, 0x8E), QColor(0x18, 0x9A, 0x42)));
        break;
    }
    case Icon::Pause: {
        QPainterPath bars;
        bars.addRoundedRect(QRectF(22, 16, 21, 68), 5, 5);
        bars.addRoundedRect(QRectF(57, 16, 21, 68), 5, 5);
        fillOutlined(p, bars, vertical(QColor(0xFF, 0xD2, 0x6A), QColor(0xE0, 0x88, 0x14)));
        break;
    }
    case Icon::FullScreen: {
        QPainterPath corners;
        const qreal a = 15, b = 39, e = 85, f = 61;
        corners.moveTo(a, b); corners.lineTo(a, a); corners.lineTo(b, a);
        corners.moveTo(f, a); corners.lineTo(e, a); corners.lineTo(e, b);
        corners.moveTo(e, f); corners.lineTo(e, e); corners.lineTo(f, e);
        corners.moveTo(b, e); corners.lineTo(a, e); corners.lineTo(a, f);
        QPainterPath shape = strokeOf(corners, 13, Qt::SquareCap, Qt::MiterJoin);
        QPainterPath screen;
        screen.addRoundedRect(QRectF(33, 36, 34, 28), 4, 4);
        fillOutlined(p, shape, vertical(QColor(0x8C, 0xD2, 0xFF), QColor(0x1E, 0x7C, 0xD6)));
        fillOutlined(p, screen, vertical(QColor(0xFF, 0xE8, 0xA8), QColor(0xE9, 0xA8, 0x32), 36, 64));
        break;
    }
    case Icon::Check: {
        const QPointF lens(41, 41);
        const qreal r = 27;
        QPainterPath handle;
        handle.moveTo(61, 61);
        handle.lineTo(85, 85);
        fillOutlined(p, strokeOf(handle, 15), vertical(QColor(0x9A, 0x6A, 0x3C), QColor(0x5A, 0x36, 0x1A), 60, 88));
        QPainterPath glass;
        glass.addEllipse(lens, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE8, 0xF6, 0xFF, 170));
        p.drawPath(glass);
        QPainterPath ring;
        ring.addEllipse(lens, r, r);
        fillOutlined(p, strokeOf(ring, 9), vertical(QColor(0xF4, 0xD4, 0x80), QColor(0xB8, 0x84, 0x2A), 14, 68));
        QPainterPath tick;
        tick.moveTo(28, 42);
        tick.lineTo(38, 53);
        tick.lineTo(55, 30);
        fillOutlined(p, strokeOf(tick, 10), vertical(QColor(0x6A, 0xE0, 0x7E), QColor(0x16, 0x96, 0x3C), 28, 56));
        break;
    }
    case Icon::StageDown:
        drawChevron(p, false);
        break;
    case Icon::StageUp:
        drawChevron(p, true);
        break;
    }
}

void drawIcon(QPainter &p, const QRectF &rect, Icon which)
{
    const QRectF sq = centredSquare(rect);
    p.save();
    p.translate(sq.topLeft());
    p.scale(sq.width() / 100.0, sq.height() / 100.0);
    drawIconUnit(p, which);
    p.restore();
}

// Disabled look: grey, flattened and faded, so it reads as "not now" on any
// button face.
void greyOut(QImage &img)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 0)
                continue;
            const int g = 96 + qGray(c) * 80 / 255;
            line[x] = qRgba(g, g, g, a * 45 / 100);
        }
    }
}

class ArtIconEngine final : public QIconEngine
{
public:
    explicit ArtIconEngine(Icon which) : which_(which) {}

    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        if (mode != QIcon::Disabled) {
            drawIcon(*p, rect, which_);
            return;
        }
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        QImage img(rect.size() * dpr, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            drawIcon(ip, QRectF(QPointF(0, 0), QSizeF(img.size())), which_);
        }
        greyOut(img);
        img.setDevicePixelRatio(dpr);
        p->drawImage(rect, img);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        return QPixmap::fromImage(std::move(img));
    }

    QIconEngine *clone() const override { return new ArtIconEngine(which_); }
    QString key() const override { return QStringLiteral("tallyhall.art"); }

private:
    Icon which_;
};

}  // namespace

// ---------------------------------------------------------------------------

QColor boardColour() { return QColor::fromRgba(kBoardPanel); }

void paintBall(QPainter &p, const QRectF &rect, int number, BallColour colour)
{
    const QRectF sq = centredSquare(rect);
    if (sq.width() <= 0)
        return;
    const QString label = QString::number(number);
    const DeviceTarget d = deviceTarget(p, sq);
    // Beyond a few hundred pixels caching buys nothing and costs memory.
    if (!d.usable || d.deviceRect.width() > 400) {
        drawBallVector(p, sq, label, colour);
        return;
    }
    const QString key = QStringLiteral("ball:%1:%2").arg(label).arg(int(colour));
    drawCached(p, d, key, [&](QPainter &ip, const QRectF &r) { drawBallVector(ip, r, label, colour); });
}

QImage ballImage(int number, BallColour colour, int size, QColor opaqueBackground)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(opaqueBackground);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBallVector(p, QRectF(0, 0, size, size), QString::number(number), colour);
    return img;
}

void paintBoard90(QPainter &p, const QRectF &rect)
{
    if (rect.isEmpty())
        return;
    const DeviceTarget d = deviceTarget(p, rect);
    if (!d.usable) {
        drawBoardVector(p, rect);
        return;
    }
    drawCached(p, d, QStringLiteral("board90"), [](QPainter &ip, const QRectF &r) { drawBoardVector(ip, r); });
}

void paintTicket(QPainter &p, const QRectF &rect)
{
    if (rect.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal rowH = rect.height() / 3;
    const qreal colW = rect.width() / 9;
    const qreal gap = std::max(1.0, std::min(rowH, colW) * 0.06);

    // Card stock with a burgundy frame; the frame lives inside the outer
    // gap so the rows keep their equal thirds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x1C, 0x2A));
    p.drawRoundedRect(rect, gap * 1.5, gap * 1.5);

    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 9; ++c) {
            const QRectF cell(rect.left() + c * colW + gap / 2, rect.top() + r * rowH + gap / 2, colW - gap,
                              rowH - gap);
            const int n = kTicket[r][c];
            if (n == 0) {
                p.setBrush(vertical(QColor(0xF4, 0xC9, 0x6B), QColor(0xE2, 0xA8, 0x3E), cell.top(), cell.bottom()));
                p.drawRoundedRect(cell, gap, gap);
                continue;
            }
            p.setBrush(QColor(0xFF, 0xFB, 0xF2));
            p.drawRoundedRect(cell, gap, gap);
            p.setBrush(QColor::fromRgba(kInk));
            const qreal th = std::min(cell.height() * 0.50, cell.width() * 0.42);
            p.drawPath(fittedText(QString::number(n),
                                  QRectF(cell.center().x() - cell.width() * 0.42, cell.center().y() - th / 2,
                                         cell.width() * 0.84, th)));
        }
    }
    p.restore();
}

void paintFlashBackground(QPainter &p, const QRectF &rect)
{
    if (rect.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Deep midnight blue, darkest across the upper band where the 90 (or 75)
    // numbers sit, so white and #404040 numbers both read.
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0.00, QColor(0x08, 0x0B, 0x16));
    base.setColorAt(0.45, QColor(0x06, 0x08, 0x10));
    base.setColorAt(0.75, QColor(0x0D, 0x16, 0x2C));
    base.setColorAt(1.00, QColor(0x12, 0x1E, 0x38));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(rect);

    // A soft pool of light under the big latest number.
    const QPointF glowCentre(rect.center().x(), rect.top() + rect.height() * 0.80);
    const qreal gw = rect.width() * 0.42, gh = rect.height() * 0.30;
    QRadialGradient glow(glowCentre, 1.0);
    glow.setColorAt(0, QColor(0x1E, 0x4A, 0x6E, 120));
    glow.setColorAt(1, QColor(0x1E, 0x4A, 0x6E, 0));
    QTransform gt;
    gt.translate(glowCentre.x(), glowCentre.y());
    gt.scale(gw, gh);
    glow.setCenter(0, 0);
    glow.setFocalPoint(0, 0);
    QBrush glowBrush(glow);
    glowBrush.setTransform(gt);
    p.setBrush(glowBrush);
    p.drawRect(QRectF(glowCentre.x() - gw, glowCentre.y() - gh, 2 * gw, 2 * gh).intersected(rect));

    // Faint ball rings in the lower corners, away from the numbers.
    static const Bokeh rings[] = {
        {0.07, 0.86, 0.13, 0x3A6A9A, 34}, {0.19, 0.97, 0.08, 0x3A6A9A, 26},
        {0.93, 0.62, 0.10, 0x3A6A9A, 26}, {0.30, 0.74, 0.05, 0x6A5A3A, 30},
    };
    drawRings(p, rect, rings, int(std::size(rings)));
    p.restore();
}

void paintCallerBackground(QPainter &p, const QRectF &rect)
{
    if (rect.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Warm burgundy into dark walnut; the cyan latest number and the buttons
    // stand out on it.
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0.0, QColor(0x4A, 0x16, 0x20));
    base.setColorAt(0.55, QColor(0x35, 0x12, 0x18));
    base.setColorAt(1.0, QColor(0x1E, 0x0E, 0x0C));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(rect);

    // A low sheen across the lower half, where the controls sit.
    QLinearGradient sheen(rect.left(), 0, rect.right(), 0);
    sheen.setColorAt(0.0, QColor(255, 200, 140, 0));
    sheen.setColorAt(0.5, QColor(255, 200, 140, 16));
    sheen.setColorAt(1.0, QColor(255, 200, 140, 0));
    p.setBrush(sheen);
    p.drawRect(QRectF(rect.left(), rect.top() + rect.height() * 0.62, rect.width(), rect.height() * 0.38));
    QPen hairline(QColor::fromRgba(kBrass), std::max(1.0, rect.height() / 400));
    hairline.setColor(QColor(0xC9, 0xA4, 0x5C, 90));
    p.setPen(hairline);
    p.drawLine(QPointF(rect.left(), rect.top() + rect.height() * 0.62),
               QPointF(rect.right(), rect.top() + rect.height() * 0.62));
    p.restore();
}

void paintMultiLineFrame(QPainter &p, const QRectF &rect, int frame)
{
    if (rect.isEmpty())
        return;
    // Which of the 25 squares (row-major, 12 = free centre) each frame lights.
    static const QList<int> lines[5] = {
        {5, 6, 7, 8, 9},        // a row
        {3, 8, 13, 18, 23},     // a column
        {0, 6, 12, 18, 24},     // diagonal, top left to bottom right
        {4, 8, 12, 16, 20},     // diagonal, top right to bottom left
        {0, 4, 20, 24},         // four corners
    };
    const QList<int> &lit = lines[(std::clamp(frame, 1, 5)) - 1];

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sq = centredSquare(rect);
    const qreal border = sq.width() * 0.035;
    const qreal gap = sq.width() * 0.02;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x1C, 0x2A));
    p.drawRect(rect);
    const qreal cell = (sq.width() - 2 * border - 4 * gap) / 5;
    auto cellRect = [&](int i) {
        return QRectF(sq.left() + border + (i % 5) * (cell + gap), sq.top() + border + (i / 5) * (cell + gap), cell,
                      cell);
    };
    for (int i = 0; i < 25; ++i) {
        const QRectF c = cellRect(i);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF8, 0xEA));
        p.drawRoundedRect(c, cell * 0.12, cell * 0.12);
    }
    // The winning line itself, under the dabs, so the eye follows it.
    if (lit.size() == 5) {
        QColor gold(0xE8, 0xA8, 0x20, 150);
        p.setPen(QPen(gold, cell * 0.22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(cellRect(lit.first()).center(), cellRect(lit.last()).center());
    }
    for (int i = 0; i < 25; ++i) {
        const QRectF c = cellRect(i);
        p.setPen(Qt::NoPen);
        const bool on = lit.contains(i);
        if (i == 12) {
            // Free centre: a star, gold when the line runs through it.
            QPainterPath star;
            for (int k = 0; k < 10; ++k) {
                const qreal a = qDegreesToRadians(-90.0 + 36.0 * k);
                const qreal rr = (k % 2 ? 0.19 : 0.42) * cell;
                const QPointF pt(c.center().x() + rr * std::cos(a), c.center().y() + rr * std::sin(a) + cell * 0.03);
                k ? star.lineTo(pt) : star.moveTo(pt);
            }
            star.closeSubpath();
            p.setBrush(on ? QColor(0xE8, 0xA8, 0x20) : QColor(0xC8, 0xB8, 0x9C));
            p.drawPath(star);
            continue;
        }
        if (on) {
            // A dab of dauber ink.
            QRadialGradient dab(c.center() - QPointF(cell * 0.12, cell * 0.14), cell * 0.48);
            dab.setColorAt(0, QColor(0xFF, 0x6A, 0x5E));
            dab.setColorAt(0.6, QColor(0xD9, 0x1E, 0x2C));
            dab.setColorAt(1, QColor(0x9E, 0x0E, 0x1A));
            p.setBrush(dab);
            p.drawEllipse(c.center(), cell * 0.40, cell * 0.40);
        }
    }
    p.restore();
}

void paintBackdrop(QPainter &p, const QRectF &rect)
{
    if (rect.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(rect.topLeft(), rect.bottomRight());
    base.setColorAt(0.0, QColor(0x3E, 0x0E, 0x1C));
    base.setColorAt(0.5, QColor(0x1C, 0x0C, 0x22));
    base.setColorAt(1.0, QColor(0x08, 0x12, 0x2E));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(rect);

    static const Bokeh bokeh[] = {
        {0.12, 0.20, 0.16, 0xE0463C, 26}, {0.30, 0.78, 0.10, 0xF0B040, 18}, {0.52, 0.12, 0.07, 0xF0B040, 16},
        {0.70, 0.55, 0.20, 0x3C6EE0, 22}, {0.88, 0.22, 0.09, 0xE0463C, 20}, {0.92, 0.88, 0.14, 0x3C6EE0, 20},
        {0.05, 0.70, 0.06, 0xF0B040, 18}, {0.44, 0.46, 0.05, 0xE0463C, 14}, {0.62, 0.90, 0.06, 0xE0463C, 16},
    };
    drawBokeh(p, rect, bokeh, int(std::size(bokeh)));
    static const Bokeh rings[] = {
        {0.80, 0.36, 0.07, 0xF0D8B0, 22}, {0.22, 0.50, 0.05, 0xF0D8B0, 18}, {0.58, 0.72, 0.04, 0xF0D8B0, 16},
    };
    drawRings(p, rect, rings, int(std::size(rings)));

    // Vignette keeps the eye on the windows in front.
    const QPointF c = rect.center();
    const qreal rw = rect.width() * 0.75, rh = rect.height() * 0.75;
    QRadialGradient vig(QPointF(0, 0), 1.0);
    vig.setColorAt(0.55, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, QColor(0, 0, 0, 130));
    QBrush vb(vig);
    QTransform vt;
    vt.translate(c.x(), c.y());
    vt.scale(rw, rh);
    vb.setTransform(vt);
    p.setBrush(vb);
    p.drawRect(rect);
    p.restore();
}

QIcon icon(Icon which) { return QIcon(new ArtIconEngine(which)); }

}  // namespace tallyhall::art
