// Checks the committed ticket and card stores, their generator and the start
// chime the build makes (the voices: test_voices.cpp). Printed tickets are checked against these stores on
// every installation, so their invariants and their exact bytes matter.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// These paths and tool names come from the build's compile definitions.
const fs::path kDataDir = TALLYHALL_DATA_SYSTEM_DIR;
const fs::path kAppDir = TALLYHALL_APP_DIR;
const std::string kGenStores = TALLYHALL_GEN_STORES;
const std::string kGenChime = TALLYHALL_GEN_CHIME;

std::string readFile(const fs::path &path) {
    // The whole file is read in binary, so CR LF stays as it is. A file that cannot be opened
    // reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A store file as rows of numbers, one row per CR LF line; fails the test on
// anything but digits, commas and CR LF line ends.
std::vector<std::vector<int>> readRows(const fs::path &path) {
    const std::string text = readFile(path);
    std::vector<std::vector<int>> rows;
    std::vector<int> row;
    std::string number;
    bool lineOk = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // A number ends at a comma or a CR. An empty number there, as in ",," or a leading comma,
        // marks the line malformed, and so does a blank line.
        if (ch >= '0' && ch <= '9') {
            number += ch;
        } else if (ch == ',' || ch == '\r') {
            lineOk = lineOk && !number.empty();
            if (!number.empty()) row.push_back(std::stoi(number));
            number.clear();
            if (ch == '\r') {
                // A CR must be followed directly by an LF. The row is kept even when the line is
                // malformed, so later row numbers stay true.
                lineOk = lineOk && i + 1 < text.size() && text[i + 1] == '\n';
                EXPECT_TRUE(lineOk) << path << ": malformed line " << rows.size() + 1;
                rows.push_back(row);
                row.clear();
                lineOk = true;
                // Skips the LF just checked. A bare LF never gets here; it falls to the
                // unexpected-byte branch.
                ++i;  // the LF
            }
        } else {
            // Reading stops at the first unexpected byte and returns the rows read so far.
            ADD_FAILURE() << path << ": unexpected byte " << int(static_cast<unsigned char>(ch)) << " on line "
                          << rows.size() + 1;
            return rows;
        }
    }
    // Digits or values left over mean the last line had no CR LF after it.
    EXPECT_TRUE(number.empty() && row.empty()) << path << ": last line lacks CR LF";
    return rows;
}

using Ticket = std::vector<int>;

class TicketStore : public ::testing::Test {
protected:
    // The file is read once per suite, and every test in the suite shares the rows.
    static void SetUpTestSuite() { tickets_ = readRows(kDataDir / "Cardarray.txt"); }
    static inline std::vector<Ticket> tickets_;
};

// n / 10 puts 1..9 in column 0 and 80..89 in column 8; 90 would give 9, so it is placed in column
// 8 too.
int columnOf(int n) { return n == 90 ? 8 : n / 10; }

TEST_F(TicketStore, HoldsFiveThousandTicketsOfTwentySevenValues) {
    ASSERT_EQ(tickets_.size(), 5000u);
    std::size_t values = 0;
    for (std::size_t t = 0; t < tickets_.size(); ++t) {
        EXPECT_EQ(tickets_[t].size(), 27u) << "ticket " << t + 1;
        values += tickets_[t].size();
    }
    EXPECT_EQ(values, 135000u);
}

// A ticket is 3 rows of 9 squares, with 0 for a blank. Each row holds five numbers, each in its
// decade's column, and each column holds at least one number.
TEST_F(TicketStore, EveryTicketFollowsTheTicketRules) {
    for (std::size_t t = 0; t < tickets_.size(); ++t) {
        const Ticket &k = tickets_[t];
        ASSERT_EQ(k.size(), 27u);
        for (int row = 0; row < 3; ++row) {
            int filled = 0;
            for (int col = 0; col < 9; ++col) {
                const int v = k[row * 9 + col];
                if (v == 0) continue;
                ++filled;
                ASSERT_TRUE(v >= 1 && v <= 90) << "ticket " << t + 1 << " holds " << v;
                EXPECT_EQ(columnOf(v), col) << "ticket " << t + 1 << ": " << v << " in column " << col + 1;
            }
            EXPECT_EQ(filled, 5) << "ticket " << t + 1 << " row " << row + 1;
        }
        for (int col = 0; col < 9; ++col) {
            std::vector<int> column;
            for (int row = 0; row < 3; ++row)
                if (k[row * 9 + col] != 0) column.push_back(k[row * 9 + col]);
            EXPECT_FALSE(column.empty()) << "ticket " << t + 1 << " column " << col + 1 << " is empty";
            // With greater_equal, adjacent_find stops at the first pair that does not strictly
            // rise, so a column passes only when its numbers grow from top to bottom.
            EXPECT_TRUE(std::adjacent_find(column.begin(), column.end(), std::greater_equal<>()) == column.end())
                << "ticket " << t + 1 << " column " << col + 1 << " does not ascend";
        }
    }
}

TEST_F(TicketStore, EachStripOfSixHoldsOneToNinetyOnce) {
    ASSERT_EQ(tickets_.size(), 5000u);
    // 833 full strips, then the first two tickets of one more, which must at
    // least not repeat a number between them.
    for (std::size_t first = 0; first < tickets_.size(); first += 6) {
        const std::size_t last = std::min(first + 6, tickets_.size());
        // Indexed by the number itself: 91 places, so 90 fits, and place 0 is never counted.
        std::array<int, 91> seen{};
        for (std::size_t t = first; t < last; ++t)
            for (int v : tickets_[t])
                if (v != 0) ++seen[v];
        // Six tickets of 15 numbers make 90, so a full strip must hold each of 1..90 exactly once.
        // 5000 / 6 leaves a last strip of 2 tickets.
        const bool full = last - first == 6;
        for (int n = 1; n <= 90; ++n) {
            if (full)
                EXPECT_EQ(seen[n], 1) << "strip from ticket " << first + 1 << ", number " << n;
            else
                EXPECT_LE(seen[n], 1) << "partial strip from ticket " << first + 1 << ", number " << n;
        }
    }
}

TEST_F(TicketStore, TicketsAndStripsAreAllDifferent) {
    // std::set compares tickets element by element, so repeats collapse and the size falls short.
    const std::set<Ticket> distinct(tickets_.begin(), tickets_.end());
    EXPECT_EQ(distinct.size(), tickets_.size());
    // Distinct tickets could still come from one strip with its tickets
    // reordered; the first tickets of the strips must vary too.
    std::set<Ticket> stripHeads;
    for (std::size_t t = 0; t < tickets_.size(); t += 6) stripHeads.insert(tickets_[t]);
    // (5000 + 5) / 6 = 834 strip heads, the partial strip included.
    EXPECT_EQ(stripHeads.size(), (tickets_.size() + 5) / 6);
}

class CardStore : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cards_ = readRows(kDataDir / "Card75array.txt"); }
    static inline std::vector<std::vector<int>> cards_;
};

TEST_F(CardStore, HoldsFiveThousandDistinctCardsOfTwentyFiveValues) {
    ASSERT_EQ(cards_.size(), 5000u);
    std::size_t values = 0;
    for (const auto &c : cards_) values += c.size();
    EXPECT_EQ(values, 125000u);
    const std::set<std::vector<int>> distinct(cards_.begin(), cards_.end());
    EXPECT_EQ(distinct.size(), cards_.size());
}

TEST_F(CardStore, EachColumnHoldsFiveDifferentNumbersOfItsLetter) {
    bool anyUnsorted = false;
    for (std::size_t c = 0; c < cards_.size(); ++c) {
        const auto &card = cards_[c];
        ASSERT_EQ(card.size(), 25u);
        for (int col = 0; col < 5; ++col) {
            // Cards are stored column by column, card[col * 5 + row], and column col holds col *
            // 15 + 1 through col * 15 + 15: column 2 (N) holds 31..45.
            const int low = col * 15 + 1, high = col * 15 + 15;
            std::set<int> column;
            for (int row = 0; row < 5; ++row) {
                // The centre (position 12) is never shown but must still be
                // an N number: the card check walks every position.
                const int v = card[col * 5 + row];
                EXPECT_TRUE(v >= low && v <= high)
                    << "card " << c + 1 << " position " << col * 5 + row << " holds " << v;
                column.insert(v);
            }
            EXPECT_EQ(column.size(), 5u) << "card " << c + 1 << " column "
                                         << "BINGO"[col] << " repeats";
            // The test passes when at least one column somewhere in the store is out of order, not
            // when every column is.
            anyUnsorted = anyUnsorted || !std::is_sorted(card.begin() + col * 5, card.begin() + col * 5 + 5);
        }
    }
    EXPECT_TRUE(anyUnsorted) << "card columns are expected in random order";
}

// Returns std::system's status, where 0 means the command succeeded.
int run(const std::string &command) { return std::system(command.c_str()); }

fs::path freshTempDir(const std::string &name) {
    // The folder name carries the process id and is cleared first, so files left by an earlier run
    // cannot count.
    const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(StoreGenerator, ReproducesTheCommittedFilesByteForByte) {
    const fs::path dir = freshTempDir("tallyhall_gen_stores");
    ASSERT_EQ(run("\"" + kGenStores + "\" \"" + dir.string() + "\""), 0);
    for (const char *name : {"Cardarray.txt", "Card75array.txt"}) {
        const std::string made = readFile(dir / name);
        const std::string committed = readFile(kDataDir / name);
        // A missing committed file reads as empty and could match an empty output, so emptiness
        // fails first.
        ASSERT_FALSE(committed.empty()) << name;
        EXPECT_TRUE(made == committed) << name << " differs from the committed file (" << made.size()
                                       << " bytes against " << committed.size() << ")";
    }
    fs::remove_all(dir);
}

TEST(StoreGenerator, RefusesAMissingOrUnwritableFolder) {
    // Both runs must end with a nonzero status: one gets no folder argument and the other a folder
    // that does not exist. Their output is discarded.
    EXPECT_NE(run("\"" + kGenStores + "\" >/dev/null 2>&1"), 0);
    EXPECT_NE(run("\"" + kGenStores + "\" /nonexistent/tallyhall/folder >/dev/null 2>&1"), 0);
}

// The fields of a canonical 44-byte PCM WAV header.
struct WavInfo {
    bool ok = false;
    std::string why;
    unsigned channels = 0, rate = 0, bits = 0;
    double seconds = 0;
};

std::uint32_t le(const std::string &s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Reads bytes little-endian, last byte first into the high end: the bytes 0x44 0xAC 0x00 0x00
    // give 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Walks the RIFF chunks (espeak-ng and our chime both write plain PCM, but a
// reader must not assume the data chunk comes right after fmt).
WavInfo readWav(const fs::path &path) {
    WavInfo w;
    const std::string s = readFile(path);
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        w.why = "not RIFF/WAVE";
        return w;
    }
    // The RIFF size field counts everything after its first 8 bytes.
    if (le(s, 4, 4) + 8 != s.size()) {
        w.why = "RIFF size " + std::to_string(le(s, 4, 4) + 8) + " but file " + std::to_string(s.size());
        return w;
    }
    bool haveFmt = false;
    unsigned blockAlign = 0;
    for (std::size_t at = 12; at + 8 <= s.size();) {
        const std::string id = s.substr(at, 4);
        const std::uint32_t size = le(s, at + 4, 4);
        if (at + 8 + size > s.size()) {
            w.why = "chunk " + id + " runs past the end";
            return w;
        }
        // A fmt chunk shorter than 16 bytes is skipped like any unknown chunk.
        if (id == "fmt " && size >= 16) {
            if (le(s, at + 8, 2) != 1) {
                w.why = "not PCM";
                return w;
            }
            w.channels = le(s, at + 10, 2);
            w.rate = le(s, at + 12, 4);
            blockAlign = le(s, at + 20, 2);
            w.bits = le(s, at + 22, 2);
            // The format counts as valid only when block align is channels * bits / 8 and the byte
            // rate is rate * block align.
            haveFmt = blockAlign == w.channels * w.bits / 8 && le(s, at + 16, 4) == w.rate * blockAlign;
        } else if (id == "data") {
            if (!haveFmt || blockAlign == 0) {
                w.why = "data before a valid fmt chunk";
                return w;
            }
            // Data bytes / block align gives frames, and frames / rate gives seconds: 22050 bytes
            // of 16-bit mono at 22050 Hz is 0.5 s.
            w.seconds = static_cast<double>(size) / blockAlign / w.rate;
            w.ok = true;
            return w;
        }
        // A chunk of odd size is followed by one pad byte.
        at += 8 + size + (size & 1);
    }
    w.why = "no data chunk";
    return w;
}

TEST(Sounds, ChimeIsAShortMonoPcmWav) {
    const fs::path dir = freshTempDir("tallyhall_gen_chime");
    const fs::path file = dir / "start.wav";
    // The chime is made afresh into a temporary folder, then checked and compared with the copy
    // under System/Sound.
    ASSERT_EQ(run("\"" + kGenChime + "\" \"" + file.string() + "\""), 0);
    const WavInfo w = readWav(file);
    ASSERT_TRUE(w.ok) << w.why;
    EXPECT_EQ(w.channels, 1u);
    EXPECT_EQ(w.bits, 16u);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    // The call waits for the chime, so it must stay short.
    EXPECT_GE(w.seconds, 0.5);
    EXPECT_LE(w.seconds, 1.0);
    // The build's copy is the same tool's output.
    EXPECT_TRUE(readFile(file) == readFile(kAppDir / "System/Sound/start.wav"));
    fs::remove_all(dir);
}

}  // namespace
