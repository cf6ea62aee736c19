#pragma once
// Setuplog.txt: the 24 saved settings, one per line, in a fixed order. One
// table of the lines drives the new file, the writer and the reader.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <variant>

#include "core/settings.h"

namespace tallyhall {

// 24 short lines: numbers, colours and three texts of at most 100
// characters come to well under 1 KiB. The limit leaves ample room for a
// hand edit and keeps anything else in its place out of the memory.
constexpr qint64 kSettingsFileMaxBytes = 64 * 1024;

// The field a line holds; its type decides how the line is written and read.
using SettingField = std::variant<i16 *, i32 *, float *, QString *>;

struct SettingLine {
    SettingField (*field)(SettingsValues &);
    // What a new file holds: a whole number, a double (written as a number
    // even where the field is a text), or the field's current value.
    std::variant<std::int64_t, double, std::monostate> fresh;
};

extern const std::array<SettingLine, 24> kSettingLines;

// The bytes of a new settings file; lines that have no fixed default take
// their current value from `s` (the dot-matrix texts, the session count).
QByteArray defaultSettingsBytes(const SettingsValues &s);

QByteArray writeSettings(const SettingsValues &s);

// Reads the 24 values into `s`. Throws StartupError, leaving `s` untouched,
// when the file is short, a number line holds text or too large a number, a
// call speed is out of range or a colour that must be a number is not.
// Texts are read as their whole line after any leading blanks, so a comma or
// a quote typed by the operator survives; trailing blanks are kept.
void readSettings(QByteArrayView bytes, SettingsValues &s);

// The call-speed control value (ms) for a saved speed in seconds.
int speedControlValue(float seconds);

}  // namespace tallyhall
