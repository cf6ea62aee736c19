#pragma once
// The 81 winning patterns of the 75-ball game, how their marks sit on a card,
// and how the arrows step through them. No windows here: the caller's grid,
// the flash board's card and the win check all paint what these return.
#include <QString>
#include <array>
#include <bitset>
#include <optional>
#include <string_view>

namespace tallyhall {

inline constexpr int kPatternCount = 81;
inline constexpr int kLastPattern = kPatternCount - 1;
inline constexpr int kPatternMarks = 24;  // every square but the free centre
inline constexpr int kMultiLinePattern = 0;
inline constexpr int kFreeCentreSquare = 13;

// The rows B, I, N, G, O of the 75-ball board declared free.
using FreeLetters = std::array<bool, 5>;

// Bit k - 1 is mark k (1..24), the marks running row by row past the centre.
using PatternMarks = std::bitset<kPatternMarks>;
// Bit s - 1 is card square s (1..25, row by row, 13 the free centre).
using CardSquareSet = std::bitset<25>;

struct PatternEntry {
    std::string_view marks;    // 24 characters, "1" where the square belongs
    std::string_view name;     // kept to the letter: session files store it
    std::string_view caption;  // the picker box's caption
};

// The fixed table, index 0 ("Multi Line") to 80.
const std::array<PatternEntry, kPatternCount> &patternEntries();

// The table as texts: each the 24 marks, then the name.
const std::array<QString, kPatternCount> &patternTable();
// The name of entry index (0..80), kept to the letter.
QString patternName(int index);

// A patternTable text taken apart. Characters other than "1" are unmarked
// squares; a text shorter than 24 characters has no name.
struct ParsedPattern {
    PatternMarks marks;
    QString name;
};
ParsedPattern parsePatternEntry(const QString &entry);

// The marks of table entry index (0..80) as the built-in table holds them.
PatternMarks patternMarks(int index);

// The first entry whose name equals name exactly, letter case and blanks
// included, as a session row's pattern is found.
std::optional<int> findPatternByName(const QString &name);

// Mark layout: mark k covers square k up to 12 and square k + 1 from 13 on.
constexpr int squareOfMark(int mark) { return mark <= 12 ? mark : mark + 1; }
// The mark of card square s; 0 for the free centre, which has none.
constexpr int markOfSquare(int square) {
    return square < kFreeCentreSquare ? square : square == kFreeCentreSquare ? 0 : square - 1;
}
constexpr int rowOfSquare(int square) { return (square - 1) / 5 + 1; }     // 1..5 from the top
constexpr int columnOfSquare(int square) { return (square - 1) % 5 + 1; }  // 1..5, B to O

CardSquareSet squaresOfMarks(const PatternMarks &marks);

// The stepping rule of patternselect. A step of 2 asks for the next (or the
// preceding) pattern; nothing steps while a session runs or while the picker
// opened from the caller still waits for a pick. The result is held within
// the table either way, so the entry it names always exists.
int steppedPatternIndex(int current, int stepNext, int stepBack, bool sessionRunning, bool pickForCaller);

}  // namespace tallyhall
