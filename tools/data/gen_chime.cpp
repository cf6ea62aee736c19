// gen_chime: writes start.wav, the short chime played before each call when
// the start sound is on.
//
// Two bell strikes a major third apart (E6 then C6), each a few inharmonic
// partials with exponential decay, 0.8 s in all, 22050 Hz 16-bit mono PCM.
// Kept short because it is played synchronously: the call waits for it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.8;
constexpr double kPi = 3.14159265358979323846;

struct Partial {
    double ratio;  // of the strike's fundamental
    double level;
    double decay;  // seconds to fall to 1/e
};

// A soft bell: the hum an octave down, the fundamental, then the bright
// upper partials which die away first.
const Partial kBell[] = {
    {0.5, 0.20, 0.40}, {1.0, 1.00, 0.30}, {2.0, 0.35, 0.16}, {2.76, 0.18, 0.09}, {5.4, 0.06, 0.04},
};

void addStrike(std::vector<double> &mix, double startSeconds, double frequency, double gain) {
    const auto first = static_cast<std::size_t>(startSeconds * kRate);
    for (std::size_t i = first; i < mix.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        // 4 ms attack keeps the strike from clicking.
        const double attack = t < 0.004 ? t / 0.004 : 1.0;
        double v = 0;
        for (const auto &p : kBell) v += p.level * std::exp(-t / p.decay) * std::sin(2 * kPi * frequency * p.ratio * t);
        mix[i] += gain * attack * v;
    }
}

void put16(std::string &out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string &out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_chime <file.wav>\n");
        return 2;
    }

    std::vector<double> mix(static_cast<std::size_t>(kSeconds * kRate), 0.0);
    addStrike(mix, 0.0, 1318.51, 1.0);   // E6
    addStrike(mix, 0.22, 1046.50, 0.9);  // C6

    // Fade the last 80 ms to silence so the file ends cleanly.
    const std::size_t fade = kRate * 80 / 1000;
    for (std::size_t k = 0; k < fade; ++k) mix[mix.size() - 1 - k] *= static_cast<double>(k) / fade;

    double peak = 0;
    for (double v : mix) peak = std::fmax(peak, std::fabs(v));
    const double scale = peak > 0 ? 0.7 * 32767 / peak : 0;

    const auto dataBytes = static_cast<std::uint32_t>(mix.size() * 2);
    std::string wav = "RIFF";
    put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    put32(wav, 16);         // fmt chunk size
    put16(wav, 1);          // PCM
    put16(wav, 1);          // mono
    put32(wav, kRate);      // sample rate
    put32(wav, kRate * 2);  // byte rate
    put16(wav, 2);          // block align
    put16(wav, 16);         // bits per sample
    wav += "data";
    put32(wav, dataBytes);
    for (double v : mix) put16(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * scale))));

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "gen_chime: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
