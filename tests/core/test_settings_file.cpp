/*
 * Checks the settings file as bytes: readSettings fills a SettingsValues from CR LF lines,
 * writeSettings and defaultSettingsBytes turn values back into bytes, and colourFromText and
 * speedControlValue turn held values into numbers. Error cases swap one line of the default bytes,
 * and failureOf gives the failure number a read raises, or 0 for a read that passes.
 */
#include <gtest/gtest.h>

#include <QList>

#include "core/settings_file.h"
#include "support/startup_failure.h"

using namespace tallyhall;
using tallyhall::testing::startupFailureOf;

namespace {

const QByteArray kDefaults =
    " 0 \r\n 0 \r\n 1 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n 16777215 \r\n-2147483643 \r\n"
    "\r\n\r\n\r\n 50 \r\n 1 \r\n 0 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// Starts from a default SettingsValues, so a test sees only what the bytes set; a bad file throws
// out of here.
SettingsValues read(const QByteArray &bytes) {
    SettingsValues s;
    readSettings(bytes, s);
    return s;
}

int failureOf(const QByteArray &bytes) {
    return startupFailureOf([&] { read(bytes); });
}

// Lines count from 1, and splitting on LF leaves each line's CR on it, so the new value gets its
// CR back; withLine(4, " 1 ") turns the fourth line " 4 " into " 1 ".
QByteArray withLine(int line, const QByteArray &value) {
    QList<QByteArray> lines = kDefaults.split('\n');
    lines[line - 1] = value + "\r";
    return lines.join('\n');
}

}  // namespace

TEST(SettingsFile, NewFileHasTheDefaultBytes) { EXPECT_EQ(defaultSettingsBytes(SettingsValues{}), kDefaults); }

TEST(SettingsFile, DefaultsReadBackWithColoursAsTexts) {
    SettingsValues s = read(kDefaults);
    EXPECT_EQ(s.startAs75, 0);
    EXPECT_EQ(s.backdropActive, 1);
    EXPECT_EQ(s.callSpeed90, 4.0f);
    EXPECT_EQ(s.boardFontColour, "16777215 ");
    EXPECT_EQ(s.patternColour, "-2147483648 ");
    EXPECT_EQ(colourFromText(s.flashBoardBackColour), -2147483643);
    EXPECT_EQ(s.dotScrollSpeed, 50);
    EXPECT_EQ(s.countdownSeconds, 5);
    EXPECT_EQ(s.cardPrintSize, 100);
    EXPECT_EQ(s.gameCounter, 0);
}

TEST(SettingsFile, WrittenValuesReadBackUnchanged) {
    SettingsValues s = read(kDefaults);
    s.callSpeed90 = 1.5f;
    s.callSpeed75 = 10.0f;
    s.gameCounter = 99999;
    s.settingsWritten = 1;
    s.boardFontColour = QStringLiteral("255");
    s.dotMatrixText = {QStringLiteral("Eyes down, \"folks\""), QStringLiteral("\"Quoted"),
                       QStringLiteral("Trailing  ")};
    const QByteArray bytes = writeSettings(s);
    EXPECT_EQ(bytes,
              " 0 \r\n0 \r\n 1 \r\n 1.5 \r\n 10 \r\n-2147483648 \r\n 0 \r\n 0 \r\n255\r\n-2147483643 \r\n"
              "Eyes down, \"folks\"\r\n\"Quoted\r\nTrailing  \r\n 50 \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n"
              " 99999 \r\n 0 \r\n 0 \r\n 0 \r\n");
    SettingsValues back = read(bytes);
    EXPECT_EQ(back.callSpeed90, 1.5f);
    EXPECT_EQ(speedControlValue(back.callSpeed90), 1500);
    EXPECT_EQ(back.gameCounter, 99999);
    EXPECT_EQ(back.dotMatrixText, s.dotMatrixText);  // a comma or a quote survives
    EXPECT_EQ(writeSettings(back), bytes);
}

TEST(SettingsFile, TextLinesKeepEveryByteThroughASave) {
    // A saved file whose message lines hold bytes a hand edit (or another
    // code page) left there, the five unassigned ones among them.
    const QByteArray saved =
        " 0 \r\n0 \r\n 1 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
        "Odd \x81\x8D\x8F\x90\x9D bytes\r\n\x80\x9F\xA0\xFF\r\n\x01\x7F\r\n"
        " 50 \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    EXPECT_EQ(writeSettings(read(saved)), saved);
}

TEST(SettingsFile, BadFilesFailWithTheirNumber) {
    struct Case {
        const char *what;
        QByteArray bytes;
        int error;
    };
    // Cutting before the first empty text line keeps ten lines with their CR LF. Speeds of 1, 1.49
    // and 11 fail while 1.5 and 10 pass in the lenient test below, so a speed must lie from 1.5 to
    // 10.
    const Case cases[] = {
        {"cut short to 10 lines", kDefaults.left(kDefaults.indexOf("\r\n\r\n") + 2), 62},
        {"empty", "", 62},
        {"speed of 1 s", withLine(4, " 1 "), 380},
        {"speed of 11 s", withLine(5, " 11 "), 380},
        {"speed of 1.49 s", withLine(4, " 1.49 "), 380},
        {"text in a number line", withLine(1, "yes"), 13},
        {"empty number line", withLine(14, ""), 13},
        {"number too large for its field", withLine(14, " 40000 "), 6},
        {"font colour not a number", withLine(9, "white"), 13},
        {"pattern colour not a number", withLine(6, "grey"), 13},
    };
    for (const auto &c : cases) EXPECT_EQ(failureOf(c.bytes), c.error) << c.what;
}

TEST(SettingsFile, AFailedReadLeavesTheStateAsItWas) {
    SettingsValues s;
    s.gameCounter = 7;
    s.dotMatrixText[0] = QStringLiteral("kept");
    EXPECT_THROW(readSettings(withLine(4, " 1 "), s), StartupError);
    EXPECT_EQ(s.gameCounter, 7);
    EXPECT_EQ(s.dotMatrixText[0], "kept");
}

TEST(SettingsFile, ANewFileKeepsTheTextsAndSessionCountAlreadyHeld) {
    SettingsValues s;
    s.dotMatrixText = {QStringLiteral("one"), QString(), QStringLiteral("three")};
    s.sessionGameCount = 4;
    const QList<QByteArray> lines = defaultSettingsBytes(s).split('\n');
    EXPECT_EQ(lines[10], "one\r");
    EXPECT_EQ(lines[11], "\r");
    EXPECT_EQ(lines[12], "three\r");
    EXPECT_EQ(lines[16], " 4 \r");
}

TEST(SettingsFile, LenientWhereTheColourIsOnlyPainted) {
    SettingsValues s = read(withLine(10, "teal"));
    EXPECT_EQ(colourFromText(s.flashBoardBackColour), std::nullopt);  // painted black
    EXPECT_EQ(failureOf(withLine(2, "navy")), 0);
    EXPECT_EQ(failureOf(withLine(4, " 1.5 ")), 0);
    EXPECT_EQ(failureOf(withLine(4, " 10 ")), 0);
    EXPECT_EQ(failureOf(QByteArray(kDefaults).replace("\r\n", "\n")), 0);  // a hand edit without CR
}
