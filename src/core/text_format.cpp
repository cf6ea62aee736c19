#include "core/text_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tallyhall::text {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D). Those map to the C1
// controls of the same value and back, as Windows maps them, so text read
// from a file and written back keeps every byte.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QByteArray frame(std::string_view digits) {
    QByteArray out;
    out.reserve(int(digits.size()) + 2);
    if (digits.empty() || digits.front() != '-') out.append(' ');
    out.append(digits.data(), qsizetype(digits.size()));
    out.append(' ');
    return out;
}

// Shortest plain decimal text that reads back as the same value: never an
// exponent, always a full stop, whatever the process locale says.
template <class T>
std::string shortest(T v) {
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

QByteArray toCp1252(const QString &s) {
    QByteArray out;
    out.reserve(s.size());
    for (QChar qc : s) {
        char16_t c = qc.unicode();
        const bool unassigned = c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || unassigned) {
            out.append(char(c));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == c && c != 0) b = char(0x80 + i);
        out.append(b);
    }
    return out;
}

QString fromCp1252(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            out.append(QChar(kHigh[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

QByteArray formatWhole(std::int64_t n) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    return frame(std::string_view(buf, r.ptr - buf));
}

QByteArray formatSingle(float f) { return frame(shortest(f)); }
QByteArray formatDouble(double d) { return frame(shortest(d)); }
QString plainSingle(float f) { return QString::fromStdString(shortest(f)); }

Writer &Writer::line(const QByteArray &bytes) {
    out_.append(bytes);
    out_.append("\r\n");
    return *this;
}

std::vector<QByteArrayView> splitLines(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        qsizetype end = i;
        if (end > start && bytes[end - 1] == '\r') --end;
        lines.push_back(bytes.sliced(start, end - start));
        start = i + 1;
    }
    if (start < bytes.size()) {
        QByteArrayView tail = bytes.sliced(start);
        if (tail.endsWith('\r')) tail.chop(1);
        lines.push_back(tail);
    }
    return lines;
}

NumberItem readNumberLine(QByteArrayView line) {
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    qsizetype start = i;
    while (i < line.size() && !isBlank(line[i]) && line[i] != ',') ++i;
    if (i == start) return {0, NumberError::Missing};
    QByteArrayView item = line.sliced(start, i - start);
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && line[i] != ',') return {0, NumberError::NotANumber};

    // Accept what the print rules write: sign, digits, an optional fraction
    // with a full stop, an optional exponent. Nothing locale-dependent.
    std::string s(item.data(), size_t(item.size()));
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return {0, NumberError::NotANumber};
    return {v, NumberError::None};
}

QString readTextLine(QByteArrayView line) {
    qsizetype at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    return fromCp1252(line.sliced(at));
}

NumberScanner::Result NumberScanner::next(std::int64_t &value) {
    while (p_ < end_ && (*p_ == ' ' || *p_ == ',' || *p_ == '\r' || *p_ == '\n' || *p_ == '\t')) ++p_;
    if (p_ == end_) return Result::End;
    const char *start = p_;
    bool negative = false;
    if (*p_ == '-' || *p_ == '+') {
        negative = *p_ == '-';
        ++p_;
    }
    const char *digits = p_;
    std::int64_t v = 0;
    while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
        if (v < (std::int64_t(1) << 50)) v = v * 10 + (*p_ - '0');
        ++p_;
    }
    // A whole number written as a float ("7.0") is still that number.
    if (p_ < end_ && *p_ == '.') {
        ++p_;
        while (p_ < end_ && *p_ == '0') ++p_;
    }
    bool endsWell = p_ == end_ || *p_ == ' ' || *p_ == ',' || *p_ == '\r' || *p_ == '\n' || *p_ == '\t';
    if (p_ == digits || !endsWell) {
        p_ = start;
        return Result::NotANumber;
    }
    value = negative ? -v : v;
    return Result::Number;
}

}  // namespace tallyhall::text
