#include "core/startup_error.h"

namespace tallyhall {

QString startupFailureText(int number) {
    return QStringLiteral("An unexpected error has been encountered.\r\n"
                          "Please try running the software in compatibility mode.\r\n"
                          "Error ") +
           QString::number(number);
}

}  // namespace tallyhall
