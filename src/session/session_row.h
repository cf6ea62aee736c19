#pragma once
// One game of the evening's programme as the Session Manager lists it: six
// drop-down choices and the 75-ball pattern's name. A choice not made yet is
// empty. The lists below are the drop-downs' entries, in the order shown.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace tallyhall {

inline constexpr int kMaxSessionRows = 15;

enum class GameType { None = -1, Ball90, Ball75 };
enum class YesNo { None = -1, Yes, No };
enum class WinPattern { None = -1, AnyLine, AnyTwoLines, FullHouse };

// The drop-downs of a row, in the order the file holds them.
enum class SessionColumn { GameType, FullScreen, Voice, WinPattern, CallSpeed, Reset };
inline constexpr int kSessionColumns = 6;

inline const QString kDefaultSessionPattern = QStringLiteral("Full Board");

struct SessionRow {
    GameType gameType = GameType::None;
    YesNo fullScreen = YesNo::None;  // on the players' flash board, or in the caller window
    YesNo voice = YesNo::None;
    WinPattern winPattern = WinPattern::None;  // the 90-ball win stage; a 75-ball row ignores it
    int callSpeedMs = 0;                       // 1500 to 10000 in steps of 500; 0 when not chosen
    // Yes: the calls are cleared when the game ends; No: the next game
    // continues on them.
    YesNo reset = YesNo::None;
    QString patternName = kDefaultSessionPattern;  // the 75-ball pattern, by its table name

    bool operator==(const SessionRow &) const = default;
};

// The row a first start writes: a 90-ball game in the caller window.
SessionRow defaultSessionRow();

// The drop-down's entries, as shown and as stored.
const QStringList &sessionChoices(SessionColumn column);
// The entry chosen in that drop-down, -1 when none.
int choiceIndex(const SessionRow &row, SessionColumn column);
// Chooses entry `index`; -1 (or any index off the list) empties the choice.
void setChoiceIndex(SessionRow &row, SessionColumn column, int index);
// The chosen entry's text, empty when none.
QString choiceText(const SessionRow &row, SessionColumn column);
// Chooses the entry equal to `text`, letter case and blanks included; an
// empty text empties the choice. False, changing nothing, for any other text.
bool setChoiceText(SessionRow &row, SessionColumn column, const QString &text);

// An empty field found by the checks that Start, Clone, closing and Save run.
struct FieldProblem {
    int row = 0;  // the first row holding an empty field
    SessionColumn column = SessionColumn::GameType;
    // The row is the last one and not the only one: removing the last row
    // takes away exactly the incomplete game. Otherwise every row stays and
    // the operator is sent to the row named.
    bool removeLastRow = false;

    QString message() const;
    bool operator==(const FieldProblem &) const = default;
};

// The first empty drop-down, row by row, in the order game type, full
// screen, voice, win pattern, call speed (a 75-ball row's win pattern may
// stay empty; the reset is not looked at). None when every row is complete.
std::optional<FieldProblem> findEmptyField(std::span<const SessionRow> rows);

// Save's own check: the last row's reset must be chosen.
std::optional<FieldProblem> findEmptyLastReset(std::span<const SessionRow> rows);

}  // namespace tallyhall
