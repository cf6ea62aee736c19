#pragma once
// The ticket and card stores: read once from the shipped files, then looked
// up by ticket or card number.
#include <QByteArrayView>
#include <cstdint>
#include <functional>
#include <vector>

namespace tallyhall {

// Either store file: about 350 KB as shipped, at most a few bytes a value.
// Anything ten times that is not a store.
constexpr qint64 kStoreFileMaxBytes = 4 * 1024 * 1024;

class TicketStore {
public:
    static constexpr int kTickets = 5000;
    static constexpr int kSquares = 27;  // 3 rows x 9 columns, row by row
    static constexpr int kValues = kTickets * kSquares;

    bool empty() const { return values_.empty(); }
    // The value of square p (0..26) of ticket t (1..5000); 0 is an empty square.
    int square(int ticket, int position) const;
    int at(int index) const { return values_.empty() ? 0 : values_[size_t(index)]; }

    // Reads the 135,000 numbers, each 0 (an empty square) to 90. Throws
    // StartupError on fewer or more numbers, a word or a number off the
    // board. progress(i) runs after value i has been stored.
    void read(QByteArrayView bytes, const std::function<void(int)> &progress = {});

private:
    std::vector<std::int16_t> values_;
};

class CardStore {
public:
    static constexpr int kCards = 5000;
    static constexpr int kSquares = 25;  // column by column, top to bottom
    static constexpr int kCapacity = 125001;

    bool empty() const { return values_.empty(); }
    // The value at position q (0..24) of card c (1..5000).
    int value(int card, int position) const;
    int at(int index) const { return values_.empty() ? 0 : values_[size_t(index)]; }
    // Screen square (1..25, row by row) of card position q.
    static int squareOfPosition(int q) { return (q % 5) * 5 + q / 5 + 1; }

    // Reads the numbers of the 5,000 cards, each 1 to 75; the store holds
    // one value more, which no card uses. Throws StartupError on fewer
    // numbers than the cards need, more than the store holds, a word or a
    // number off the board.
    void read(QByteArrayView bytes, const std::function<void(int)> &progress = {});

private:
    std::vector<std::int16_t> values_;
};

// The store indices after which the loading splash gains a dot.
bool isTicketDotIndex(int i);
bool isCardDotIndex(int i);

}  // namespace tallyhall
