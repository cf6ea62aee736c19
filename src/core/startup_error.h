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
    SubscriptOutOfRange = 9,  // a number off the board, a number called twice, or too many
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
    StartupError(StartupErrorCode code, QString detail, QString file = {})
        : code_(code), detail_(std::move(detail)), file_(std::move(file)) {}
    StartupErrorCode code() const { return code_; }
    int number() const { return int(code_); }
    const QString &detail() const { return detail_; }
    // The file that stopped start-up; empty when it was not a file.
    const QString &file() const { return file_; }
    const char *what() const noexcept override { return "start-up failure"; }

private:
    StartupErrorCode code_;
    QString detail_;
    QString file_;
};

// The message shown before the program ends: three lines joined by CR LF,
// and a fourth naming `file` when a file stopped start-up.
QString startupFailureText(int number, const QString &file = {});

// Runs `read` and names `file` in a StartupError it throws that names no
// file: the readers of a format see only its bytes, their callers know where
// the bytes came from.
template <class Read>
auto readingFile(const QString &file, Read &&read) -> decltype(read()) {
    try {
        return read();
    } catch (const StartupError &e) {
        if (!e.file().isEmpty()) throw;
        throw StartupError(e.code(), e.detail(), file);
    }
}

// The bytes of a file read during start-up. Throws StartupError: missing is
// FileNotFound; not a regular file, or unreadable, is FileAccess; larger than
// its format allows is FileTooLarge. readStartupFile names the file.
QByteArray startupBytes(const platform::FileContents &contents);
QByteArray readStartupFile(const QString &path, qint64 maxBytes);

}  // namespace tallyhall
