/*
 * Writes and reads the settings file through one table of 24 entries, each pairing a field
 * accessor with what a new file holds. The accessor returns a variant of typed pointers, so
 * writeField and LineReader choose the conversion from the field's type, and Scratch uses the same
 * accessors to copy values across. readSettings fills a scratch copy line by line, then checks
 * both call speeds and two colours, and copies into the caller's values as its last step. Fixed
 * defaults come from the table; entries without one take the field's current value.
 */
#include "core/settings_file.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/startup_error.h"
#include "core/text_format.h"

namespace tallyhall {

// clang-format off
#define FIELD(name) [](SettingsValues &s) -> SettingField { return &s.name; }
// Entry i is line i+1 of the file, so the line numbers passed to requireColour in readSettings are
// positions in this table: patternColour is the sixth entry, boardFontColour the ninth.
const std::array<SettingLine, 24> kSettingLines = {{
    {FIELD(startAs75),                std::int64_t(0)},            // the 90-ball window opens first
    {FIELD(backdropColour),           std::int64_t(0)},
    {FIELD(backdropActive),           std::int64_t(1)},
    {FIELD(callSpeed90),              std::int64_t(4)},            // seconds
    {FIELD(callSpeed75),              std::int64_t(4)},
    {FIELD(patternColour),            -2147483648.0},              // the system scroll-bar colour
    {FIELD(voiceMale),                std::int64_t(0)},            // female voice
    {FIELD(flashBoardOpaque),         std::int64_t(0)},            // transparent cells
    {FIELD(boardFontColour),          std::int64_t(16777215)},     // called numbers in white
    {FIELD(flashBoardBackColour),     std::int64_t(-2147483643)},  // the system window colour
    {FIELD(dotMatrixText[0]),         std::monostate{}},
    {FIELD(dotMatrixText[1]),         std::monostate{}},
    {FIELD(dotMatrixText[2]),         std::monostate{}},
    {FIELD(dotScrollSpeed),           std::int64_t(50)},
    {FIELD(ballSet),                  std::int64_t(1)},            // red balls
    {FIELD(settingsWritten),          std::int64_t(0)},
    {FIELD(sessionGameCount),         std::monostate{}},
    {FIELD(countdownSeconds),         std::int64_t(5)},
    {FIELD(nCounterLogOn),            std::int64_t(0)},
    {FIELD(cardPrintSize),            std::int64_t(100)},          // percent
    {FIELD(gameCounter),              std::int64_t(0)},
    {FIELD(gameCounterVisible),       std::int64_t(0)},
    {FIELD(flashBoardToSecondScreen), std::int64_t(0)},
    {FIELD(winCheckToSecondScreen),   std::int64_t(0)},
}};
#undef FIELD
// clang-format on

namespace {

// Merges the lambdas into one visitor, so std::visit calls the lambda whose parameter matches the
// variant's current alternative.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Lets Overload{...} deduce its base types from the lambdas it is given.
template <class... F>
Overload(F...) -> Overload<F...>;

// Writes the pointed-to field as one line: 16- and 32-bit fields as whole numbers, floats in the
// writer's single form, and texts as text.
void writeField(text::Writer &w, const SettingField &field) {
    std::visit(Overload{[&](const i16 *v) { w.whole(*v); }, [&](const i32 *v) { w.whole(*v); },
                        [&](const float *v) { w.single(*v); }, [&](const QString *v) { w.text(*v); }},
               field);
}

// Holds the file split into lines and turns line i into the type of the field it fills; every
// failure throws StartupError naming the line counted from 1.
class LineReader {
public:
    // A file with fewer lines than the table is InputPastEnd; lines past the 24th are never read.
    explicit LineReader(QByteArrayView bytes) : lines_(text::splitLines(bytes)) {
        if (lines_.size() < kSettingLines.size())
            throw StartupError(
                StartupErrorCode::InputPastEnd,
                QStringLiteral("Setuplog.txt has %1 lines, not %2").arg(lines_.size()).arg(kSettingLines.size()));
    }

    // Reads line `i` into `field`, which belongs to a scratch copy.
    void read(size_t i, const SettingField &field) {
        std::visit(Overload{[&](i16 *v) { *v = whole<i16>(i); }, [&](i32 *v) { *v = whole<i32>(i); },
                            [&](float *v) { *v = single(i); }, [&](QString *v) { *v = text(i); }},
                   field);
    }

private:
    // Any parse error from the number reader becomes TypeMismatch, so text in a number line stops
    // start-up.
    double number(size_t i) const {
        auto item = text::readNumberLine(lines_[i]);
        if (item.error != text::NumberError::None)
            throw StartupError(StartupErrorCode::TypeMismatch,
                               QStringLiteral("Setuplog.txt line %1 is not a number").arg(i + 1));
        return item.value;
    }

    template <class T>
    T whole(size_t i) const {
        // Whole fields round a fraction to even, as a conversion to an
        // integer type always has in these files.
        const double v = std::nearbyint(number(i));
        // The range test runs after rounding: 32767.5 rounds to 32768, which is past the i16
        // maximum and throws Overflow.
        if (v < double(std::numeric_limits<T>::min()) || v > double(std::numeric_limits<T>::max()))
            throw StartupError(StartupErrorCode::Overflow,
                               QStringLiteral("Setuplog.txt line %1 is out of range").arg(i + 1));
        return T(v);
    }

    // Only a magnitude beyond the float range is refused; smaller values are narrowed by the cast
    // without error, losing precision.
    float single(size_t i) const {
        const double v = number(i);
        if (std::fabs(v) > double(std::numeric_limits<float>::max()))
            throw StartupError(StartupErrorCode::Overflow,
                               QStringLiteral("Setuplog.txt line %1 is out of range").arg(i + 1));
        return float(v);
    }

    // Only spaces and tabs count as leading blanks here; the rest of the line is decoded from
    // CP1252.
    QString text(size_t i) const {
        QByteArrayView line = lines_[i];
        qsizetype at = 0;
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        return text::fromCp1252(line.sliced(at));
    }

    std::vector<QByteArrayView> lines_;
};

// `line` is the file line counted from 1, and is used only in the message.
void requireColour(const QString &text, int line) {
    if (!colourFromText(text))
        throw StartupError(StartupErrorCode::TypeMismatch,
                           QStringLiteral("Setuplog.txt line %1 is not a colour").arg(line));
}

// Only the saved fields are copied: a failed read leaves the settings
// untouched, and the options of the run keep their values.
struct Scratch {
    SettingsValues values;
    // Both pointers come from the same table entry's accessor, so `to` holds the same pointer type
    // as `from` and std::get always finds it.
    void commitTo(SettingsValues &s) {
        for (const SettingLine &line : kSettingLines) {
            const SettingField from = line.field(values), to = line.field(s);
            std::visit([&](auto *src) { *std::get<decltype(src)>(to) = *src; }, from);
        }
    }
};

}  // namespace

// Seconds to milliseconds, rounded to nearest: 4 gives 4000, and 1.4996 gives 1500, which passes
// the range check in readSettings.
int speedControlValue(float seconds) { return int(std::nearbyint(double(seconds) * 1000.0)); }

QByteArray defaultSettingsBytes(const SettingsValues &s) {
    text::Writer w;
    auto &state = const_cast<SettingsValues &>(s);  // read only: the accessors serve both ways
    for (const SettingLine &line : kSettingLines) {
        // The kind of the default decides the form, not the field: a whole number or a double
        // becomes a number line even for a text field, and only monostate entries read the field
        // itself.
        std::visit(Overload{[&](std::int64_t n) { w.whole(n); }, [&](double d) { w.line(text::formatDouble(d)); },
                            [&](std::monostate) { writeField(w, line.field(state)); }},
                   line.fresh);
    }
    return w.bytes();
}

// Unlike defaultSettingsBytes, every line comes from the field's current value, in table order.
QByteArray writeSettings(const SettingsValues &s) {
    text::Writer w;
    auto &state = const_cast<SettingsValues &>(s);  // read only: the accessors serve both ways
    for (const SettingLine &line : kSettingLines) writeField(w, line.field(state));
    return w.bytes();
}

void readSettings(QByteArrayView bytes, SettingsValues &s) {
    // A short file throws here, before any field is read.
    LineReader in(bytes);
    Scratch scratch;
    // A throw partway leaves the scratch copy partly filled; it is discarded as the stack unwinds.
    for (size_t i = 0; i < kSettingLines.size(); ++i) in.read(i, kSettingLines[i].field(scratch.values));

    const SettingsValues &v = scratch.values;
    // The speed controls take 1.5 to 10 seconds only.
    for (float speed : {v.callSpeed90, v.callSpeed75}) {
        const int ms = speedControlValue(speed);
        // 1.5 s gives 1500 and passes; 10.01 s gives 10010 and throws InvalidValue.
        if (ms < 1500 || ms > 10000)
            throw StartupError(StartupErrorCode::InvalidValue,
                               QStringLiteral("call speed %1 s is out of range").arg(double(speed)));
    }
    // These two colours are used as numbers at once; the other two fall
    // back to black when unreadable.
    requireColour(v.boardFontColour, 9);
    requireColour(v.patternColour, 6);
    // Reached only when every line has been read and every check has passed.
    scratch.commitTo(s);
}

}  // namespace tallyhall
