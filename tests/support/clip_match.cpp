#include "support/clip_match.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace tallyhall::testing {

namespace {

constexpr int kSoundPeak = 300;  // a sample louder than this is sound, as listen() has it
constexpr double kJudged = 500;  // a block of the clip at least this loud (RMS) is judged
constexpr int kOpeningMs = 300;  // the part of the clip that finds it
constexpr double kFound = 0.5;   // correlation of the opening that counts as found
constexpr double kHeard = 0.5;   // correlation of a block that counts as heard
constexpr int kCutBlocks = 4;    // blocks not heard in a row that end the clip as heard
constexpr int kBlockJitter = 3;  // samples a block may sit off the alignment (resampling)

std::vector<float> toFloat(const std::vector<qint16> &s, qint64 from, qint64 to) {
    from = std::clamp<qint64>(from, 0, qint64(s.size()));
    to = std::clamp<qint64>(to, from, qint64(s.size()));
    return std::vector<float>(s.begin() + from, s.begin() + to);
}

// In-place radix-2 FFT of a power-of-two length; `inverse` unscaled.
void fft(std::vector<std::complex<double>> &a, bool inverse) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * M_PI / double(len) * (inverse ? 1 : -1);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

struct Peak {
    qint64 lag = -1;
    double corr = 0;
};

// Where `part` matches `signal` with its first sample on a lag from lo to
// hi, by normalised correlation (computed for every lag at once through the
// FFT): the best match of all, or with `earliest` the best within `part`'s
// length after the first lag that reaches `enough`, so that a later playing
// of the same clip does not win over an earlier one.
Peak bestLag(const std::vector<float> &signal, const std::vector<float> &part, qint64 lo, qint64 hi, double enough = 2,
             bool earliest = false) {
    Peak best;
    const qint64 n = qint64(part.size());
    lo = std::max<qint64>(lo, 0);
    hi = std::min<qint64>(hi, qint64(signal.size()) - n);
    if (n == 0 || lo > hi) return best;
    double partEnergy = 0;
    for (float v : part) partEnergy += double(v) * v;
    if (partEnergy <= 0) return best;

    const qint64 span = hi - lo + n;  // the samples any lag reads
    size_t size = 1;
    while (size < size_t(span + n)) size <<= 1;
    std::vector<std::complex<double>> a(size), b(size);
    for (qint64 i = 0; i < span; ++i) a[size_t(i)] = signal[size_t(lo + i)];
    for (qint64 i = 0; i < n; ++i) b[size_t(i)] = part[size_t(i)];
    fft(a, false);
    fft(b, false);
    for (size_t i = 0; i < size; ++i) a[i] *= std::conj(b[i]);
    fft(a, true);  // a[k] / size: the dot product of part with signal[lo + k ...]

    double windowEnergy = 0;
    for (qint64 i = 0; i < n; ++i) windowEnergy += double(signal[size_t(lo + i)]) * signal[size_t(lo + i)];
    for (qint64 lag = lo; lag <= hi; ++lag) {
        if (lag > lo) {
            const double out = signal[size_t(lag - 1)], in = signal[size_t(lag + n - 1)];
            windowEnergy = std::max(0.0, windowEnergy - out * out + in * in);
        }
        // A window of silence, or nearly: no match, and no rounding noise
        // taken for one.
        if (windowEnergy <= 1e-6 * partEnergy) continue;
        const double dot = a[size_t(lag - lo)].real() / double(size);
        const double corr = dot / std::sqrt(windowEnergy * partEnergy);
        if (corr > best.corr) best = {lag, corr};
        if (earliest && best.corr >= enough) hi = std::min(hi, best.lag + n);
    }
    return best;
}

// Each sample the mean of four: what lies above some 5 kHz, which the
// resampling between file, output and recording changes most, goes.
std::vector<float> lowPass(const std::vector<float> &s) {
    std::vector<float> out(s.size());
    float sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += s[i];
        if (i >= 4) sum -= s[i - 4];
        out[i] = sum / 4;
    }
    return out;
}

double rms(const float *p, qint64 n) {
    double e = 0;
    for (qint64 i = 0; i < n; ++i) e += double(p[i]) * p[i];
    return n > 0 ? std::sqrt(e / double(n)) : 0;
}

// Whether the recording holds the clip's block [b, b + n) at `at + b`.
bool blockHeard(const std::vector<float> &rec, const std::vector<float> &clip, qint64 at, qint64 b, qint64 n) {
    const double clipRms = rms(clip.data() + b, n);
    double best = 0;
    for (int j = -kBlockJitter; j <= kBlockJitter; ++j) {
        const qint64 r = at + b + j;
        if (r < 0 || r + n > qint64(rec.size())) continue;
        const double recRms = rms(rec.data() + r, n);
        if (recRms < 0.5 * clipRms) continue;
        double dot = 0;
        for (qint64 i = 0; i < n; ++i) dot += double(rec[size_t(r + i)]) * clip[size_t(b + i)];
        best = std::max(best, dot / (double(n) * recRms * clipRms));
    }
    return best >= kHeard;
}

}  // namespace

ClipHeard hearClip(const std::vector<qint16> &recording, const std::vector<qint16> &clip, int rate, qint64 from,
                   qint64 to) {
    ClipHeard h;
    if (rate <= 0 || clip.empty()) return h;
    h.lengthMs = int(qint64(clip.size()) * 1000 / rate);
    const auto first = std::find_if(clip.begin(), clip.end(), [](qint16 v) { return std::abs(int(v)) > kSoundPeak; });
    if (first == clip.end()) return h;
    const qint64 soundAt = first - clip.begin();
    const std::vector<float> c = toFloat(clip, 0, qint64(clip.size()));
    const std::vector<float> opening = toFloat(clip, soundAt, soundAt + qint64(rate) * kOpeningMs / 1000);

    // Only the stretch of the recording that can hold the opening is read.
    const qint64 lo = from + soundAt, hi = to + soundAt;
    const qint64 span0 = std::max<qint64>(0, lo);
    const std::vector<float> span = toFloat(recording, span0, hi + qint64(opening.size()));
    const Peak fine = bestLag(span, opening, lo - span0, hi - span0, kFound, true);
    if (fine.lag < 0 || fine.corr < kFound) return h;
    h.found = true;
    h.match = fine.corr;
    h.at = span0 + fine.lag - soundAt;

    // The whole clip against the recording, block by block, on what both
    // hold below 5 kHz.
    const std::vector<float> low = lowPass(c);
    const std::vector<float> rec =
        lowPass(toFloat(recording, h.at - kBlockJitter, h.at + qint64(c.size()) + kBlockJitter));
    const qint64 origin = std::min<qint64>(h.at, kBlockJitter);  // the clip's first sample in `rec`
    const qint64 n = std::max<qint64>(1, qint64(rate) * ClipHeard::kBlockMs / 1000);
    // Once kCutBlocks in a row went unheard after the clip was heard, a block
    // that seems heard later is whatever came next resembling it by chance.
    bool anyJudged = false, anyHeard = false;
    int unheardInRow = 0;
    for (qint64 b = 0; b + n <= qint64(c.size()); b += n) {
        if (rms(low.data() + b, n) < kJudged) continue;
        const int startMs = int(b * 1000 / rate), endMs = int((b + n) * 1000 / rate);
        if (!anyJudged) h.soundFromMs = startMs;
        anyJudged = true;
        h.soundToMs = endMs;
        if (blockHeard(rec, low, origin, b, n)) {
            anyHeard = true;
            if (unheardInRow < kCutBlocks) {
                h.heardToMs = endMs;
                unheardInRow = 0;
            }
        } else {
            h.missingMs += ClipHeard::kBlockMs;
            if (!anyHeard) h.lostAtStartMs += ClipHeard::kBlockMs;
            if (anyHeard && unheardInRow < kCutBlocks) ++unheardInRow;
        }
    }
    return h;
}

std::vector<ClipHeard> hearInOrder(const std::vector<qint16> &recording,
                                   const std::vector<const std::vector<qint16> *> &plays, int rate, int maxGapMs) {
    std::vector<ClipHeard> heard;
    qint64 from = 0;       // the earliest first sample of the next play
    qint64 soundFrom = 0;  // the earliest sound of the next play
    const qint64 maxGap = qint64(rate) * maxGapMs / 1000;
    for (const std::vector<qint16> *clip : plays) {
        // A clip's leading silence may play under the end of the one before,
        // so it is its sound that comes no earlier than that end.
        const auto first =
            std::find_if(clip->begin(), clip->end(), [](qint16 v) { return std::abs(int(v)) > kSoundPeak; });
        const qint64 soundAt = first - clip->begin();
        const qint64 lo = std::max(from, soundFrom - soundAt);
        heard.push_back(hearClip(recording, *clip, rate, lo, lo + maxGap));
        // The next play sounds no earlier than this one was last heard (it
        // cuts it there, at the soonest): searched from before that, its
        // opening would be found in this clip's own voice when both begin
        // alike ("twenty-six", "twenty-eight"). Where it was last heard is
        // known to some 100 ms: one voice's blocks match the next's opening
        // by chance for a few blocks. And a call takes longer than 50 ms, and
        // a clip matches itself a few samples off.
        const ClipHeard &h = heard.back();
        if (h.found) {
            from = h.at + rate / 20;
            soundFrom = h.at + qint64(h.heardToMs) * rate / 1000 - rate / 10;
        }
    }
    return heard;
}

}  // namespace tallyhall::testing
