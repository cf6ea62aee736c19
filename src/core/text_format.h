#pragma once
// The print and input rules shared by every text file the program writes and
// reads: Windows-1252 text, CR LF after every line, numbers framed by blanks
// and written with a full stop whatever the locale.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tallyhall::text {

// Every byte reads as one character and writes back as the same byte; a
// character with no byte in the code page becomes '?'.
QByteArray toCp1252(const QString &s);
QString fromCp1252(QByteArrayView bytes);

// " 7 ", "-5 ": the frame a whole number gets when printed to a file.
QByteArray formatWhole(std::int64_t n);
// The shortest decimal form that reads back as the same single, same frame.
QByteArray formatSingle(float f);
// The shortest decimal form that reads back as the same double, same frame.
QByteArray formatDouble(double d);
// The shortest plain decimal form of a single ("1.5", "2", "10"), no frame.
QString plainSingle(float f);

// Builds a file line by line, each line ended with CR LF.
class Writer {
public:
    Writer &whole(std::int64_t n) { return line(formatWhole(n)); }
    Writer &single(float f) { return line(formatSingle(f)); }
    Writer &text(const QString &s) { return line(toCp1252(s)); }
    Writer &line(const QByteArray &bytes);
    const QByteArray &bytes() const { return out_; }

private:
    QByteArray out_;
};

// Splits a file into its lines (CR LF, or a bare LF from a hand edit). A last
// line without an end counts; the empty tail after a final CR LF does not.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes);

enum class NumberError { None, Missing, NotANumber };

// A number item as the input rules read it from one line: leading blanks
// skipped, the number ends at a blank, comma or line end, and only blanks may
// follow it up to a comma or the line end.
struct NumberItem {
    double value = 0;
    NumberError error = NumberError::None;
};
NumberItem readNumberLine(QByteArrayView line);

// A text item read as its whole line: leading blanks skipped, everything
// after them kept, trailing blanks, commas and quotes included, so what the
// program wrote reads back unchanged.
QString readTextLine(QByteArrayView line);

// Whole numbers separated by blanks, tabs, commas or line ends, in any mix,
// as the store and history files hold them. Parsing stops at the first item
// that is not a number.
class NumberScanner {
public:
    explicit NumberScanner(QByteArrayView bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    enum class Result { Number, End, NotANumber };
    // Reads the next item; on Number, value holds it.
    Result next(std::int64_t &value);

private:
    const char *p_;
    const char *end_;
};

}  // namespace tallyhall::text
