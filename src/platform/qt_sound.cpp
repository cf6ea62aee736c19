#include "platform/qt_sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/sound_clip.h"

Q_LOGGING_CATEGORY(lcSound, "tallyhall.platform", QtWarningMsg)

namespace tallyhall::platform {

namespace {

// How far ahead of the speaker the audio thread writes: the room it has for
// being late, and the longest a new sound waits behind one it cuts short.
// With 100 ms, a machine whose every core was busy with other work starved
// the output into gaps; 200 ms held, and a sound still starts about 0.1 s
// after it is asked for.
constexpr int kBufferMs = 200;
// How long after a clip's last sample has gone to the output its end may
// still be on its way to the speaker, at most: beyond the output's buffer,
// the sound server's and the device's own latency. A clip counts as heard
// once the output reports it played, or at the latest this long after.
constexpr int kMaxLatencyMs = 500;
// How long the output keeps playing silence after the last sound: longer
// than the slowest call speed (10 s), so that it never stops during a game.
// Then it pauses until the next sound, and an idle program costs nothing.
constexpr int kPrimedMs = 15000;
// A waited sound gives up on a device that never plays it: this long before
// its length is known, and this much beyond its length once it is.
constexpr int kStuckMs = 10000;
constexpr int kSlackMs = 2000;

// What the audio output pulls from: the clip now playing, and silence before
// and after it. The output is never short of data, so it never runs dry,
// never goes idle and never closes itself: it stays open and playing for the
// whole run, and a new clip's first sample follows the silence before it as
// closely as any other sample follows the one before. An idle output that
// was woken for a clip lost the clip's first milliseconds.
//
// The output pulls a period at a time (20 ms on PulseAudio) from its own
// timer, and only as fast as it plays, so this costs one short read per
// period and never spins.
class SinkFeed final : public QIODevice {
public:
    // `pulled` runs after every read, once the frames are counted.
    SinkFeed(const QAudioFormat &format, std::function<void()> pulled) : format_(format), pulled_(std::move(pulled)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // The clip's first frame goes out with the next read.
    void begin(ClipReader reader) {
        reader_.emplace(std::move(reader));
        clipEnd_ = -1;
        Q_EMIT readyRead();  // wakes an output that stopped pulling
    }
    // Drops what is left of the clip: silence follows.
    void clear() {
        reader_.reset();
        clipEnd_ = -1;
    }
    // Frames handed to the output since it started.
    qint64 framesHanded() const { return handed_; }
    // Where the clip's last frame ends, counted as framesHanded is, once it
    // has been handed; -1 before.
    qint64 clipEnd() const { return clipEnd_; }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    // Always a second's worth: silence never runs out.
    qint64 bytesAvailable() const override { return format_.bytesForDuration(1000 * 1000); }

protected:
    qint64 readData(char *data, qint64 maxBytes) override {
        const int frameBytes = format_.bytesPerFrame();
        const qint64 frames = frameBytes > 0 ? maxBytes / frameBytes : 0;
        if (frames <= 0) return 0;
        qint64 written = 0;
        if (reader_) {
            written = reader_->read(data, frames * frameBytes);
            if (reader_->done()) {
                // The clip ended inside this read, after written bytes.
                clipEnd_ = handed_ + written / frameBytes;
                reader_.reset();
            }
        }
        writeSilence(data + written, frames * frameBytes - written, format_);
        handed_ += frames;
        pulled_();
        return frames * frameBytes;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QAudioFormat format_;
    std::function<void()> pulled_;
    std::optional<ClipReader> reader_;
    qint64 handed_ = 0;
    qint64 clipEnd_ = -1;
};

}  // namespace

// Lives on the audio thread: the output, the decoded clips and the sound now
// playing. Every sound it is given ends with `finished`: heard to its end,
// cut short by the next, or not played at all.
class AudioEngine final : public QObject {
    Q_OBJECT
public:
    AudioEngine() {
        idle_.setSingleShot(true);
        idle_.setInterval(kPrimedMs);
        connect(&idle_, &QTimer::timeout, this, &AudioEngine::pause);
    }
    void warmUp() {
        if (ensureSink()) idle_.start();
    }
    void play(const QString &path, quint64 ticket);
    // The output goes on this thread, and no sound plays after this.
    void close();

Q_SIGNALS:
    void started(quint64 ticket, qint64 durationMs);
    void finished(quint64 ticket);

private:
    bool ensureSink();
    void closeSink();
    void pulled();
    void pause();
    std::shared_ptr<const Clip> clipFor(const QString &path);

    QAudioDevice device_;
    QAudioFormat format_;
    QAudioSink *sink_ = nullptr;
    SinkFeed *feed_ = nullptr;
    qint64 bufferFrames_ = 0;
    qint64 maxLatencyFrames_ = 0;
    quint64 playing_ = 0;
    bool closed_ = false;
    QTimer idle_{this};  // moves to the audio thread with the engine
    std::map<QString, std::shared_ptr<const Clip>> clips_;
};

void AudioEngine::play(const QString &path, quint64 ticket) {
    if (playing_ != 0) {
        if (feed_) feed_->clear();
        Q_EMIT finished(std::exchange(playing_, 0));
    }
    if (closed_ || !ensureSink()) {
        Q_EMIT finished(ticket);  // no audio device: nothing to hear, nothing to wait for
        return;
    }
    const std::shared_ptr<const Clip> clip = clipFor(path);
    playing_ = ticket;
    idle_.stop();
    Q_EMIT started(ticket, clip->durationMs());
    // No tail of its own: the feed's silence follows the clip.
    feed_->begin(ClipReader(clip, format_, 0));
    // A paused output plays on from the silence it holds, then the clip.
    if (sink_->state() == QAudio::SuspendedState) sink_->resume();
}

std::shared_ptr<const Clip> AudioEngine::clipFor(const QString &path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::shared_ptr<const Clip> clip = decodeWav(path);
    if (!clip) return builtInChime();  // looked for again next time: the file may come
    clips_.emplace(path, clip);
    return clip;
}

bool AudioEngine::ensureSink() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // A change of the default output is followed between sounds.
    if (sink_ && (device == device_ || playing_ != 0)) return true;
    closeSink();
    if (device.isNull()) {
        qCInfo(lcSound) << "no audio output";
        return false;
    }
    QAudioFormat format = device.preferredFormat();
    if (!format.isValid()) {
        format.setSampleRate(44100);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
    }
    // Neither is a child of the engine: each goes by its own deleteLater,
    // since a sink's destructor handles events and must not meet its parent's.
    auto *sink = new QAudioSink(device, format);
    sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    auto *feed = new SinkFeed(format, [this] { pulled(); });
    sink->start(feed);
    if (sink->state() == QAudio::StoppedState) {
        qCInfo(lcSound) << "the audio output did not open:" << sink->error();
        sink->deleteLater();
        feed->deleteLater();
        return false;
    }
    // A lost device or sound server stops the output; the next sound opens
    // another.
    connect(
        sink, &QAudioSink::stateChanged, this,
        [this, sink](QAudio::State state) {
            if (sink == sink_ && state == QAudio::StoppedState && sink->error() != QAudio::NoError) closeSink();
        },
        Qt::QueuedConnection);
    sink_ = sink;
    feed_ = feed;
    device_ = device;
    format_ = format;
    bufferFrames_ = format.framesForBytes(qint32(sink->bufferSize()));
    maxLatencyFrames_ = format.framesForDuration(kMaxLatencyMs * 1000);
    return true;
}

void AudioEngine::closeSink() {
    idle_.stop();
    if (playing_ != 0) Q_EMIT finished(std::exchange(playing_, 0));
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        // Deleted from the event loop: a sink's destructor handles events.
        std::exchange(sink_, nullptr)->deleteLater();
    }
    if (feed_) std::exchange(feed_, nullptr)->deleteLater();
    device_ = QAudioDevice();
}

// After every read of the output: a clip is over once its end has left the
// output's buffer (a buffer's worth handed after it) and the output reports
// it played, which on PulseAudio is the server's read position less the
// device's latency; an output that reports nothing useful is trusted after
// kMaxLatencyMs more.
void AudioEngine::pulled() {
    if (playing_ == 0 || !feed_ || !sink_) return;
    const qint64 end = feed_->clipEnd();
    if (end < 0) return;
    const qint64 handed = feed_->framesHanded();
    if (handed < end + bufferFrames_) return;
    const qint64 played = format_.framesForDuration(sink_->processedUSecs());
    if (played < end && handed < end + bufferFrames_ + maxLatencyFrames_) return;
    idle_.start();
    Q_EMIT finished(std::exchange(playing_, 0));
}

// Long after the last sound: the output stops pulling, and the sound server
// stops reading from it, keeping the silence it holds (it does not run dry,
// which would cost the next clip its start).
void AudioEngine::pause() {
    if (playing_ == 0 && sink_) sink_->suspend();
}

void AudioEngine::close() {
    closed_ = true;
    closeSink();
}

namespace {
QtSound *g_sound = nullptr;
void shutDownSound() {
    if (g_sound) g_sound->shutDown();
}
}  // namespace

QtSound::QtSound() {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("tallyhall audio"));
    engine_ = new AudioEngine;
    engine_->moveToThread(thread_);
    thread_->start(QThread::TimeCriticalPriority);
    // Opening the output takes a while: done now, the first call is heard at once.
    QMetaObject::invokeMethod(engine_, [e = engine_] { e->warmUp(); });
    g_sound = this;
    qAddPostRoutine(shutDownSound);
}

QtSound::~QtSound() {
    shutDown();
    if (g_sound == this) {
        qRemovePostRoutine(shutDownSound);
        g_sound = nullptr;
    }
}

void QtSound::shutDown() {
    if (!thread_) return;
    AudioEngine *engine = std::exchange(engine_, nullptr);
    QThread *thread = std::exchange(thread_, nullptr);
    QMetaObject::invokeMethod(engine, [engine] {
        engine->close();
        engine->deleteLater();
        QThread::currentThread()->quit();
    });
    // A stuck device must not hold the program's exit: the thread is then
    // left to end with the process.
    if (thread->wait(QDeadlineTimer(3000))) delete thread;
}

void QtSound::play(const QString &path, QObject *context, std::function<void()> ended) {
    // Whoever waits for the end hears of it on the window thread, once.
    auto done = std::make_shared<bool>(false);
    const QPointer<QObject> ctx(context);
    const bool hasContext = context != nullptr;
    auto report = [done, ctx, hasContext, ended = std::move(ended)] {
        if (std::exchange(*done, true)) return;
        if (ended && (!hasContext || ctx)) ended();
    };
    if (!engine_) {
        QTimer::singleShot(0, QCoreApplication::instance(), report);
        return;
    }
    const quint64 ticket = ++lastTicket_;
    AudioEngine *engine = engine_;
    // Lives on the window thread until the sound has ended, or has been given
    // up on: a device that never plays it must not hold the game.
    auto *waiter = new QObject;
    auto finish = [waiter, report] {
        report();
        waiter->deleteLater();
    };
    auto *guard = new QTimer(waiter);
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, waiter, finish);
    QObject::connect(engine, &AudioEngine::started, waiter, [guard, ticket](quint64 t, qint64 ms) {
        if (t == ticket) guard->start(int(std::min<qint64>(ms, 3600 * 1000)) + kSlackMs);
    });
    QObject::connect(engine, &AudioEngine::finished, waiter, [finish, ticket](quint64 t) {
        if (t >= ticket) finish();
    });
    guard->start(kStuckMs);
    QMetaObject::invokeMethod(engine, [=] { engine->play(path, ticket); });
}

}  // namespace tallyhall::platform

#include "qt_sound.moc"
