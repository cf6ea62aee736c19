#pragma once
// The one record of state that more than one window uses. Flags are bools;
// values saved as 1/0 stay 16-bit numbers so the files keep their form.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/stores.h"

namespace tallyhall {

using i16 = std::int16_t;
using i32 = std::int32_t;

struct SharedState {
    bool printShowPattern = false;
    bool printInkSaver = false;
    std::array<i16, 92> callOrder90{};
    std::array<i16, 77> callOrder75{};
    i16 callCount90 = 0;
    i16 callCount75 = 0;
    i16 winStage90 = 1;
    QString backdropColour;
    i16 startAs75 = 0;
    i16 backdropActive = 0;
    QString patternColour;
    float callSpeed90 = 0;
    float callSpeed75 = 0;
    bool cardStoreLoaded = false;
    TicketStore ticketStore90;
    CardStore cardStore75;
    i16 voiceMale = 0;
    QString flashBoardBackColour;
    QString boardFontColour;
    i16 flashBoardOpaque = 0;
    i16 patternIndex = 0;
    std::array<QString, 3> dotMatrixText;
    i16 dotLine1Active = 0;
    i16 dotLine2Active = 0;
    i16 dotLine3Active = 0;
    i16 dotScrollSpeed = 0;
    i16 ballSet = 0;
    i16 currentNumber90 = 0;
    i16 currentNumber75 = 0;
    i16 flashTick = 0;
    i16 singleCardNumber = 0;
    QString boardFontName;
    bool voiceOn90 = false;
    bool voiceOn75 = false;
    i16 callInterval90 = 0;
    i16 sessionGameIndex = 0;
    i16 sessionGameCount = 0;
    i16 winConfirmed = 0;
    bool sessionEditMode = false;
    bool sessionRunning = false;
    bool winFound = false;
    i16 countdownSeconds = 0;
    bool patternPickForCaller = false;
    bool patternPickForSession = false;
    QString cardFooterText;
    i16 nCounterLogOn = 0;
    i16 patternStepNext = 0;
    i16 patternStepBack = 0;
    std::array<QString, 81> patternTable;
    i16 cardPrintSize = 0;
    i32 gameCounter = 0;
    bool fullScreenOn = false;
    QString gameCounterText;
    bool resetAsked75 = false;
    i16 settingsWritten = 0;
    i16 gameCounterVisible = 0;
    i16 sessionFormTop = 0;
    i16 callerTop90 = 0;
    i16 callerTop75 = 0;
    bool resetByMouse = false;
    bool flashBoardOnSecondScreen = false;
    i16 screenHeightPx = 0;
    i16 screenWidthPx = 0;
    i16 flashBoardToSecondScreen = 0;
    i16 winCheckToSecondScreen = 0;
};

// Colour values travel as decimal text; this reads one, or nothing when the
// text is not a whole number that fits 32 bits.
std::optional<std::int32_t> colourFromText(const QString &text);

}  // namespace tallyhall
