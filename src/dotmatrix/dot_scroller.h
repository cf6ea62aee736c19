#pragma once
// The sign's scroll: up to three lines of text pass right to left one after
// the other, endlessly, one pixel column a tick. The window keeps one of
// these, calls tick() on its timer and paints field().
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "dotmatrix/dot_geometry.h"
#include "dotmatrix/dot_strip.h"

namespace tallyhall::dotmatrix {

// The three lines as the settings hold them (texts 1 to 3, and whether
// each is shown).
struct DotLines {
    std::array<QString, 3> texts;
    std::array<bool, 3> active{true, true, true};
};

// Dark columns that pass before every line: the text starts this far right
// of the field's edge.
inline constexpr int kLeadColumns = 7;

// The caption the window is built with, before its first tick.
inline const QString kDotMatrixDesignCaption = QStringLiteral("Dot Matrix Active Lines - [1] [2] [3]");

// "Dot Matrix Active Lines - " then "[1] " or "[-] ", "[2] " or "[-] ",
// "[3] " or "[-] " as each line is active or not.
QString dotMatrixCaption(const std::array<bool, 3> &active);

// The scroll timer's interval for the setting: at least 1 ms, so a zero or
// negative speed from the settings file still scrolls.
int dotTickIntervalMs(int dotScrollSpeed);

class DotField {
public:
    // Column 0 is the rightmost, row 0 the top.
    bool lit(int column, int row) const { return (columns_[size_t(column)] >> row) & 1u; }
    void set(int column, int row, bool on);
    int litCount() const;
    bool operator==(const DotField &) const = default;

    // Every column takes its right-hand neighbour's dots in the rows given
    // (bit r for row r); the rightmost column keeps its own.
    void moveLeft(std::uint16_t rows);

private:
    std::array<std::uint16_t, kColumns> columns_{};
};

class DotScroller {
public:
    using Renderer = std::function<DotStrip(const QString &)>;

    // Built with the sign: all dots dark, line 1 starting.
    explicit DotScroller(const DotLines &lines, Renderer render = renderStrip);

    // One column: the next pixel column of the strip is sampled into the
    // rightmost dots, the picture moves one column left, and when the line
    // has passed the next one starts, read from `lines` as they are then (a
    // line switched on or off takes effect when it next starts). Returns
    // whether any dot changed.
    bool tick(const DotLines &lines);

    const DotField &field() const { return field_; }
    int line() const { return line_; }  // 0, 1 or 2: the line passing now
    // The ticks the current line's pass lasts: its strip's width plus the
    // lead, or 8 for a line switched off (one column of whatever the strip
    // still holds after the lead).
    int passLength() const { return lineWidth_ + kLeadColumns; }
    int ticksIntoPass() const { return scrollColumn_; }

private:
    void startLine(const DotLines &lines);

    Renderer render_;
    DotField field_;
    DotStrip strip_;  // what the strip shows: the last active line's text
    int line_ = 0;
    int lineWidth_ = 0;
    int scrollColumn_ = 0;
};

}  // namespace tallyhall::dotmatrix
