/*
 * Writes and reads a game's call history as text. historyLine formats one called number and ends
 * it with CR LF. readHistory scans the bytes one number at a time and throws StartupError at the
 * first word, out-of-range value or surplus entry, so only a list of at most maxNumber numbers,
 * each in 0..maxNumber, comes back.
 */
#include "caller90/history_file.h"

#include "core/startup_error.h"
#include "core/text_format.h"

namespace tallyhall {

QByteArray historyLine(int number) { return text::formatWhole(number) + "\r\n"; }

std::vector<int> readHistory(QByteArrayView bytes, int maxNumber) {
    std::vector<int> numbers;
    text::NumberScanner scan(bytes);
    for (;;) {
        std::int64_t v = 0;
        auto r = scan.next(v);
        if (r == text::NumberScanner::Result::End) break;
        if (r == text::NumberScanner::Result::NotANumber)
            throw StartupError(StartupErrorCode::TypeMismatch, QStringLiteral("history file holds a word"));
        if (v < 0 || v > maxNumber)
            throw StartupError(StartupErrorCode::SubscriptOutOfRange, QStringLiteral("history number %1 is off the board").arg(v));
        // Checked before the push, so exactly maxNumber numbers are accepted and one more throws;
        // with maxNumber 90, a 90-line file loads and a 91st line fails.
        if (int(numbers.size()) >= maxNumber)
            throw StartupError(StartupErrorCode::SubscriptOutOfRange, QStringLiteral("history file holds too many numbers"));
        numbers.push_back(int(v));
    }
    return numbers;
}

}  // namespace tallyhall
