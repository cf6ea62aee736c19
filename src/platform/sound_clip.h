#pragma once
// Sound files decoded once into memory, and read out in whatever format the
// audio device takes: resampled, channels mapped, then a tail of silence.
#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <memory>

namespace tallyhall::platform {

// The samples of one sound, as the file holds them.
struct Clip {
    QAudioFormat format;
    QByteArray data;
    qint64 frames() const { return format.bytesPerFrame() > 0 ? data.size() / format.bytesPerFrame() : 0; }
    qint64 durationMs() const { return format.sampleRate() > 0 ? frames() * 1000 / format.sampleRate() : 0; }
};

// A WAV file's samples; null when the file is missing, damaged or holds no
// sound we can play.
std::shared_ptr<const Clip> decodeWav(const QString &path);

// The short two-note chime that stands in for a missing file.
std::shared_ptr<const Clip> builtInChime();

// Fills `bytes` with silence in `format`: zeros, or the mid-point of
// unsigned 8-bit samples.
void writeSilence(char *data, qint64 bytes, const QAudioFormat &format);

// Reads a clip out as `out` frames: its samples at the output's rate (linear
// interpolation), mono spread over every output channel and several channels
// mixed down to one, then `tailFrames` of silence. The tail lets a device
// with a buffer play the clip's last sample before the reader is done.
class ClipReader {
public:
    ClipReader(std::shared_ptr<const Clip> clip, const QAudioFormat &out, qint64 tailFrames);
    // Writes whole frames, at most `maxBytes`; the number of bytes written.
    qint64 read(char *data, qint64 maxBytes);
    bool done() const { return next_ >= clipFrames_ + tailFrames_; }
    qint64 totalFrames() const { return clipFrames_ + tailFrames_; }
    qint64 remainingBytes() const { return (totalFrames() - next_) * out_.bytesPerFrame(); }

private:
    float sampleAt(qint64 outFrame, int channel) const;
    float inputSample(qint64 frame, int channel) const;
    void write(char *at, float value) const;

    std::shared_ptr<const Clip> clip_;
    QAudioFormat out_;
    qint64 clipFrames_ = 0;  // the clip's length in output frames
    qint64 tailFrames_ = 0;
    qint64 next_ = 0;  // the next output frame
};

}  // namespace tallyhall::platform
