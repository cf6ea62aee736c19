/*
 * Holds the setters that change two fields as a pair and announce one change only when either
 * differs, and reads colour text into a 32-bit value.
 */
#include "core/settings.h"

#include <cmath>

namespace tallyhall {

void Settings::replaceAll(const SettingsValues &v) {
    v_ = v;
    Q_EMIT changed(Setting::All);
}

void Settings::setCallSpeeds(float speed90, float speed75) {
    // An unchanged pair returns before the signal, so listeners hear nothing.
    if (v_.callSpeed90 == speed90 && v_.callSpeed75 == speed75) return;
    v_.callSpeed90 = speed90;
    v_.callSpeed75 = speed75;
    Q_EMIT changed(Setting::CallSpeeds);
}

void Settings::setSecondScreens(i16 flashBoard, i16 winCheck) {
    if (v_.flashBoardToSecondScreen == flashBoard && v_.winCheckToSecondScreen == winCheck) return;
    v_.flashBoardToSecondScreen = flashBoard;
    v_.winCheckToSecondScreen = winCheck;
    Q_EMIT changed(Setting::SecondScreens);
}

std::optional<std::int32_t> colourFromText(const QString &text) {
    bool ok = false;
    const QString t = text.trimmed();
    qint64 v = t.toLongLong(&ok);
    if (!ok) {
        // A colour saved through a double ("-2147483648.0") is still whole.
        double d = t.toDouble(&ok);
        // A text such as 3.5 is refused, while 16777215.0 passes as 16777215.
        if (!ok || d != std::floor(d)) return std::nullopt;
        v = qint64(d);
    }
    // Values from INT32_MIN up to 0xFFFFFFFF are taken; those above INT32_MAX wrap through the
    // unsigned cast into negatives, so 4294967295 reads as -1.
    if (v < INT32_MIN || v > 0xFFFFFFFFLL) return std::nullopt;
    return std::int32_t(std::uint32_t(v));
}

}  // namespace tallyhall
