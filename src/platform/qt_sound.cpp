#include "platform/qt_sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMediaDevices>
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
constexpr int kBufferMs = 100;
// A waited sound gives up on a device that never plays it: this long before
// its length is known, and this much beyond its length once it is.
constexpr int kStuckMs = 10000;
constexpr int kSlackMs = 2000;

// What the audio output pulls from: the clip now playing, then nothing until
// the next one. It never reports an end, so the output never drains and
// closes itself: it stays open for the whole run, ready for the next sound.
class SinkFeed final : public QIODevice {
public:
    explicit SinkFeed(std::function<void()> ended) : ended_(std::move(ended)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    void begin(ClipReader reader) {
        reader_.emplace(std::move(reader));
        Q_EMIT readyRead();  // wakes an output that went idle
    }
    void clear() { reader_.reset(); }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override { return reader_ ? reader_->remainingBytes() : 0; }

protected:
    qint64 readData(char *data, qint64 maxBytes) override {
        if (!reader_) return 0;
        const qint64 n = reader_->read(data, maxBytes);
        if (reader_->done()) {
            reader_.reset();
            ended_();
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::function<void()> ended_;
    std::optional<ClipReader> reader_;
};

}  // namespace

// Lives on the audio thread: the output, the decoded clips and the sound now
// playing. Every sound it is given ends with `finished`, heard to its end,
// cut short by the next, or not played at all.
class AudioEngine final : public QObject {
    Q_OBJECT
public:
    void warmUp() { ensureSink(); }
    void play(const QString &path, quint64 ticket);
    // The output goes on this thread, and no sound plays after this.
    void close();

Q_SIGNALS:
    void started(quint64 ticket, qint64 durationMs);
    void finished(quint64 ticket);

private:
    bool ensureSink();
    void closeSink();
    void ended();
    std::shared_ptr<const Clip> clipFor(const QString &path);

    QAudioDevice device_;
    QAudioFormat format_;
    QAudioSink *sink_ = nullptr;
    SinkFeed *feed_ = nullptr;
    qint64 tailFrames_ = 0;
    quint64 playing_ = 0;
    bool closed_ = false;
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
    Q_EMIT started(ticket, clip->durationMs());
    feed_->begin(ClipReader(clip, format_, tailFrames_));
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
    auto *feed = new SinkFeed([this] { ended(); });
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
    tailFrames_ = format.framesForBytes(qint32(sink->bufferSize()));
    return true;
}

void AudioEngine::closeSink() {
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

void AudioEngine::ended() {
    if (playing_ != 0) Q_EMIT finished(std::exchange(playing_, 0));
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

void QtSound::play(const QString &path, bool wait) {
    if (!engine_) return;
    const quint64 ticket = ++lastTicket_;
    AudioEngine *engine = engine_;
    auto start = [engine, path, ticket] { QMetaObject::invokeMethod(engine, [=] { engine->play(path, ticket); }); };
    if (!wait) {
        start();
        return;
    }
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(engine, &AudioEngine::started, &loop, [&](quint64 t, qint64 ms) {
        if (t == ticket) guard.start(int(std::min<qint64>(ms, 3600 * 1000)) + kSlackMs);
    });
    QObject::connect(engine, &AudioEngine::finished, &loop, [&](quint64 t) {
        if (t >= ticket) loop.quit();
    });
    guard.start(kStuckMs);
    start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tallyhall::platform

#include "qt_sound.moc"
