// What the Settings window's boxes and dialogs make of what they are given,
// and the backdrop picture's copy, without a window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "options/backdrop_picture.h"
#include "options/options_fixture.h"
#include "options/settings_rules.h"

using namespace tallyhall::options;

namespace {

// One case for repairNumberText: the text as typed, the largest value the box allows, whether a
// decimal point is accepted, and the text the box is expected to keep.
struct Repair {
    const char *typed;
    int max;
    bool fractions;
    const char *kept;
};

// The cases fix the repair rules. A minus sign is dropped wherever it stands, so "-5" keeps 5,
// "4-2" keeps 42, and a lone "-" becomes empty. Any other character that is not an ASCII digit or
// one decimal point empties the box, including a space, an exponent or a digit of another script.
// A value above max is replaced by max. Leading zeros stay when the value fits. With fractions
// off, even "2.5" is emptied.
TEST(NumberBox, RepairsWhatIsTyped) {
    const Repair cases[] = {
        {"", 32767, true, ""},
        {"50", 32767, true, "50"},
        {"5a", 32767, true, ""},  // not a number: emptied
        {"abc", 32767, true, ""},
        {"-", 32767, true, ""},  // the minus sign is refused
        {"-5", 32767, true, "5"},
        {"4-2", 32767, true, "42"},
        {"999999", 32767, true, "32767"},  // too large: the largest
        {"99999999999999999999", 32767, true, "32767"},
        {"0000000000000000042", 32767, true, "0000000000000000042"},
        {"2.5", 32767, true, "2.5"},
        {"2.5.", 32767, true, ""},
        {".", 32767, true, "."},
        {"2.5", 999999, false, ""},
        {"999999", 999999, true, "999999"},
        {"1e5", 999999, true, ""},
        {" 5", 999999, true, ""},
        {"\u0663", 999999, true, ""},  // a digit of another script
    };
    // Streaming c.typed names the failing case in the output, since all cases share one test.
    for (const Repair &c : cases)
        EXPECT_EQ(repairNumberText(QString::fromUtf8(c.typed), c.max, c.fractions), QString::fromUtf8(c.kept))
            << c.typed;
}

// boxNumber rounds half to even, so 2.5 gives 2 and 3.5 gives 4, while 2.51 rounds up to 3. Empty
// text, letters and a lone "." give 0. A value past the int range stops at 2147483647.
TEST(NumberBox, NumberIsRoundedHalfToEvenAndZeroWhenNone) {
    const std::pair<const char *, int> cases[] = {
        {"", 0},    {"abc", 0},  {".", 0},   {"7", 7},           {"2.5", 2},
        {"3.5", 4}, {"2.51", 3}, {"007", 7}, {"999999", 999999}, {"99999999999999", 2147483647}};
    for (const auto &[text, number] : cases) EXPECT_EQ(boxNumber(QString::fromLatin1(text)), number) << text;
}

// Windows-1252 letters, the euro sign and quotes pass unchanged. The emoji is dropped without
// closing the gap, which leaves two spaces. The Cyrillic word vanishes entirely. Tab, CR and LF
// are removed outright rather than turned into spaces.
TEST(DotLine, KeepsOnlyWhatTheSettingsFileCanKeep) {
    const std::pair<QString, QString> cases[] = {
        {QString::fromUtf8("Caf\u00e9 \u20ac5, \"tea\""), QString::fromUtf8("Caf\u00e9 \u20ac5, \"tea\"")},
        {QString::fromUtf8("Party \U0001F389 time"), QStringLiteral("Party  time")},  // an emoji
        {QString::fromUtf8("\u0416\u0443\u043a"), QString()},                         // not in Windows-1252
        {QStringLiteral("a\tb\rc\nd"), QStringLiteral("abcd")},
    };
    for (const auto &[typed, kept] : cases) EXPECT_EQ(keepFileCharacters(typed), kept) << typed.toStdString();
}

// Every character 10 pixels wide: 40 characters leave 10, 41 leave 0.
int tenEach(const QString &t) { return int(t.size()) * 10; }

// With nothing typed, the whole 410 pixels are free and the box takes up to 100 characters. 40
// characters at 10 pixels use 400 pixels, leaving 10. No cut happens in either case.
TEST(DotLine, KeepsWhatFitsAndShowsTheRoomLeft) {
    const DotLineFit empty = fitDotLine({}, tenEach);
    EXPECT_EQ(empty.room, 410);
    EXPECT_EQ(empty.maxLength, 100);
    EXPECT_FALSE(empty.cut);

    const DotLineFit fits = fitDotLine(QString(40, 'x'), tenEach);
    EXPECT_EQ(fits.text.size(), 40);
    EXPECT_EQ(fits.room, 10);
    EXPECT_EQ(fits.maxLength, 100);
}

// The 41st character reaches 410 pixels and leaves no room, so it is taken back. The reported room
// is forced to 1, not the real 10. maxLength drops to the kept length, so the box refuses any
// further key until something is deleted.
TEST(DotLine, TypingPastTheRoomTakesTheLastCharacterBackAndRefusesMore) {
    // 40 characters and one more typed: room 0, not above 1.
    const QString typed = QString(40, 'x') + QLatin1Char('y');
    const DotLineFit fit = fitDotLine(typed, tenEach);
    EXPECT_EQ(fit.text, QString(40, 'x'));
    EXPECT_EQ(fit.room, 1);  // shown as 1, whatever is really left
    EXPECT_EQ(fit.maxLength, 40);
    EXPECT_TRUE(fit.cut);
}

// A 90-character paste is cut to 40, the longest run that still leaves room. With 1-pixel
// characters the pixel room never runs out. The 100-character box length cuts 150 to 100, leaving
// 410 - 100 = 310. That length cut is not reported as cut.
TEST(DotLine, APastedOrHandEditedLineIsCutToItsRoomAndToTheBoxLength) {
    const DotLineFit pasted = fitDotLine(QString(90, 'x'), tenEach);
    EXPECT_EQ(pasted.text.size(), 40);
    EXPECT_EQ(pasted.maxLength, 40);
    EXPECT_EQ(pasted.room, 1);

    const DotLineFit narrow = fitDotLine(QString(150, 'i'), [](const QString &t) { return int(t.size()); });
    EXPECT_EQ(narrow.text.size(), 100);
    EXPECT_EQ(narrow.room, 310);
    EXPECT_FALSE(narrow.cut);
}

// Black, an invalid colour and a cancelled dialog all give no value. Other colours come back with
// red in the low byte and blue in the high byte: (0x12, 0x34, 0x56) gives 0x563412, and white
// gives 16777215.
TEST(Dialogs, BlackOrNoChoiceChangesNoColour) {
    EXPECT_FALSE(chosenColour(std::nullopt));
    EXPECT_FALSE(chosenColour(QColor()));
    EXPECT_FALSE(chosenColour(QColor(0, 0, 0)));
    EXPECT_EQ(chosenColour(QColor(255, 0, 0)), 255);
    EXPECT_EQ(chosenColour(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(chosenColour(QColor(255, 255, 255)), 16777215);
}

// A name made only of blanks counts as empty and also falls back to Arial.
TEST(Dialogs, AnEmptyOrBlankFontNameIsArial) {
    EXPECT_EQ(fontNameOrArial({}), "Arial");
    EXPECT_EQ(fontNameOrArial(" "), "Arial");
    EXPECT_EQ(fontNameOrArial("Liberation Serif"), "Liberation Serif");
}

// Each test gets its own temporary folder. read returns "<missing>" for a file it cannot open, so
// a vanished file fails the comparisons instead of matching empty bytes.
class BackdropCopy : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void write(const char *name, const QByteArray &bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray png(QSize size, QColor colour) { return tallyhall::testing::pngBytes(size, colour); }
    QByteArray read(const char *name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// The bytes are copied as they are, with no conversion to the target's .jpg name. No
// backdrop.jpg.tmp may remain after success.
TEST_F(BackdropCopy, APictureIsCopiedWhole) {
    const QByteArray picture = png({300, 100}, Qt::blue);
    write("chosen.png", picture);
    write("backdrop.jpg", "old");
    const PictureCopy copy = adoptBackdropPicture(path("chosen.png"), path("backdrop.jpg"));
    EXPECT_TRUE(copy.ok) << copy.message.toStdString();
    EXPECT_EQ(read("backdrop.jpg"), picture);
    EXPECT_FALSE(QFile::exists(path("backdrop.jpg.tmp")));
}

// A text file, a PNG cut to its first 60 bytes and an empty file are each "not a picture". A
// folder or an absent file "cannot be read". After every case the old backdrop's bytes are still
// "old".
TEST_F(BackdropCopy, WhatIsNoPictureIsToldAndTheOldOneStays) {
    write("backdrop.jpg", "old");
    write("notes.txt", "This is a text file, not a picture.\r\n");
    write("cut.png", png({300, 100}, Qt::blue).left(60));
    write("empty.png", {});
    QDir(dir.path()).mkdir(QStringLiteral("folder.jpg"));
    struct Case {
        const char *name;
        const char *says;
    } cases[] = {{"notes.txt", "not a picture"},
                 {"cut.png", "not a picture"},
                 {"empty.png", "not a picture"},
                 {"folder.jpg", "cannot be read"},
                 {"missing.jpg", "cannot be read"}};
    for (const Case &c : cases) {
        const PictureCopy copy = adoptBackdropPicture(path(c.name), path("backdrop.jpg"));
        EXPECT_FALSE(copy.ok) << c.name;
        EXPECT_TRUE(copy.message.contains(QLatin1String(c.says))) << c.name << ": " << copy.message.toStdString();
        EXPECT_EQ(read("backdrop.jpg"), "old") << c.name;
    }
}

// resize makes a sparse file, so the test costs no real disk space. The size alone must be enough
// to refuse it with "too large".
TEST_F(BackdropCopy, AFileTooLargeIsRefusedWithoutReadingIt) {
    QFile big(path("huge.jpg"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(100 * 1024 * 1024));  // sparse: 100 MB on paper
    big.close();
    write("backdrop.jpg", "old");
    const PictureCopy copy = adoptBackdropPicture(path("huge.jpg"), path("backdrop.jpg"));
    EXPECT_FALSE(copy.ok);
    EXPECT_TRUE(copy.message.contains(QLatin1String("too large"))) << copy.message.toStdString();
    EXPECT_EQ(read("backdrop.jpg"), "old");
}

// The "gone" folder is never created, so writing the target fails and the message says it could
// not be saved.
TEST_F(BackdropCopy, ACopyTheDiskRefusesIsToldAndTheOldOneStays) {
    write("chosen.png", png({30, 10}, Qt::red));
    // The target's folder is gone: nothing can be written there.
    const PictureCopy copy = adoptBackdropPicture(path("chosen.png"), path("gone/backdrop.jpg"));
    EXPECT_FALSE(copy.ok);
    EXPECT_TRUE(copy.message.contains(QLatin1String("could not be saved"))) << copy.message.toStdString();
}

// The 40 by 10 picture is red on the left half and blue on the right. It is stretched to 200 by
// 300 without keeping its shape. Pixel x=5 maps back to source x=1 (red), and x=195 maps to x=39
// (blue). An absent file gives a null image.
TEST_F(BackdropCopy, APictureIsReadStretchedToTheSizeAsked) {
    QImage img(40, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 40; ++x) img.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(img.save(path("half.png")));
    const QImage shown = readPictureAtSize(path("half.png"), {200, 300});
    ASSERT_EQ(shown.size(), QSize(200, 300));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(195, 295), QColor(Qt::blue));
    EXPECT_TRUE(readPictureAtSize(path("missing.png"), {20, 20}).isNull());
}

// A pipe in the picture's place would hold a reader forever; a folder or a
// file far too large is no backdrop. Each gives no picture, at once.
TEST_F(BackdropCopy, AStrangeFileInThePicturesPlaceGivesNoPicture) {
    // mkfifo places a named pipe where a picture is expected. Reading from it would wait for a
    // writer that never comes.
    ASSERT_EQ(::mkfifo(path("pipe.jpg").toLocal8Bit().constData(), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder.jpg"));
    QFile big(path("huge.jpg"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(100) * 1024 * 1024));
    big.close();
    for (const char *name : {"pipe.jpg", "folder.jpg", "huge.jpg"})
        EXPECT_TRUE(readPictureAtSize(path(name), {20, 20}).isNull()) << name;
    write("backdrop.jpg", "old");
    // A pipe given as the source of a copy is refused as well, and the existing backdrop keeps its
    // bytes.
    const PictureCopy copy = adoptBackdropPicture(path("pipe.jpg"), path("backdrop.jpg"));
    EXPECT_FALSE(copy.ok);
    EXPECT_EQ(read("backdrop.jpg"), "old");
}

}  // namespace
