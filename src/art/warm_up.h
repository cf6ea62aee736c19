#pragma once
// The first window's pictures, drawn ahead of time on another thread while
// start-up reads its files, so the window's first paint only copies them.
#include <QSize>
#include <QSizeF>
#include <vector>

#include "art/icons.h"

namespace tallyhall::art {

struct WarmUp {
    qreal devicePixelRatio = 1;
    QSizeF board90;                             // the 90-ball board's size, if any
    std::vector<std::pair<Icon, QSize>> icons;  // each at its icon size
};

// Safe on any thread: the caches it fills are shared under locks.
void warmUp(const WarmUp &w);

}  // namespace tallyhall::art
