#include "ncounter/ncounter.h"

#include <algorithm>

namespace tallyhall::ncounter {

namespace {

enum class Reading { NotANumber, OutOfRange, Whole };

struct BoundReading {
    Reading reading = Reading::NotANumber;
    int value = 0;
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A number is an optional sign, digits and an optional fraction, with
// blanks around it. Only a whole number from 1 to 999999 is a bound; a
// minus sign, a fraction or zero is a number out of range.
BoundReading readBound(const QString &text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == u'-';
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    QString whole, fraction;
    while (i < t.size() && isDigit(t[i])) whole += t[i++];
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) fraction += t[i++];
    }
    if (i != t.size() || (whole.isEmpty() && fraction.isEmpty())) return {};
    while (whole.startsWith(u'0')) whole.remove(0, 1);
    const bool fractional = std::any_of(fraction.cbegin(), fraction.cend(), [](QChar c) { return c != u'0'; });
    // Six digits at most, so the value below cannot overflow.
    if (negative || fractional || whole.isEmpty() || whole.size() > 6) return {Reading::OutOfRange, 0};
    return {Reading::Whole, whole.toInt()};
}

}  // namespace

BoundsCheck checkBounds(const QString &first, const QString &second) {
    const BoundReading a = readBound(first);
    const BoundReading b = readBound(second);
    if (a.reading == Reading::NotANumber) return {std::nullopt, kPleaseEnterNumbers, BoundBox::First};
    if (b.reading == Reading::NotANumber) return {std::nullopt, kPleaseEnterNumbers, BoundBox::Second};
    if (a.reading == Reading::OutOfRange) return {std::nullopt, kNumbersOneToNine, BoundBox::First};
    if (b.reading == Reading::OutOfRange) return {std::nullopt, kNumbersOneToNine, BoundBox::Second};
    return {Bounds{std::min(a.value, b.value), std::max(a.value, b.value)}, {}, BoundBox::None};
}

DrawResult NCounter::draw(const QString &first, const QString &second) {
    if (rolling_) return {.outcome = DrawResult::Outcome::Busy, .count = count_};
    const BoundsCheck check = checkBounds(first, second);
    if (!check.bounds)
        return {.outcome = DrawResult::Outcome::Refused,
                .notice = check.notice,
                .emptyBox = check.emptyBox,
                .count = count_};
    // Marks belong to one range. The window zeroes the counter whenever a
    // bound box takes the focus, so new bounds always start afresh; doing it
    // here too keeps the count and the marks from ever disagreeing.
    if (*check.bounds != bounds_) {
        setToZero();
        bounds_ = *check.bounds;
        marks_.assign(size_t(bounds_.range()), false);
    }
    if (count_ == bounds_.range()) {
        setToZero();
        return {.outcome = DrawResult::Outcome::SetToZero, .count = count_};
    }
    lastNumber_ = drawUnmarked();
    marks_[size_t(lastNumber_ - bounds_.low)] = true;
    ++count_;
    rolling_ = true;
    return {.outcome = DrawResult::Outcome::Drawn, .number = lastNumber_, .count = count_};
}

// Drawn again until not yet drawn. Near the end of a large range that can
// take a million tries, so after a few misses the draw picks among the
// numbers left instead: both ways every number left is equally likely.
int NCounter::drawUnmarked() {
    constexpr int kTries = 64;
    const auto range = std::uint32_t(bounds_.range());
    for (int t = 0; t < kTries; ++t) {
        const std::uint32_t i = uniformBelow(rng_, range);
        if (!marks_[i]) return bounds_.low + int(i);
    }
    std::uint32_t k = uniformBelow(rng_, range - std::uint32_t(count_));
    for (std::uint32_t i = 0; i < range; ++i)
        if (!marks_[i] && k-- == 0) return bounds_.low + int(i);
    return bounds_.low;  // not reached: count_ < range leaves a number
}

void NCounter::setToZero() {
    std::fill(marks_.begin(), marks_.end(), false);
    count_ = 0;
    rolling_ = false;
}

bool NCounter::drawn(int n) const {
    if (n < bounds_.low || n > bounds_.high || marks_.empty()) return false;
    return marks_[size_t(n - bounds_.low)];
}

}  // namespace tallyhall::ncounter
