// Spoken calls made by the caller window through the program's own sound and
// waiting services, heard on a private PulseAudio server.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

#include "support/clip_match.h"
#include "support/controls.h"
#include "support/sound_server.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

// Runs the window's events as the program's main loop does, until `done`
// holds or `ms` have passed; true when `done` held.
bool runEventsUntil(const std::function<bool()> &done, int ms) {
    QEventLoop loop;
    QTimer check, limit;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(10);
    limit.setSingleShot(true);
    limit.start(ms);
    if (!done()) loop.exec();
    return done();
}

void runEvents(int ms) {
    runEventsUntil([] { return false; }, ms);
}

// Keeps every core busy while alive, as other programs on the hall's PC may.
class CpuLoad {
public:
    CpuLoad() {
        for (int i = 0; i < std::max(1, QThread::idealThreadCount()); ++i)
            threads_.emplace_back([this] {
                volatile unsigned spin = 0;
                while (!stop_.load(std::memory_order_relaxed)) spin = spin + 1;
            });
    }
    ~CpuLoad() {
        stop_ = true;
        for (auto &t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

class VoiceCallTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        QString why;
        server_ = SoundServer::shared(&why);
        if (!server_) GTEST_SKIP() << "no sound server here: " << why.toStdString();
        svc.useQtSoundAndClock();
        // The shipped voices and chime, as the program folder holds them.
        const QDir from(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound"));
        for (const QString &rel : {QStringLiteral("."), QStringLiteral("Male"), QStringLiteral("Female")}) {
            QDir(file("System/Sound")).mkpath(rel);
            for (const QString &name : QDir(from.filePath(rel)).entryList({"*.wav"}, QDir::Files))
                ASSERT_TRUE(QFile::copy(from.filePath(rel + "/" + name), file("System/Sound/" + rel + "/" + name)));
        }
        ASSERT_TRUE(start());
        listBox(f1(), "List1")->choose(4);  // "Voice on"
        ASSERT_TRUE(game90().options().voiceOn);
    }
    QString voiceFile(int n) {
        const char *folder = settings()->voiceMale != 0 ? "Male" : "Female";
        return file(QStringLiteral("System/Sound/%1/%2.wav").arg(folder).arg(n));
    }
    int whoas() const {
        return int(svc.dialogs.texts().count(QStringLiteral("Whoa there you've gone a bit too far!")));
    }

    SoundServer *server_ = nullptr;
};

}  // namespace

// The voice plays while the call pauses: it must come out whole, as the file
// has it, and at once. The voice files have one pause of their own (about
// 140 ms between the number and its name), so a silence longer than 100 ms
// is a fault unless the file has it at the same place.
TEST_F(VoiceCallTest, ASpokenCallComesOutWholeAndAtOnce) {
    scrollBar(f1(), "VScroll1")->setValue(3000);  // a pause longer than the voice
    for (int n : {62, 7}) {
        SCOPED_TRACE(n);
        int rate = 0;
        const std::vector<qint16> samples = readMonoWav(voiceFile(n), &rate);
        const Sounding own = listen(samples, rate);
        ASSERT_TRUE(own.heard);

        Recording rec(*server_);
        ASSERT_TRUE(rec.running()) << rec.error().toStdString();
        runEvents(300);
        willDraw({n});
        const qint64 clickAt = rec.samplesSoFar();
        QTest::mouseClick(button(f1(), "Start"), Qt::LeftButton);
        EXPECT_EQ(game90().current(), n);
        runEvents(own.endMs + 500);
        std::vector<qint16> take = rec.stop();
        ASSERT_LT(clickAt, qint64(take.size()));
        take.erase(take.begin(), take.begin() + clickAt);

        const Sounding heard = listen(take, Recording::kRate);
        ASSERT_TRUE(heard.heard) << "the call was not heard";
        const int latencyMs = heard.onsetMs - own.onsetMs;
        EXPECT_LE(latencyMs, 150) << "the voice started late";
        EXPECT_NEAR(heard.lengthMs(), own.lengthMs(), 100) << "the voice was stretched or cut";
        for (const Silence &gap : heard.gaps) {
            if (gap.lengthMs <= 100) continue;
            const bool ownPause = std::any_of(own.gaps.begin(), own.gaps.end(), [&](const Silence &g) {
                return std::abs(g.startMs - gap.startMs) <= 60 && std::abs(g.lengthMs - gap.lengthMs) <= 60;
            });
            EXPECT_TRUE(ownPause) << "a silence of " << gap.lengthMs << " ms at " << gap.startMs
                                  << " ms into the voice";
        }
        ASSERT_TRUE(runEventsUntil([&] { return button(f1(), "Start")->isEnabled(); }, 15000))
            << "the call never ended";
        const std::string tag = "call" + std::to_string(n);
        RecordProperty(tag + "LatencyMs", latencyMs);
        RecordProperty(tag + "LengthMs", heard.lengthMs());
        RecordProperty(tag + "FileLengthMs", own.lengthMs());
        RecordProperty(tag + "LongestGapMs", heard.longestGapMs());
        RecordProperty(tag + "FileLongestGapMs", own.longestGapMs());
        RecordProperty(tag + "Gaps", int(heard.gaps.size()));
    }
}

// Automatic calling at the fastest speed with the voice on, while other work
// keeps every core busy, as on a hall's PC: every number is heard whole. The
// longest clips come first, each longer than the call speed, so the next call
// must wait for the voice to end. Set TALLYHALL_EVENING_CALLS to call that many
// numbers (up to 90) instead, for an evening's figures.
TEST_F(VoiceCallTest, AtTheFastestSpeedEveryNumberIsHeardWhole) {
    const int calls = std::clamp(qEnvironmentVariableIntValue("TALLYHALL_EVENING_CALLS"), 0, 90) ?: 24;
    std::vector<int> draws{27, 57, 65, 75, 77};  // the longest clips
    for (int n = 1; int(draws.size()) < calls; ++n)
        if (std::find(draws.begin(), draws.end(), n) == draws.end()) draws.push_back(n);
    draws.resize(size_t(calls));
    scrollBar(f1(), "VScroll1")->setValue(1500);
    std::vector<std::vector<qint16>> clips;
    for (int n : draws) {
        int rate = 0;
        clips.push_back(readMonoWav(voiceFile(n), &rate));
        ASSERT_EQ(rate, Recording::kRate) << n;
    }
    willDraw(draws);

    CpuLoad load;
    Recording rec(*server_);
    ASSERT_TRUE(rec.running()) << rec.error().toStdString();
    runEvents(300);
    QElapsedTimer clock;
    clock.start();
    typeKey(f1(), Qt::Key_A);  // automatic calling
    ASSERT_TRUE(runEventsUntil([&] { return game90().count() >= calls; }, calls * 5000)) << "calling stopped";
    button(f1(), "Command5")->click();  // pause
    ASSERT_TRUE(runEventsUntil([&] { return button(f1(), "Start")->isEnabled(); }, 10000));
    runEvents(500);
    const qint64 seconds = clock.elapsed() / 1000;
    const std::vector<qint16> take = rec.stop();
    EXPECT_EQ(game90().count(), calls);

    std::vector<const std::vector<qint16> *> plays;
    for (const auto &clip : clips) plays.push_back(&clip);
    const std::vector<ClipHeard> heard = hearInOrder(take, plays, Recording::kRate, 6000);
    int cut = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        // Where the next call's voice began tells a clip cut by the next
        // call from one the output played late or broken.
        const qint64 nextAtMs = i + 1 < heard.size() ? (heard[i + 1].at - heard[i].at) * 1000 / Recording::kRate : -1;
        EXPECT_TRUE(heard[i].whole()) << "call " << i + 1 << " (" << draws[i] << "): found " << heard[i].found
                                      << ", start lost " << heard[i].lostAtStartMs << " ms, cut " << heard[i].cutMs()
                                      << " ms, missing " << heard[i].missingMs << " ms, heard to " << heard[i].heardToMs
                                      << " of " << heard[i].soundToMs << " ms, the next began at " << nextAtMs << " ms";
        cut += !heard[i].whole();
    }
    RecordProperty("clips", int(heard.size()));
    RecordProperty("cutClips", cut);
    RecordProperty("seconds", int(seconds));
    RecordProperty("longestSilenceMs", listen(take, Recording::kRate).longestGapMs());
}
