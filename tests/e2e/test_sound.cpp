// The program's own sound service against a real sound server: PulseAudio
// with a null sink whose monitor we record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

#include "platform/qt_services.h"
#include "support/clip_match.h"
#include "support/sound_server.h"

using namespace tallyhall::platform;
using namespace tallyhall::testing;

namespace {

const QString kChime = QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/start.wav");

#define NEED_SOUND_SERVER(server)                     \
    QString why_;                                     \
    SoundServer *server = SoundServer::shared(&why_); \
    if (!server) GTEST_SKIP() << "no sound server here: " << why_.toStdString()

// Runs the events, as the program's main loop does, for `ms`.
void runEvents(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A test clip at the recording's rate that is loud from its very first
// sample to its last: a sweep from 1 to 4 kHz, so that every part of it is
// told from every other and a lost millisecond shows wherever it is.
std::vector<qint16> sweep(int ms) {
    const int rate = Recording::kRate, n = rate * ms / 1000;
    std::vector<qint16> s(size_t(n), 0);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double f = 1000.0 + 3000.0 * i / n;
        phase += 2 * M_PI * f / rate;
        s[size_t(i)] = qint16(std::lround(16000 * std::sin(phase)));
    }
    return s;
}

// `samples` as a 16-bit mono WAV file at the recording's rate.
QString writeWav(const QString &path, const std::vector<qint16> &samples) {
    QByteArray b("RIFF....WAVEfmt ");
    auto u32 = [&](quint32 v) { b.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&](quint16 v) { b.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 2); };
    u32(16), u16(1), u16(1), u32(Recording::kRate), u32(Recording::kRate * 2), u16(2), u16(16);
    b.append("data");
    u32(quint32(samples.size() * 2));
    for (qint16 v : samples) u16(quint16(v));
    qToLittleEndian(quint32(b.size() - 8), b.data() + 4);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) return {};
    return path;
}

// Plays a sound and runs the window's events until the service says it has
// been heard to its end, as a call that waits for it does.
void playToEnd(Sound &sound, const QString &path) {
    bool ended = false;
    sound.play(path, nullptr, [&] { ended = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 30000)) << "the sound never ended";
}

}  // namespace

TEST(Sound, StartSoundIsHeardAndTheCallWaitsForIt) {
    NEED_SOUND_SERVER(server);
    Sound *sound = qtServices().sound;
    int rate = 0;
    const size_t samples = readMonoWav(kChime, &rate).size();
    const int lengthMs = int(samples * 1000 / size_t(std::max(rate, 1)));
    ASSERT_GT(lengthMs, 500);
    // A waited play holds the call for the chime and no longer: well under
    // the guard meant for a stuck device. Several in a row, since a play that
    // follows another is where a waiting play used to hang.
    std::vector<qint64> waited;
    const auto heard = server->record([&] {
        for (int i = 0; i < 6; ++i) {
            QElapsedTimer t;
            t.start();
            playToEnd(*sound, kChime);
            waited.push_back(t.elapsed());
        }
    });
    EXPECT_GT(peak(heard), 1000) << "silence on the sink";
    for (size_t i = 0; i < waited.size(); ++i) {
        EXPECT_GE(waited[i], lengthMs - 100) << "play " << i << " returned before the chime had played";
        EXPECT_LT(waited[i], lengthMs + 1000) << "play " << i << " held the call after the chime had ended";
        ::testing::Test::RecordProperty("waited" + std::to_string(i), int(waited[i]));
    }
}

TEST(Sound, AVoiceDoesNotHoldTheCallAndAMissingFileStillChimes) {
    NEED_SOUND_SERVER(server);
    Sound *sound = qtServices().sound;
    qint64 returnedAfter = -1;
    const auto voice = server->record([&] {
        QElapsedTimer t;
        t.start();
        sound->play(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/Male/7.wav"));
        returnedAfter = t.elapsed();
        QElapsedTimer hold;  // let it play out while the events run
        hold.start();
        while (hold.elapsed() < 2500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    });
    EXPECT_GT(peak(voice), 1000);
    EXPECT_LT(returnedAfter, 500) << "a play without waiting held the caller";

    const auto chime = server->record([&] { playToEnd(*sound, "/nonexistent/start.wav"); });
    EXPECT_GT(peak(chime), 1000) << "a missing file played nothing";
}

// A clip that follows a second of silence starts whole: the output does not
// go idle between sounds and lose the first milliseconds of the next. Each
// clip is found in the recording by its sound and compared with the file
// block by block, from its first 5 ms to its last.
TEST(Sound, AClipAfterSilenceIsHeardFromItsFirstSample) {
    NEED_SOUND_SERVER(server);
    Sound *sound = qtServices().sound;
    QTemporaryDir dir;
    const std::vector<qint16> clip = sweep(400);
    const QString file = writeWav(dir.filePath("sweep.wav"), clip);
    ASSERT_FALSE(file.isEmpty());

    constexpr int kPlays = 5;
    Recording rec(*server);
    ASSERT_TRUE(rec.running()) << rec.error().toStdString();
    for (int i = 0; i < kPlays; ++i) {
        runEvents(1000);  // silence
        playToEnd(*sound, file);
    }
    runEvents(300);
    const std::vector<qint16> take = rec.stop();

    const std::vector<ClipHeard> heard =
        hearInOrder(take, std::vector<const std::vector<qint16> *>(kPlays, &clip), Recording::kRate, 3000);
    for (int i = 0; i < kPlays; ++i) {
        SCOPED_TRACE(i);
        const ClipHeard &h = heard[size_t(i)];
        ASSERT_TRUE(h.found) << "the clip was not heard";
        EXPECT_EQ(h.lostAtStartMs, 0) << "the start of a clip after silence was lost";
        EXPECT_TRUE(h.whole()) << h.missingMs << " ms of the clip missing, " << h.cutMs() << " ms of its end";
        RecordProperty("lostAtStartMs" + std::to_string(i), h.lostAtStartMs);
        RecordProperty("missingMs" + std::to_string(i), h.missingMs);
    }
}

// Long after the last sound the output pauses, so that an idle program costs
// nothing; the first clip after the pause is heard whole too.
TEST(Sound, AClipAfterALongSilenceIsHeardWhole) {
    NEED_SOUND_SERVER(server);
    Sound *sound = qtServices().sound;
    QTemporaryDir dir;
    const std::vector<qint16> clip = sweep(400);
    const QString file = writeWav(dir.filePath("sweep.wav"), clip);
    ASSERT_FALSE(file.isEmpty());

    playToEnd(*sound, file);
    Recording rec(*server);
    ASSERT_TRUE(rec.running()) << rec.error().toStdString();
    runEvents(16000);  // longer than the output keeps playing silence (15 s)
    playToEnd(*sound, file);
    runEvents(300);
    const std::vector<qint16> take = rec.stop();

    const ClipHeard h = hearClip(take, clip, Recording::kRate, 0, qint64(take.size()));
    ASSERT_TRUE(h.found) << "the clip was not heard";
    EXPECT_TRUE(h.whole()) << h.lostAtStartMs << " ms of its start lost, " << h.missingMs << " ms in all";
    RecordProperty("lostAtStartMs", h.lostAtStartMs);
}

// A waited play returns once the clip has been heard to its end, not when
// its last sample was handed to the output: by then the recording of the
// sink holds the clip's last sample.
TEST(Sound, AWaitedPlayReturnsOnceTheClipHasBeenHeardToItsEnd) {
    NEED_SOUND_SERVER(server);
    Sound *sound = qtServices().sound;
    QTemporaryDir dir;
    const std::vector<qint16> clip = sweep(300);
    const QString file = writeWav(dir.filePath("sweep.wav"), clip);
    ASSERT_FALSE(file.isEmpty());

    constexpr int kPlays = 3;
    Recording rec(*server);
    ASSERT_TRUE(rec.running()) << rec.error().toStdString();
    std::vector<qint64> returnedAt;  // recording samples when each play returned
    for (int i = 0; i < kPlays; ++i) {
        runEvents(500);
        playToEnd(*sound, file);
        returnedAt.push_back(rec.samplesSoFar());
    }
    runEvents(300);
    const std::vector<qint16> take = rec.stop();

    const std::vector<ClipHeard> heard =
        hearInOrder(take, std::vector<const std::vector<qint16> *>(kPlays, &clip), Recording::kRate, 3000);
    // The recording's file lags the sink by up to one 10 ms fragment.
    const qint64 fragment = Recording::kRate / 50;
    for (int i = 0; i < kPlays; ++i) {
        SCOPED_TRACE(i);
        const ClipHeard &h = heard[size_t(i)];
        ASSERT_TRUE(h.found) << "the clip was not heard";
        const qint64 end = h.at + qint64(clip.size());
        EXPECT_LE(end, returnedAt[size_t(i)] + fragment)
            << "play returned " << (end - returnedAt[size_t(i)]) * 1000 / Recording::kRate
            << " ms before the clip's end was heard";
        RecordProperty("returnedAfterEndMs" + std::to_string(i),
                       int((returnedAt[size_t(i)] - end) * 1000 / Recording::kRate));
    }
}

// Spoken calls as the shipped voice files have them, each given the time it
// needs but one, which the next call cuts short: the recording shows every
// call whole but that one, found and judged as a test of a whole evening
// would count them.
TEST(Sound, ANewCallCutsTheLastShortAndOnlyThatOne) {
    NEED_SOUND_SERVER(server);
    Sound *sound = qtServices().sound;
    struct Call {
        const char *file;
        int playsForMs;  // before the next call; 0: as long as the clip
    };
    const Call calls[] = {{"Male/7.wav", 0}, {"Female/75.wav", 500}, {"Female/b7.wav", 0}, {"Male/o75.wav", 0}};
    std::vector<std::vector<qint16>> clips;
    for (const Call &c : calls) {
        int rate = 0;
        clips.push_back(readMonoWav(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/") + c.file, &rate));
        ASSERT_EQ(rate, Recording::kRate) << c.file;
    }
    Recording rec(*server);
    ASSERT_TRUE(rec.running()) << rec.error().toStdString();
    runEvents(300);
    for (size_t i = 0; i < std::size(calls); ++i) {
        sound->play(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/") + calls[i].file);
        const int ms = calls[i].playsForMs ? calls[i].playsForMs : int(clips[i].size() * 1000 / Recording::kRate) + 300;
        runEvents(ms);
    }
    runEvents(300);
    const std::vector<qint16> take = rec.stop();

    std::vector<const std::vector<qint16> *> plays;
    for (const auto &c : clips) plays.push_back(&c);
    const std::vector<ClipHeard> heard = hearInOrder(take, plays, Recording::kRate, 3000);
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(calls[i].file);
        const ClipHeard &h = heard[i];
        ASSERT_TRUE(h.found);
        if (calls[i].playsForMs == 0) {
            EXPECT_TRUE(h.whole()) << h.lostAtStartMs << " ms lost at the start, " << h.missingMs << " ms in all";
        } else {
            EXPECT_FALSE(h.whole());
            EXPECT_EQ(h.lostAtStartMs, 0);
            EXPECT_GT(h.cutMs(), 100) << "heard to " << h.heardToMs << " ms of " << h.soundToMs;
            // Heard for about as long as it was given: what the output held
            // when the next call came plays out first.
            EXPECT_GE(h.heardToMs, calls[i].playsForMs - 100);
        }
        RecordProperty(std::string("heardToMs") + std::to_string(i), h.heardToMs);
        RecordProperty(std::string("missingMs") + std::to_string(i), h.missingMs);
    }
}
