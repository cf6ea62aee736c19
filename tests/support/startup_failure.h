#pragma once
// The start-up failure a reader raises, as its number.
#include <functional>

#include "core/startup_error.h"

namespace tallyhall::testing {

// The number of the start-up failure f raises; 0 when it raises none.
inline int startupFailureOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const StartupError &e) {
        return e.number();
    }
    return 0;
}

}  // namespace tallyhall::testing
