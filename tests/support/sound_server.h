#pragma once
// A private PulseAudio server with one null sink, "hall", whose monitor a
// test records, and what a test needs to judge the recording: where sound
// starts and ends and where it falls silent.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace tallyhall::testing {

class SoundServer {
public:
    // The server for this test program, started on first use and pointed to
    // by PULSE_SERVER, so that the program's sound service finds it. Null,
    // with the reason, where it cannot start.
    static SoundServer *shared(QString *why);
    // Whether the shared server was ever started in this process.
    static bool started();

    QString socket() const { return socket_; }
    QProcessEnvironment environment() const;
    // Records the sink's monitor while `play` runs (300 ms either side).
    std::vector<qint16> record(const std::function<void()> &play);
    ~SoundServer();

private:
    bool start(QString *why);
    QTemporaryDir dir_;
    QString runtime_, socket_;
    QProcessEnvironment env_;
    QProcess server_;
};

// The sink's monitor recorded into a file, 16-bit mono at `kRate`, from
// construction until `stop`. The null sink plays in real time, so the count
// of samples recorded so far marks the present moment on the recording.
class Recording {
public:
    static constexpr int kRate = 22050;
    explicit Recording(const SoundServer &server);
    ~Recording();
    bool running() const { return running_; }
    QString error() const { return error_; }
    // Samples on the disk now; lags the present by at most one fragment.
    qint64 samplesSoFar() const;
    std::vector<qint16> stop();

private:
    QTemporaryDir dir_;
    QString file_, error_;
    QProcess rec_;
    bool running_ = false;
};

// Where a recording sounds: a window of 10 ms sounds when its peak passes
// `threshold`. Times in ms from the first sample; gaps are runs of silent
// windows between the first and the last sounding one.
struct Silence {
    int startMs;  // from the onset
    int lengthMs;
};
struct Sounding {
    bool heard = false;
    int onsetMs = 0;
    int endMs = 0;
    std::vector<Silence> gaps;
    int lengthMs() const { return endMs - onsetMs; }
    int longestGapMs() const;
};
Sounding listen(const std::vector<qint16> &samples, int rate, int threshold = 300);

// The samples of a 16-bit mono WAV file (the shipped voices and chime),
// with its rate; empty when the file is not one.
std::vector<qint16> readMonoWav(const QString &path, int *rate);

int peak(const std::vector<qint16> &samples);

}  // namespace tallyhall::testing
