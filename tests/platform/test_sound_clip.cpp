// Sound files decoded into memory and read out in the audio device's format.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "platform/sound_clip.h"

using namespace tallyhall::platform;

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

}  // namespace
