/*
 * Starts one private PulseAudio server per test process, with a null sink called "hall", and
 * records that sink's monitor through parecord into a raw 16-bit mono file. shared() starts the
 * server on first use and keeps either it or the reason it failed. record() wraps a Recording with
 * 300 ms of margin on each side. listen() reduces samples to onset, end and silent gaps in 10 ms
 * windows, and readMonoWav() yields a WAV file's samples to compare against.
 */
#include "support/sound_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <cstring>
#include <memory>

namespace tallyhall::testing {

namespace {
// Process-wide state: the server, whether a start was tried, and why it failed.
std::unique_ptr<SoundServer> g_server;
bool g_started = false;
QString g_why;
}  // namespace

SoundServer *SoundServer::shared(QString *why) {
    if (!g_started) {
        // Set before trying, so a failed start is not retried and later callers get the stored
        // reason.
        g_started = true;
        auto server = std::unique_ptr<SoundServer>(new SoundServer);
        if (server->start(&g_why)) g_server = std::move(server);
    }
    if (!g_server && why) *why = g_why;
    return g_server.get();
}

bool SoundServer::started() { return g_started; }

bool SoundServer::start(QString *why) {
    const QString pulse = QStandardPaths::findExecutable("pulseaudio");
    if (pulse.isEmpty() || QStandardPaths::findExecutable("parecord").isEmpty()) {
        *why = "pulseaudio or parecord is not installed";
        return false;
    }
    // The runtime folder and HOME both live in the temporary folder, so the server's socket ends
    // up at runtime_/pulse/native, which the loop below waits for.
    runtime_ = dir_.filePath("rt");
    QDir().mkpath(runtime_);
    QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("XDG_RUNTIME_DIR", runtime_);
    env_.insert("HOME", dir_.path());
    server_.setProcessEnvironment(env_);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start(
        pulse, {"-n", "--daemonize=no", "--exit-idle-time=20", "--disallow-exit",
                "--load=module-null-sink sink_name=hall", "--load=module-native-protocol-unix", "--log-target=stderr"});
    if (!server_.waitForStarted(3000)) {
        *why = "pulseaudio did not start";
        return false;
    }
    socket_ = runtime_ + "/pulse/native";
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(socket_) && t.elapsed() < 5000 && server_.state() == QProcess::Running) QThread::msleep(50);
    if (!QFile::exists(socket_)) {
        *why = "pulseaudio did not open its socket: " + QString::fromLocal8Bit(server_.readAll());
        return false;
    }
    // The program under test finds this server through the environment.
    qputenv("PULSE_SERVER", ("unix:" + socket_).toLocal8Bit());
    qputenv("PULSE_SINK", "hall");
    return true;
}

// A copy of the server's environment plus PULSE_SERVER, given to child processes such as parecord.
QProcessEnvironment SoundServer::environment() const {
    QProcessEnvironment env = env_;
    env.insert("PULSE_SERVER", "unix:" + socket_);
    return env;
}

std::vector<qint16> SoundServer::record(const std::function<void()> &play) {
    Recording rec(*this);
    // Room before and after play, so the onset and the tail both fall inside the recording.
    QThread::msleep(300);
    play();
    QThread::msleep(300);
    return rec.stop();
}

SoundServer::~SoundServer() {
    // Asks the process to end, then kills it if it has not exited within 3 s.
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(3000)) server_.kill();
    }
}

Recording::Recording(const SoundServer &server) {
    file_ = dir_.filePath("take.raw");
    rec_.setProcessEnvironment(server.environment());
    rec_.setProcessChannelMode(QProcess::MergedChannels);
    // Short fragments, so the file keeps up with the present.
    rec_.start("parecord", {"--raw", "--format=s16le", "--channels=1", QStringLiteral("--rate=%1").arg(kRate),
                            "--latency-msec=10", "-d", "hall.monitor", file_});
    if (!rec_.waitForStarted(3000)) {
        error_ = "parecord did not start";
        return;
    }
    // The null sink plays silence when idle, so a live recording grows.
    QElapsedTimer t;
    t.start();
    while (samplesSoFar() < kRate / 20 && t.elapsed() < 5000 && rec_.state() == QProcess::Running) QThread::msleep(10);
    if (samplesSoFar() < kRate / 20) {
        error_ = "parecord recorded nothing: " + QString::fromLocal8Bit(rec_.readAll());
        return;
    }
    running_ = true;
}

Recording::~Recording() {
    if (rec_.state() != QProcess::NotRunning) {
        rec_.terminate();
        if (!rec_.waitForFinished(3000)) rec_.kill();
    }
}

// Two bytes per s16le sample.
qint64 Recording::samplesSoFar() const { return QFileInfo(file_).size() / 2; }

std::vector<qint16> Recording::stop() {
    rec_.terminate();
    rec_.waitForFinished(3000);
    running_ = false;
    QFile f(file_);
    std::vector<qint16> samples;
    if (!f.open(QIODevice::ReadOnly)) return samples;
    const QByteArray bytes = f.readAll();
    // The integer division drops an odd trailing byte.
    samples.resize(size_t(bytes.size() / 2));
    memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

int Sounding::longestGapMs() const {
    int longest = 0;
    for (const Silence &g : gaps) longest = std::max(longest, g.lengthMs);
    return longest;
}

Sounding listen(const std::vector<qint16> &samples, int rate, int threshold) {
    Sounding s;
    // At 22050 Hz a window is 220 samples. A rate under 100 gives an empty window and nothing is
    // heard.
    const size_t window = size_t(rate / 100);
    if (window == 0) return s;
    std::vector<bool> sounding;
    for (size_t at = 0; at < samples.size(); at += window) {
        int p = 0;
        for (size_t i = at; i < std::min(samples.size(), at + window); ++i) p = std::max(p, std::abs(int(samples[i])));
        // A window sounds when its largest absolute sample exceeds the threshold.
        sounding.push_back(p > threshold);
    }
    int first = -1, last = -1;
    for (int i = 0; i < int(sounding.size()); ++i) {
        if (!sounding[size_t(i)]) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0) return s;
    s.heard = true;
    s.onsetMs = first * 10;
    s.endMs = (last + 1) * 10;
    // Example: windows sounding, sounding, silent, silent, sounding give onset 0, end 50 and one
    // gap {20, 20}.
    for (int i = first; i <= last;) {
        if (sounding[size_t(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (!sounding[size_t(j)]) ++j;
        s.gaps.push_back({(i - first) * 10, (j - i) * 10});
        i = j;
    }
    return s;
}

std::vector<qint16> readMonoWav(const QString &path, int *rate) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    // Needs "RIFF" at byte 0 and "WAVE" at byte 8. Anything else gives an empty result.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return {};
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    bool monoPcm16 = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype len = qsizetype(u32(at + 4));
        if (id == "fmt " && len >= 16) {
            // Format 1 (PCM), one channel, 16 bits per sample. The rate is stored even when the
            // format does not match.
            monoPcm16 = u16(at + 8) == 1 && u16(at + 10) == 1 && u16(at + 22) == 16;
            *rate = int(u32(at + 12));
        } else if (id == "data" && monoPcm16) {
            // The length is clamped to the bytes actually present in the file.
            std::vector<qint16> samples(size_t(std::min(len, b.size() - at - 8) / 2));
            memcpy(samples.data(), b.constData() + at + 8, samples.size() * 2);
            return samples;
        }
        // Chunks are padded to an even length.
        at += 8 + len + (len & 1);
    }
    return {};
}

int peak(const std::vector<qint16> &samples) {
    int p = 0;
    // Widened to int, so -32768 counts as 32768.
    for (qint16 s : samples) p = std::max(p, std::abs(int(s)));
    return p;
}

}  // namespace tallyhall::testing
