// Sound files decoded into memory and read out in the audio device's format.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <functional>

#include "platform/sound_clip.h"
#include "support/clip_match.h"

using namespace tallyhall::platform;
using namespace tallyhall::testing;

namespace {

QAudioFormat format(int rate, int channels, QAudioFormat::SampleFormat sample = QAudioFormat::Int16) {
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleFormat(sample);
    return f;
}

// Ten frames: a rising ramp on the first channel, a slower one on the second.
std::shared_ptr<const Clip> ramp(int rate, int channels) {
    auto clip = std::make_shared<Clip>();
    clip->format = format(rate, channels);
    for (int i = 0; i < 10; ++i)
        for (int c = 0; c < channels; ++c) {
            const qint16 s = qint16((c == 0 ? 3000 : 1000) * i);
            clip->data.append(reinterpret_cast<const char *>(&s), 2);
        }
    return clip;
}

float rampValue(double frame, int channel) { return float((channel == 0 ? 3000 : 1000) * frame / 32767.0); }

struct ReadCase {
    const char *name;
    int inRate, inChannels;
    QAudioFormat out;
    qint64 clipFrames;                           // in output frames
    std::function<float(qint64, int)> expected;  // output frame, channel
};

// Every frame written, in small reads and then in one: the clip converted,
// then the tail's silence, then nothing.
TEST(SoundClip, ReadsOutInTheDevicesFormat) {
    const ReadCase cases[] = {
        {"as it is", 8000, 1, format(8000, 1), 10, [](qint64 k, int) { return rampValue(double(k), 0); }},
        {"mono at twice the rate, on both channels", 8000, 1, format(16000, 2), 20,
         [](qint64 k, int) { return rampValue(std::min(k / 2.0, 9.0), 0); }},
        {"at half the rate", 16000, 1, format(8000, 1), 5, [](qint64 k, int) { return rampValue(double(2 * k), 0); }},
        {"stereo mixed down to mono", 8000, 2, format(8000, 1), 10,
         [](qint64 k, int) { return (rampValue(double(k), 0) + rampValue(double(k), 1)) / 2; }},
        {"stereo kept apart", 8000, 2, format(8000, 2), 10, [](qint64 k, int c) { return rampValue(double(k), c); }},
        {"as floating point", 8000, 1, format(8000, 1, QAudioFormat::Float), 10,
         [](qint64 k, int) { return rampValue(double(k), 0); }},
        {"as 8-bit", 8000, 1, format(8000, 1, QAudioFormat::UInt8), 10,
         [](qint64 k, int) { return rampValue(double(k), 0); }},
        {"as 32-bit", 22050, 1, format(44100, 1, QAudioFormat::Int32), 20,
         [](qint64 k, int) { return rampValue(std::min(k / 2.0, 9.0), 0); }},
    };
    constexpr qint64 tail = 7;
    for (const ReadCase &t : cases) {
        SCOPED_TRACE(t.name);
        const int frameBytes = t.out.bytesPerFrame();
        for (qint64 chunk : {qint64(frameBytes) * 3 + 1, qint64(1) << 20}) {
            ClipReader reader(ramp(t.inRate, t.inChannels), t.out, tail);
            EXPECT_EQ(reader.totalFrames(), t.clipFrames + tail);
            QByteArray out;
            QByteArray buf(int(chunk), '\0');
            for (qint64 n; (n = reader.read(buf.data(), chunk)) > 0;) {
                EXPECT_EQ(n % frameBytes, 0) << "a frame split across reads";
                out.append(buf.constData(), n);
            }
            EXPECT_TRUE(reader.done());
            ASSERT_EQ(out.size(), (t.clipFrames + tail) * frameBytes);
            for (qint64 k = 0; k < t.clipFrames + tail; ++k)
                for (int c = 0; c < t.out.channelCount(); ++c) {
                    const char *at = out.constData() + k * frameBytes + c * t.out.bytesPerSample();
                    const float want = k < t.clipFrames ? t.expected(k, c) : 0.0f;
                    EXPECT_NEAR(t.out.normalizedSampleValue(at), want, 0.02) << "frame " << k << " channel " << c;
                }
        }
    }
}

TEST(SoundClip, AnEmptyClipIsOnlyItsTail) {
    auto empty = std::make_shared<Clip>();
    empty->format = format(8000, 1);
    ClipReader reader(empty, format(8000, 2), 4);
    char buf[64];
    EXPECT_EQ(reader.read(buf, sizeof buf), 4 * 4);
    EXPECT_TRUE(reader.done());
    EXPECT_EQ(reader.read(buf, sizeof buf), 0);
}

// The output is fed silence between clips; for unsigned 8-bit samples that
// is the mid-point, not zero, which would be a loud offset.
TEST(SoundClip, SilenceIsTheQuietValueOfEachFormat) {
    struct Case {
        QAudioFormat::SampleFormat sample;
        char quiet;
    };
    for (const Case &c : {Case{QAudioFormat::UInt8, char(0x80)}, Case{QAudioFormat::Int16, 0},
                          Case{QAudioFormat::Int32, 0}, Case{QAudioFormat::Float, 0}}) {
        const QAudioFormat f = format(8000, 2, c.sample);
        QByteArray buf(f.bytesPerFrame() * 3 + 2, '\x55');
        writeSilence(buf.data(), f.bytesPerFrame() * 3, f);
        for (int i = 0; i < f.bytesPerFrame() * 3; ++i) ASSERT_EQ(buf[i], c.quiet) << "format " << c.sample;
        EXPECT_EQ(buf.right(2), QByteArray(2, '\x55')) << "wrote past the end";
        EXPECT_NEAR(f.normalizedSampleValue(buf.constData()), 0.0, 0.01);
    }
}

// A WAV file as a sound tool writes it: RIFF, a format chunk, data.
QByteArray wav(int rate, int channels, const QByteArray &pcm, const QByteArray &extraChunk = {}) {
    QByteArray b;
    auto u32 = [&](quint32 v) {
        char le[4];
        qToLittleEndian(v, le);
        b.append(le, 4);
    };
    auto u16 = [&](quint16 v) {
        char le[2];
        qToLittleEndian(v, le);
        b.append(le, 2);
    };
    b.append("RIFF");
    u32(quint32(36 + extraChunk.size() + pcm.size()));
    b.append("WAVEfmt ");
    u32(16), u16(1), u16(quint16(channels)), u32(quint32(rate)), u32(quint32(rate * channels * 2));
    u16(quint16(channels * 2)), u16(16);
    b.append(extraChunk);
    b.append("data");
    u32(quint32(pcm.size()));
    b.append(pcm);
    return b;
}

TEST(SoundClip, DecodesWavFilesAndRefusesWhatIsNotOne) {
    QTemporaryDir dir;
    auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray pcm("\x01\x00\x02\x00\x03\x00\x04\x00", 8);

    auto stereo = decodeWav(put("stereo.wav", wav(11025, 2, pcm)));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->format.sampleRate(), 11025);
    EXPECT_EQ(stereo->format.channelCount(), 2);
    EXPECT_EQ(stereo->frames(), 2);
    EXPECT_EQ(stereo->data, pcm);

    // A chunk a tool added before the data is skipped.
    QByteArray list("LIST\x04\x00\x00\x00INFO", 12);
    auto listed = decodeWav(put("listed.wav", wav(11025, 1, pcm, list)));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->data, pcm);

    // A file cut short of the length it declares is damaged: the chime
    // stands in for it, as for a missing file.
    QByteArray cut = wav(11025, 2, pcm);
    cut.chop(2);
    EXPECT_FALSE(decodeWav(put("cut.wav", cut)));

    EXPECT_FALSE(decodeWav(dir.filePath("missing.wav")));
    EXPECT_FALSE(decodeWav(put("text.wav", "not a sound at all, only words")));
    EXPECT_FALSE(decodeWav(put("empty.wav", QByteArray())));
}

TEST(SoundClip, TheChimeIsAShortAudibleSound) {
    auto chime = builtInChime();
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->durationMs(), 600);
    const auto *s = reinterpret_cast<const qint16 *>(chime->data.constData());
    int peak = 0;
    for (qint64 i = 0; i < chime->frames(); ++i) peak = std::max(peak, std::abs(int(s[i])));
    EXPECT_GT(peak, 5000);
}

// The test support that finds clips in a recording, on a recording made up
// here: one clip heard whole, one whose start was lost, one cut short by the
// next, and silence between.
std::vector<qint16> tone(int rate, int ms, double from, double to, int seed) {
    std::vector<qint16> s(size_t(rate * ms / 1000));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        phase += 2 * M_PI * (from + (to - from) * double(i) / double(s.size())) / rate;
        // A second, unrelated partial keeps different clips apart.
        s[i] = qint16(12000 * std::sin(phase) + 4000 * std::sin(phase * (1.5 + seed * 0.37)));
    }
    return s;
}

TEST(ClipMatch, TellsAWholeClipFromOneLostAtItsStartOrCutShort) {
    constexpr int rate = 22050;
    const std::vector<qint16> a = tone(rate, 400, 500, 2500, 1), b = tone(rate, 300, 3000, 800, 2);
    std::vector<qint16> rec;
    auto silence = [&](int ms) { rec.insert(rec.end(), size_t(rate * ms / 1000), qint16(0)); };
    auto put = [&](const std::vector<qint16> &c, int skipMs, int keepMs) {
        const size_t from = size_t(rate * skipMs / 1000), to = std::min(c.size(), size_t(rate * keepMs / 1000));
        silence(skipMs);  // what was lost still took its time
        rec.insert(rec.end(), c.begin() + qsizetype(from), c.begin() + qsizetype(to));
    };
    silence(250);
    const qint64 wholeAt = qint64(rec.size());
    put(a, 0, 400);  // whole
    silence(500);
    put(b, 20, 300);  // its first 20 ms lost
    silence(300);
    put(a, 0, 250);  // cut after 250 ms by b, whole
    put(b, 0, 300);
    silence(200);

    const std::vector<ClipHeard> heard = hearInOrder(rec, {&a, &b, &a, &b}, rate, 2000);
    ASSERT_EQ(heard.size(), 4u);
    for (const ClipHeard &h : heard) ASSERT_TRUE(h.found);
    EXPECT_EQ(heard[0].at, wholeAt);
    EXPECT_TRUE(heard[0].whole());
    EXPECT_EQ(heard[0].lengthMs, 400);

    EXPECT_FALSE(heard[1].whole());
    EXPECT_EQ(heard[1].lostAtStartMs, 20);
    EXPECT_EQ(heard[1].cutMs(), 0);

    EXPECT_FALSE(heard[2].whole());
    EXPECT_EQ(heard[2].lostAtStartMs, 0);
    EXPECT_NEAR(heard[2].heardToMs, 250, ClipHeard::kBlockMs);
    EXPECT_NEAR(heard[2].cutMs(), 150, ClipHeard::kBlockMs);

    EXPECT_TRUE(heard[3].whole());
    EXPECT_EQ(heard[3].at, heard[2].at + qint64(rate) * 250 / 1000);

    // A clip that never played is not found, and counts as not heard.
    const std::vector<qint16> c = tone(rate, 300, 200, 400, 3);
    const ClipHeard none = hearClip(rec, c, rate, 0, qint64(rec.size()));
    EXPECT_FALSE(none.found);
    EXPECT_FALSE(none.whole());
}

// A call whose voice says what the one before ended with ("pick and mix,
// twenty-six", then "twenty-eight, in a state"), each heard whole: the second
// is found where it played, not in the first one's voice.
TEST(ClipMatch, FindsAClipThatBeginsAsTheOneBeforeEnded) {
    constexpr int rate = 22050;
    const std::vector<qint16> twenty = tone(rate, 400, 600, 1800, 4);
    std::vector<qint16> six = tone(rate, 500, 2000, 900, 5), eight = twenty;
    six.insert(six.end(), twenty.begin(), twenty.end());
    const std::vector<qint16> state = tone(rate, 500, 900, 2400, 6);
    eight.insert(eight.end(), state.begin(), state.end());
    std::vector<qint16> rec(size_t(rate / 4), 0);
    rec.insert(rec.end(), six.begin(), six.end());
    rec.resize(rec.size() + size_t(rate / 2), 0);
    const qint64 eightAt = qint64(rec.size());
    rec.insert(rec.end(), eight.begin(), eight.end());
    rec.resize(rec.size() + size_t(rate / 4), 0);

    const std::vector<ClipHeard> heard = hearInOrder(rec, {&six, &eight}, rate, 3000);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].whole());
    EXPECT_EQ(heard[1].at, eightAt);
    EXPECT_TRUE(heard[1].whole());
}

}  // namespace
