// trim_voices: cuts the silence espeak-ng puts before and after speech out of
// voice files, in place.
//
//   trim_voices <file.wav>...
//
// espeak-ng pads each utterance with silence (up to 50 ms before it and 150
// to 300 ms after it, more at slower speeds). A call's clip must fit the call
// speed, so only a short margin is kept: kLeadMs before the first sample
// louder than kQuiet and kTailMs after the last one, the last kFadeMs of the
// margin faded out so that the cut never clicks. Silence inside the clip (the
// pause between a call name and its number) is left as it is.
//
// Reads 16-bit mono PCM WAV files (any chunk layout) and writes each back as
// a canonical 44-byte-header WAV, through a temporary file renamed over it.
// The output depends only on the input, so the build stays deterministic.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Quieter than this is silence: about -42 dBFS. espeak-ng's padding is exact
// zeros; the female voice ends its words in a breath that fades below this
// over some 100 ms, too faint to hear in a hall.
constexpr int kQuiet = 256;
constexpr int kLeadMs = 5;   // kept before the first sound
constexpr int kTailMs = 30;  // kept after the last sound, for its decay
constexpr int kFadeMs = 10;  // the end of the tail margin, faded to silence

std::uint32_t le(const std::string &s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

void put16(std::string &out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string &out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

struct Mono16 {
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};

// The samples of a 16-bit mono PCM WAV; false with a reason otherwise.
bool readWav(const std::string &path, Mono16 &wav, std::string &why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "missing";
        return false;
    }
    const std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        why = "not a RIFF/WAVE file";
        return false;
    }
    bool mono16 = false;
    for (std::size_t at = 12; at + 8 <= s.size();) {
        const std::string id = s.substr(at, 4);
        const std::size_t size = le(s, at + 4, 4);
        if (id == "fmt " && size >= 16 && at + 8 + size <= s.size()) {
            mono16 = le(s, at + 8, 2) == 1 && le(s, at + 10, 2) == 1 && le(s, at + 22, 2) == 16;
            wav.rate = le(s, at + 12, 4);
        } else if (id == "data") {
            if (!mono16 || wav.rate == 0) {
                why = "not 16-bit mono PCM";
                return false;
            }
            // espeak-ng writing to a pipe leaves the sizes unset: take what is there.
            const std::size_t bytes = std::min(size, s.size() - at - 8) / 2 * 2;
            wav.samples.resize(bytes / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(le(s, at + 8 + 2 * i, 2));
            return true;
        }
        at += 8 + size + (size & 1);
    }
    why = "no data chunk";
    return false;
}

bool writeWav(const std::string &path, const Mono16 &wav) {
    const auto dataBytes = static_cast<std::uint32_t>(wav.samples.size() * 2);
    std::string out = "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, wav.rate);
    put32(out, wav.rate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t v : wav.samples) put16(out, static_cast<std::uint16_t>(v));
    const std::string temp = path + ".trim";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!f.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

// Keeps the sound and its margins; a file with no sound at all is left whole.
void trim(Mono16 &wav) {
    auto loud = [](std::int16_t v) { return std::abs(int(v)) > kQuiet; };
    const auto first = std::find_if(wav.samples.begin(), wav.samples.end(), loud);
    if (first == wav.samples.end()) return;
    const auto last = std::find_if(wav.samples.rbegin(), wav.samples.rend(), loud).base();  // one past
    const std::ptrdiff_t lead = std::ptrdiff_t(wav.rate) * kLeadMs / 1000;
    const std::ptrdiff_t tail = std::ptrdiff_t(wav.rate) * kTailMs / 1000;
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, (first - wav.samples.begin()) - lead);
    const std::ptrdiff_t to =
        std::min<std::ptrdiff_t>(std::ptrdiff_t(wav.samples.size()), (last - wav.samples.begin()) + tail);
    std::vector<std::int16_t> kept(wav.samples.begin() + from, wav.samples.begin() + to);
    const std::size_t fade = std::min<std::size_t>(kept.size(), std::size_t(wav.rate) * kFadeMs / 1000);
    for (std::size_t k = 0; k < fade; ++k) {
        std::int16_t &v = kept[kept.size() - 1 - k];
        v = static_cast<std::int16_t>(int(v) * int(k) / int(fade));
    }
    wav.samples = std::move(kept);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: trim_voices <file.wav>...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        Mono16 wav;
        std::string why;
        if (!readWav(argv[i], wav, why)) {
            std::fprintf(stderr, "trim_voices: %s: %s\n", argv[i], why.c_str());
            status = 1;
            continue;
        }
        trim(wav);
        if (!writeWav(argv[i], wav)) {
            std::fprintf(stderr, "trim_voices: %s: cannot write\n", argv[i]);
            status = 1;
        }
    }
    return status;
}
