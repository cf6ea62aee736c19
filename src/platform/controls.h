#pragma once
// The forms kit's controls: Qt widgets that keep the program's colour values,
// fire their change or click handler exactly where a person's action would,
// and expose what the operator sees as Qt properties.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/colour.h"

namespace tallyhall::platform {

constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel; }
constexpr int pixelsToTwips(int px) { return px * kTwipsPerPixel; }

// Sets a widget's geometry given in twips of its parent.
void setTwipsGeometry(QWidget *w, int left, int top, int width, int height);

// The text and background colours of a box the operator types into.
void setTextColours(QWidget *box, Colour fore, Colour back);

// A font of `points` at 96 dots an inch, so text fits where the layout puts
// it whatever the screen's own DPI.
QFont fontPoints(const QString &family, double points, bool bold = false);

class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(int backStyle READ backStyle WRITE setBackStyle)
    Q_PROPERTY(bool border READ border WRITE setBorder)
public:
    explicit Label(QWidget *parent = nullptr, const QString &name = {});
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c);
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);
    int backStyle() const { return opaque_ ? 1 : 0; }  // 1 opaque, 0 transparent
    void setBackStyle(int style);
    bool border() const { return border_; }
    void setBorder(bool b);
    void setBorderColour(QColor c) {
        borderColour_ = c;
        update();
    }
    void refresh() { repaint(); }
    // Long captions shrink to the width instead of spilling over.
    void setShrinkToFit(bool on) {
        shrink_ = on;
        update();
    }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    Colour fore_ = kSysButtonText;
    Colour back_ = kSysButtonFace;
    QColor borderColour_ = QColor(0x40, 0x40, 0x40);
    bool opaque_ = true;
    bool border_ = false;
    bool shrink_ = false;
};

class TextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int backColor READ backColor WRITE setBackColor)
public:
    explicit TextBox(QWidget *parent = nullptr, const QString &name = {});
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c);
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);
    void setLocked(bool locked) { setReadOnly(locked); }

Q_SIGNALS:
    void change();   // every change of the text, by the operator or the program
    void clicked();  // a left click released over the box

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void applyPalette();
    Colour fore_ = kSysWindowText;
    Colour back_ = kSysWindowBackground;
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr, const QString &name = {});
Q_SIGNALS:
    void mousePressed();  // before the click, whichever mouse button
protected:
    void mousePressEvent(QMouseEvent *e) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int backColor READ backColor WRITE setBackColor)
public:
    explicit CheckBox(QWidget *parent = nullptr, const QString &name = {});
    int value() const { return isChecked() ? 1 : 0; }
    // Setting a new value runs the click handler, as a tick by hand would.
    void setValue(int v);
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c);
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);
Q_SIGNALS:
    void clickEvent();  // the click handler: a person's click, or a new value set
private:
    Colour fore_ = kSysButtonText;
    Colour back_ = kSysButtonFace;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
public:
    explicit OptionButton(QWidget *parent = nullptr, const QString &name = {});
    int value() const { return isChecked() ? 1 : 0; }
    // Setting it true runs the click handler; false only clears it.
    void setValue(int v);
Q_SIGNALS:
    void clickEvent();  // the click handler: a person's click, or a new value set
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr, const QString &name = {});
    // Chooses entry i as a click on it would, running the click handler.
    void choose(int i);
    QString itemText(int i) const { return item(i) ? item(i)->text() : QString(); }
    void setItemText(int i, const QString &t) {
        if (item(i)) item(i)->setText(t);
    }
Q_SIGNALS:
    void clickEvent(int index, const QString &text);
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent *e) override;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr, const QString &name = {});
    // Chooses entry i as the operator would, running the click handler.
    void choose(int i);
Q_SIGNALS:
    void clickEvent();  // the click handler: a person's click, or a new value set
};

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation o, QWidget *parent = nullptr, const QString &name = {});
    // change(value) fires once for every new value, set by hand or by code.
Q_SIGNALS:
    void change(int value);
};

// A picture box or image: a loaded picture, or artwork painted at whatever
// size the control has (so it stays sharp), optionally stretched.
class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int backColor READ backColor WRITE setBackColor)
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;
    explicit Picture(QWidget *parent = nullptr, const QString &name = {});
    void setImage(const QImage &img);
    bool loadImage(const QString &path);  // false when unreadable
    const QImage &image() const { return image_; }
    void setPainter(Painter p);
    bool hasPicture() const { return !image_.isNull() || bool(painter_); }
    void setStretch(bool s) {
        stretch_ = s;
        update();
    }
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);
    void setOpaque(bool o) {
        opaque_ = o;
        update();
    }
    void refresh() { repaint(); }
Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *) override { cache_ = QPixmap(); }

private:
    QImage image_;
    Painter painter_;
    QPixmap cache_;  // painter output at the current size
    Colour back_ = kSysButtonFace;
    bool stretch_ = true;
    bool opaque_ = false;
};

// A straight line between two points of its parent; mouse clicks pass
// through it to what lies below.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr, const QString &name = {});
    void setLine(QPoint a, QPoint b);
    QLine line() const { return line_; }
    void setColour(Colour c) {
        colour_ = c;
        update();
    }
    void setPenWidth(int w);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLine line_;
    Colour colour_ = 0;
    int width_ = 1;
};

// A frame with a caption, holding other controls.
class Frame : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int backColor READ backColor WRITE setBackColor)
public:
    explicit Frame(QWidget *parent = nullptr, const QString &name = {});
    QString text() const { return text_; }
    void setText(const QString &t) {
        text_ = t;
        update();
    }
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c) {
        fore_ = c;
        update();
    }
    Colour backColor() const { return back_; }
    void setBackColor(Colour c) {
        back_ = c;
        update();
    }
Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QString text_;
    Colour fore_ = kSysButtonText;
    Colour back_ = kSysButtonFace;
};

// A window timer: ticks every `interval` ms while enabled; an interval of 0
// never ticks. Changing the interval of a running timer starts it afresh.
class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
public:
    explicit Timer(QObject *parent = nullptr, const QString &name = {}, int interval = 0);
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isRunning() const { return timer_.isActive(); }
    // Held, an enabled timer stays enabled but does not tick; let go, it
    // counts its whole interval afresh (automatic calling waits for a call
    // that takes its time).
    void hold(bool held);
    bool held() const { return held_; }
Q_SIGNALS:
    void tick();

private:
    void apply();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    bool held_ = false;
};

// A window background drawn by `paint` once per size and pixel ratio; the
// returned pixmap is then only copied, which keeps repaints cheap.
const QPixmap &cachedBackground(QPixmap &cache, const QWidget *w,
                                const std::function<void(QPainter &, const QRectF &)> &paint);

// The "Game Counter" frame: a "#" and the six-digit game number, as the
// backdrop and the flash boards show it.
struct CounterFrame {
    Frame *frame;
    Label *hash;
    Label *number;
};
CounterFrame makeCounterFrame(QWidget *parent, const QString &frameName, const QString &hashName,
                              const QString &numberName);

// A control array: element i is named "Name(i)".
template <class C>
class ControlArray {
public:
    template <class Make>
    void create(const QString &name, int first, int last, Make make) {
        first_ = first;
        items_.assign(size_t(last - first + 1), nullptr);
        for (int i = first; i <= last; ++i) {
            C *c = make(i);
            c->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
            items_[size_t(i - first)] = c;
        }
    }
    C *operator[](int i) const { return items_.at(size_t(i - first_)); }
    int first() const { return first_; }
    int last() const { return first_ + int(items_.size()) - 1; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<C *> items_;
    int first_ = 0;
};

}  // namespace tallyhall::platform
