/*
 * Checks the pattern table and its helpers without any window. Each table entry is a text of
 * kPatternMarks '0' or '1' characters followed by a name; parsePatternEntry splits it into marks
 * and name, and findPatternByName, patternMarks and patternEntries reach entries by name or index.
 * The mark helpers convert between the 24 marks and the 25 card squares, skipping square 13, the
 * free centre. steppedPatternIndex gives the index the arrows move to. The two local helpers turn
 * fixed arrays of flags into sets of 1-based positions, so expectations read as plain number
 * lists.
 */
#include <gtest/gtest.h>

#include <set>

#include "caller75/patterns.h"

using namespace tallyhall;

namespace {

// Mark k is stored at position k - 1, so flags set at positions 0 and 3 give {1, 4}.
std::set<int> marksOf(const PatternMarks &m) {
    std::set<int> out;
    for (int k = 1; k <= kPatternMarks; ++k)
        if (m[size_t(k - 1)]) out.insert(k);
    return out;
}

// The same conversion for the 25 card squares, whose count includes the free centre.
std::set<int> squaresOf(const CardSquareSet &sq) {
    std::set<int> out;
    for (int s = 1; s <= 25; ++s)
        if (sq[size_t(s - 1)]) out.insert(s);
    return out;
}

}  // namespace

TEST(PatternTable, NamedPatternsHaveTheirMarks) {
    struct Case {
        const char *name;
        std::set<int> marks;
    };
    // An empty set, as for "Multi Line", means its entry has no mark set.
    const Case cases[] = {
        {"Letter T", {1, 2, 3, 4, 5, 8, 17, 22}},
        {"1st Horizontal", {1, 2, 3, 4, 5}},
        {"Diagonal L/R", {1, 7, 18, 24}},
        {"B", {1, 6, 11, 15, 20}},
        {"Multi Line", {}},
        {"Four Corners", {1, 5, 20, 24}},
    };
    for (const Case &c : cases) {
        const auto index = findPatternByName(QString::fromLatin1(c.name));
        ASSERT_TRUE(index) << c.name;
        // Both ways to an entry's marks are checked: parsing the raw table text, and patternMarks
        // by index must agree.
        EXPECT_EQ(marksOf(parsePatternEntry(patternTable()[size_t(*index)]).marks), c.marks) << c.name;
        EXPECT_EQ(patternMarks(*index), parsePatternEntry(patternTable()[size_t(*index)]).marks) << c.name;
    }
    // 24 marks is every square of the card except the free centre.
    EXPECT_EQ(marksOf(patternMarks(1)).size(), 24u);  // "Full Board"
}

TEST(PatternTable, EveryEntryIsTwentyFourMarksThenItsName) {
    std::set<QString> names;
    for (int i = 0; i < kPatternCount; ++i) {
        const QString &entry = patternTable()[size_t(i)];
        // ASSERT rather than EXPECT, so a short entry ends the test before entry[k] indexes past
        // its end.
        ASSERT_GT(entry.size(), kPatternMarks) << i;
        for (int k = 0; k < kPatternMarks; ++k)
            EXPECT_TRUE(entry[k] == QLatin1Char('0') || entry[k] == QLatin1Char('1')) << i << " mark " << k + 1;
        const QString name = parsePatternEntry(entry).name;
        // The name is everything after the marks, with nothing trimmed.
        EXPECT_EQ(name, entry.mid(kPatternMarks));
        EXPECT_FALSE(patternEntries()[size_t(i)].caption.empty()) << i;
        // std::set::insert reports false for a name already seen, so a duplicate name fails here.
        EXPECT_TRUE(names.insert(name).second) << "name twice: " << name.toStdString();
    }
    // Names as saved session rows hold them, old spellings and blanks kept.
    EXPECT_EQ(patternTable()[11], QStringLiteral("111111010011110010111111Doller"));
    EXPECT_EQ(patternTable()[64], QStringLiteral("1101111011000001011100113 Leaf Clover "));
    EXPECT_EQ(patternTable()[70].mid(kPatternMarks), QStringLiteral("Doller Bill"));
    struct Caption {
        int index;
        std::string_view name, caption;
    };
    // The name is what findPatternByName matches and the caption is what the picker's box shows;
    // they may differ, as index 64 keeps a trailing blank in its name that its caption drops.
    for (auto c : {Caption{0, "Multi Line", "Multi line"}, Caption{8, "Square + corners", "Square & Corners"},
                   Caption{49, "B", "Letter B"}, Caption{64, "3 Leaf Clover ", "3 Leaf Clover"},
                   Caption{65, "Umbrella", "Umberella"}, Caption{80, "Clover", "Clover"}}) {
        EXPECT_EQ(patternEntries()[size_t(c.index)].name, c.name) << c.index;
        EXPECT_EQ(patternEntries()[size_t(c.index)].caption, c.caption) << c.index;
    }
}

TEST(PatternTable, NamesMatchExactly) {
    struct Case {
        QString name;
        std::optional<int> index;
    };
    // Matching is exact: without its trailing blank "3 Leaf Clover" finds nothing, nor does
    // "doller" in lower case, nor an empty string.
    const Case cases[] = {
        {QStringLiteral("3 Leaf Clover "), 64},
        {QStringLiteral("3 Leaf Clover"), std::nullopt},
        {QStringLiteral("doller"), std::nullopt},
        {QStringLiteral("Letter I"), 6},  // not "I", whose picker box reads "Letter I"
        {QStringLiteral("Clover"), 80},
        {QString(), std::nullopt},
    };
    for (const Case &c : cases) EXPECT_EQ(findPatternByName(c.name), c.index) << c.name.toStdString();
}

TEST(PatternTable, ParsingToleratesShortAndOddTexts) {
    // Marks past the end of a short text stay unset, and 'x' counts as unset like '0': "10x1"
    // yields marks 1 and 4 and, with no characters after the marks, an empty name.
    EXPECT_EQ(marksOf(parsePatternEntry(QStringLiteral("10x1")).marks), (std::set<int>{1, 4}));
    EXPECT_TRUE(parsePatternEntry(QStringLiteral("10x1")).name.isEmpty());
    EXPECT_EQ(parsePatternEntry(QStringLiteral("000000000000000000000001 ")).name, QStringLiteral(" "));
    EXPECT_EQ(marksOf(parsePatternEntry(QString()).marks), std::set<int>{});
}

TEST(MarkLayout, MarksSkipTheFreeCentre) {
    struct Case {
        int mark, square, row, column;
    };
    // Marks number the squares row by row but skip the free centre: marks 1 to 12 equal their
    // squares, and from mark 13 on the square is one more, so mark 13 is square 14 at row 3,
    // column 4.
    for (auto c : {Case{1, 1, 1, 1}, Case{5, 5, 1, 5}, Case{6, 6, 2, 1}, Case{12, 12, 3, 2}, Case{13, 14, 3, 4},
                   Case{14, 15, 3, 5}, Case{15, 16, 4, 1}, Case{24, 25, 5, 5}}) {
        EXPECT_EQ(squareOfMark(c.mark), c.square) << c.mark;
        EXPECT_EQ(markOfSquare(c.square), c.mark) << c.square;
        EXPECT_EQ(rowOfSquare(c.square), c.row) << c.square;
        EXPECT_EQ(columnOfSquare(c.square), c.column) << c.square;
    }
    // Square 13 has no mark, so markOfSquare gives 0, yet its row and column are still 3 and 3.
    EXPECT_EQ(markOfSquare(kFreeCentreSquare), 0);
    EXPECT_EQ(rowOfSquare(13), 3);
    EXPECT_EQ(columnOfSquare(13), 3);
}

// The lines "Multi Line" tries, as squares of the card.
TEST(MarkLayout, LinePatternsCoverTheirLines) {
    struct Case {
        int index;
        std::set<int> squares;
    };
    // Line patterns come back as squares without the free centre, so index 42 gives 1, 7, 19, 25,
    // the diagonal through 13 with 13 left out.
    const Case cases[] = {
        {41, {1, 5, 21, 25}},      {42, {1, 7, 19, 25}},
        {43, {5, 9, 17, 21}},      {44, {1, 2, 3, 4, 5}},
        {46, {11, 12, 14, 15}},    {48, {21, 22, 23, 24, 25}},
        {49, {1, 6, 11, 16, 21}},  {51, {3, 8, 18, 23}},
        {53, {5, 10, 15, 20, 25}}, {18, {1, 2, 3, 4, 5, 8, 18, 23}},  // "Letter T": the top row and the N column
    };
    for (const Case &c : cases) EXPECT_EQ(squaresOf(squaresOfMarks(patternMarks(c.index))), c.squares) << c.index;
}

TEST(PatternStep, ArrowsStepWithinTheTableUnlessHeld) {
    struct Case {
        int current, next, back;
        bool session, picker;
        int expected;
    };
    // In these cases the index goes up one for next 2 and back 1, down one for next 1 and back 2,
    // and stays for the other pairs or while session or picker is set; each result ends within 0
    // to 80, so 95 becomes 80 and -3 becomes 0 even with no step.
    const Case cases[] = {
        {5, 2, 1, false, false, 6},   {5, 1, 2, false, false, 4},   {0, 1, 2, false, false, 0},
        {80, 2, 1, false, false, 80}, {79, 2, 1, false, false, 80}, {1, 1, 2, false, false, 0},
        {5, 0, 0, false, false, 5},   {5, 1, 1, false, false, 5},   {5, 2, 2, false, false, 5},
        {5, 2, 1, true, false, 5},    {5, 1, 2, false, true, 5},    {0, 1, 2, true, true, 0},
        {95, 0, 0, false, false, 80}, {-3, 0, 0, true, false, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(steppedPatternIndex(c.current, c.next, c.back, c.session, c.picker), c.expected)
            << c.current << " next " << c.next << " back " << c.back << " session " << c.session << " picker "
            << c.picker;
}
