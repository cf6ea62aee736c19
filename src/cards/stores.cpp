#include "cards/stores.h"

#include <algorithm>
#include <array>

#include "core/startup_error.h"
#include "core/text_format.h"

namespace tallyhall {
namespace {

constexpr std::array<int, 8> kTicketDots = {8999, 10384, 12272, 14999, 19285, 20916, 26999, 44999};
constexpr std::array<int, 8> kCardDots = {8333, 9615, 11363, 13888, 17857, 20916, 25000, 41666};

std::int16_t checked(std::int64_t v, int index) {
    if (v < INT16_MIN || v > INT16_MAX)
        throw StartupError(StartupErrorCode::Overflow, QStringLiteral("store value %1 out of range").arg(index));
    return std::int16_t(v);
}

}  // namespace

bool isTicketDotIndex(int i) { return std::find(kTicketDots.begin(), kTicketDots.end(), i) != kTicketDots.end(); }
bool isCardDotIndex(int i) { return std::find(kCardDots.begin(), kCardDots.end(), i) != kCardDots.end(); }

int TicketStore::square(int ticket, int position) const { return at((ticket - 1) * kSquares + position); }

void TicketStore::read(QByteArrayView bytes, const std::function<void(int)> &progress) {
    std::vector<std::int16_t> values(kValues, 0);
    text::NumberScanner scan(bytes);
    for (int i = 0; i < kValues; ++i) {
        std::int64_t v = 0;
        switch (scan.next(v)) {
        case text::NumberScanner::Result::Number: break;
        case text::NumberScanner::Result::End:
            throw StartupError(StartupErrorCode::InputPastEnd,
                               QStringLiteral("Cardarray.txt holds only %1 numbers").arg(i));
        case text::NumberScanner::Result::NotANumber:
            throw StartupError(StartupErrorCode::TypeMismatch,
                               QStringLiteral("Cardarray.txt: not a number at value %1").arg(i));
        }
        values[size_t(i)] = checked(v, i);
        if (progress && isTicketDotIndex(i)) progress(i);
    }
    values_ = std::move(values);
}

int CardStore::value(int card, int position) const { return at((card - 1) * kSquares + position); }

void CardStore::read(QByteArrayView bytes, const std::function<void(int)> &progress) {
    std::vector<std::int16_t> values(kCapacity, 0);
    text::NumberScanner scan(bytes);
    for (int i = 0;; ++i) {
        std::int64_t v = 0;
        auto r = scan.next(v);
        if (r == text::NumberScanner::Result::End) break;
        if (r == text::NumberScanner::Result::NotANumber)
            throw StartupError(StartupErrorCode::TypeMismatch,
                               QStringLiteral("Card75array.txt: not a number at value %1").arg(i));
        if (i >= kCapacity)
            throw StartupError(StartupErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Card75array.txt holds too many numbers"));
        values[size_t(i)] = checked(v, i);
        if (progress && isCardDotIndex(i)) progress(i);
    }
    values_ = std::move(values);
}

}  // namespace tallyhall
