/*
 * Plain helpers, sharing no state, that turn what the operator types or picks in the Settings
 * window into values the settings can hold. Number text is cleaned and capped, box text read as a
 * 32-bit int, file-name text kept to characters cp1252 holds, a dot line cut to fit its box, and a
 * colour answer packed into an int.
 */
#include "options/settings_rules.h"

#include <algorithm>
#include <cmath>

#include "core/text_format.h"

namespace tallyhall::options {

QString repairNumberText(const QString &typed, int max, bool fractions) {
    QString text = typed;
    // Minus signs are dropped anywhere in the text: "-12" becomes "12".
    text.remove(QLatin1Char('-'));
    int stops = 0;
    for (QChar c : text) {
        // With fractions allowed, only the first '.' passes; a second falls to the digit test and
        // empties the result, as "1.2.3" gives "".
        if (c == QLatin1Char('.') && fractions && ++stops == 1) continue;
        // isDigit also accepts digits of other scripts; the > '9' test keeps only ASCII 0 to 9.
        if (!c.isDigit() || c.unicode() > '9') return {};
    }
    if (text.isEmpty() || text == QLatin1String(".")) return text;
    // Digits alone are compared as they are: a number too long for an int
    // is above any max.
    const QString whole = text.section(QLatin1Char('.'), 0, 0);
    QString significant = whole;
    while (significant.size() > 1 && significant.startsWith(QLatin1Char('0'))) significant.remove(0, 1);
    // For example, "0000012345678901" keeps 11 significant digits, so it is taken as above max.
    const bool tooLong = significant.size() > 9;
    const double value = tooLong ? double(max) + 1 : text.toDouble();
    // For example, "250" with max 99 gives "99".
    if (value > max) return QString::number(max);
    return text;
}

std::int32_t boxNumber(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 0;
    const double clamped = std::clamp(v, -2147483648.0, 2147483647.0);
    // nearbyint rounds under the current rounding mode; in the default mode 2.5 becomes 2.
    return std::int32_t(std::nearbyint(clamped));
}

QString keepFileCharacters(const QString &typed) {
    QString kept;
    kept.reserve(typed.size());
    for (QChar c : typed) {
        if (c.isSurrogate() || c.unicode() < 0x20 || c.unicode() == 0x7F) continue;
        const QString one(c);
        // A character is kept only when a round trip through cp1252 gives it back unchanged.
        if (text::fromCp1252(text::toCp1252(one)) == one) kept += c;
    }
    return kept;
}

DotLineFit fitDotLine(const QString &typed, const std::function<int(const QString &)> &width) {
    // A line from a hand-edited file may be longer than a box takes.
    DotLineFit fit{.text = typed.left(kDotLineMaxLength), .room = 0, .maxLength = kDotLineMaxLength};
    fit.room = kDotLineRoomPx - width(fit.text);
    // Characters are chopped until more than 1 px of room is left; a cut line is then given room 1
    // and a maxLength equal to its new length.
    while (fit.room <= 1 && !fit.text.isEmpty()) {
        fit.text.chop(1);
        fit.cut = true;
        fit.room = kDotLineRoomPx - width(fit.text);
    }
    if (fit.cut) {
        fit.room = 1;
        fit.maxLength = int(fit.text.size());
    }
    return fit;
}

std::optional<std::int32_t> chosenColour(const std::optional<QColor> &answer) {
    if (!answer || !answer->isValid()) return std::nullopt;
    const std::int32_t c = answer->red() | (answer->green() << 8) | (answer->blue() << 16);
    // Red sits in the low byte, so pure red gives 255; black packs to 0 and counts as no choice.
    if (c == 0) return std::nullopt;
    return c;
}

QString fontNameOrArial(const QString &family) { return family.trimmed().isEmpty() ? QStringLiteral("Arial") : family; }

}  // namespace tallyhall::options
