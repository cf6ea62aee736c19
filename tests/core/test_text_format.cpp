/*
 * Tests the text helpers: how numbers are framed for output, how number and text lines are parsed,
 * how bytes split into lines, the Windows-1252 conversions in both directions, and NumberScanner's
 * walk through values with mixed separators.
 */
#include <gtest/gtest.h>

#include "core/text_format.h"

using namespace tallyhall::text;

// A number is written with its sign place (a space or a minus), then its digits, then one space.
// Whole floats lose the decimal point. plainSingle gives the digits alone, without that frame.
TEST(TextFormat, NumbersAreFramedAsPrintedToAFile) {
    struct Case {
        QByteArray got, want;
    };
    const Case cases[] = {
        {formatWhole(0), " 0 "},
        {formatWhole(7), " 7 "},
        {formatWhole(-5), "-5 "},
        {formatWhole(99999), " 99999 "},
        {formatWhole(-2147483643), "-2147483643 "},
        {formatSingle(4.0f), " 4 "},
        {formatSingle(1.5f), " 1.5 "},
        {formatSingle(2.5f), " 2.5 "},
        {formatSingle(10.0f), " 10 "},
        {formatDouble(-2147483648.0), "-2147483648 "},
    };
    for (const auto &c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(plainSingle(1.5f), "1.5");
    EXPECT_EQ(plainSingle(2.0f), "2");
    EXPECT_EQ(plainSingle(10.0f), "10");
}

TEST(TextFormat, NumberLinesFollowTheInputRules) {
    struct Case {
        const char *line;
        double value;
        NumberError error;
    };
    const Case cases[] = {
        {" 4 ", 4, NumberError::None},         {"4", 4, NumberError::None},
        {"  1.5  ", 1.5, NumberError::None},   {"-2147483648 ", -2147483648.0, NumberError::None},
        {" 7 ,ignored", 7, NumberError::None},  // a comma ends the item
        {"", 0, NumberError::Missing},         {"   ", 0, NumberError::Missing},
        {"abc", 0, NumberError::NotANumber},   {" 4 x", 0, NumberError::NotANumber},
        {"1,5", 1, NumberError::None},         {"4.5.6", 0, NumberError::NotANumber},
    };
    for (const auto &c : cases) {
        auto item = readNumberLine(c.line);
        EXPECT_EQ(item.error, c.error) << c.line;
        if (c.error == NumberError::None) {
            EXPECT_EQ(item.value, c.value) << c.line;
        }
    }
}

// Only the leading blanks, a tab among them, are dropped. Commas, quotes and trailing blanks stay
// as written.
TEST(TextFormat, TextLinesAreReadWholeAfterLeadingBlanks) {
    struct Case {
        const char *line, *text;
    };
    const Case cases[] = {
        {"Full Board", "Full Board"},
        {"  \t90 Ball", "90 Ball"},
        {"3 Leaf Clover ", "3 Leaf Clover "},  // trailing blanks kept
        {"Eyes down, \"folks\"", "Eyes down, \"folks\""},
        {"\"quoted\", then more", "\"quoted\", then more"},
        {"", ""},
        {"   ", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(readTextLine(c.line), QString::fromLatin1(c.text)) << c.line;
    // Bytes are read as Windows-1252, so byte 0x80 becomes the euro sign.
    EXPECT_EQ(readTextLine("\x80 10"), QString::fromUtf8("\u20ac 10"));
}

TEST(TextFormat, LinesSplitOnCrLfAndBareLf) {
    // Each line end closes a line, so the blank third line counts, but a final line end adds no
    // empty line: "x\ny\n" gives 2 lines. Empty input gives none.
    auto lines = splitLines("a\r\nb\r\n\r\nc");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "c");
    EXPECT_EQ(splitLines("x\ny\n").size(), 2u);
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextFormat, Windows1252RoundTrips) {
    const QString s = QStringLiteral("Caf\u00e9 \u00a3 \u20ac \u201cquoted\u201d");
    const QByteArray bytes = toCp1252(s);
    EXPECT_EQ(bytes, QByteArray("Caf\xE9 \xA3 \x80 \x93quoted\x94"));
    EXPECT_EQ(fromCp1252(bytes), s);
    // A character the code page cannot hold is written as "?".
    EXPECT_EQ(toCp1252(QStringLiteral("\u4e2d")), "?");  // nothing to map it to
}

TEST(TextFormat, ScannerReadsNumbersInAnyMixOfSeparators) {
    // Any run of commas, blanks and line ends separates values, so ",," yields no empty value.
    // next fills v only when it returns Number.
    NumberScanner scan("1, 2 ,3\r\n4\t5,,6");
    std::int64_t v = 0;
    std::vector<std::int64_t> got;
    while (scan.next(v) == NumberScanner::Result::Number) got.push_back(v);
    EXPECT_EQ(got, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));

    NumberScanner words("1 two 3");
    ASSERT_EQ(words.next(v), NumberScanner::Result::Number);
    // Scanning stops with NotANumber at the word; the 3 after it is not reached.
    EXPECT_EQ(words.next(v), NumberScanner::Result::NotANumber);

    NumberScanner empty("  \r\n ");
    // Input holding only separators gives End on the first call.
    EXPECT_EQ(empty.next(v), NumberScanner::Result::End);
}

TEST(TextFormat, EveryByteReadsBackAsItself) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    // All 256 byte values survive fromCp1252 then toCp1252 unchanged.
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
    // The five bytes the code page leaves unassigned read as the C1 controls
    // of the same value, as Windows reads them.
    EXPECT_EQ(fromCp1252("\x81\x8D\x8F\x90\x9D"), QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(toCp1252(QStringLiteral("\u0081\u008D\u008F\u0090\u009D")), "\x81\x8D\x8F\x90\x9D");
}
