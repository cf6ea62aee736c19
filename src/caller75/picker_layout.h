#pragma once
// Where the pattern picker puts its sheet of all patterns and its scroll bar,
// in twips of the picker window's inside. No windows here.

namespace tallyhall::picker {

// The sheet of all 81 patterns, left and top margin alike.
inline constexpr int kSheetMarginTwips = 75;
inline constexpr int kSheetWidthTwips = 9630;
inline constexpr int kSheetHeightTwips = 25005;

// The bar beside the sheet.
inline constexpr int kScrollMax = 32767;
inline constexpr int kScrollSmallStep = 800;
inline constexpr int kScrollLargeStep = 4000;
inline constexpr int kScrollBarWidthTwips = 255;

// The sheet's top for a value of the bar: 75 - value / 1.8 twips, to the
// nearest twip, so the bar's full range lifts it by about 18,200 twips.
constexpr int sheetTopTwips(int value) {
    const int lift = (value * 5 + (value >= 0 ? 4 : -4)) / 9;
    return kSheetMarginTwips - lift;
}

// The inside of the window: the sheet with its margins and the bar at the
// right; just tall enough that the bar's far end shows the sheet's last row
// with the same margin below it as above it at the start.
inline constexpr int kScrollBarLeftTwips = kSheetMarginTwips + kSheetWidthTwips + kSheetMarginTwips;
inline constexpr int kInsideWidthTwips = kScrollBarLeftTwips + kScrollBarWidthTwips;
inline constexpr int kInsideHeightTwips = sheetTopTwips(kScrollMax) + kSheetHeightTwips + kSheetMarginTwips;

}  // namespace tallyhall::picker
