// With no sound server to reach, the program's sound service plays nothing
// and holds nothing up. A program of its own: the audio system is set up once
// a process, and here it must find nothing.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/qt_sound.h"

using namespace tallyhall::platform;

TEST(NoSoundDevice, PlaysNothingAndHoldsNothingUp) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/tallyhall/native");
    QtSound sound;
    const QString chime = QStringLiteral(TALLYHALL_BUILT_APP_DIR "/System/Sound/start.wav");
    // A device that never answers would hold a waited sound for the stuck-
    // device guard (10 s); with none at all there is nothing to wait for.
    for (bool wait : {true, false, true}) {
        QElapsedTimer t;
        t.start();
        bool ended = false;
        sound.play(chime, nullptr, [&] { ended = true; });
        EXPECT_LT(t.elapsed(), 1000) << "a play held the caller";
        if (wait) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000)) << "a play waited for a device that is not there";
        }
    }
    sound.shutDown();
}
