/*
 * Implements the forms kit's controls on Qt widgets: each constructor names the widget and routes
 * Qt's own signals into the kit's handler signals. Colours stay as program Colour values and
 * become QColor through toQColor only at paint or palette time, so system codes follow the current
 * palette. Setters such as CheckBox::setValue, OptionButton::setValue, ListBox::choose and
 * ComboBox::choose fire the same handler a person's action would. Picture and cachedBackground
 * keep painted artwork per size and pixel ratio, and Timer folds enabled, interval and hold into
 * one start-or-stop decision in apply.
 */
#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace tallyhall::platform {

// Each value is converted on its own, rounding to the nearest pixel at 15 twips a pixel: 1440
// twips gives (1440 + 7) / 15 = 96 pixels.
void setTwipsGeometry(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QFont fontPoints(const QString &family, double points, bool bold) {
    QFont f(family);
    // Points become pixels at 96 per 72, rounded: 9 points gives 12 px, 11 points gives int(14.67
    // + 0.5) = 15 px; the size never drops below 1 pixel.
    f.setPixelSize(qMax(1, int(points * 96.0 / 72.0 + 0.5)));
    f.setBold(bold);
    return f;
}

namespace {
void name(QObject *o, const QString &n) {
    // An empty name leaves the Qt object name as it was.
    if (!n.isEmpty()) o->setObjectName(n);
}
}  // namespace

// ---- Label

Label::Label(QWidget *parent, const QString &n) : QLabel(parent) {
    name(this, n);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setForeColor(Colour c) {
    // An unchanged colour skips the repaint.
    if (fore_ == c) return;
    fore_ = c;
    update();
}
void Label::setBackColor(Colour c) {
    if (back_ == c) return;
    back_ = c;
    // The back colour only shows when opaque, so a transparent label is not repainted for it.
    if (opaque_) update();
}
void Label::setBackStyle(int style) {
    opaque_ = style != 0;
    // WA_OpaquePaintEvent tells Qt the label fills its whole area itself, which matches the fill
    // in paintEvent; off, the parent is drawn beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque_);
    update();
}
void Label::setBorder(bool b) {
    border_ = b;
    update();
}

void Label::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect r = rect();
    // Order matters: fill first, then border, then text on top.
    if (opaque_) p.fillRect(r, toQColor(back_));
    QRect inner = r;
    if (border_) {
        p.setPen(borderColour_);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The border takes one pixel on each side, and the text lays out inside it.
        inner = r.adjusted(1, 1, -1, -1);
    }
    const QString t = text();
    // With no text only the fill and border are drawn.
    if (t.isEmpty()) return;
    QFont f = font();
    int flags = int(alignment());
    if (wordWrap()) flags |= Qt::TextWordWrap;
    if (shrink_) {
        QFontMetrics fm(f);
        // Steps the pixel size down one at a time until the whole caption's single-line width fits
        // the inner width, stopping at 6 pixels; only the painted copy of the font shrinks. A font
        // with no pixel size reports -1, so it never shrinks.
        while (f.pixelSize() > 6 && fm.horizontalAdvance(t) > inner.width()) {
            f.setPixelSize(f.pixelSize() - 1);
            fm = QFontMetrics(f);
        }
    }
    p.setFont(f);
    p.setPen(toQColor(fore_));
    p.drawText(inner, flags, t);
}

void Label::mouseReleaseEvent(QMouseEvent *e) {
    // A click is a left release inside the label, so dragging off before releasing cancels it; the
    // base still gets the event.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
    QLabel::mouseReleaseEvent(e);
}

// ---- TextBox

TextBox::TextBox(QWidget *parent, const QString &n) : QLineEdit(parent) {
    name(this, n);
    // change fires for every text change, setText from code included.
    connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT change(); });
}
void TextBox::setForeColor(Colour c) {
    fore_ = c;
    applyPalette();
}
void TextBox::setBackColor(Colour c) {
    back_ = c;
    applyPalette();
}
void TextBox::mouseReleaseEvent(QMouseEvent *e) {
    QLineEdit::mouseReleaseEvent(e);
    // The base handles the release first, then clicked fires for a left release inside the box.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}
void TextBox::applyPalette() { setTextColours(this, fore_, back_); }

void setTextColours(QWidget *box, Colour fore, Colour back) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, toQColor(fore));
    pal.setColor(QPalette::Base, toQColor(back));
    box->setPalette(pal);
}

// ---- Button

Button::Button(QWidget *parent, const QString &n) : QPushButton(parent) {
    name(this, n);
    setFocusPolicy(Qt::StrongFocus);
}
void Button::mousePressEvent(QMouseEvent *e) {
    // mousePressed fires before the base handles the press, so its listeners run ahead of the
    // button's own pressed and clicked.
    Q_EMIT mousePressed();
    QPushButton::mousePressEvent(e);
}

// ---- CheckBox

CheckBox::CheckBox(QWidget *parent, const QString &n) : QCheckBox(parent) {
    name(this, n);
    // QCheckBox::clicked comes only from the operator, not from setChecked, so setValue emits
    // clickEvent itself.
    connect(this, &QCheckBox::clicked, this, [this] { Q_EMIT clickEvent(); });
}
void CheckBox::setValue(int v) {
    bool on = v != 0;
    // Setting the value it already has does nothing, so setting 1 twice runs the handler once.
    if (on == isChecked()) return;
    setChecked(on);
    Q_EMIT clickEvent();
}
void CheckBox::setForeColor(Colour c) {
    fore_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, toQColor(c));
    setPalette(pal);
}
void CheckBox::setBackColor(Colour c) {
    back_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(c));
    setPalette(pal);
}

// ---- OptionButton

OptionButton::OptionButton(QWidget *parent, const QString &n) : QRadioButton(parent) {
    name(this, n);
    connect(this, &QRadioButton::clicked, this, [this] { Q_EMIT clickEvent(); });
}
void OptionButton::setValue(int v) {
    // Zero clears the button without running the handler.
    if (v == 0) {
        setChecked(false);
        return;
    }
    // Already on: no handler, so it runs only on a change to on.
    if (isChecked()) return;
    setChecked(true);
    Q_EMIT clickEvent();
}

// ---- ListBox

ListBox::ListBox(QWidget *parent, const QString &n) : QListWidget(parent) {
    name(this, n);
    // The handler gets the clicked item's row and text.
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *it) { Q_EMIT clickEvent(row(it), it->text()); });
}
void ListBox::choose(int i) {
    // An index with no item is ignored and runs no handler.
    if (!item(i)) return;
    setCurrentRow(i);
    Q_EMIT clickEvent(i, item(i)->text());
}
void ListBox::focusOutEvent(QFocusEvent *e) {
    QListWidget::focusOutEvent(e);
    // focusLost fires after the base has handled losing focus.
    Q_EMIT focusLost();
}

// ---- ComboBox

ComboBox::ComboBox(QWidget *parent, const QString &n) : QComboBox(parent) {
    name(this, n);
    // activated comes only from the operator; choose emits the handler itself, even when i is
    // already current.
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT clickEvent(); });
}
void ComboBox::choose(int i) {
    setCurrentIndex(i);
    Q_EMIT clickEvent();
}

// ---- ScrollBar

ScrollBar::ScrollBar(Qt::Orientation o, QWidget *parent, const QString &n) : QScrollBar(o, parent) {
    name(this, n);
    // valueChanged fires for values set by code too, so change does as well.
    connect(this, &QScrollBar::valueChanged, this, [this](int v) { Q_EMIT change(v); });
}

// ---- Picture

Picture::Picture(QWidget *parent, const QString &n) : QWidget(parent) { name(this, n); }

void Picture::setImage(const QImage &img) {
    image_ = img;
    // An image and a painter exclude each other: setting one clears the other and the cached
    // rendering.
    painter_ = nullptr;
    cache_ = QPixmap();
    update();
}
bool Picture::loadImage(const QString &path) {
    QImage img;
    if (!img.load(path)) return false;
    setImage(img);
    return true;
}
void Picture::setPainter(Painter p) {
    painter_ = std::move(p);
    image_ = QImage();
    cache_ = QPixmap();
    update();
}
void Picture::setBackColor(Colour c) {
    back_ = c;
    update();
}

void Picture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The fill happens only when opaque, which is off by default; then painter output or the image
    // goes on top.
    if (opaque_) p.fillRect(rect(), toQColor(back_));
    if (painter_) {
        const qreal dpr = devicePixelRatioF();
        // The painter runs only when the cache is missing or its size no longer equals widget size
        // times pixel ratio: 100x50 at ratio 2 needs a 200x100 pixmap. resizeEvent also clears it.
        if (cache_.isNull() || cache_.size() != size() * dpr) {
            cache_ = QPixmap(size() * dpr);
            cache_.setDevicePixelRatio(dpr);
            // A transparent start lets the back fill show wherever the painter leaves gaps.
            cache_.fill(Qt::transparent);
            QPainter cp(&cache_);
            cp.setRenderHint(QPainter::Antialiasing);
            painter_(cp, QRectF(QPointF(0, 0), QSizeF(size())));
        }
        p.drawPixmap(0, 0, cache_);
    } else if (!image_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretched by default to the whole widget; otherwise drawn at natural size from the top
        // left.
        if (stretch_)
            p.drawImage(rect(), image_);
        else
            p.drawImage(0, 0, image_);
    }
}

void Picture::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
    QWidget::mouseReleaseEvent(e);
}

// ---- Line

Line::Line(QWidget *parent, const QString &n) : QWidget(parent) {
    name(this, n);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
void Line::setLine(QPoint a, QPoint b) {
    line_ = QLine(a, b);
    // The widget is the line's bounding box grown by half the pen width plus one on each side so a
    // thick pen is not clipped: width 4 from (10,10) to (50,10) gives pad 3 and a box from (7,7)
    // to (53,13).
    const int pad = width_ / 2 + 1;
    QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    update();
}
void Line::setPenWidth(int w) {
    width_ = w;
    // Placing the line again makes the padding follow the new width.
    setLine(line_.p1(), line_.p2());
}
void Line::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(QPen(toQColor(colour_), width_, Qt::SolidLine, Qt::FlatCap));
    // line_ is in parent coordinates; moving it by -pos() brings it into the widget's own.
    p.drawLine(line_.translated(-pos()));
}

// ---- Frame

Frame::Frame(QWidget *parent, const QString &n) : QFrame(parent) { name(this, n); }

void Frame::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    // The box top sits half a caption height down, so the caption straddles the top edge;
    // half-pixel offsets keep the 1-pixel pen sharp under antialiasing.
    const int top = fm.height() / 2;
    QRectF box = QRectF(rect()).adjusted(0.5, top + 0.5, -0.5, -0.5);
    p.setPen(QPen(toQColor(fore_).darker(130), 1));
    p.setBrush(toQColor(back_));
    p.drawRoundedRect(box, 4, 4);
    if (!text_.isEmpty()) {
        QRect cap(8, 0, fm.horizontalAdvance(text_) + 8, fm.height());
        // The caption rectangle, 8 pixels in and 8 wider than the text, is filled with the back
        // colour to break the border behind the caption.
        p.fillRect(cap, toQColor(back_));
        p.setPen(toQColor(fore_));
        p.drawText(cap, Qt::AlignCenter, text_);
    }
}

void Frame::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
    QFrame::mouseReleaseEvent(e);
}

// ---- Shared pieces

const QPixmap &cachedBackground(QPixmap &cache, const QWidget *w,
                                const std::function<void(QPainter &, const QRectF &)> &paint) {
    const qreal dpr = w->devicePixelRatioF();
    // Repainted only when size times pixel ratio has changed; a null cache has an empty size, so
    // the first call on a non-empty widget paints.
    if (cache.size() != w->size() * dpr) {
        cache = QPixmap(w->size() * dpr);
        cache.setDevicePixelRatio(dpr);
        QPainter p(&cache);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, QRectF(QPointF(0, 0), QSizeF(w->size())));
    }
    return cache;
}

CounterFrame makeCounterFrame(QWidget *parent, const QString &frameName, const QString &hashName,
                              const QString &numberName) {
    // The hash and number are children of the frame, placed in its coordinates; the frame is sized
    // 250x96 and left for the caller to position.
    CounterFrame c{new Frame(parent, frameName), nullptr, nullptr};
    c.frame->setText(QStringLiteral("Game Counter"));
    c.frame->setBackColor(rgbHex(0x008080));
    c.frame->setForeColor(rgbHex(0xE0E0E0));
    c.frame->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
    c.frame->resize(250, 96);
    c.hash = new Label(c.frame, hashName);
    c.hash->setGeometry(10, 24, 40, 64);
    c.hash->setText(QStringLiteral("#"));
    c.hash->setBackStyle(0);
    c.hash->setForeColor(rgbHex(0xE0E0E0));
    c.hash->setFont(fontPoints(QStringLiteral("Arial Narrow"), 36));
    c.number = new Label(c.frame, numberName);
    c.number->setGeometry(48, 20, 192, 70);
    c.number->setText(QStringLiteral("000000"));
    c.number->setBackStyle(0);
    c.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.number->setForeColor(rgbHex(0xC0C0C0));
    c.number->setFont(fontPoints(QStringLiteral("Arial Narrow"), 48));
    c.number->setAccessibleName(QStringLiteral("Game counter"));
    return c;
}

// ---- Timer

Timer::Timer(QObject *parent, const QString &n, int interval) : QObject(parent), interval_(interval) {
    name(this, n);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Q_EMIT tick(); });
}
void Timer::setInterval(int ms) {
    interval_ = ms;
    apply();
}
void Timer::setEnabled(bool on) {
    // Enabling a timer that is already running leaves its count alone; every other call goes
    // through apply, which restarts a running timer.
    if (on && enabled_ && timer_.isActive()) return;  // already counting
    enabled_ = on;
    apply();
}
void Timer::hold(bool held) {
    if (held_ == held) return;
    held_ = held;
    apply();
}
void Timer::apply() {
    // Ticks only when enabled, with a positive interval, and not held; start on an active QTimer
    // restarts it, so each apply begins a whole interval.
    if (enabled_ && interval_ > 0 && !held_)
        timer_.start(interval_);
    else
        timer_.stop();
}

}  // namespace tallyhall::platform
