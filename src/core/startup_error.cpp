#include "core/startup_error.h"

namespace tallyhall {

QString startupFailureText(int number) {
    return QStringLiteral(
               "An unexpected error has been encountered.\r\n"
               "Please try running the software in compatibility mode.\r\n"
               "Error ") +
           QString::number(number);
}

QByteArray startupBytes(const platform::FileContents &contents) {
    switch (contents.problem) {
    case platform::FileProblem::None: return contents.bytes;
    case platform::FileProblem::Missing: throw StartupError(StartupErrorCode::FileNotFound, contents.error);
    case platform::FileProblem::TooLarge: throw StartupError(StartupErrorCode::FileTooLarge, contents.error);
    case platform::FileProblem::NotRegular:
    case platform::FileProblem::Unusable: break;
    }
    throw StartupError(StartupErrorCode::FileAccess, contents.error);
}

QByteArray readStartupFile(const QString &path, qint64 maxBytes) {
    return startupBytes(platform::readRegularFile(path, maxBytes));
}

}  // namespace tallyhall
