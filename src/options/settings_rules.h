#pragma once
// What the Settings window's boxes do with what the operator gives them,
// worked out without a window: number boxes that repair their text, the room
// left on a dot-matrix line, and the answers of the colour and font dialogs.
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace tallyhall::options {

// A number box's repair as it is typed: a minus sign is refused (dropped);
// anything else that is not a number (digits, and one full stop where
// `fractions` allows it) empties the box; a number above `max` becomes max.
QString repairNumberText(const QString &typed, int max, bool fractions);

// The number a box holds, rounded half to even as the settings keep it; 0
// when the box holds no number.
std::int32_t boxNumber(const QString &text);

// What the settings file can keep of a text typed for it: characters of
// its Windows-1252 text, no control characters. Anything else would come
// back from the file changed, so the box drops it as it is typed.
QString keepFileCharacters(const QString &typed);

// A dot-matrix line holds as much text as fits in 410 pixels of the
// window's own font, less one pixel to spare.
inline constexpr int kDotLineRoomPx = 410;
inline constexpr int kDotLineMaxLength = 100;

struct DotLineFit {
    QString text;   // what the line keeps
    int room = 0;   // what the room box shows
    int maxLength;  // what the box then takes
    bool cut = false;
};

// The line as typed, measured by `width` (pixels): while the room left is
// not above 1 the last character goes; a cut line shows a room of 1 and
// takes no more characters than it has.
DotLineFit fitDotLine(const QString &typed, const std::function<int(const QString &)> &width);

// The colour dialog's answer as a colour value (red in the low byte); black
// or no choice at all changes nothing.
std::optional<std::int32_t> chosenColour(const std::optional<QColor> &answer);

// The font dialog's family; an empty or blank name is Arial.
QString fontNameOrArial(const QString &family);

}  // namespace tallyhall::options
