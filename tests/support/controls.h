#pragma once
// Tests find a window's controls as a person's tools do: by the names the
// window gives them ("Start", "Label7(12)"), never through its C++ members.
#include <QAction>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "platform/controls.h"
#include "platform/text_area.h"

namespace tallyhall::testing {

// A window to look in: a plain pointer, or one a test owns.
struct In {
    const QObject *window;
    In(const QObject *w) : window(w) {}
    template <class W>
    In(const std::unique_ptr<W> &w) : window(w.get()) {}
};

// The object named `name` inside `window`; a missing one fails the test.
template <class C = QWidget>
C *ctl(In in, const QString &name) {
    const QObject *window = in.window;
    if (!window) throw std::runtime_error("no window to look in for " + name.toStdString());
    if (C *c = window->findChild<C *>(name)) return c;
    throw std::runtime_error("no control " + name.toStdString() + " of that kind in " +
                             window->objectName().toStdString());
}

// Element `index` of a control array: "Name(index)".
template <class C = QWidget>
C *ctl(In window, const QString &name, int index) {
    return ctl<C>(window, QStringLiteral("%1(%2)").arg(name).arg(index));
}

// A menu-bar entry, by the menu's name ("options", "sevenTfive").
inline QAction *menuItem(In window, const QString &name) { return ctl<QAction>(window, name); }

inline platform::Label *label(In w, const QString &name) { return ctl<platform::Label>(w, name); }
inline platform::Label *label(In w, const QString &name, int i) { return ctl<platform::Label>(w, name, i); }
inline platform::TextBox *textBox(In w, const QString &name) { return ctl<platform::TextBox>(w, name); }
inline platform::TextBox *textBox(In w, const QString &name, int i) { return ctl<platform::TextBox>(w, name, i); }
inline platform::Button *button(In w, const QString &name) { return ctl<platform::Button>(w, name); }
inline platform::Picture *picture(In w, const QString &name) { return ctl<platform::Picture>(w, name); }
inline platform::Picture *picture(In w, const QString &name, int i) { return ctl<platform::Picture>(w, name, i); }
inline platform::CheckBox *checkBox(In w, const QString &name) { return ctl<platform::CheckBox>(w, name); }
inline platform::Frame *frame(In w, const QString &name) { return ctl<platform::Frame>(w, name); }
inline platform::Timer *timer(In w, const QString &name) { return ctl<platform::Timer>(w, name); }
inline platform::ListBox *listBox(In w, const QString &name) { return ctl<platform::ListBox>(w, name); }
inline platform::ScrollBar *scrollBar(In w, const QString &name) { return ctl<platform::ScrollBar>(w, name); }
inline platform::Line *line(In w, const QString &name) { return ctl<platform::Line>(w, name); }

}  // namespace tallyhall::testing
