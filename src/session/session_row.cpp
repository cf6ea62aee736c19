/*
 * Converts a programme row's values to and from the drop-down entries the Session Manager shows
 * and stores, and finds the empty fields that block Start or Save. Each column's entry list is
 * built once. For game type, yes/no and win pattern, an entry's position in its list is the enum's
 * value. For call speed, it is a count of 500 ms steps from 1500. The text functions go through
 * the index functions, so -1 means an empty choice throughout.
 */
#include "session/session_row.h"

namespace tallyhall {
namespace {

constexpr int kSlowestMs = 10000;
constexpr int kFastestMs = 1500;
constexpr int kSpeedStepMs = 500;

QStringList callSpeedTexts() {
    QStringList out;
    // Eighteen entries, "1.5" to "10.0": for 2500 ms, 2500 / 1000 gives 2 and 2500 % 1000 / 100
    // gives 5, so "2.5".
    for (int ms = kFastestMs; ms <= kSlowestMs; ms += kSpeedStepMs)
        out << QStringLiteral("%1.%2").arg(ms / 1000).arg(ms % 1000 / 100);
    return out;
}

const QString kEmptyFields = QStringLiteral("One or more of the control fields are empty");

}  // namespace

SessionRow defaultSessionRow() {
    return {.gameType = GameType::Ball90,
            .fullScreen = YesNo::No,
            .voice = YesNo::No,
            .winPattern = WinPattern::AnyLine,
            .callSpeedMs = 4000,
            .reset = YesNo::No,
            .patternName = kDefaultSessionPattern};
}

const QStringList &sessionChoices(SessionColumn column) {
    static const QStringList gameTypes{QStringLiteral("90 Ball"), QStringLiteral("75 Ball")};
    static const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    static const QStringList winPatterns{QStringLiteral("Any Line"), QStringLiteral("Any Two Lines"),
                                         QStringLiteral("Full House")};
    // Built on first use and kept, so the speed list's position stays in step with choiceIndex and
    // setChoiceIndex.
    static const QStringList speeds = callSpeedTexts();
    switch (column) {
    case SessionColumn::GameType: return gameTypes;
    case SessionColumn::WinPattern: return winPatterns;
    case SessionColumn::CallSpeed: return speeds;
    case SessionColumn::FullScreen:
    case SessionColumn::Voice:
    case SessionColumn::Reset: break;
    }
    return yesNo;
}

int choiceIndex(const SessionRow &row, SessionColumn column) {
    switch (column) {
    // These casts rely on each enum's order matching its list (Ball90 = 0 is "90 Ball", Yes = 0 is
    // "Yes"), with None as -1.
    case SessionColumn::GameType: return int(row.gameType);
    case SessionColumn::FullScreen: return int(row.fullScreen);
    case SessionColumn::Voice: return int(row.voice);
    case SessionColumn::WinPattern: return int(row.winPattern);
    case SessionColumn::Reset: return int(row.reset);
    case SessionColumn::CallSpeed: break;
    }
    const int ms = row.callSpeedMs;
    // A speed off the 500 ms grid, or 0, counts as not chosen: 4000 gives (4000 - 1500) / 500 = 5
    // ("4.0"), while 4200 gives -1.
    const bool listed = ms >= kFastestMs && ms <= kSlowestMs && (ms - kFastestMs) % kSpeedStepMs == 0;
    return listed ? (ms - kFastestMs) / kSpeedStepMs : -1;
}

void setChoiceIndex(SessionRow &row, SessionColumn column, int index) {
    // An index off the list becomes -1, which each enum reads as None and call speed reads as 0
    // ms.
    if (index < 0 || index >= sessionChoices(column).size()) index = -1;
    switch (column) {
    case SessionColumn::GameType: row.gameType = GameType(index); return;
    case SessionColumn::FullScreen: row.fullScreen = YesNo(index); return;
    case SessionColumn::Voice: row.voice = YesNo(index); return;
    case SessionColumn::WinPattern: row.winPattern = WinPattern(index); return;
    case SessionColumn::Reset: row.reset = YesNo(index); return;
    case SessionColumn::CallSpeed: row.callSpeedMs = index < 0 ? 0 : kFastestMs + index * kSpeedStepMs; return;
    }
}

QString choiceText(const SessionRow &row, SessionColumn column) {
    const int index = choiceIndex(row, column);
    return index < 0 ? QString() : sessionChoices(column)[index];
}

bool setChoiceText(SessionRow &row, SessionColumn column, const QString &text) {
    const int index = text.isEmpty() ? -1 : int(sessionChoices(column).indexOf(text));
    // An empty text clears the choice; any other text not in the list leaves the row untouched.
    if (!text.isEmpty() && index < 0) return false;
    setChoiceIndex(row, column, index);
    return true;
}

QString FieldProblem::message() const {
    if (removeLastRow) return kEmptyFields + QStringLiteral("\r\nSession Manager will remove the line!");
    // Rows are shown from 1, so row 0 is reported as "No.1", as on the row labels.
    return kEmptyFields + QStringLiteral("\r\nPlease complete line No.%1").arg(row + 1);
}

std::optional<FieldProblem> findEmptyField(std::span<const SessionRow> rows) {
    const int last = int(rows.size()) - 1;
    for (int r = 0; r <= last; ++r) {
        const SessionRow &row = rows[size_t(r)];
        for (SessionColumn c : {SessionColumn::GameType, SessionColumn::FullScreen, SessionColumn::Voice,
                                SessionColumn::WinPattern, SessionColumn::CallSpeed}) {
            if (choiceIndex(row, c) >= 0) continue;
            if (c == SessionColumn::WinPattern && row.gameType == GameType::Ball75) continue;
            // With three rows and row 2 incomplete, removeLastRow is true; a single incomplete row
            // is never removed.
            return FieldProblem{.row = r, .column = c, .removeLastRow = r == last && r > 0};
        }
    }
    return std::nullopt;
}

std::optional<FieldProblem> findEmptyLastReset(std::span<const SessionRow> rows) {
    // Only the last row's reset is checked here, since findEmptyField skips the reset column.
    if (rows.empty() || rows.back().reset != YesNo::None) return std::nullopt;
    const int last = int(rows.size()) - 1;
    return FieldProblem{.row = last, .column = SessionColumn::Reset, .removeLastRow = last > 0};
}

}  // namespace tallyhall
