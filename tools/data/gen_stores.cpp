// gen_stores: writes the shipped ticket and card stores, Cardarray.txt and
// Card75array.txt, into the folder named on the command line.
//
// The stores are generated once and committed. Printed tickets are checked by
// number on every installation, so the files must never change: everything
// here is driven by one fixed seed through our own PRNG and our own bounded
// mapping and shuffle (the standard library's distributions differ between
// implementations), and the output is byte-identical on every machine.
//
// 90-ball: 5,000 tickets of 3 x 9 squares, row by row, 0 = empty. They come in
// strips of six that together hold 1..90 once each (833 full strips, then the
// first two tickets of one more). Column 1 holds 1-9, column 2 10-19, ...,
// column 9 80-90. Each row has five numbers, each ticket column at least one,
// ascending downwards.
//
// 75-ball: 5,000 distinct cards of 5 x 5 values, column by column (B I N G O),
// each column five different numbers of its letter in random order. The
// centre value is a number of the N range; the program never shows it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kSeed = 0x5441'4C4C'5948'414CULL;  // "TALLYHAL"
constexpr int kTickets = 5000;
constexpr int kCards = 5000;

// xoshiro256** seeded through splitmix64.
class Rng {
public:
    explicit Rng(std::uint64_t seed) {
        for (auto &word : s_) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // Uniform in [0, n), n > 0, without modulo bias: values below
    // 2^64 mod n are rejected so every residue has the same number of sources.
    std::uint64_t below(std::uint64_t n) {
        const std::uint64_t threshold = (0 - n) % n;
        for (;;) {
            const std::uint64_t r = next();
            if (r >= threshold) return r % n;
        }
    }

    template <typename T>
    void shuffle(std::vector<T> &v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[below(i)]);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::array<std::uint64_t, 4> s_{};
};

using Ticket = std::array<int, 27>;
using Card = std::array<int, 25>;

int columnLow(int c) { return c == 0 ? 1 : c * 10; }
int columnHigh(int c) { return c == 8 ? 90 : c * 10 + 9; }

// How many numbers each of the six tickets takes from each column: every
// entry 1..3, each ticket 15 in all, each column its full 9, 10 or 11.
// Start every entry at 1 and hand out the remaining numbers at random,
// starting over on the rare dead end.
std::array<std::array<int, 9>, 6> stripColumnCounts(Rng &rng) {
    for (;;) {
        std::array<std::array<int, 9>, 6> count{};
        std::array<int, 6> total{};
        for (auto &t : count) t.fill(1);
        total.fill(9);
        bool stuck = false;
        // The widest columns first: they have the least room to move.
        for (int c : {8, 1, 2, 3, 4, 5, 6, 7, 0}) {
            int left = (columnHigh(c) - columnLow(c) + 1) - 6;
            while (left > 0) {
                std::vector<int> open;
                for (int t = 0; t < 6; ++t)
                    if (count[t][c] < 3 && total[t] < 15) open.push_back(t);
                if (open.empty()) {
                    stuck = true;
                    break;
                }
                const int t = open[rng.below(open.size())];
                ++count[t][c];
                ++total[t];
                --left;
            }
            if (stuck) break;
        }
        if (!stuck) return count;
    }
}

// Chooses which rows of a ticket hold a number in each column, given the
// column counts (sum 15), so that every row ends with exactly five.
std::array<std::array<bool, 9>, 3> ticketLayout(const std::array<int, 9> &count, Rng &rng) {
    static const std::array<std::array<int, 3>, 3> oneRow{{{0, -1, -1}, {1, -1, -1}, {2, -1, -1}}};
    static const std::array<std::array<int, 3>, 3> twoRows{{{0, 1, -1}, {0, 2, -1}, {1, 2, -1}}};
    for (;;) {
        std::array<std::array<bool, 9>, 3> used{};
        std::array<int, 3> inRow{};
        for (int c = 0; c < 9; ++c) {
            std::array<int, 3> rows{0, 1, 2};
            if (count[c] == 1)
                rows = oneRow[rng.below(3)];
            else if (count[c] == 2)
                rows = twoRows[rng.below(3)];
            for (int r : rows)
                if (r >= 0) {
                    used[r][c] = true;
                    ++inRow[r];
                }
        }
        if (inRow[0] == 5 && inRow[1] == 5 && inRow[2] == 5) return used;
    }
}

std::array<Ticket, 6> makeStrip(Rng &rng) {
    const auto count = stripColumnCounts(rng);
    std::array<std::vector<int>, 9> columnNumbers;
    for (int c = 0; c < 9; ++c) {
        for (int n = columnLow(c); n <= columnHigh(c); ++n) columnNumbers[c].push_back(n);
        rng.shuffle(columnNumbers[c]);
    }
    std::array<Ticket, 6> strip{};
    std::array<std::size_t, 9> taken{};
    for (int t = 0; t < 6; ++t) {
        const auto used = ticketLayout(count[t], rng);
        for (int c = 0; c < 9; ++c) {
            // This ticket's share of the shuffled column, smallest first so
            // the column ascends downwards.
            const auto first = columnNumbers[c].begin() + static_cast<std::ptrdiff_t>(taken[c]);
            std::vector<int> share(first, first + count[t][c]);
            taken[c] += static_cast<std::size_t>(count[t][c]);
            std::sort(share.begin(), share.end());
            std::size_t k = 0;
            for (int row = 0; row < 3; ++row) strip[t][row * 9 + c] = used[row][c] ? share[k++] : 0;
        }
    }
    return strip;
}

std::vector<Ticket> makeTickets(Rng &rng) {
    std::vector<Ticket> tickets;
    std::set<Ticket> seen;
    while (static_cast<int>(tickets.size()) < kTickets) {
        const auto strip = makeStrip(rng);
        // A repeated ticket would make two printed numbers check alike; the
        // odds are negligible, but drop the whole strip if it ever happens.
        bool fresh = true;
        for (const auto &t : strip) fresh = fresh && !seen.count(t);
        if (!fresh) continue;
        for (const auto &t : strip) {
            if (static_cast<int>(tickets.size()) == kTickets) break;
            seen.insert(t);
            tickets.push_back(t);
        }
    }
    return tickets;
}

std::vector<Card> makeCards(Rng &rng) {
    std::vector<Card> cards;
    std::set<Card> seen;
    while (static_cast<int>(cards.size()) < kCards) {
        Card card{};
        for (int col = 0; col < 5; ++col) {
            std::vector<int> numbers;
            for (int n = col * 15 + 1; n <= col * 15 + 15; ++n) numbers.push_back(n);
            rng.shuffle(numbers);
            for (int row = 0; row < 5; ++row) card[col * 5 + row] = numbers[row];
        }
        if (seen.insert(card).second) cards.push_back(card);
    }
    return cards;
}

template <typename Rows>
bool writeStore(const std::string &path, const Rows &rows) {
    std::string text;
    for (const auto &row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += ',';
            text += std::to_string(row[i]);
        }
        text += "\r\n";
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "gen_stores: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_stores <output-folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Tickets and cards come from separate streams so that either could be
    // regenerated on its own without disturbing the other.
    Rng ticketRng(kSeed);
    Rng cardRng(kSeed ^ 0x75);
    const auto tickets = makeTickets(ticketRng);
    const auto cards = makeCards(cardRng);
    if (!writeStore(folder + "/Cardarray.txt", tickets) || !writeStore(folder + "/Card75array.txt", cards)) return 1;
    return 0;
}
