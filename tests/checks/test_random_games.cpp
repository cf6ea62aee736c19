// Many games against the shipped stores: every verdict of the check rules is
// compared with a count made here from the raw files, with its own parse and
// its own plain loops, so a fault in the rules cannot hide in shared code.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "checks/win_rules.h"

using namespace tallyhall;

namespace {

// Both sides of every comparison read the stores from this data folder of the source tree.
const std::string kSystemDir = TALLYHALL_SOURCE_DATA "/System/";
// Game g draws g * max / (kGames - 1) numbers, so games run from no calls at g = 0 to every ball
// at g = 24.
constexpr int kGames = 25;

// Every run of digits in the file, in order.
std::vector<int> rawNumbers(const std::string &file) {
    std::ifstream in(kSystemDir + file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int> out;
    // value is -1 while no digit run is open, and any non-digit closes a run. Separators and signs
    // are therefore dropped, and a missing file yields no numbers at all.
    int value = -1;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            value = (value < 0 ? 0 : value * 10) + (ch - '0');
        } else if (value >= 0) {
            out.push_back(value);
            value = -1;
        }
    }
    // Keeps a run that ends the file with no separator after it.
    if (value >= 0) out.push_back(value);
    return out;
}

// The store as the program reads it, for the rules' side.
template <class Store>
Store readStore(const std::string &file) {
    QFile f(QString::fromStdString(kSystemDir + file));
    Store store;
    // A file that fails to open is read as empty bytes.
    store.read(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    return store;
}

// The first `count` numbers of a shuffled 1..max: one game's calls in order.
std::vector<int> drawGame(std::mt19937 &rng, int max, int count) {
    std::vector<int> all(static_cast<size_t>(max));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(size_t(count));
    return all;
}

template <size_t N>
std::array<std::int16_t, N> orderOf(const std::vector<int> &calls) {
    std::array<std::int16_t, N> order{};
    // Uses the same one-based order as CalledNumbers: slot 0 stays zero and the calls follow it.
    for (size_t k = 0; k < calls.size(); ++k) order[k + 1] = std::int16_t(calls[k]);
    return order;
}

int referenceRowsNeeded(const char *stage) {
    const std::string s = stage;
    // Any other stage text, such as an empty one or HOUSE, needs 0 rows and must never produce a
    // winner.
    return s == "ANY LINE" ? 1 : s == "ANY TWO LINES" ? 2 : s == "FULL HOUSE" ? 3 : 0;
}

}  // namespace

TEST(RandomGames, EveryTicketAtEveryStage) {
    const std::vector<int> raw = rawNumbers("Cardarray.txt");
    // 5000 tickets of 27 squares each make 135000 numbers.
    ASSERT_GE(raw.size(), 135000u);
    const auto store = readStore<TicketStore>("Cardarray.txt");

    const char *stages[] = {"ANY LINE", "ANY TWO LINES", "FULL HOUSE", "", "HOUSE"};
    int wins[3] = {}, losses[3] = {};
    std::mt19937 rng(90);
    for (int g = 0; g < kGames; ++g) {
        const std::vector<int> game = drawGame(rng, 90, g * 90 / (kGames - 1));
        std::vector<bool> isCalled(91, false);
        for (int n : game) isCalled[size_t(n)] = true;
        const CalledNumbers calls(orderOf<92>(game), int(game.size()));

        for (int t = 1; t <= 5000; ++t) {
            int complete = 0;
            TicketSquareSet marked;
            for (int r = 0; r < 3; ++r) {
                int hits = 0;
                for (int c = 0; c < 9; ++c) {
                    // Ticket t's 27 numbers are stored row by row, nine to a row. A zero is a
                    // blank square, and isCalled[0] is always false.
                    const int v = raw[size_t((t - 1) * 27 + r * 9 + c)];
                    if (v != 0 && isCalled[size_t(v)]) {
                        ++hits;
                        marked[size_t(r * 9 + c)] = true;
                    }
                }
                if (hits == 5) ++complete;
            }
            const TicketSquares squares = ticketSquares(store, t);
            for (const char *stage : stages) {
                const int needed = referenceRowsNeeded(stage);
                // A stage wins only with exactly its number of complete rows, so two complete rows
                // lose at ANY LINE.
                const bool expected = needed != 0 && complete == needed;
                const TicketVerdict v = checkTicket(squares, calls, QString::fromLatin1(stage));
                ASSERT_EQ(v.winner, expected) << "game " << g << " ticket " << t << " stage " << stage;
                ASSERT_EQ(v.completeRows, complete) << "game " << g << " ticket " << t;
                ASSERT_EQ(v.called, marked) << "game " << g << " ticket " << t;
                if (needed != 0) ++(expected ? wins[needed - 1] : losses[needed - 1]);
            }
        }
    }
    // The games reached every stage's winners as well as its losers.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(wins[i], 0) << stages[i];
        EXPECT_GT(losses[i], 0) << stages[i];
    }
}

namespace {

// A card of the raw file as grid[row][column], rows and columns 1..5.
using Grid = std::array<std::array<bool, 6>, 6>;

// Every square of a shape is called; the centre is free.
template <class InShape>
bool allCalled(const Grid &hit, InShape inShape) {
    // Grid indices run from 1 to 5, and index 0 is unused. The centre (3, 3) is skipped, so it
    // always counts as called.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            if (inShape(r, c) && !(r == 3 && c == 3) && !hit[size_t(r)][size_t(c)]) return false;
    return true;
}

// Whole lines, in the order "Multi Line" tries them, by where they lie.
bool referenceLine(const Grid &hit, int index) {
    // 41 is the four corners, 42 the diagonal from the top left and 43 the other diagonal, where r
    // + c = 6. 44 to 48 are rows 1 to 5, so 46 is row 46 - 43 = 3, and 49 to 53 are columns B to
    // O.
    if (index == 41) return allCalled(hit, [](int r, int c) { return (r == 1 || r == 5) && (c == 1 || c == 5); });
    if (index == 42) return allCalled(hit, [](int r, int c) { return r == c; });
    if (index == 43) return allCalled(hit, [](int r, int c) { return r + c == 6; });
    if (index <= 48) return allCalled(hit, [&](int r, int) { return r == index - 43; });
    return allCalled(hit, [&](int, int c) { return c == index - 48; });
}

struct Shape {
    int index;
    bool (*inPattern)(int r, int c);
};
const Shape kShapes[] = {
    {1, [](int, int) { return true; }},                                      // "Full Board"
    {2, [](int r, int c) { return r == 1 || r == 5 || c == 1 || c == 5; }},  // "Square"
    {3, [](int r, int c) { return r == c || r + c == 6; }},                  // "Cross"
    {18, [](int r, int c) { return r == 1 || c == 3; }},                     // "Letter T"
    {46, [](int r, int) { return r == 3; }},                                 // "3rd Horizontal"
};

}  // namespace

TEST(RandomGames, EveryCardAgainstPatternsAndMultiLine) {
    const std::vector<int> raw = rawNumbers("Card75array.txt");
    ASSERT_GE(raw.size(), 125000u);
    const auto store = readStore<CardStore>("Card75array.txt");

    int shapeWins[std::size(kShapes)] = {}, lineWins = 0, freeSkips = 0;
    std::mt19937 rng(75);
    // Each letter is declared free with a chance of 0.15. The fixed seed makes the games the same
    // on every run.
    std::bernoulli_distribution declaredFree(0.15);
    for (int g = 0; g < kGames; ++g) {
        std::vector<int> game = drawGame(rng, 75, g * 75 / (kGames - 1));
        // A letter declared free on the board has all its numbers called.
        FreeLetters free{};
        for (int letter = 0; letter < 5; ++letter) {
            free[size_t(letter)] = declaredFree(rng);
            // The loop runs only for a free letter, adding each of its fifteen numbers that the
            // draw missed.
            for (int n = letter * 15 + 1; free[size_t(letter)] && n <= letter * 15 + 15; ++n)
                if (std::find(game.begin(), game.end(), n) == game.end()) game.push_back(n);
        }
        std::vector<bool> isCalled(76, false);
        for (int n : game) isCalled[size_t(n)] = true;
        const CalledNumbers calls(orderOf<77>(game), int(game.size()));

        for (int card = 1; card <= 5000; ++card) {
            Grid hit{};
            for (int c = 1; c <= 5; ++c)
                for (int r = 1; r <= 5; ++r)
                    hit[size_t(r)][size_t(c)] = isCalled[size_t(raw[size_t((card - 1) * 25 + (c - 1) * 5 + r - 1)])];
            const CardNumbers numbers = cardNumbers(store, card);
            for (size_t i = 0; i < std::size(kShapes); ++i) {
                const bool expected = allCalled(hit, kShapes[i].inPattern);
                const int index = kShapes[i].index;
                ASSERT_EQ(checkCard(numbers, calls, patternMarks(index), index).anyWin(), expected)
                    << "game " << g << " card " << card << " pattern " << index;
                shapeWins[i] += expected;
            }

            const CardCheck multi = checkCardMultiLine(numbers, calls, free);
            size_t step = 0;
            bool wonBefore = false;
            for (int index = 41; index <= 53; ++index) {
                // A free column gets no step. Its completions are only counted, to show the skip
                // was actually exercised.
                if (index >= 49 && free[size_t(index - 49)]) {
                    freeSkips += referenceLine(hit, index);
                    continue;
                }
                ASSERT_LT(step, multi.steps.size());
                const CardStep &s = multi.steps[step++];
                const bool expected = referenceLine(hit, index);
                ASSERT_EQ(s.patternIndex, index) << "game " << g << " card " << card;
                ASSERT_EQ(s.wins, expected) << "game " << g << " card " << card << " line " << index;
                // SORRY NO WIN shows for a losing line only until some earlier line of the same
                // check has won.
                ASSERT_EQ(s.showNoWin, !expected && !wonBefore) << "game " << g << " card " << card;
                wonBefore = wonBefore || expected;
                lineWins += expected;
            }
            ASSERT_EQ(step, multi.steps.size());
        }
    }
    // Every shape, at least one line and at least one complete free column must have occurred, or
    // the random games missed that case.
    for (size_t i = 0; i < std::size(kShapes); ++i) EXPECT_GT(shapeWins[i], 0) << kShapes[i].index;
    EXPECT_GT(lineWins, 0);
    EXPECT_GT(freeSkips, 0);  // a complete free column was left unannounced
}
