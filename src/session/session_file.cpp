/*
 * Reads and writes the session list as plain text with no header, seven lines per game: the six
 * choices in kFileColumns order, then the pattern name. Loading reads a size-limited regular file
 * and passes its bytes to readSessionRows. Saving builds the bytes with sessionFileBytes and
 * replaces the file in one step. The game count is not in the file; the caller passes it as
 * lastRow, and both reading and saving check it against 1 to kMaxSessionRows.
 */
#include "session/session_file.h"

#include "core/text_format.h"
#include "platform/durable_file.h"
#include "platform/regular_file.h"

namespace tallyhall {
namespace {

// Six choice lines plus one pattern-name line; readSessionRows finds the pattern at offset
// std::size(kFileColumns), so the two must stay six apart from seven.
constexpr int kLinesPerRow = 7;
// Reading and writing share this order, so a saved file reads back into the same columns.
constexpr SessionColumn kFileColumns[] = {SessionColumn::GameType,   SessionColumn::FullScreen, SessionColumn::Voice,
                                          SessionColumn::WinPattern, SessionColumn::CallSpeed,  SessionColumn::Reset};

SessionFileRead failed(SessionFileError error, QString detail, std::vector<SessionRow> rows = {}) {
    return {.rows = std::move(rows), .error = error, .detail = std::move(detail)};
}

// NotRegular and Unusable both fall through to NotReadable, so the operator sees one number for
// any file that exists but cannot be used.
SessionFileError errorFor(platform::FileProblem problem) {
    switch (problem) {
    case platform::FileProblem::None: return SessionFileError::None;
    case platform::FileProblem::Missing: return SessionFileError::Missing;
    case platform::FileProblem::TooLarge: return SessionFileError::TooLarge;
    case platform::FileProblem::NotRegular:
    case platform::FileProblem::Unusable: break;
    }
    return SessionFileError::NotReadable;
}

bool validRowCount(qsizetype rows) { return rows >= 1 && rows <= kMaxSessionRows; }

}  // namespace

QString sessionErrorText(int number) {
    return QStringLiteral("An error has been encountered.\r\n\r\nError %1").arg(number);
}

SessionFileRead readSessionRows(QByteArrayView bytes, int lastRow) {
    // lastRow is widened before adding one, so the largest int cannot overflow; lastRow -1 asks
    // for zero games and is refused here.
    if (!validRowCount(qsizetype(lastRow) + 1))
        return failed(SessionFileError::RowCount, QStringLiteral("the settings ask for %1 session games, not 1 to %2")
                                                      .arg(qsizetype(lastRow) + 1)
                                                      .arg(kMaxSessionRows));
    const std::vector<QByteArrayView> lines = text::splitLines(bytes);
    // Example: lastRow 2 needs 3 × 7 = 21 lines, and lines past the 21st are never looked at.
    const size_t needed = size_t(lastRow + 1) * kLinesPerRow;
    if (lines.size() < needed)
        return failed(SessionFileError::TooFewLines, QStringLiteral("Smanager.txt has %1 lines, not the %2 of %3 games")
                                                         .arg(lines.size())
                                                         .arg(needed)
                                                         .arg(lastRow + 1));

    SessionFileRead out;
    for (int r = 0; r <= lastRow; ++r) {
        const size_t first = size_t(r) * kLinesPerRow;
        SessionRow row;
        for (size_t k = 0; k < std::size(kFileColumns); ++k) {
            const QString value = text::readTextLine(lines[first + k]);
            if (!setChoiceText(row, kFileColumns[k], value))
                return failed(SessionFileError::NotInList,
                              QStringLiteral("Smanager.txt line %1 holds \"%2\", no entry of its list")
                                  .arg(first + k + 1)
                                  .arg(value),
                              std::move(out.rows));
        }
        // Unlike the choices, the pattern name is taken as it stands, with no list to match.
        row.patternName = text::readTextLine(lines[first + std::size(kFileColumns)]);
        out.rows.push_back(row);
    }
    return out;
}

SessionFileRead loadSessionFile(const QString &path, int lastRow) {
    platform::FileContents contents = platform::readRegularFile(path, kSessionFileMaxBytes);
    // No rows come back; the platform's error text becomes the log detail.
    if (!contents.ok()) return failed(errorFor(contents.problem), contents.error);
    return readSessionRows(contents.bytes, lastRow);
}

QByteArray sessionFileBytes(std::span<const SessionRow> rows) {
    text::Writer w;
    for (const SessionRow &row : rows) {
        for (SessionColumn column : kFileColumns) w.text(choiceText(row, column));
        w.text(row.patternName);
    }
    return w.bytes();
}

QByteArray defaultSessionBytes() {
    const SessionRow row = defaultSessionRow();
    return sessionFileBytes({&row, 1});
}

bool saveSessionFile(const QString &path, std::span<const SessionRow> rows, QString *error) {
    if (!validRowCount(qsizetype(rows.size()))) {
        if (error)
            *error = QStringLiteral("a session list holds 1 to %1 games, not %2").arg(kMaxSessionRows).arg(rows.size());
        return false;
    }
    return platform::writeFileAtomically(path, sessionFileBytes(rows), error);
}

}  // namespace tallyhall
