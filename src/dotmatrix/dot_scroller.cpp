/*
 * Turns the three settings lines into scrolling dots. DotField holds one 16-bit row mask per
 * column; DotScroller renders a line to a strip once as that line starts, then each tick writes
 * one strip column into the rightmost dots and shifts the shown rows left, moving to the next line
 * after its pass.
 */
#include "dotmatrix/dot_scroller.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tallyhall::dotmatrix {

namespace {

// The sign shows strip rows 2 to 12 in dot rows 0 to 10; dot row 11 is
// never written and stays dark.
constexpr int kFirstStripRow = 2;
constexpr int kShownRows = 11;
// 2047: bits 0 to 10, so moveLeft leaves row 11 alone.
constexpr std::uint16_t kShownMask = (1u << kShownRows) - 1;

}  // namespace

QString dotMatrixCaption(const std::array<bool, 3> &active) {
    QString caption = QStringLiteral("Dot Matrix Active Lines - ");
    for (int i = 0; i < 3; ++i)
        caption += active[size_t(i)] ? QStringLiteral("[%1] ").arg(i + 1) : QStringLiteral("[-] ");
    return caption;
}

int dotTickIntervalMs(int dotScrollSpeed) { return std::max(1, dotScrollSpeed); }

void DotField::set(int column, int row, bool on) {
    auto &c = columns_[size_t(column)];
    const auto bit = std::uint16_t(1u << row);
    c = on ? std::uint16_t(c | bit) : std::uint16_t(c & ~bit);
}

int DotField::litCount() const {
    int n = 0;
    for (std::uint16_t c : columns_) n += std::popcount(c);
    return n;
}

void DotField::moveLeft(std::uint16_t rows) {
    // Runs from the leftmost column rightward, so each column reads its neighbour before that
    // neighbour is overwritten.
    for (int k = kColumns - 1; k >= 1; --k) {
        auto &c = columns_[size_t(k)];
        c = std::uint16_t((c & ~rows) | (columns_[size_t(k - 1)] & rows));
    }
}

DotScroller::DotScroller(const DotLines &lines, Renderer render) : render_(std::move(render)) { startLine(lines); }

void DotScroller::startLine(const DotLines &lines) {
    scrollColumn_ = 0;
    if (lines.active[size_t(line_)]) {
        strip_ = render_(lines.texts[size_t(line_)]);
        lineWidth_ = strip_.width();
    } else {
        lineWidth_ = 1;
    }
}

bool DotScroller::tick(const DotLines &lines) {
    const DotField before = field_;
    // Columns left of the strip are the window's background: dark.
    const int x = scrollColumn_ - kLeadColumns;
    // Over a pass x runs from -7 to width - 1; the negative lead columns read as dark.
    for (int row = 0; row < kShownRows; ++row) field_.set(0, row, strip_.ink(x, row + kFirstStripRow));
    ++scrollColumn_;
    field_.moveLeft(kShownMask);
    if (scrollColumn_ >= passLength()) {
        line_ = (line_ + 1) % 3;
        startLine(lines);
    }
    return !(field_ == before);
}

}  // namespace tallyhall::dotmatrix
