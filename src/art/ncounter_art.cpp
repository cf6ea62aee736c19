#include "art/ncounter_art.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>

#include "art/glyphs.h"
#include "art/lettering.h"
#include "art/palette.h"
#include "art/render_cache.h"

namespace tallyhall::art {

using namespace detail;

namespace {

void drawGrain(QPainter &p, const QRectF &r) {
    // Fine, slightly wavy grain across the walnut; the same on every run.
    p.save();
    p.setClipRect(r);
    p.setBrush(Qt::NoBrush);
    const qreal step = std::max(2.0, r.height() / 60);
    int i = 0;
    for (qreal y = r.top() + step / 2; y < r.bottom(); y += step, ++i) {
        QPainterPath line(QPointF(r.left(), y));
        const qreal phase = i * 0.7;
        for (qreal x = r.left(); x <= r.right() + 8; x += 8)
            line.lineTo(x, y + 0.35 * step * std::sin(x / 47.0 + phase) * std::sin(i * 1.3));
        p.setPen(QPen(QColor(0, 0, 0, i % 3 == 0 ? 34 : 16), step * 0.35));
        p.drawPath(line);
    }
    p.restore();
}

void drawPanel(QPainter &p, const QRectF &rect, const QRectF &bay) {
    const QColor wood = QColor::fromRgba(kBoardPanel);
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, wood.lighter(135));
    g.setColorAt(0.5, wood.lighter(112));
    g.setColorAt(1, wood.darker(115));
    p.fillRect(rect, g);
    drawGrain(p, rect);

    // Brass trim round the edge.
    const qreal trim = std::max(2.0, rect.height() / 100);
    const QColor brass = QColor::fromRgba(kBrass);
    QLinearGradient b(rect.topLeft(), rect.bottomLeft());
    b.setColorAt(0, brass.lighter(130));
    b.setColorAt(1, brass.darker(150));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(b), trim));
    p.drawRoundedRect(rect.adjusted(trim / 2, trim / 2, -trim / 2, -trim / 2), 3 * trim, 3 * trim);

    // The bay the wheels sit in: dark, with a lip catching the light below.
    const QRectF well = bay.adjusted(-5, -5, 5, 5);
    p.setPen(QPen(QColor::fromRgba(kSocketLip), 1.5));
    p.setBrush(QColor::fromRgba(kSocketWell));
    p.drawRoundedRect(well, 6, 6);
    QLinearGradient lip(well.topLeft(), well.bottomLeft());
    lip.setColorAt(0, QColor(0, 0, 0, 160));
    lip.setColorAt(0.08, QColor(0, 0, 0, 0));
    lip.setColorAt(0.92, QColor(0, 0, 0, 0));
    lip.setColorAt(1, QColor(255, 230, 190, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(lip);
    p.drawRoundedRect(well, 6, 6);
}

void drawWord(QPainter &p, const QRectF &rect, const QString &word, const LetterStyle &style) {
    drawLettering(p,
                  rect.adjusted(rect.width() * 0.06, rect.height() * 0.12, -rect.width() * 0.06, -rect.height() * 0.12),
                  {word}, 0, style);
}

void drawClose(QPainter &p, const QRectF &rect) {
    const QRectF disc = centredSquare(rect).adjusted(1, 1, -1, -1);
    const QColor brass = QColor::fromRgba(kBrass);
    QRadialGradient g(disc.center() - QPointF(disc.width() / 5, disc.height() / 5), disc.width() * 0.7);
    g.setColorAt(0, brass.lighter(140));
    g.setColorAt(1, brass.darker(160));
    p.setPen(QPen(QColor::fromRgba(kSocketWell), std::max(0.8, disc.width() / 16)));
    p.setBrush(g);
    p.drawEllipse(disc);
    const qreal arm = disc.width() * 0.22;
    const QPointF c = disc.center();
    p.setPen(QPen(QColor::fromRgba(kInk), std::max(1.2, disc.width() / 8), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    p.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
}

void drawLamp(QPainter &p, const QRectF &rect, bool lit) {
    const qreal d = rect.height() * 0.8;
    const QRectF lamp(rect.left() + rect.height() * 0.1, rect.center().y() - d / 2, d, d);
    QRadialGradient g(lamp.center() - QPointF(d / 6, d / 6), d * 0.7);
    g.setColorAt(0, lit ? QColor(0xD8, 0xFF, 0xC8) : QColor(0x3A, 0x5A, 0x34));
    g.setColorAt(0.45, lit ? QColor(0x4C, 0xE0, 0x3C) : QColor(0x1C, 0x34, 0x1A));
    g.setColorAt(1, lit ? QColor(0x18, 0x80, 0x18) : QColor(0x0C, 0x18, 0x0C));
    p.setPen(QPen(QColor::fromRgba(kBrass), std::max(1.0, d / 10)));
    p.setBrush(g);
    p.drawEllipse(lamp);
    const QRectF words(lamp.right() + d * 0.3, rect.top() + rect.height() * 0.22, rect.right() - lamp.right() - d * 0.3,
                       rect.height() * 0.56);
    QPainterPath text = fittedText(QStringLiteral("LOGGED"), words);
    text.translate(words.left() - text.boundingRect().left(), 0);  // from the left, beside the lamp
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(0xF4, 0xEE, 0xE4) : QColor(0xF4, 0xEE, 0xE4, 110));
    p.drawPath(text);
}

void drawPicture(QPainter &p, const QRectF &rect, CounterPicture which) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case CounterPicture::Draw:
        drawWord(p, rect, QStringLiteral("DRAW"),
                 {QColor(0x7A, 0xE8, 0x8E), QColor(0x18, 0x7A, 0x38), QColor(0x0A, 0x3A, 0x18)});
        break;
    case CounterPicture::Zero:
        drawWord(p, rect, QStringLiteral("ZERO"),
                 {QColor(0xFF, 0x8A, 0x80), QColor(0xB0, 0x13, 0x1C), QColor(0x48, 0x03, 0x07)});
        break;
    case CounterPicture::Close: drawClose(p, rect); break;
    case CounterPicture::LampOn: drawLamp(p, rect, true); break;
    case CounterPicture::LampDim: drawLamp(p, rect, false); break;
    }
}

class CounterIconEngine final : public QIconEngine {
public:
    explicit CounterIconEngine(CounterPicture which) : which_(which) {}
    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        p->save();
        if (mode == QIcon::Disabled) p->setOpacity(0.4);
        paintCounterPicture(*p, rect, which_);
        p->restore();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap px(size);
        px.fill(Qt::transparent);
        QPainter p(&px);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return px;
    }
    QIconEngine *clone() const override { return new CounterIconEngine(which_); }
    QString key() const override { return QStringLiteral("tallyhall.counter"); }

private:
    CounterPicture which_;
};

}  // namespace

// Both are drawn once per size and then copied: the panel repaints under
// every frame of a roll.
void paintCounterPanel(QPainter &p, const QRectF &rect, const QRectF &wheelBay) {
    const QString key = QStringLiteral("counterpanel:%1,%2,%3,%4")
                            .arg(wheelBay.x() - rect.x())
                            .arg(wheelBay.y() - rect.y())
                            .arg(wheelBay.width())
                            .arg(wheelBay.height());
    const QPointF offset = wheelBay.topLeft() - rect.topLeft();
    paintMaybeCached(p, rect, key, [offset, size = wheelBay.size()](QPainter &ip, const QRectF &r) {
        drawPanel(ip, r, QRectF(r.topLeft() + offset, size));
    });
}

void paintCounterPicture(QPainter &p, const QRectF &rect, CounterPicture which) {
    paintMaybeCached(p, rect, QStringLiteral("counterpicture:%1").arg(int(which)),
                     [which](QPainter &ip, const QRectF &r) { drawPicture(ip, r, which); });
}

QIcon counterIcon(CounterPicture which) { return QIcon(new CounterIconEngine(which)); }

}  // namespace tallyhall::art
