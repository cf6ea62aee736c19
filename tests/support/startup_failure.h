#pragma once
// The start-up failure a reader raises: its number, and the file it names.
#include <QString>
#include <functional>
#include <ostream>

#include "core/startup_error.h"

namespace tallyhall::testing {

struct StartupFailure {
    int number = 0;  // 0: no failure
    QString file;    // the file the message names; empty when none
    bool operator==(const StartupFailure &) const = default;
};

inline void PrintTo(const StartupFailure &f, std::ostream *os) {
    *os << "error " << f.number << " naming \"" << f.file.toStdString() << '"';
}

// The failure f raises; number 0 when it raises none.
inline StartupFailure startupFailureFrom(const std::function<void()> &f) {
    try {
        f();
    } catch (const StartupError &e) {
        return {e.number(), e.file()};
    }
    return {};
}

// The number of the start-up failure f raises; 0 when it raises none.
inline int startupFailureOf(const std::function<void()> &f) { return startupFailureFrom(f).number; }

}  // namespace tallyhall::testing
