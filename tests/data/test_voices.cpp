// The voice files the build makes: every call in both voices, each a clip
// that fits the call speeds, and two voices the ear tells apart.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSound = fs::path(TALLYHALL_APP_DIR) / "System/Sound";

// The fastest call speed: the next call, and its clip, comes this soon.
constexpr double kFastestCallSeconds = 1.5;
// Every 75-ball clip ("B, 7") is heard whole at the fastest call speed. They
// measure 0.41 to 0.99 s.
constexpr double kLongest75 = kFastestCallSeconds;
// The 90-ball clips say a call name before the number. The longest names
// ("Strive and Strive, 75", "Gateway to Heaven, 27") measure up to 1.56 s in
// the female voice, a little over the fastest call speed: the next call cuts
// at most their last 60 ms, 30 of which are the silence kept after the
// words. The bound leaves 0.14 s of margin for espeak-ng's pace and still
// fails clips as slow as the 2.8 s they were.
constexpr double kLongest90 = 1.7;
// Most 90-ball clips fit the fastest call speed: the median measures 1.11 s
// (male) and 1.20 s (female).
constexpr double kMedian90 = 1.35;
// Any clip holds a spoken letter or word and a number.
constexpr double kShortest = 0.3;
// Silence left before the first sound and after the last: a clip starts at
// once and ends when its words end (espeak-ng pads 50 ms and up to 300 ms).
constexpr double kMostLeadSeconds = 0.02;
constexpr double kMostTailSeconds = 0.08;
// A sample louder than this is sound (as the tests that listen have it).
constexpr int kSoundPeak = 300;

struct Clip {
    std::string name;  // "7", "b7"
    bool ball90 = false;
};

std::vector<Clip> allClips() {
    std::vector<Clip> clips;
    for (int n = 1; n <= 90; ++n) clips.push_back({std::to_string(n), true});
    for (int n = 1; n <= 75; ++n) clips.push_back({std::string(1, "bingo"[(n - 1) / 15]) + std::to_string(n), false});
    return clips;
}

std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::string &s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// A 16-bit mono PCM WAV file: its rate and samples, or why it is not one.
struct Mono16 {
    std::string why;  // empty when the file is one
    unsigned rate = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

Mono16 readMono16(const fs::path &path) {
    Mono16 w;
    const std::string s = readFile(path);
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        w.why = "not RIFF/WAVE";
        return w;
    }
    if (le(s, 4, 4) + 8 != s.size()) {
        w.why = "RIFF size " + std::to_string(le(s, 4, 4) + 8) + " but file " + std::to_string(s.size());
        return w;
    }
    bool mono16 = false;
    for (std::size_t at = 12; at + 8 <= s.size();) {
        const std::string id = s.substr(at, 4);
        const std::uint32_t size = le(s, at + 4, 4);
        if (at + 8 + size > s.size()) {
            w.why = "chunk " + id + " runs past the end";
            return w;
        }
        if (id == "fmt " && size >= 16) {
            const unsigned format = le(s, at + 8, 2), channels = le(s, at + 10, 2), bits = le(s, at + 22, 2);
            w.rate = le(s, at + 12, 4);
            mono16 =
                format == 1 && channels == 1 && bits == 16 && le(s, at + 20, 2) == 2 && le(s, at + 16, 4) == w.rate * 2;
            if (!mono16) {
                w.why = "format " + std::to_string(format) + ", " + std::to_string(channels) + " channels, " +
                        std::to_string(bits) + " bits: not 16-bit mono PCM";
                return w;
            }
        } else if (id == "data") {
            if (!mono16 || w.rate == 0) {
                w.why = "data before a valid fmt chunk";
                return w;
            }
            if (size % 2 != 0) {
                w.why = "data ends inside a sample";
                return w;
            }
            w.samples.resize(size / 2);
            for (std::size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = static_cast<std::int16_t>(le(s, at + 8 + 2 * i, 2));
            return w;
        }
        at += 8 + size + (size & 1);
    }
    w.why = "no data chunk";
    return w;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The fundamental frequency of each voiced stretch of a clip, in Hz: frames
// of 40 ms every 20 ms, at half the rate (enough for a voice's pitch), each
// taken as voiced when it is loud and repeats itself strongly at some period
// between 1/400 and 1/60 s. The period is the shortest lag that repeats
// nearly as well as the best one, so that two periods are not taken for one
// (an octave too low).
std::vector<double> pitches(const Mono16 &w) {
    std::vector<double> x(w.samples.size() / 2);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = (double(w.samples[2 * i]) + w.samples[2 * i + 1]) / 2;
    const double rate = w.rate / 2.0;
    const auto frame = std::size_t(rate * 0.04), hop = std::size_t(rate * 0.02);
    const auto minLag = std::size_t(rate / 400), maxLag = std::size_t(rate / 60);
    std::vector<double> found;
    for (std::size_t at = 0; at + frame + maxLag <= x.size(); at += hop) {
        const double *f = x.data() + at;
        double energy = 0;
        for (std::size_t i = 0; i < frame; ++i) energy += f[i] * f[i];
        if (std::sqrt(energy / double(frame)) < 1000) continue;  // quieter than -30 dBFS
        std::vector<double> r(maxLag + 1, 0);
        double best = 0;
        for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
            double dot = 0, shifted = 0;
            for (std::size_t i = 0; i < frame; ++i) {
                dot += f[i] * f[i + lag];
                shifted += f[i + lag] * f[i + lag];
            }
            r[lag] = shifted > 0 ? dot / std::sqrt(energy * shifted) : 0;
            best = std::max(best, r[lag]);
        }
        if (best < 0.6) continue;  // not voiced
        for (std::size_t lag = minLag + 1; lag < maxLag; ++lag) {
            if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
                found.push_back(rate / double(lag));
                break;
            }
        }
    }
    return found;
}

TEST(Voices, EveryClipIsA16BitMonoWavThatFitsTheCallSpeeds) {
    for (const char *voice : {"Male", "Female"}) {
        SCOPED_TRACE(voice);
        std::vector<double> seconds90, seconds75;
        for (const Clip &c : allClips()) {
            const fs::path file = kSound / voice / (c.name + ".wav");
            const Mono16 w = readMono16(file);
            ASSERT_TRUE(w.why.empty()) << file << ": " << w.why;
            EXPECT_EQ(w.rate, 22050u) << file;
            const double s = w.seconds();
            (c.ball90 ? seconds90 : seconds75).push_back(s);
            EXPECT_GE(s, kShortest) << file;
            EXPECT_LE(s, c.ball90 ? kLongest90 : kLongest75) << file;

            auto loud = [](std::int16_t v) { return std::abs(int(v)) > kSoundPeak; };
            const auto first = std::find_if(w.samples.begin(), w.samples.end(), loud);
            ASSERT_NE(first, w.samples.end()) << file << " is silent";
            const auto last = std::find_if(w.samples.rbegin(), w.samples.rend(), loud);
            EXPECT_LE(double(first - w.samples.begin()) / w.rate, kMostLeadSeconds) << file << ": silence before";
            EXPECT_LE(double(last - w.samples.rbegin()) / w.rate, kMostTailSeconds) << file << ": silence after";
        }
        EXPECT_LE(median(seconds90), kMedian90);
        const std::string v = voice;
        for (auto &[game, s] : {std::pair{"90", &seconds90}, std::pair{"75", &seconds75}}) {
            ::testing::Test::RecordProperty(v + game + "MinMs", int(1000 * *std::min_element(s->begin(), s->end())));
            ::testing::Test::RecordProperty(v + game + "MedianMs", int(1000 * median(*s)));
            ::testing::Test::RecordProperty(v + game + "MaxMs", int(1000 * *std::max_element(s->begin(), s->end())));
        }
    }
}

// Debian 12's espeak-ng ignores a voice variant on some voice names, and
// then both folders come out the same: the voice setting would change
// nothing. The two must differ in every clip, and clearly in pitch.
TEST(Voices, TheTwoVoicesDifferInPitch) {
    std::vector<double> male, female;
    int identical = 0, femaleHigher = 0;
    const std::vector<Clip> clips = allClips();
    for (const Clip &c : clips) {
        const std::string m = readFile(kSound / "Male" / (c.name + ".wav"));
        const std::string f = readFile(kSound / "Female" / (c.name + ".wav"));
        ASSERT_FALSE(m.empty() || f.empty()) << c.name;
        if (m == f) ++identical;
        const std::vector<double> pm = pitches(readMono16(kSound / "Male" / (c.name + ".wav")));
        const std::vector<double> pf = pitches(readMono16(kSound / "Female" / (c.name + ".wav")));
        ASSERT_FALSE(pm.empty() || pf.empty()) << c.name << ": no voiced sound found";
        if (median(pf) > 1.2 * median(pm)) ++femaleHigher;
        male.insert(male.end(), pm.begin(), pm.end());
        female.insert(female.end(), pf.begin(), pf.end());
    }
    EXPECT_EQ(identical, 0) << "clips byte for byte the same in both voices";
    // A man's voice speaks around 100 Hz, a woman's nearer 200 Hz: a clear
    // difference is a good part of an octave.
    const double mm = median(male), mf = median(female);
    EXPECT_GE(mf, 1.4 * mm) << "median pitch " << mm << " Hz (male) against " << mf << " Hz (female)";
    EXPECT_EQ(femaleHigher, int(clips.size())) << "clips whose female voice is not clearly higher";
    ::testing::Test::RecordProperty("malePitchHz", int(std::lround(mm)));
    ::testing::Test::RecordProperty("femalePitchHz", int(std::lround(mf)));
}

// The build's voices are what the generator makes, byte for byte, every
// time: nothing in it depends on the machine's load or the order of its jobs.
TEST(Voices, TheGeneratorMakesTheSameFilesAgain) {
    const fs::path dir = fs::temp_directory_path() / ("tallyhall_voices_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string command = "sh \"" TALLYHALL_GEN_VOICES "\" \"" + dir.string() +
                                "\" \"" TALLYHALL_ESPEAK_NG "\" \"" TALLYHALL_TRIM_VOICES "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int differ = 0;
    for (const char *voice : {"Male", "Female"})
        for (const Clip &c : allClips()) {
            const fs::path rel = fs::path(voice) / (c.name + ".wav");
            if (readFile(dir / rel) != readFile(kSound / rel) && ++differ <= 5)
                ADD_FAILURE() << rel << " differs from the build's";
        }
    EXPECT_EQ(differ, 0);
    fs::remove_all(dir);
}

}  // namespace
