#pragma once
// Smanager.txt, the evening's programme between runs: seven lines a game
// (game type, full screen, voice, win pattern, call speed, reset, pattern
// name), no header and no count. The count is the settings' last-row line.
#include <QByteArray>
#include <QString>
#include <span>
#include <vector>

#include "core/startup_error.h"
#include "session/session_row.h"

namespace tallyhall {

// Fifteen games of seven short lines come to about 2 KiB; the limit leaves
// room for a hand edit and keeps anything else in its place out of memory.
constexpr qint64 kSessionFileMaxBytes = 64 * 1024;

// What stops the Session Manager from filling its rows, with the number its
// message shows after "Error ". The numbers are the start-up failure ones,
// so one list serves the hall's support line.
enum class SessionFileError : int {
    None = 0,
    Missing = int(StartupErrorCode::FileNotFound),
    NotReadable = int(StartupErrorCode::FileAccess),  // a folder, a device, no permission
    TooLarge = int(StartupErrorCode::FileTooLarge),
    TooFewLines = int(StartupErrorCode::InputPastEnd),
    NotInList = int(StartupErrorCode::InvalidValue),        // a value none of the drop-down entries equals
    RowCount = int(StartupErrorCode::SubscriptOutOfRange),  // not 1 to 15 games
};

struct SessionFileRead {
    // The rows filled before an error, all of them when there was none.
    std::vector<SessionRow> rows;
    SessionFileError error = SessionFileError::None;
    QString detail;  // for the log: what was wrong, and where

    bool ok() const { return error == SessionFileError::None; }
    int errorNumber() const { return int(error); }
};

// "An error has been encountered." and the error's number.
QString sessionErrorText(int number);

// The bytes of rows 0 to lastRow. A line is one item, read whole after
// leading blanks; an empty line empties its choice. Lines after the last row
// needed are ignored. A file short of lines fills no row; a value in no
// drop-down's list stops the filling at its row.
SessionFileRead readSessionRows(QByteArrayView bytes, int lastRow);

// The same from the file at `path`, which must be a regular file of at most
// kSessionFileMaxBytes. The file is only read.
SessionFileRead loadSessionFile(const QString &path, int lastRow);

// The file's bytes for these rows: Windows-1252, CR LF after every line, an
// empty choice as an empty line.
QByteArray sessionFileBytes(std::span<const SessionRow> rows);

// Smanager.txt as a first start writes it: one 90-ball game.
QByteArray defaultSessionBytes();

// Replaces the file at `path` atomically with these rows. False, with the
// reason in `error` and the old file as it was, when the folder or the disk
// refuses, or when the rows are not 1 to 15 games (such a file could not be
// read back).
bool saveSessionFile(const QString &path, std::span<const SessionRow> rows, QString *error = nullptr);

}  // namespace tallyhall
