/*
 * Builds the message shown when start-up stops, and turns the outcome of reading a file into its
 * bytes or a StartupError with the matching code. readStartupFile wraps that read so that any such
 * error names the path.
 */
#include "core/startup_error.h"

#include <QDir>
#include <QFileInfo>

namespace tallyhall {

QString startupFailureText(int number, const QString &file) {
    QString text = QStringLiteral(
                       "An unexpected error has been encountered.\r\n"
                       "Please try running the software in compatibility mode.\r\n"
                       "Error ") +
                   QString::number(number);
    // The operator cannot see the program's error output: the message is
    // where they learn which file to look at.
    if (!file.isEmpty()) text += QStringLiteral("\r\n") + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    return text;
}

QByteArray startupBytes(const platform::FileContents &contents) {
    // None, Missing and TooLarge each map to one outcome; NotRegular and Unusable leave the switch
    // and reach the FileAccess throw below, as would a value outside the enum.
    switch (contents.problem) {
    case platform::FileProblem::None: return contents.bytes;
    case platform::FileProblem::Missing: throw StartupError(StartupErrorCode::FileNotFound, contents.error);
    case platform::FileProblem::TooLarge: throw StartupError(StartupErrorCode::FileTooLarge, contents.error);
    case platform::FileProblem::NotRegular:
    case platform::FileProblem::Unusable: break;
    }
    throw StartupError(StartupErrorCode::FileAccess, contents.error);
}

// The size limit is passed to the platform reader, and readingFile adds `path` to any error that
// names no file yet.
QByteArray readStartupFile(const QString &path, qint64 maxBytes) {
    return readingFile(path, [&] { return startupBytes(platform::readRegularFile(path, maxBytes)); });
}

}  // namespace tallyhall
