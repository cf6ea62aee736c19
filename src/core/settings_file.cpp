#include "core/settings_file.h"

#include <cmath>
#include <limits>

#include "core/startup_error.h"
#include "core/text_format.h"

namespace tallyhall {
namespace {

constexpr int kLines = 24;

class LineCursor {
public:
    explicit LineCursor(QByteArrayView bytes) : lines_(text::splitLines(bytes)) {
        if (lines_.size() < size_t(kLines))
            throw StartupError(StartupErrorCode::InputPastEnd,
                               QStringLiteral("Setuplog.txt has %1 lines, not %2").arg(lines_.size()).arg(kLines));
    }

    double number() {
        const int line = next_ + 1;
        auto item = text::readNumberLine(lines_[size_t(next_++)]);
        if (item.error != text::NumberError::None)
            throw StartupError(StartupErrorCode::TypeMismatch, QStringLiteral("Setuplog.txt line %1 is not a number").arg(line));
        return item.value;
    }

    template <class T> T whole() {
        // Whole fields round a fraction to even, as a conversion to an
        // integer type always has in these files.
        double v = std::nearbyint(number());
        if (v < double(std::numeric_limits<T>::min()) || v > double(std::numeric_limits<T>::max()))
            throw StartupError(StartupErrorCode::Overflow, QStringLiteral("Setuplog.txt line %1 is out of range").arg(next_));
        return T(v);
    }

    float single() {
        double v = number();
        if (std::fabs(v) > double(std::numeric_limits<float>::max()))
            throw StartupError(StartupErrorCode::Overflow, QStringLiteral("Setuplog.txt line %1 is out of range").arg(next_));
        return float(v);
    }

    QString text() {
        QByteArrayView line = lines_[size_t(next_++)];
        qsizetype i = 0;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        return text::fromCp1252(line.sliced(i));
    }

private:
    std::vector<QByteArrayView> lines_;
    int next_ = 0;
};

void requireColour(const QString &text, int line) {
    if (!colourFromText(text))
        throw StartupError(StartupErrorCode::TypeMismatch, QStringLiteral("Setuplog.txt line %1 is not a colour").arg(line));
}

}  // namespace

int speedControlValue(float seconds) { return int(std::nearbyint(double(seconds) * 1000.0)); }

Settings Settings::fromState(const SharedState &s) {
    Settings r;
    r.startAs75 = s.startAs75;
    r.backdropColour = s.backdropColour;
    r.backdropActive = s.backdropActive;
    r.callSpeed90 = s.callSpeed90;
    r.callSpeed75 = s.callSpeed75;
    r.patternColour = s.patternColour;
    r.voiceMale = s.voiceMale;
    r.flashBoardOpaque = s.flashBoardOpaque;
    r.boardFontColour = s.boardFontColour;
    r.flashBoardBackColour = s.flashBoardBackColour;
    r.dotMatrixText = s.dotMatrixText;
    r.dotScrollSpeed = s.dotScrollSpeed;
    r.ballSet = s.ballSet;
    r.settingsWritten = s.settingsWritten;
    r.sessionGameCount = s.sessionGameCount;
    r.countdownSeconds = s.countdownSeconds;
    r.nCounterLogOn = s.nCounterLogOn;
    r.cardPrintSize = s.cardPrintSize;
    r.gameCounter = s.gameCounter;
    r.gameCounterVisible = s.gameCounterVisible;
    r.flashBoardToSecondScreen = s.flashBoardToSecondScreen;
    r.winCheckToSecondScreen = s.winCheckToSecondScreen;
    return r;
}

void Settings::applyTo(SharedState &s) const {
    s.startAs75 = startAs75;
    s.backdropColour = backdropColour;
    s.backdropActive = backdropActive;
    s.callSpeed90 = callSpeed90;
    s.callSpeed75 = callSpeed75;
    s.patternColour = patternColour;
    s.voiceMale = voiceMale;
    s.flashBoardOpaque = flashBoardOpaque;
    s.boardFontColour = boardFontColour;
    s.flashBoardBackColour = flashBoardBackColour;
    s.dotMatrixText = dotMatrixText;
    s.dotScrollSpeed = dotScrollSpeed;
    s.ballSet = ballSet;
    s.settingsWritten = settingsWritten;
    s.sessionGameCount = sessionGameCount;
    s.countdownSeconds = countdownSeconds;
    s.nCounterLogOn = nCounterLogOn;
    s.cardPrintSize = cardPrintSize;
    s.gameCounter = gameCounter;
    s.gameCounterVisible = gameCounterVisible;
    s.flashBoardToSecondScreen = flashBoardToSecondScreen;
    s.winCheckToSecondScreen = winCheckToSecondScreen;
}

QByteArray defaultSettingsBytes(const std::array<QString, 3> &dotMatrixText, i16 sessionGameCount) {
    text::Writer w;
    w.whole(0)                        // start with the 90-ball window
        .whole(0)                     // backdrop colour
        .whole(1)                     // backdrop active
        .whole(4)                     // 90-ball call speed
        .whole(4)                     // 75-ball call speed
        .line(text::formatDouble(-2147483648.0))  // pattern colour: system scroll-bar colour
        .whole(0)                     // female voice
        .whole(0)                     // transparent flash-board cells
        .whole(16777215)              // called numbers in white
        .whole(-2147483643)           // cells in the system window colour
        .text(dotMatrixText[0])
        .text(dotMatrixText[1])
        .text(dotMatrixText[2])
        .whole(50)                    // dot-matrix scroll speed
        .whole(1)                     // red balls
        .whole(0)                     // never saved yet
        .whole(sessionGameCount)
        .whole(5)                     // countdown seconds
        .whole(0)                     // N Counter log off
        .whole(100)                   // print size, percent
        .whole(0)                     // game counter
        .whole(0)                     // game counter hidden
        .whole(0)                     // flash board on the first screen
        .whole(0);                    // win check on the first screen
    return w.bytes();
}

QByteArray writeSettings(const Settings &s) {
    text::Writer w;
    w.whole(s.startAs75)
        .text(s.backdropColour)
        .whole(s.backdropActive)
        .single(s.callSpeed90)
        .single(s.callSpeed75)
        .text(s.patternColour)
        .whole(s.voiceMale)
        .whole(s.flashBoardOpaque)
        .text(s.boardFontColour)
        .text(s.flashBoardBackColour)
        .text(s.dotMatrixText[0])
        .text(s.dotMatrixText[1])
        .text(s.dotMatrixText[2])
        .whole(s.dotScrollSpeed)
        .whole(s.ballSet)
        .whole(s.settingsWritten)
        .whole(s.sessionGameCount)
        .whole(s.countdownSeconds)
        .whole(s.nCounterLogOn)
        .whole(s.cardPrintSize)
        .whole(s.gameCounter)
        .whole(s.gameCounterVisible)
        .whole(s.flashBoardToSecondScreen)
        .whole(s.winCheckToSecondScreen);
    return w.bytes();
}

Settings readSettings(QByteArrayView bytes) {
    LineCursor in(bytes);
    Settings s;
    s.startAs75 = in.whole<i16>();
    s.backdropColour = in.text();
    s.backdropActive = in.whole<i16>();
    s.callSpeed90 = in.single();
    s.callSpeed75 = in.single();
    s.patternColour = in.text();
    s.voiceMale = in.whole<i16>();
    s.flashBoardOpaque = in.whole<i16>();
    s.boardFontColour = in.text();
    s.flashBoardBackColour = in.text();
    for (auto &t : s.dotMatrixText) t = in.text();
    s.dotScrollSpeed = in.whole<i16>();
    s.ballSet = in.whole<i16>();
    s.settingsWritten = in.whole<i16>();
    s.sessionGameCount = in.whole<i16>();
    s.countdownSeconds = in.whole<i16>();
    s.nCounterLogOn = in.whole<i16>();
    s.cardPrintSize = in.whole<i16>();
    s.gameCounter = in.whole<i32>();
    s.gameCounterVisible = in.whole<i16>();
    s.flashBoardToSecondScreen = in.whole<i16>();
    s.winCheckToSecondScreen = in.whole<i16>();

    // The speed controls take 1.5 to 10 seconds only.
    for (float speed : {s.callSpeed90, s.callSpeed75}) {
        int v = speedControlValue(speed);
        if (v < 1500 || v > 10000)
            throw StartupError(StartupErrorCode::InvalidValue, QStringLiteral("call speed %1 s is out of range").arg(double(speed)));
    }
    // These two colours are used as numbers at once; the other two fall
    // back to black when unreadable.
    requireColour(s.boardFontColour, 9);
    requireColour(s.patternColour, 6);
    return s;
}

}  // namespace tallyhall
