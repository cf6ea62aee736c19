/*
 * Loads sound into memory and converts it for playback. decodeWav or builtInChime produce a
 * shared, immutable Clip. A ClipReader walks it one output frame at a time, asking sampleAt for
 * each channel's value. sampleAt interpolates between input frames and mixes or picks channels,
 * then write packs the float into the device's sample format. After the clip, the reader pads with
 * silence until tailFrames have gone.
 */
#include "platform/sound_clip.h"

#include <QFile>
#include <QWaveDecoder>
#include <QtMath>
#include <algorithm>
#include <cstring>

namespace tallyhall::platform {

std::shared_ptr<const Clip> decodeWav(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly)) return nullptr;
    const QAudioFormat format = decoder.audioFormat();
    if (!format.isValid() || format.bytesPerFrame() <= 0) return nullptr;
    auto clip = std::make_shared<Clip>();
    clip->format = format;
    clip->data = decoder.readAll();
    // A data chunk of an odd size ends inside a frame.
    clip->data.truncate(clip->data.size() - clip->data.size() % format.bytesPerFrame());
    return clip;
}

std::shared_ptr<const Clip> builtInChime() {
    static const std::shared_ptr<const Clip> chime = [] {
        // 0.6 seconds of mono 16-bit samples at 22050 Hz: 13230 samples, so 26460 bytes.
        constexpr int rate = 22050, samples = rate * 6 / 10;
        auto clip = std::make_shared<Clip>();
        clip->format.setSampleRate(rate);
        clip->format.setChannelCount(1);
        clip->format.setSampleFormat(QAudioFormat::Int16);
        clip->data.resize(samples * 2);
        auto *out = reinterpret_cast<qint16 *>(clip->data.data());
        for (int i = 0; i < samples; ++i) {
            const double t = double(i) / rate;
            const bool high = t < 0.25;  // two notes, each fading
            // The first 0.25 s is an 880 Hz note and the rest is 660 Hz; the fade restarts from
            // full at the second note.
            const double env = qExp(-6.0 * (high ? t : t - 0.25));
            out[i] = qint16(9000 * env * qSin(2 * M_PI * (high ? 880.0 : 660.0) * t));
        }
        return std::shared_ptr<const Clip>(std::move(clip));
    }();
    return chime;
}

void writeSilence(char *data, qint64 bytes, const QAudioFormat &format) {
    if (bytes <= 0) return;
    memset(data, format.sampleFormat() == QAudioFormat::UInt8 ? 0x80 : 0, size_t(bytes));
}

ClipReader::ClipReader(std::shared_ptr<const Clip> clip, const QAudioFormat &out, qint64 tailFrames)
    : clip_(std::move(clip)), out_(out) {
    // With an output format that has no frame size, both lengths stay 0, so the reader is done at
    // once and read returns 0.
    if (!out_.isValid() || out_.bytesPerFrame() <= 0) return;  // nothing can be written
    tailFrames_ = std::max<qint64>(0, tailFrames);
    // A null or empty clip still gives the tail of silence.
    if (!clip_ || clip_->frames() == 0) return;
    const qint64 inRate = clip_->format.sampleRate(), outRate = out_.sampleRate();
    // The clip's length at the output rate, rounded up: 13230 frames at 22050 Hz become 13230 ×
    // 48000 / 22050 = 28800 frames at 48000 Hz.
    clipFrames_ = (clip_->frames() * outRate + inRate - 1) / inRate;
}

float ClipReader::inputSample(qint64 frame, int channel) const {
    const QAudioFormat &f = clip_->format;
    const char *at = clip_->data.constData() + frame * f.bytesPerFrame() + channel * f.bytesPerSample();
    return f.normalizedSampleValue(at);
}

float ClipReader::sampleAt(qint64 outFrame, int channel) const {
    const int inChannels = clip_->format.channelCount();
    auto value = [&](qint64 frame) {
        // A mono output takes the mean of all input channels. Otherwise each output channel takes
        // the input channel of the same number, or the last one when the input has fewer, so mono
        // goes to every channel.
        if (out_.channelCount() == 1 && inChannels > 1) {
            float sum = 0;
            for (int c = 0; c < inChannels; ++c) sum += inputSample(frame, c);
            return sum / float(inChannels);
        }
        return inputSample(frame, std::min(channel, inChannels - 1));
    };
    // Exact integer positions, so a long clip does not drift.
    const qint64 inRate = clip_->format.sampleRate(), outRate = out_.sampleRate();
    const qint64 scaled = outFrame * inRate;
    const qint64 frame = scaled / outRate;
    // At 22050 Hz in and 48000 Hz out, output frame 3 gives scaled 66150, input frame 1 and frac
    // 18150/48000, about 0.38.
    const float frac = float(scaled % outRate) / float(outRate);
    const float a = value(frame);
    // The last input frame has no successor, so it is held rather than interpolated.
    if (frac == 0.0f || frame + 1 >= clip_->frames()) return a;
    return a + (value(frame + 1) - a) * frac;
}

void ClipReader::write(char *at, float v) const {
    v = std::clamp(v, -1.0f, 1.0f);
    switch (out_.sampleFormat()) {
    case QAudioFormat::UInt8: {
        // -1 maps to 1, 0 to 128 and 1 to 255, matching the silence level writeSilence uses.
        const quint8 s = quint8(qRound(v * 127.0f) + 128);
        memcpy(at, &s, 1);
        break;
    }
    case QAudioFormat::Int16: {
        const qint16 s = qint16(qRound(v * 32767.0f));
        memcpy(at, &s, 2);
        break;
    }
    case QAudioFormat::Int32: {
        const qint32 s = qint32(qRound64(double(v) * 2147483647.0));
        memcpy(at, &s, 4);
        break;
    }
    case QAudioFormat::Float: memcpy(at, &v, 4); break;
    default: break;
    }
}

qint64 ClipReader::read(char *data, qint64 maxBytes) {
    const int frameBytes = out_.bytesPerFrame();
    if (frameBytes <= 0) return 0;
    const int sampleBytes = out_.bytesPerSample();
    // Never more frames than are left; frames past the clip are written as 0.0, which is silence
    // in each format.
    const qint64 frames = std::min(maxBytes / frameBytes, totalFrames() - next_);
    for (qint64 f = 0; f < frames; ++f) {
        const qint64 k = next_ + f;
        for (int c = 0; c < out_.channelCount(); ++c)
            write(data + f * frameBytes + c * sampleBytes, k < clipFrames_ ? sampleAt(k, c) : 0.0f);
    }
    next_ += std::max<qint64>(0, frames);
    return std::max<qint64>(0, frames) * frameBytes;
}

}  // namespace tallyhall::platform
