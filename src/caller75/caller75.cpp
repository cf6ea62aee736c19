#include "caller75/caller75.h"

#include "caller90/history_file.h"

namespace tallyhall {

Caller75::Caller75(SharedState &s, QString historyPath) : s_(s), path_(std::move(historyPath)) {}

std::vector<int> Caller75::restore() {
    const std::vector<int> numbers = readHistoryFile(path_, kNumbers);
    for (int n : numbers) {
        s_.currentNumber75 = std::int16_t(n);
        s_.callCount75++;
        s_.callOrder75[size_t(s_.callCount75)] = std::int16_t(n);
    }
    return numbers;
}

}  // namespace tallyhall
