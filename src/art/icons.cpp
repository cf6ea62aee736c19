#include "art/icons.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include "art/glyphs.h"
#include "art/icon_parts.h"
#include "art/win_check.h"

namespace tallyhall::art {

using namespace detail;

namespace {

void drawIconUnit(QPainter &p, Icon which) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case Icon::Call: drawCallIcon(p); break;
    case Icon::Reset: drawResetIcon(p); break;
    case Icon::AutoPlay: drawAutoPlayIcon(p); break;
    case Icon::Pause: drawPauseIcon(p); break;
    case Icon::FullScreen: drawFullScreenIcon(p); break;
    case Icon::Check: drawCheckIcon(p); break;
    case Icon::StageDown: drawChevron(p, false); break;
    case Icon::StageUp: drawChevron(p, true); break;
    case Icon::PatternNext: drawPatternArrow(p, true); break;
    case Icon::PatternPrevious: drawPatternArrow(p, false); break;
    case Icon::ClearGrid: drawClearGridIcon(p); break;
    case Icon::PickPattern: drawPickPatternIcon(p); break;
    case Icon::PrintCards: drawPrintCardsIcon(p); break;
    case Icon::BoardActive: drawBoardActiveIcon(p); break;
    case Icon::CheckCall: break;  // drawn over the whole rectangle instead
    }
}

void drawIcon(QPainter &p, const QRectF &rect, Icon which) {
    if (which == Icon::CheckCall) {
        paintCheckCall(p, rect);
        return;
    }
    const QRectF sq = centredSquare(rect);
    p.save();
    p.translate(sq.topLeft());
    p.scale(sq.width() / 100.0, sq.height() / 100.0);
    drawIconUnit(p, which);
    p.restore();
}

// Disabled look: grey, flattened and faded, so it reads as "not now" on any
// button face.
void greyOut(QImage &img) {
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 0) continue;
            const int g = 96 + qGray(c) * 80 / 255;
            line[x] = qRgba(g, g, g, a * 45 / 100);
        }
    }
}

// Buttons repaint often (a call disables and enables two of them), so each
// icon is drawn once per size and look and then copied.
QImage iconImage(Icon which, QSize px, bool disabled) {
    static QMutex lock;
    static QHash<quint64, QImage> cache;
    const quint64 key =
        quint64(which) | quint64(disabled) << 8 | quint64(px.width()) << 16 | quint64(px.height()) << 40;
    {
        QMutexLocker locked(&lock);
        if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    }
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        drawIcon(ip, QRectF(QPointF(0, 0), QSizeF(px)), which);
    }
    if (disabled) greyOut(img);
    QMutexLocker locked(&lock);
    cache.insert(key, img);
    return img;
}

class ArtIconEngine final : public QIconEngine {
public:
    explicit ArtIconEngine(Icon which) : which_(which) {}

    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        const QPaintEngine *engine = p->paintEngine();
        if (!disabled && (!engine || engine->type() != QPaintEngine::Raster)) {
            drawIcon(*p, rect, which_);  // printed or recorded: drawn, sharp at any size
            return;
        }
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        QImage img = iconImage(which_, (QSizeF(rect.size()) * dpr).toSize(), disabled);
        img.setDevicePixelRatio(dpr);
        p->drawImage(rect, img);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
        return QPixmap::fromImage(iconImage(which_, size, mode == QIcon::Disabled));
    }

    QIconEngine *clone() const override { return new ArtIconEngine(which_); }
    QString key() const override { return QStringLiteral("tallyhall.art"); }

private:
    Icon which_;
};

}  // namespace

void warmUpIcon(Icon which, QSize px) {
    iconImage(which, px, false);
    iconImage(which, px, true);
}

QIcon icon(Icon which) { return QIcon(new ArtIconEngine(which)); }

}  // namespace tallyhall::art
