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

}  // namespace tallyhall::platform
