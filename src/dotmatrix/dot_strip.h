#pragma once
// A line of the sign's text as a strip of pixel columns: the text is drawn in
// a small font into an off-screen image 13 pixels high and each pixel column
// is read back as a set of ink rows. Nothing is read from a screen.
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace tallyhall::dotmatrix {

inline constexpr int kStripHeight = 13;
// The font's baseline in the strip: capitals fill rows 2 to 9, descenders
// rows 10 and 11, so the ink stays in the rows the sign shows (2 to 12).
inline constexpr int kStripBaseline = 10;

struct DotStrip {
    // One entry per pixel column, left to right; bit r set where row r
    // (0 = top) holds ink.
    std::vector<std::uint16_t> columns;

    int width() const { return int(columns.size()); }
    // Ink at (x, y); anything outside the strip is not ink.
    bool ink(int x, int y) const;
};

// Liberation Sans at 11 pixels, unhinted and without antialiasing, with no
// other font filling in: the same strip on every machine that has it.
QFont dotStripFont();

// Reads an image as a strip: a pixel darker than mid-grey is ink. Rows below
// the strip's 13 are ignored.
DotStrip sampleStrip(const QImage &image);

// `text` drawn in dotStripFont() on the baseline, each character at a whole
// pixel (so a letter looks the same wherever it stands), advancing by its
// rounded width. The strip is as wide as those advances together.
DotStrip renderStrip(const QString &text);

}  // namespace tallyhall::dotmatrix
