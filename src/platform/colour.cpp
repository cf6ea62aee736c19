#include "platform/colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace tallyhall::platform {

QColor toQColor(Colour c) {
    if (c >= 0) return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    const QPalette pal = QGuiApplication::palette();
    switch (c & 0xFF) {
    case 0: return pal.color(QPalette::Button).darker(108);  // scroll bar
    case 1: return pal.color(QPalette::Dark);                // desktop
    case 2:
    case 13: return pal.color(QPalette::Highlight);  // caption, selection
    case 4: return pal.color(QPalette::Window);      // menu
    case 5: return pal.color(QPalette::Base);        // window background
    case 6:
    case 16: return pal.color(QPalette::Shadow);     // frames, button shadow
    case 7: return pal.color(QPalette::WindowText);  // menu text
    case 8: return pal.color(QPalette::Text);        // window text
    case 9:
    case 14: return pal.color(QPalette::HighlightedText);
    case 10: return pal.color(QPalette::Button).darker(133);  // active border: a grey that sets marks apart
    case 12: return pal.color(QPalette::Mid);                 // application workspace
    case 15: return pal.color(QPalette::Button);              // button face
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 20: return pal.color(QPalette::Light);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}

}  // namespace tallyhall::platform
