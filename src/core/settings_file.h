#pragma once
// Setuplog.txt: the 24 saved settings, one per line, in a fixed order.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "core/shared_state.h"

namespace tallyhall {

// 24 short lines: numbers, colours and three texts of at most 100
// characters come to well under 1 KiB. The limit leaves ample room for a
// hand edit and keeps anything else in its place out of the memory.
constexpr qint64 kSettingsFileMaxBytes = 64 * 1024;

struct Settings {
    i16 startAs75 = 0;
    QString backdropColour;
    i16 backdropActive = 0;
    float callSpeed90 = 0;
    float callSpeed75 = 0;
    QString patternColour;
    i16 voiceMale = 0;
    i16 flashBoardOpaque = 0;
    QString boardFontColour;
    QString flashBoardBackColour;
    std::array<QString, 3> dotMatrixText;
    i16 dotScrollSpeed = 0;
    i16 ballSet = 0;
    i16 settingsWritten = 0;
    i16 sessionGameCount = 0;
    i16 countdownSeconds = 0;
    i16 nCounterLogOn = 0;
    i16 cardPrintSize = 0;
    i32 gameCounter = 0;
    i16 gameCounterVisible = 0;
    i16 flashBoardToSecondScreen = 0;
    i16 winCheckToSecondScreen = 0;

    static Settings fromState(const SharedState &s);
    void applyTo(SharedState &s) const;
};

// The bytes of a new settings file. Lines 2, 6, 9 and 10 are written as
// numbers there; they read back as texts holding the same digits.
QByteArray defaultSettingsBytes(const std::array<QString, 3> &dotMatrixText, i16 sessionGameCount);

QByteArray writeSettings(const Settings &s);

// Reads the 24 values. Throws StartupError when the file is short, a number
// line holds text or too large a number, a call speed is out of range or a
// colour that must be a number is not. Texts are read as their whole line
// after any leading blanks, so a comma or a quote typed by the operator
// survives; trailing blanks are kept.
Settings readSettings(QByteArrayView bytes);

// The call-speed control value (ms) for a saved speed in seconds.
int speedControlValue(float seconds);

}  // namespace tallyhall
