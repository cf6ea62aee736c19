/*
 * Gives Google Test PrintTo overloads, found through the tallyhall namespace, so a failing
 * expectation shows a SessionRow as its six columns' choice texts and its pattern name, and shows
 * a FieldProblem as its row, column number and remove or keep.
 */
#pragma once
// Readable failure messages for session rows and problems.
#include <ostream>

#include "session/session_row.h"

namespace tallyhall {

inline void PrintTo(const SessionRow &row, std::ostream *os) {
    *os << '{';
    for (SessionColumn c : {SessionColumn::GameType, SessionColumn::FullScreen, SessionColumn::Voice,
                            SessionColumn::WinPattern, SessionColumn::CallSpeed, SessionColumn::Reset})
        *os << '"' << choiceText(row, c).toStdString() << "\", ";
    *os << '"' << row.patternName.toStdString() << "\"}";
}

inline void PrintTo(const FieldProblem &p, std::ostream *os) {
    *os << "{row " << p.row << ", column " << int(p.column) << (p.removeLastRow ? ", remove}" : ", keep}");
}

}  // namespace tallyhall
