#pragma once
// The operator's settings: what the settings file keeps, and the options that
// last for a run. Windows read them; every change goes through one setter,
// which announces it, so each window that shows a setting follows it.
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace tallyhall {

using i16 = std::int16_t;
using i32 = std::int32_t;

// Flags kept as 1/0 stay 16-bit numbers, so the file keeps its form.
struct SettingsValues {
    // Saved, in the file's order.
    i16 startAs75 = 0;
    QString backdropColour;
    i16 backdropActive = 0;
    float callSpeed90 = 0;  // seconds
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

    // For the run only.
    QString boardFontName;
    std::array<i16, 3> dotLineActive{};
    bool printShowPattern = false;
    bool printInkSaver = false;
    QString cardFooterText;
};

// Which setting changed.
enum class Setting {
    StartAs75,
    BackdropColour,
    BackdropActive,
    CallSpeeds,
    PatternColour,
    VoiceMale,
    FlashBoardLook,  // opacity, cell colour, font colour, font name
    DotMatrix,       // texts, active lines, scroll speed
    BallSet,
    SessionGameCount,
    CountdownSeconds,
    NCounterLog,
    CardPrintSize,
    GameCounter,
    GameCounterVisible,
    SecondScreens,
    PrintOptions,  // show pattern, ink saver, footer text
    All,           // read from the file
};

class Settings final : public QObject {
    Q_OBJECT
public:
    Settings() = default;

    const SettingsValues &values() const { return v_; }
    const SettingsValues *operator->() const { return &v_; }

    // Every field at once (the file was read); announces Setting::All.
    void replaceAll(const SettingsValues &v);

    void setStartAs75(i16 v) { assign(v_.startAs75, v, Setting::StartAs75); }
    void setBackdropColour(const QString &v) { assign(v_.backdropColour, v, Setting::BackdropColour); }
    void setBackdropActive(i16 v) { assign(v_.backdropActive, v, Setting::BackdropActive); }
    void setCallSpeeds(float speed90, float speed75);
    void setPatternColour(const QString &v) { assign(v_.patternColour, v, Setting::PatternColour); }
    void setVoiceMale(i16 v) { assign(v_.voiceMale, v, Setting::VoiceMale); }
    void setFlashBoardOpaque(i16 v) { assign(v_.flashBoardOpaque, v, Setting::FlashBoardLook); }
    void setBoardFontColour(const QString &v) { assign(v_.boardFontColour, v, Setting::FlashBoardLook); }
    void setFlashBoardBackColour(const QString &v) { assign(v_.flashBoardBackColour, v, Setting::FlashBoardLook); }
    void setBoardFontName(const QString &v) { assign(v_.boardFontName, v, Setting::FlashBoardLook); }
    void setDotMatrixText(int line, const QString &v) { assign(v_.dotMatrixText[size_t(line)], v, Setting::DotMatrix); }
    void setDotLineActive(int line, i16 v) { assign(v_.dotLineActive[size_t(line)], v, Setting::DotMatrix); }
    void setDotScrollSpeed(i16 v) { assign(v_.dotScrollSpeed, v, Setting::DotMatrix); }
    void setBallSet(i16 v) { assign(v_.ballSet, v, Setting::BallSet); }
    void setSettingsWritten() { v_.settingsWritten = 1; }  // nothing shows it
    void setSessionGameCount(i16 v) { assign(v_.sessionGameCount, v, Setting::SessionGameCount); }
    void setCountdownSeconds(i16 v) { assign(v_.countdownSeconds, v, Setting::CountdownSeconds); }
    void setNCounterLogOn(i16 v) { assign(v_.nCounterLogOn, v, Setting::NCounterLog); }
    void setCardPrintSize(i16 v) { assign(v_.cardPrintSize, v, Setting::CardPrintSize); }
    void setGameCounter(i32 v) { assign(v_.gameCounter, v, Setting::GameCounter); }
    void setGameCounterVisible(i16 v) { assign(v_.gameCounterVisible, v, Setting::GameCounterVisible); }
    void setSecondScreens(i16 flashBoard, i16 winCheck);
    void setPrintShowPattern(bool v) { assign(v_.printShowPattern, v, Setting::PrintOptions); }
    void setPrintInkSaver(bool v) { assign(v_.printInkSaver, v, Setting::PrintOptions); }
    void setCardFooterText(const QString &v) { assign(v_.cardFooterText, v, Setting::PrintOptions); }

Q_SIGNALS:
    void changed(tallyhall::Setting which);

private:
    template <class T>
    void assign(T &field, const T &value, Setting which) {
        if (field == value) return;
        field = value;
        Q_EMIT changed(which);
    }

    SettingsValues v_;
};

// Colour values travel as decimal text; this reads one, or nothing when the
// text is not a whole number that fits 32 bits.
std::optional<std::int32_t> colourFromText(const QString &text);

}  // namespace tallyhall
