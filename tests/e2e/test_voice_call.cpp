// Spoken calls made by the caller window through the program's own sound and
// waiting services, heard on a private PulseAudio server.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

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
        svc.useQtSoundAndWaiting();
        // The shipped voices and chime, as the program folder holds them.
        const QDir from(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound"));
        for (const QString &rel : {QStringLiteral("."), QStringLiteral("Male"), QStringLiteral("Female")}) {
            QDir(file("System/Sound")).mkpath(rel);
            for (const QString &name : QDir(from.filePath(rel)).entryList({"*.wav"}, QDir::Files))
                ASSERT_TRUE(QFile::copy(from.filePath(rel + "/" + name), file("System/Sound/" + rel + "/" + name)));
        }
        ASSERT_TRUE(start());
        listBox(f1(), "List1")->choose(4);  // "Voice on"
        ASSERT_TRUE(st().voiceOn90);
    }
    QString voiceFile(int n) {
        const char *folder = st().voiceMale != 0 ? "Male" : "Female";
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
        EXPECT_EQ(st().currentNumber90, n);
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
        const std::string tag = "call" + std::to_string(n);
        RecordProperty(tag + "LatencyMs", latencyMs);
        RecordProperty(tag + "LengthMs", heard.lengthMs());
        RecordProperty(tag + "FileLengthMs", own.lengthMs());
        RecordProperty(tag + "LongestGapMs", heard.longestGapMs());
        RecordProperty(tag + "FileLongestGapMs", own.longestGapMs());
        RecordProperty(tag + "Gaps", int(heard.gaps.size()));
    }
}

// Automatic calling with the voice, game after game, while other work keeps
// every core busy. The pace is a tenth of the fastest the operator can set
// (150 ms a call, slices of 15 ms): every voice is cut short by the next
// call's, and each call still handles events ten times in its pause, so the
// sound service starts, stops and is reached from inside the pause ten times
// as often as at 1.5 s. One call a game also plays the start sound, waited.
TEST_F(VoiceCallTest, AutomaticCallingWithTheVoiceLastsGameAfterGameUnderLoad) {
    constexpr int kGames = 4;
    st().callInterval90 = 150;
    svc.dialogs.answers.assign(kGames, platform::Answer::No);  // "Increase game counter?", if asked

    CpuLoad load;
    Recording rec(*server_);
    ASSERT_TRUE(rec.running()) << rec.error().toStdString();
    QTimer chime;          // the start sound for one call in the middle of each game
    bool soundOn = false;  // through the option list, as the operator switches it
    QObject::connect(&chime, &QTimer::timeout, [&] {
        if ((st().callCount90 % 90 == 44) != soundOn) {
            soundOn = !soundOn;
            listBox(f1(), "List1")->choose(5);
        }
    });
    chime.start(5);

    QElapsedTimer clock;
    clock.start();
    for (int game = 1; game <= kGames; ++game) {
        button(f1(), "Command4")->click();
        ASSERT_TRUE(runEventsUntil([&] { return whoas() == game; }, 120000))
            << "game " << game << " stopped after " << st().callCount90 << " calls";
        EXPECT_EQ(st().callCount90, 0) << "the 91st call resets the game";
    }
    chime.stop();
    RecordProperty("calls", kGames * 91);
    RecordProperty("seconds", int(clock.elapsed() / 1000));
    const std::vector<qint16> take = rec.stop();
    EXPECT_GT(peak(take), 1000) << "nothing was heard";
    RecordProperty("longestSilenceMs", listen(take, Recording::kRate).longestGapMs());
    for (const QString &t : svc.dialogs.texts())
        EXPECT_TRUE(t == "Whoa there you've gone a bit too far!" || t == "Increase game counter?") << t.toStdString();
}
