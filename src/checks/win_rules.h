#pragma once
// The rules of the two win checks, without windows: which squares of a
// claimed ticket or card are called, whether it wins, what blinks, and how the
// number box repairs what is typed. The check windows paint these answers, so
// the verdict on the screen is the rule's verdict.
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "caller75/patterns.h"
#include "cards/stores.h"

namespace tallyhall {

// A win blinks this many times, each time 200 ms off and 200 ms on.
inline constexpr int kWinBlinks = 8;
inline constexpr int kWinBlinkHalfMs = 200;

inline const QString kWinnerText = QStringLiteral("WINNER");
inline const QString kNoWinText = QStringLiteral("SORRY NO WIN");

// The numbers called so far in a game. Only entries 1..count of a call order
// are calls: a stale entry past the count (left by taking a call back) and a
// 0 are not, so a square never turns red for a number that is not called.
class CalledNumbers {
public:
    CalledNumbers() = default;
    CalledNumbers(std::span<const std::int16_t> order, int count);
    bool contains(int n) const { return unsigned(n) < called_.size() && called_[size_t(n)]; }

private:
    std::array<bool, 128> called_{};  // [0] stays false: an empty square is never called
};

// ---- 90-ball tickets ----

inline constexpr int kTicketRows = 3;
inline constexpr int kTicketColumns = 9;
inline constexpr int kNumbersInRow = 5;
using TicketSquares = std::array<int, TicketStore::kSquares>;  // row by row; 0 is an empty square
using TicketSquareSet = std::bitset<TicketStore::kSquares>;

TicketSquares ticketSquares(const TicketStore &store, int ticket);

// Complete rows the stage text asks for: "ANY LINE" 1, "ANY TWO LINES" 2,
// "FULL HOUSE" 3, matched exactly. Any other text, empty too, asks for none,
// and then no ticket wins.
int rowsNeeded(const QString &stageText);

struct TicketVerdict {
    TicketSquareSet called;  // squares shown in the called colour
    std::array<bool, kTicketRows> rowComplete{};
    int completeRows = 0;      // counted whatever the stage
    bool winner = false;       // exactly the rows the stage needs
    TicketSquareSet blinking;  // all nine squares of each complete row, on a win
    const QString &text() const { return winner ? kWinnerText : kNoWinText; }
};

TicketVerdict checkTicket(const TicketSquares &squares, const CalledNumbers &calls, const QString &stageText);

// ---- 75-ball cards ----

using CardNumbers = std::array<int, CardStore::kSquares>;  // square s at [s - 1], the centre included

// The card as the check shows it: positions run down the columns, squares
// along the rows.
CardNumbers cardNumbers(const CardStore &store, int card);

// Every square whose number is called, inside the pattern or not.
CardSquareSet markCard(const CardNumbers &numbers, const CalledNumbers &calls);

// Whether the called squares cover the pattern. The free centre is no mark,
// so it counts as covered; a pattern with no squares wins nothing.
bool coversPattern(const CardSquareSet &called, const PatternMarks &pattern);

// The line patterns "Multi Line" tries, in order: the four corners, the two
// diagonals, rows 1 to 5, columns B to O.
inline constexpr int kFourCornersPattern = 41;
inline constexpr int kFirstColumnPattern = 49;  // "B"; "O" is 53
inline constexpr int kLastLinePattern = 53;

// The column of a letter declared free is not tried.
std::vector<int> multiLinePatterns(const FreeLetters &freeLetters);

// One pattern tried against the card: what the window paints while it shows.
struct CardStep {
    int patternIndex = -1;  // the table entry, or -1 for the pattern drawn on the grid
    CardSquareSet pattern;  // squares painted in the pattern colour
    bool wins = false;
    bool showNoWin = false;  // the SORRY NO WIN picture: a loss with no earlier win in this check
    CardSquareSet blinking;  // the squares whose numbers blink, on a win
};

// A window replays the steps in order: it makes each step's pattern current
// (patternIndex, then patternselect) when it is a table entry, paints it on
// the card, announces the step, and clears the card's pattern; then it
// settles the state (below).
struct CardCheck {
    bool multiLine = false;
    CardSquareSet called;
    std::vector<CardStep> steps;  // one, or one per line pattern tried
    bool anyWin() const;
    std::optional<int> firstWinningPattern() const;
};

// The grid's pattern (a table entry or one drawn by hand) against the card.
CardCheck checkCard(const CardNumbers &numbers, const CalledNumbers &calls, const PatternMarks &pattern,
                    int patternIndex = -1);
// "Multi Line": each line pattern in turn; every complete line is announced.
CardCheck checkCardMultiLine(const CardNumbers &numbers, const CalledNumbers &calls, const FreeLetters &freeLetters);

// ---- both checks ----

// The number box's repair of what was typed: not a number (only digits and
// one full stop count) empties it; a full stop empties it and resets the
// digits to "0000"; 5000 or more becomes "4999"; an empty box or 0 changes
// nothing shown.
struct NumberEntry {
    QString text;                   // what the box holds afterwards
    std::optional<QString> digits;  // the four-digit display, when it changes
    int number = 0;                 // the ticket or card to show, 0 for none
};
NumberEntry repairNumberEntry(const QString &typed);

// The last four characters of "0000" and the entry: 42 reads "0042".
QString fourDigits(const QString &entry);

// Left edges of the check windows on the second screen, in twips from the
// primary screen's left; the offsets centre each window there.
inline constexpr std::int64_t kTicketCheckOffsetTwips = 7000;
inline constexpr std::int64_t kCardCheckOffsetTwips = 5300;

struct SecondScreenMove {
    bool sendToSecondScreen = false;  // the Settings option
    bool flashBoardOnSecondScreen = false;
    std::int64_t windowLeftTwips = 0;
    std::int64_t primaryWidthTwips = 0;
    std::int64_t screenWidthPx = 0;
};
// The new left edge, or nothing when the window stays. Computed in 64 bits,
// so no screen width overflows it.
std::optional<std::int64_t> secondScreenLeft(const SecondScreenMove &m, std::int64_t offsetTwips);

}  // namespace tallyhall
