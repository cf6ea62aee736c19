/*
 * Checks a session row's six drop-down columns and the field checks run before a start or a save.
 * sessionChoices() gives each column's fixed entries. setChoiceText() and setChoiceIndex() write a
 * row's field from an entry, and choiceText() and choiceIndex() read it back, using -1 and the
 * empty text for no choice. findEmptyField() and findEmptyLastReset() return the FieldProblem the
 * operator must fix, and its message() text.
 */
#include <gtest/gtest.h>

#include "session/session_print.h"
#include "session/session_row.h"

using namespace tallyhall;

namespace {

// The six drop-down columns, in their order along a row.
constexpr SessionColumn kColumns[] = {SessionColumn::GameType,   SessionColumn::FullScreen, SessionColumn::Voice,
                                      SessionColumn::WinPattern, SessionColumn::CallSpeed,  SessionColumn::Reset};

// The default row is a 90-ball game with every field chosen, so the empty-field check passes it.
SessionRow game90() { return defaultSessionRow(); }

// A 75-ball row carries a pattern name and no win pattern, and the field check accepts it that
// way.
SessionRow game75(const QString &pattern = kDefaultSessionPattern) {
    SessionRow r = defaultSessionRow();
    r.gameType = GameType::Ball75;
    r.winPattern = WinPattern::None;  // a 75-ball row needs none
    r.patternName = pattern;
    return r;
}

// Index -1 empties one column, making a field that the checks must find.
SessionRow without(SessionRow r, SessionColumn column) {
    setChoiceIndex(r, column, -1);
    return r;
}

}  // namespace

// Call speeds run from 1.5 to 10.0 seconds in half-second steps, eighteen entries. The yes/no
// columns list Yes first.
TEST(SessionRow, DropDownsHoldTheirFixedEntries) {
    EXPECT_EQ(sessionChoices(SessionColumn::GameType), QStringList({"90 Ball", "75 Ball"}));
    EXPECT_EQ(sessionChoices(SessionColumn::WinPattern), QStringList({"Any Line", "Any Two Lines", "Full House"}));
    for (SessionColumn c : {SessionColumn::FullScreen, SessionColumn::Voice, SessionColumn::Reset})
        EXPECT_EQ(sessionChoices(c), QStringList({"Yes", "No"}));
    const QStringList speeds = sessionChoices(SessionColumn::CallSpeed);
    EXPECT_EQ(speeds, QStringList({"1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "6.5", "7.0",
                                   "7.5", "8.0", "8.5", "9.0", "9.5", "10.0"}));
}

TEST(SessionRow, EveryEntryIsChosenByItsTextAndReadBackTheSame) {
    for (SessionColumn c : kColumns) {
        const QStringList &entries = sessionChoices(c);
        for (int i = 0; i < entries.size(); ++i) {
            SessionRow row;
            ASSERT_TRUE(setChoiceText(row, c, entries[i])) << entries[i].toStdString();
            EXPECT_EQ(choiceIndex(row, c), i);
            EXPECT_EQ(choiceText(row, c), entries[i]);
        }
    }
    SessionRow row;
    // Worked example: entry 5 is "4.0", stored as 4000 ms. Entry 17, the last, is "10.0", stored
    // as 10000 ms.
    setChoiceIndex(row, SessionColumn::CallSpeed, 5);
    EXPECT_EQ(row.callSpeedMs, 4000);
    setChoiceIndex(row, SessionColumn::CallSpeed, 17);
    EXPECT_EQ(row.callSpeedMs, 10000);
}

// Only the exact entry text is taken: case, trailing spaces and number format all count. "4" and
// "4.00" are refused, as are speeds off the list. A refused text leaves the row unchanged.
TEST(SessionRow, OnlyAnExactEntryOrNothingIsTaken) {
    struct Case {
        SessionColumn column;
        const char *text;
    };
    const Case refused[] = {
        {SessionColumn::GameType, "90 ball"},  {SessionColumn::GameType, "90 Ball "},
        {SessionColumn::GameType, "90"},       {SessionColumn::FullScreen, "yes"},
        {SessionColumn::Voice, "True"},        {SessionColumn::WinPattern, "Full house"},
        {SessionColumn::CallSpeed, "4"},       {SessionColumn::CallSpeed, "4.00"},
        {SessionColumn::CallSpeed, "11.0"},    {SessionColumn::CallSpeed, "1.0"},
        {SessionColumn::Reset, "Yes, please"},
    };
    for (const Case &c : refused) {
        SessionRow row = game90();
        EXPECT_FALSE(setChoiceText(row, c.column, QString::fromLatin1(c.text))) << c.text;
        EXPECT_EQ(row, game90()) << c.text;  // nothing changed
    }
    // An empty text empties the choice: a saved 75-ball row has no win pattern.
    SessionRow row = game90();
    EXPECT_TRUE(setChoiceText(row, SessionColumn::WinPattern, QString()));
    EXPECT_EQ(choiceIndex(row, SessionColumn::WinPattern), -1);
    EXPECT_EQ(choiceText(row, SessionColumn::WinPattern), QString());

    // A speed that is on no list entry shows as no choice, not as a wrong one.
    row.callSpeedMs = 1700;
    EXPECT_EQ(choiceIndex(row, SessionColumn::CallSpeed), -1);
}

// The check sends the operator to the first empty field; only when that
// field is in the last row (and it is not the only row) is that row removed,
// so a complete game is never taken out of the programme.
TEST(SessionRow, EmptyFieldCheckFindsTheFirstEmptyFieldAndItsRow) {
    using C = SessionColumn;
    struct Case {
        const char *what;
        std::vector<SessionRow> rows;
        std::optional<FieldProblem> want;
    };
    // An added blank row is reported at its first column, GameType, with removeLastRow set because
    // it is the last of several. An empty first row is reported even when a blank row follows it.
    // An empty reset is ignored by this check, and an empty list passes.
    const Case cases[] = {
        {"every field chosen", {game90(), game75(), game90()}, std::nullopt},
        {"a 75-ball row without a win pattern", {game90(), game75()}, std::nullopt},
        {"the reset is not part of it", {game90(), without(game90(), C::Reset)}, std::nullopt},
        {"no rows", {}, std::nullopt},
        {"an added row not yet filled", {game90(), game90(), SessionRow{}}, FieldProblem{2, C::GameType, true}},
        {"the last row's speed", {game90(), without(game90(), C::CallSpeed)}, FieldProblem{1, C::CallSpeed, true}},
        {"the only row", {without(game90(), C::Voice)}, FieldProblem{0, C::Voice, false}},
        {"a middle row: every row stays",
         {game90(), without(game90(), C::WinPattern), game75()},
         FieldProblem{1, C::WinPattern, false}},
        {"the first of two", {without(game90(), C::FullScreen), SessionRow{}}, FieldProblem{0, C::FullScreen, false}},
        {"in field order", {without(without(game75(), C::CallSpeed), C::Voice)}, FieldProblem{0, C::Voice, false}},
    };
    for (const Case &c : cases) EXPECT_EQ(findEmptyField(c.rows), c.want) << c.what;
}

// Only the last row's reset is checked; an earlier row's empty reset passes. Removal is offered
// only when that row is not the only one.
TEST(SessionRow, SaveChecksOnlyTheLastRowsReset) {
    using C = SessionColumn;
    struct Case {
        const char *what;
        std::vector<SessionRow> rows;
        std::optional<FieldProblem> want;
    };
    const Case cases[] = {
        {"chosen", {game90(), game75()}, std::nullopt},
        {"an earlier row's", {without(game90(), C::Reset), game75()}, std::nullopt},
        {"the last of three", {game90(), game90(), without(game75(), C::Reset)}, FieldProblem{2, C::Reset, true}},
        {"the only row's", {without(game90(), C::Reset)}, FieldProblem{0, C::Reset, false}},
        {"no rows", {}, std::nullopt},
    };
    for (const Case &c : cases) EXPECT_EQ(findEmptyLastReset(c.rows), c.want) << c.what;
}

// With removal the message says the line will go. Otherwise it names the line counted from one, so
// row 1 reads "No.2".
TEST(SessionRow, TheMessageSaysWhatHappens) {
    EXPECT_EQ((FieldProblem{.row = 3, .removeLastRow = true}).message(),
              "One or more of the control fields are empty\r\nSession Manager will remove the line!");
    EXPECT_EQ((FieldProblem{.row = 1, .removeLastRow = false}).message(),
              "One or more of the control fields are empty\r\nPlease complete line No.2");
}
