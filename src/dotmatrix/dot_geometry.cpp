#include "dotmatrix/dot_geometry.h"

#include <algorithm>
#include <cmath>

namespace tallyhall::dotmatrix {

namespace {
// The field is laid out in units of 1/910 of the width and 1/145 of the height.
constexpr double kUnitsAcross = 910;
constexpr double kUnitsDown = 145;
}  // namespace

DotLayout dotLayout(QSize client) {
    DotLayout L;
    L.client = client.expandedTo(kMinimumClient);
    L.scaleX = L.client.width() / kUnitsAcross;
    L.scaleY = L.client.height() / kUnitsDown;
    L.dot = QSize(int(std::floor(10 * L.scaleX)), int(std::floor(10 * L.scaleY)));
    return L;
}

QRect DotLayout::dotRect(int column, int row) const {
    const int top = 4 + dot.height() + int(std::floor(scaleY * 10 * row));
    const int left = 12 + dot.width() + int(std::floor(scaleX * 12 * (kColumns - 1 - column)));
    return QRect(QPoint(left, top), dot);
}

}  // namespace tallyhall::dotmatrix
