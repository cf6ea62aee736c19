#pragma once
// Where the sign's 72 x 12 dots sit for a window of a given inside size.
// Worked out here, without windows, so it can be checked alone.
#include <QRect>
#include <QSize>

namespace tallyhall::dotmatrix {

inline constexpr int kColumns = 72;
inline constexpr int kRows = 12;

// The window's inside as first built; a smaller window snaps back to it.
inline constexpr QSize kMinimumClient{768, 149};

struct DotLayout {
    QSize client;                   // the inside the dots are laid out for, after snapping
    QSize dot;                      // every dot's width and height
    double scaleX = 0, scaleY = 0;  // pixels per layout unit, across and down

    // Column 0 is the rightmost, row 0 the top.
    QRect dotRect(int column, int row) const;
};

// The layout for a window whose inside is `client` pixels.
DotLayout dotLayout(QSize client);

}  // namespace tallyhall::dotmatrix
