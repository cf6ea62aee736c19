// The program's own sound service against a real sound server: PulseAudio
// with a null sink whose monitor we record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "platform/qt_services.h"
#include "support/sound_server.h"

using namespace tallyhall::platform;
using namespace tallyhall::testing;

namespace {

const QString kChime = QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/start.wav");

#define NEED_SOUND_SERVER(server)                     \
    QString why_;                                     \
    SoundServer *server = SoundServer::shared(&why_); \
    if (!server) GTEST_SKIP() << "no sound server here: " << why_.toStdString()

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
            sound->play(kChime, true);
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
        sound->play(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/Male/7.wav"), false);
        returnedAfter = t.elapsed();
        QElapsedTimer hold;  // let it play out while the events run
        hold.start();
        while (hold.elapsed() < 2500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    });
    EXPECT_GT(peak(voice), 1000);
    EXPECT_LT(returnedAfter, 500) << "a play without waiting held the caller";

    const auto chime = server->record([&] { sound->play("/nonexistent/start.wav", true); });
    EXPECT_GT(peak(chime), 1000) << "a missing file played nothing";
}
