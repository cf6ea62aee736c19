#pragma once
// Everything that can stop start-up, each with the stable number that the
// start-up failure message shows after "Error ". The numbers follow the
// classic run-time error codes a hall's support line will recognise.
#include <QString>
#include <exception>

#include "platform/regular_file.h"

namespace tallyhall {

enum class StartupErrorCode : int {
    Overflow = 6,             // a number too large for its field
    FileTooLarge = 7,         // a file far larger than its format allows
    SubscriptOutOfRange = 9,  // a history number outside the board, or too many
    TypeMismatch = 13,        // text where a number belongs
    FileNotFound = 53,        // a store, picture or other shipped file is missing
    InputPastEnd = 62,        // a file ends before all its values were read
    FileAccess = 75,          // a file could not be created, written or read
    PathNotFound = 76,        // the System folder is missing
    InvalidValue = 380,       // a value the window cannot take (call speed)
    Internal = 51,            // anything else that went wrong
};

class StartupError : public std::exception {
public:
    StartupError(StartupErrorCode code, QString detail) : code_(code), detail_(std::move(detail)) {}
    StartupErrorCode code() const { return code_; }
    int number() const { return int(code_); }
    const QString &detail() const { return detail_; }
    const char *what() const noexcept override { return "start-up failure"; }

private:
    StartupErrorCode code_;
    QString detail_;
};

// The message shown before the program ends: three lines joined by CR LF.
QString startupFailureText(int number);

// The bytes of a file read during start-up. Throws StartupError: missing is
// FileNotFound; not a regular file, or unreadable, is FileAccess; larger than
// its format allows is FileTooLarge.
QByteArray startupBytes(const platform::FileContents &contents);
QByteArray readStartupFile(const QString &path, qint64 maxBytes);

}  // namespace tallyhall
