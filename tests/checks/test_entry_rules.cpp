/*
 * Pins down the pure rules behind the check windows: how a typed number is repaired, how it shows
 * as four digits, and where a check window goes on the second screen.
 */
#include <gtest/gtest.h>

#include "checks/win_rules.h"

using namespace tallyhall;

TEST(NumberEntry, BoxRepairsWhatIsTyped) {
    struct Case {
        QString typed, text;
        std::optional<QString> digits;
        int number;
    };
    // An empty optional leaves the four-digit display as it was. Anything but ASCII digits empties
    // the box and gives 0, except digits around one full stop, which also reset the display to
    // 0000. Zeros stay as typed but change nothing, and 5000 or more, however long, becomes 4999.
    const std::optional<QString> same;
    const Case cases[] = {
        {"", "", same, 0},
        {"abc", "", same, 0},
        {"12a", "", same, 0},
        {"-5", "", same, 0},
        {" 42", "", same, 0},
        {"1e3", "", same, 0},
        {QString::fromUtf8("\u0664\u0662"), "", same, 0},  // digits of another script
        {"12.5", "", "0000", 0},
        {"12.", "", "0000", 0},
        {".5", "", "0000", 0},
        {".", "", same, 0},
        {"1.2.3", "", same, 0},
        {"0", "0", same, 0},
        {"000", "000", same, 0},
        {"1", "1", "0001", 1},
        {"42", "42", "0042", 42},
        {"0042", "0042", "0042", 42},
        {"4999", "4999", "4999", 4999},
        {"5000", "4999", "4999", 4999},
        {"6000", "4999", "4999", 4999},
        {"00006000", "4999", "4999", 4999},
        {"123456789012345678901234567890", "4999", "4999", 4999},
    };
    for (const Case &c : cases) {
        const NumberEntry e = repairNumberEntry(c.typed);
        EXPECT_EQ(e.text, c.text) << c.typed.toStdString();
        EXPECT_EQ(e.digits, c.digits) << c.typed.toStdString();
        EXPECT_EQ(e.number, c.number) << c.typed.toStdString();
    }
}

TEST(NumberEntry, FourDigitDisplay) {
    struct Case {
        QString entry, digits;
    };
    // Short entries are padded with leading zeros, and longer ones keep their last four digits, so
    // 12345 shows as 2345.
    for (const Case &c :
         {Case{"7", "0007"}, Case{"42", "0042"}, Case{"4999", "4999"}, Case{"", "0000"}, Case{"12345", "2345"}})
        EXPECT_EQ(fourDigits(c.entry), c.digits) << c.entry.toStdString();
}

TEST(SecondScreen, CheckWindowMovesOnlyWhenAllThreeHold) {
    constexpr std::int64_t primary = 1920 * 15;
    struct Case {
        const char *what;
        SecondScreenMove move;
        std::int64_t offset;
        std::optional<std::int64_t> left;
    };
    // Each move gives, in order: the option, whether the board is on the second screen, the
    // window's left, the primary width in twips and the board's width in pixels. The window goes
    // to the primary width plus half the board's width in twips, less the offset; for example,
    // 1367 * 15 = 20505, which halves to 10252. It moves only while its left edge is short of the
    // primary width.
    const Case cases[] = {
        {"ticket check, 1920 wide", {true, true, 0, primary, 1920}, kTicketCheckOffsetTwips, 28800 + 14400 - 7000},
        {"card check, 1920 wide", {true, true, 0, primary, 1920}, kCardCheckOffsetTwips, 28800 + 14400 - 5300},
        {"odd width", {true, true, 0, primary, 1367}, kTicketCheckOffsetTwips, 28800 + 10252 - 7000},
        // Past 2184 pixels the width times 15 no longer fits 16 bits.
        {"4K", {true, true, 0, primary, 3840}, kTicketCheckOffsetTwips, 28800 + 28800 - 7000},
        {"widest 16-bit width", {true, true, 0, primary, 32767}, kCardCheckOffsetTwips, 28800 + 245752 - 5300},
        {"a wall of screens",
         {true, true, 0, primary, 4'000'000'000},
         kCardCheckOffsetTwips,
         28800 + 30'000'000'000 - 5300},
        {"just left of the edge", {true, true, primary - 1, primary, 1920}, kTicketCheckOffsetTwips, 36200},
        {"option off", {false, true, 0, primary, 1920}, kTicketCheckOffsetTwips, std::nullopt},
        {"board on this screen", {true, false, 0, primary, 1920}, kTicketCheckOffsetTwips, std::nullopt},
        {"already on the second screen", {true, true, primary, primary, 1920}, kTicketCheckOffsetTwips, std::nullopt},
    };
    for (const Case &c : cases) EXPECT_EQ(secondScreenLeft(c.move, c.offset), c.left) << c.what;
}
