/*
 * Holds the fixed table of 81 winning patterns, each a 24-character mark string, a stored name and
 * a picker caption, and turns it into the forms the windows use. The texts and the per-pattern
 * bitsets are each built once, on first call, in function-local statics and handed out by
 * reference or copy. Lookups by index clamp into 0..80, so a stray index always lands on a real
 * entry, while lookup by name is exact. A helper converts marks into card squares around the free
 * centre, and another applies the arrow-stepping rule.
 */
#include "caller75/patterns.h"

#include <algorithm>

namespace tallyhall {
namespace {

// Index, marks, name, picker caption. Names keep their old spellings and the
// trailing blank of "3 Leaf Clover ": saved session rows match them exactly.
constexpr std::array<PatternEntry, kPatternCount> kPatterns = {{
    {"000000000000000000000000", "Multi Line", "Multi line"},              // 0
    {"111111111111111111111111", "Full Board", "Full board"},              // 1
    {"111111000110011000111111", "Square", "Square"},                      // 2
    {"100010101000000101010001", "Cross", "Cross"},                        // 3
    {"001000010011110010000100", "Plus", "Plus"},                          // 4
    {"001000101010010101000100", "Diamond", "Diamond"},                    // 5
    {"111110010000000010011111", "Letter I", "Letter I"},                  // 6
    {"111111000010001000011111", "Letter C", "Letter C"},                  // 7
    {"100010111001100111010001", "Square + corners", "Square & Corners"},  // 8
    {"001000101010011111110001", "Letter A", "Letter A"},                  // 9
    {"001000111011110111000100", "Full diamond", "Full Diamond"},          // 10
    {"111111010011110010111111", "Doller", "Doller"},                      // 11
    {"000101001011111001000010", "Aeroplane", "Aeroplane"},                // 12
    {"101011010111110010000100", "Trident", "Trident"},                    // 13
    {"111110000011110000011111", "Three lines", "Three Lines"},            // 14
    {"000110001100000100010000", "Kite", "Kite"},                          // 15
    {"000000111001100111011111", "Top hat", "Top hat"},                    // 16
    {"111111010111111010111111", "Square + cross", "Square + cross"},      // 17
    {"111110010000000010000100", "Letter T", "Letter T"},                  // 18
    {"111110101010011010111111", "Rabbit", "Rabbit"},                      // 19
    {"111110101001100101011111", "Column", "Column"},                      // 20
    {"000001111111111111100000", "Centre block", "Centre block"},          // 21
    {"101010101010010101010101", "Chess board", "Chess board"},            // 22
    {"100000111001100111000001", "Square 2 corners", "Square 2 corners"},  // 23
    {"110001101000000101100011", "Satellite", "Satellite"},                // 24
    {"110111101100001101111011", "Four squares", "Four squares"},          // 25
    {"010101101100001101101010", "Four arrows", "Four arrows"},            // 26
    {"100001101110011101100001", "Sixty nine", "Sixty nine"},              // 27
    {"000100010101101010001000", "Angled bar", "Angled bar"},              // 28
    {"000000111001100111000000", "Small square", "Small square"},          // 29
    {"001110110111111011011100", "Shuttle right", "Shuttle right"},        // 30
    {"111001011011110110100111", "Shuttle left", "Shuttle left"},          // 31
    {"011100000011110000001110", "Three two three", "Three two three"},    // 32
    {"011100101011111000101110", "Rivet", "Rivet"},                        // 33
    {"110110111000000111011011", "Bobbin", "Bobbin"},                      // 34
    {"110110111011110111011011", "Twin bobbin", "Twin bobbin"},            // 35
    {"010101010100001010101010", "Double 0", "Double 0"},                  // 36
    {"111100100001100001001111", "T up T down", "T up T down"},            // 37
    {"000010111101000101011001", "Swift", "Swift"},                        // 38
    {"100010111101100111011001", "Turtle", "Turtle"},                      // 39
    {"111111111110011111111111", "Letter box", "Letter box"},              // 40
    {"100010000000000000010001", "Four Corners", "Four Corners"},          // 41
    {"100000100000000001000001", "Diagonal L/R", "Diagonal L/R"},          // 42
    {"000010001000000100010000", "Diagonal R/L", "Diagonal R/L"},          // 43
    {"111110000000000000000000", "1st Horizontal", "1st Horizontal"},      // 44
    {"000001111100000000000000", "2nd Horizontal", "2nd Horizontal"},      // 45
    {"000000000011110000000000", "3rd Horizontal", "3rd Horizontal"},      // 46
    {"000000000000001111100000", "4th Horizontal", "4th Horizontal"},      // 47
    {"000000000000000000011111", "5th Horizontal", "5th Horizontal"},      // 48
    {"100001000010001000010000", "B", "Letter B"},                         // 49
    {"010000100001000100001000", "I", "Letter I"},                         // 50
    {"001000010000000010000100", "N", "Letter N"},                         // 51
    {"000100001000100001000010", "G", "Letter G"},                         // 52
    {"000010000100010000100001", "O", "Letter O"},                         // 53
    {"111110010000001010101110", "Anchor", "Anchor"},                      // 54
    {"001010111100010000100001", "Axe", "Axe"},                            // 55
    {"010011010110011010110010", "Roller Coaster", "Roller Coaster"},      // 56
    {"001001111100000010000100", "Roman Cross", "Roman Cross"},            // 57
    {"001000011000001111101110", "Sailboat", "Sailboat"},                  // 58
    {"001000101010011111111111", "Basket", "Basket"},                      // 59
    {"000000000011110101001010", "Bench", "Bench"},                        // 60
    {"100010101011110101010001", "Spider", "Spider"},                      // 61
    {"011100010011110111000100", "Spin Top", "Spin Top"},                  // 62
    {"101111010110011010110111", "Ten", "Ten"},                            // 63
    {"110111101100000101110011", "3 Leaf Clover ", "3 Leaf Clover"},       // 64
    {"011101111100000010011000", "Umbrella", "Umberella"},                 // 65
    {"001001111100000101010001", "Scarecrow", "Scarecrow"},                // 66
    {"011101000110011000101110", "Bullseye", "Bullseye"},                  // 67
    {"000001000111111000100000", "Dog Bone", "Dog Bone"},                  // 68
    {"100011101111111101110001", "Bow Tie", "Bow Tie"},                    // 69
    {"000001111110011111100000", "Doller Bill", "Doller Bill"},            // 70
    {"111110010011110010000100", "Telephone Pole", "Telephone Pole"},      // 71
    {"010100111001100111001010", "Ladder", "Ladder"},                      // 72
    {"010101010110010101000100", "Heart", "Heart"},                        // 73
    {"011100010011111010110101", "Chandelier", "Chandelier"},              // 74
    {"011101000110011001101110", "Clock", "Clock"},                        // 75
    {"001000111001101111100100", "Bell", "Bell"},                          // 76
    {"010000100001100101001010", "Chair", "Chair"},                        // 77
    {"000100001001100111001110", "Golf Club", "Golf Club"},                // 78
    {"110001110000000011100011", "Waterfall", "Waterfall"},                // 79
    {"011101101110011111100100", "Clover", "Clover"},                      // 80
}};

}  // namespace

// Callers such as the picker read captions straight from this array, indexed 0..80 in table order.
const std::array<PatternEntry, kPatternCount> &patternEntries() { return kPatterns; }

const std::array<QString, kPatternCount> &patternTable() {
    // A function-local static is built once, on first call, and C++ makes that first
    // initialisation safe across threads; later calls return the same array.
    static const std::array<QString, kPatternCount> table = [] {
        std::array<QString, kPatternCount> texts;
        for (int i = 0; i < kPatternCount; ++i) {
            const PatternEntry &e = kPatterns[size_t(i)];
            // The marks come first and the name follows with no separator, so entry 64 becomes its
            // 24 marks followed by "3 Leaf Clover " with the trailing blank kept;
            // parsePatternEntry splits at character 24 to undo this.
            texts[size_t(i)] = QString::fromLatin1(e.marks.data(), qsizetype(e.marks.size())) +
                               QString::fromLatin1(e.name.data(), qsizetype(e.name.size()));
        }
        return texts;
    }();
    return table;
}

QString patternName(int index) {
    // Out-of-range indexes are clamped, not rejected: -5 gives "Multi Line" and 200 gives
    // "Clover", the name of entry 80.
    const PatternEntry &e = kPatterns[size_t(std::clamp(index, 0, kLastPattern))];
    return QString::fromLatin1(e.name.data(), qsizetype(e.name.size()));
}

ParsedPattern parsePatternEntry(const QString &entry) {
    ParsedPattern p;
    // A short text fills only its leading marks; the rest stay unset, because a default bitset is
    // all zero.
    const qsizetype n = std::min<qsizetype>(entry.size(), kPatternMarks);
    // Character k sets bit k, so the first character is mark 1 at bit 0. This is the opposite
    // order to std::bitset's string constructor, which is why the loop is written out.
    for (qsizetype k = 0; k < n; ++k) p.marks[size_t(k)] = entry[k] == QLatin1Char('1');
    // The name is present only when the text is longer than 24 characters; exactly 24 characters
    // leaves the name empty.
    if (entry.size() > kPatternMarks) p.name = entry.mid(kPatternMarks);
    return p;
}

// Returns a copy of the cached bitset, so callers may change it freely.
PatternMarks patternMarks(int index) {
    // Read once: the win check asks for the line patterns on every card.
    static const std::array<PatternMarks, kPatternCount> marks = [] {
        std::array<PatternMarks, kPatternCount> all;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t k = 0; k < kPatterns[i].marks.size(); ++k) all[i][k] = kPatterns[i].marks[k] == '1';
        return all;
    }();
    // Clamped like patternName, so index 81 reads the marks of entry 80.
    return marks[size_t(std::clamp(index, 0, kLastPattern))];
}

// The search is linear over all 81 names and compares exactly, so "3 Leaf Clover" without its
// trailing blank finds nothing and returns nullopt.
std::optional<int> findPatternByName(const QString &name) {
    for (int i = 0; i < kPatternCount; ++i)
        if (patternName(i) == name) return i;
    return std::nullopt;
}

CardSquareSet squaresOfMarks(const PatternMarks &marks) {
    // Marks 1..12 are squares 1..12; marks 13..24 move up one, past the centre.
    const unsigned long m = marks.to_ulong();
    // The low 12 bits stay where they are, giving squares 1..12. Bits 12..23 shift to bits 13..24,
    // giving squares 14..25, so bit 12 (square 13, the centre) is always clear. For example, a
    // single mark 13 (bit 12) becomes bit 13, which is square 14. All 24 marks set give every
    // square except the centre.
    return CardSquareSet((m & 0xFFFu) | ((m >> 12) << 13));
}

int steppedPatternIndex(int current, int stepNext, int stepBack, bool sessionRunning, bool pickForCaller) {
    int i = current;
    // Either flag freezes the index; only the clamp below still applies.
    if (!sessionRunning && !pickForCaller) {
        // Stepping back is applied before stepping forward. When both steps are 2, the two cancel
        // and the index is unchanged; any step value other than 2 moves nothing.
        if (stepBack == 2) --i;
        if (stepNext == 2) ++i;
    }
    // The clamp pins the ends rather than wrapping: 80 stepped forward stays 80, and 0 stepped
    // back stays 0. It also pulls an out-of-range current value, such as 90, back to 80 even when
    // stepping is frozen.
    return std::clamp(i, 0, kLastPattern);
}

}  // namespace tallyhall
