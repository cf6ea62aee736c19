#include "art/icons.h"

#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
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
        case Icon::Call:
            drawCallIcon(p);
            break;
        case Icon::Reset:
            drawResetIcon(p);
            break;
        case Icon::AutoPlay:
            drawAutoPlayIcon(p);
            break;
        case Icon::Pause:
            drawPauseIcon(p);
            break;
        case Icon::FullScreen:
            drawFullScreenIcon(p);
            break;
        case Icon::Check:
            drawCheckIcon(p);
            break;
        case Icon::StageDown:
            drawChevron(p, false);
            break;
        case Icon::StageUp:
            drawChevron(p, true);
            break;
        case Icon::PatternNext:
            drawPatternArrow(p, true);
            break;
        case Icon::PatternPrevious:
            drawPatternArrow(p, false);
            break;
        case Icon::ClearGrid:
            drawClearGridIcon(p);
            break;
        case Icon::PickPattern:
            drawPickPatternIcon(p);
            break;
        case Icon::PrintCards:
            drawPrintCardsIcon(p);
            break;
        case Icon::BoardActive:
            drawBoardActiveIcon(p);
            break;
        case Icon::CheckCall:
            break;  // drawn over the whole rectangle instead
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

class ArtIconEngine final : public QIconEngine {
public:
    explicit ArtIconEngine(Icon which) : which_(which) {}

    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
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

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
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

QIcon icon(Icon which) {
    return QIcon(new ArtIconEngine(which));
}

}  // namespace tallyhall::art
