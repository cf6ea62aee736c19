/*
 * Turns a store file's text into 16-bit values, checking count and range as it reads, and maps
 * ticket or card numbers to those values. Each store's read hands readValues its own StoreShape.
 * readValues scans number by number, stores each at its index and runs progress at the indices the
 * shape's dot test picks. A failed read throws before values_ is assigned, so the store keeps what
 * it held.
 */
#include "cards/stores.h"

#include <algorithm>
#include <array>

#include "core/startup_error.h"
#include "core/text_format.h"

namespace tallyhall {
namespace {

// Value indices, counted from 0, after which progress runs; both lists lie below their store's
// needed count, so a complete read passes all eight of them.
constexpr std::array<int, 8> kTicketDots = {8999, 10384, 12272, 14999, 19285, 20916, 26999, 44999};
constexpr std::array<int, 8> kCardDots = {8333, 9615, 11363, 13888, 17857, 20916, 25000, 41666};

// What one store file must hold: at least `needed` values (every ticket or
// card), at most `capacity`, each from `lowest` to `highest`.
struct StoreShape {
    const char *name;
    int needed;
    int capacity;
    int lowest;
    int highest;
    bool (*isDot)(int);
};

std::vector<std::int16_t> readValues(QByteArrayView bytes, const StoreShape &shape,
                                     const std::function<void(int)> &progress) {
    const QString name = QLatin1String(shape.name);
    // Sized to capacity and zero-filled up front, so the card store's spare last slot stays 0 when
    // the file holds only the needed 125,000 numbers.
    std::vector<std::int16_t> values(size_t(shape.capacity), 0);
    text::NumberScanner scan(bytes);
    int count = 0;
    for (;; ++count) {
        std::int64_t v = 0;
        const auto r = scan.next(v);
        if (r == text::NumberScanner::Result::End) break;
        if (r == text::NumberScanner::Result::NotANumber)
            throw StartupError(StartupErrorCode::TypeMismatch,
                               QStringLiteral("%1: not a number at value %2").arg(name).arg(count));
        // Checked before the range: a ticket file's 135,001st number (count 135,000) fails here
        // whatever its value.
        if (count >= shape.capacity)
            throw StartupError(StartupErrorCode::SubscriptOutOfRange,
                               QStringLiteral("%1 holds more than %2 numbers").arg(name).arg(shape.capacity));
        // A number no ball carries could never be marked: its ticket or card
        // would be printed and checked wrong.
        if (v < shape.lowest || v > shape.highest)
            throw StartupError(StartupErrorCode::SubscriptOutOfRange,
                               QStringLiteral("%1: value %2 is %3, outside %4 to %5")
                                   .arg(name)
                                   .arg(count)
                                   .arg(v)
                                   .arg(shape.lowest)
                                   .arg(shape.highest));
        // The range check keeps v between 0 and 90, so this narrowing is exact.
        values[size_t(count)] = std::int16_t(v);
        if (progress && shape.isDot(count)) progress(count);
    }
    // An empty file ends with count 0 and fails here.
    if (count < shape.needed)
        throw StartupError(StartupErrorCode::InputPastEnd,
                           QStringLiteral("%1 holds only %2 numbers of %3").arg(name).arg(count).arg(shape.needed));
    return values;
}

}  // namespace

bool isTicketDotIndex(int i) { return std::find(kTicketDots.begin(), kTicketDots.end(), i) != kTicketDots.end(); }
bool isCardDotIndex(int i) { return std::find(kCardDots.begin(), kCardDots.end(), i) != kCardDots.end(); }

// Tickets are numbered from 1: ticket 2, square 0 is index 27.
int TicketStore::square(int ticket, int position) const { return at((ticket - 1) * kSquares + position); }

// needed equals capacity here, so the file must hold exactly 135,000 numbers.
void TicketStore::read(QByteArrayView bytes, const std::function<void(int)> &progress) {
    // 0 is an empty square.
    values_ = readValues(bytes, {"Cardarray.txt", kValues, kValues, 0, 90, isTicketDotIndex}, progress);
}

// Card 3, position 24 is index 2 × 25 + 24 = 74.
int CardStore::value(int card, int position) const { return at((card - 1) * kSquares + position); }

// needed is 125,000 and capacity 125,001, so a file of either length passes.
void CardStore::read(QByteArrayView bytes, const std::function<void(int)> &progress) {
    // The free centre holds a number like every other square.
    values_ = readValues(bytes, {"Card75array.txt", kCards * kSquares, kCapacity, 1, 75, isCardDotIndex}, progress);
}

}  // namespace tallyhall
