#include "core/shared_state.h"

#include <cmath>

namespace tallyhall {

std::optional<std::int32_t> colourFromText(const QString &text) {
    bool ok = false;
    const QString t = text.trimmed();
    qint64 v = t.toLongLong(&ok);
    if (!ok) {
        // A colour saved through a double ("-2147483648.0") is still whole.
        double d = t.toDouble(&ok);
        if (!ok || d != std::floor(d)) return std::nullopt;
        v = qint64(d);
    }
    if (v < INT32_MIN || v > 0xFFFFFFFFLL) return std::nullopt;
    return std::int32_t(std::uint32_t(v));
}

}  // namespace tallyhall
