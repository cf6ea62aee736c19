/*
 * Builds the controls that windows set up the same way: each maker creates a platform control
 * under the given parent, applies its name, place, caption and look in one step, and returns it
 * for the caller to keep. The parent widget owns what is made, as Qt parenting does.
 * placeBelowMenuBar fixes a window's size around a menu bar and a body widget, and the option list
 * and speed control come back hidden for a menu to show later.
 */
#include "platform/builders.h"

#include <QMenuBar>

namespace tallyhall::platform {

Label *makeLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
                 const TextStyle &style) {
    auto *l = new Label(parent, name);
    l->setGeometry(geometry);
    l->setText(caption);
    l->setFont(fontPoints(style.family, style.points, style.bold));
    l->setForeColor(style.fore);
    // No back colour means a transparent label: back style 0 turns off the fill in
    // Label::paintEvent, so the parent shows through.
    if (style.back)
        l->setBackColor(*style.back);
    else
        l->setBackStyle(0);
    l->setAlignment(style.align);
    return l;
}

CheckBox *makeCheck(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry) {
    auto *c = new CheckBox(parent, name);
    c->setText(caption);
    c->setGeometry(geometry);
    // A check box with an empty caption takes its object name as its accessible name, so screen
    // readers still get a name.
    c->setAccessibleName(caption.isEmpty() ? name : caption);
    return c;
}

Frame *makeFrame(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry, Colour back,
                 Colour fore) {
    auto *f = new Frame(parent, name);
    f->setText(caption);
    f->setGeometry(geometry);
    f->setBackColor(back);
    f->setForeColor(fore);
    return f;
}

Button *makeButton(QWidget *parent, const QString &name, const QString &caption, const QIcon &icon, const QString &tip,
                   const QRect &geometry) {
    auto *b = new Button(parent, name);
    b->setText(caption);
    b->setIcon(icon);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setGeometry(geometry);
    return b;
}

QAction *addMenu(QMenuBar *bar, const QString &name, const QString &caption) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(name);
    return a;
}

QWidget *placeBelowMenuBar(QWidget *window, QMenuBar *bar, QSize body) {
    // The body starts below the bar's hinted height, and the window is fixed at body plus bar: a
    // 400x300 body under a 22-pixel bar gives a 400x322 window.
    const int menuHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, body.width(), menuHeight);
    auto *w = new QWidget(window);
    w->setObjectName(QStringLiteral("body"));
    w->setGeometry(0, menuHeight, body.width(), body.height());
    window->setFixedSize(body.width(), body.height() + menuHeight);
    return w;
}

ListBox *makeOptionList(QWidget *parent, const QStringList &items) {
    auto *list = new ListBox(parent, QStringLiteral("List1"));
    list->setGeometry(8, 8, 170, 152);
    list->addItems(items);
    list->setFont(fontPoints(QStringLiteral("Arial"), 11));
    list->setAccessibleName(QStringLiteral("Options"));
    list->hide();
    return list;
}

SpeedControl makeSpeedControl(QWidget *parent, int scrollLeft, int boxLeft, int value) {
    auto *scroll = new ScrollBar(Qt::Vertical, parent, QStringLiteral("VScroll1"));
    scroll->setGeometry(scrollLeft, 8, 17, 80);
    // Milliseconds, 1500 to 10000, moved 500 at a time by both arrow and page steps; the seconds
    // box is read-only, so its text must come from the program.
    scroll->setRange(1500, 10000);
    scroll->setSingleStep(500);
    scroll->setPageStep(500);
    scroll->setValue(value);
    scroll->setAccessibleName(QStringLiteral("Call speed"));
    scroll->hide();

    auto *seconds = new TextBox(parent, QStringLiteral("Text3"));
    seconds->setGeometry(boxLeft, 10, 44, 20);
    seconds->setFont(fontPoints(QStringLiteral("Arial"), 12));
    seconds->setAlignment(Qt::AlignCenter);
    seconds->setReadOnly(true);
    seconds->setAccessibleName(QStringLiteral("Call speed in seconds"));
    seconds->hide();
    return {scroll, seconds};
}

}  // namespace tallyhall::platform
