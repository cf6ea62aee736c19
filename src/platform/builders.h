#pragma once
// Shared builders for the controls every window sets up the same way, so a
// window's build steps read as its design: name, place, caption, look.
#include <QIcon>
#include <QRect>
#include <optional>

#include "platform/controls.h"

class QMenuBar;
class QAction;

namespace tallyhall::platform {

struct TextStyle {
    QString family = QStringLiteral("Arial");
    double points = 9;
    bool bold = false;
    Colour fore = 0;
    std::optional<Colour> back;  // none: transparent
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

Label *makeLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
                 const TextStyle &style);

CheckBox *makeCheck(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry);

Frame *makeFrame(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry, Colour back,
                 Colour fore = 0);

// A picture button; the tool tip doubles as its accessible name.
Button *makeButton(QWidget *parent, const QString &name, const QString &caption, const QIcon &icon, const QString &tip,
                   const QRect &geometry);

// A window of fixed size: its menu bar across the top and the returned body,
// `body` in size, below it.
QWidget *placeBelowMenuBar(QWidget *window, QMenuBar *bar, QSize body);

// A caller window's option list "List1", hidden until its menu opens it.
ListBox *makeOptionList(QWidget *parent, const QStringList &items);

// A caller window's call speed: the scroll bar "VScroll1" (1.5 to 10 s, in
// milliseconds) and the seconds box "Text3" beside it, both hidden.
struct SpeedControl {
    ScrollBar *scroll;
    TextBox *seconds;
};
SpeedControl makeSpeedControl(QWidget *parent, int scrollLeft, int boxLeft, int value);

// A menu-bar entry that acts when clicked, named as the menu is.
QAction *addMenu(QMenuBar *bar, const QString &name, const QString &caption);

}  // namespace tallyhall::platform
