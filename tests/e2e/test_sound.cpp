// The program's own sound service against a real sound server: PulseAudio
// with a null sink whose monitor we record.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "platform/qt_services.h"

using namespace tallyhall::platform;

namespace {

// A private PulseAudio server with one null sink, "hall".
class SoundServer {
public:
    bool start(QString *why) {
        const QString pulse = QStandardPaths::findExecutable("pulseaudio");
        if (pulse.isEmpty() || QStandardPaths::findExecutable("parecord").isEmpty()) {
            *why = "pulseaudio or parecord is not installed";
            return false;
        }
        runtime_ = dir_.filePath("rt");
        QDir().mkpath(runtime_);
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("XDG_RUNTIME_DIR", runtime_);
        env_.insert("HOME", dir_.path());
        server_.setProcessEnvironment(env_);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(pulse, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                              "--load=module-null-sink sink_name=hall",
                              "--load=module-native-protocol-unix", "--log-target=stderr"});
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
    // Records the sink's monitor as 16-bit mono samples while `play` runs.
    std::vector<qint16> record(const std::function<void()> &play) {
        QProcess rec;
        QProcessEnvironment env = env_;
        env.insert("PULSE_SERVER", "unix:" + socket_);
        rec.setProcessEnvironment(env);
        const QString out = dir_.filePath("take.raw");
        rec.start("parecord", {"--raw", "--format=s16le", "--channels=1", "--rate=22050", "-d", "hall.monitor", out});
        rec.waitForStarted(3000);
        QThread::msleep(300);
        play();
        QThread::msleep(300);
        rec.terminate();
        rec.waitForFinished(3000);
        QFile f(out);
        std::vector<qint16> samples;
        if (!f.open(QIODevice::ReadOnly)) return samples;
        const QByteArray bytes = f.readAll();
        samples.resize(size_t(bytes.size() / 2));
        memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        return samples;
    }
    ~SoundServer() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(3000)) server_.kill();
        }
    }

private:
    QTemporaryDir dir_;
    QString runtime_, socket_;
    QProcessEnvironment env_;
    QProcess server_;
};

int peak(const std::vector<qint16> &samples) {
    int p = 0;
    for (qint16 s : samples) p = std::max(p, std::abs(int(s)));
    return p;
}

}  // namespace

TEST(Sound, StartSoundIsHeardAndTheCallWaitsForIt) {
    SoundServer server;
    QString why;
    if (!server.start(&why)) GTEST_SKIP() << "no sound server here: " << why.toStdString();
    Sound *sound = qtServices().sound;
    qint64 waited = 0;
    const auto heard = server.record([&] {
        QElapsedTimer t;
        t.start();
        sound->play(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/start.wav"), true);
        waited = t.elapsed();
    });
    EXPECT_GT(peak(heard), 1000) << "silence on the sink";
    EXPECT_GE(waited, 500) << "a waiting play returned before the chime had played";
}

TEST(Sound, AVoiceDoesNotHoldTheCallAndAMissingFileStillChimes) {
    SoundServer server;
    QString why;
    if (!server.start(&why)) GTEST_SKIP() << "no sound server here: " << why.toStdString();
    Sound *sound = qtServices().sound;
    qint64 returnedAfter = -1;
    const auto voice = server.record([&] {
        QElapsedTimer t;
        t.start();
        sound->play(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/Male/7.wav"), false);
        returnedAfter = t.elapsed();
        QElapsedTimer hold;   // let it play out while the events run
        hold.start();
        while (hold.elapsed() < 2500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    });
    EXPECT_GT(peak(voice), 1000);
    EXPECT_LT(returnedAfter, 500) << "a play without waiting held the caller";

    const auto chime = server.record([&] { sound->play("/nonexistent/start.wav", true); });
    EXPECT_GT(peak(chime), 1000) << "a missing file played nothing";
}
