// The real program on a real X server (Xvfb), driven by xdotool as an
// operator would drive it: automatic calling by key, then a reset answered
// in the real message box.
#include "e2e/x_display.h"

TEST_F(OnXvfb, AutomaticCallingThenAResetAnsweredYes) {
    writeFastSettings();
    launch();

    key("a");   // automatic calling
    EXPECT_TRUE(waitFor([&] { return lines("NumStoreFile.txt") >= 2; }, 10000)) << "no automatic calls reached the disk";

    key("r");   // reset: automatic calling stops, then "Reset 90 Ball! Are you sure?"
    // The question box, far narrower than the caller window, takes the focus.
    EXPECT_TRUE(waitFor([&] { int w = focusedWidth(); return w > 0 && w < 600; }, 5000)) << "no question box";
    const int before = lines("NumStoreFile.txt");
    EXPECT_GE(before, 2);
    key("Return");   // Yes, the default answer
    EXPECT_TRUE(waitFor([&] { return contents(sys("NumStoreFile.txt")).isEmpty(); }, 5000)) << "the game was not cleared";
    QThread::msleep(2000);
    EXPECT_TRUE(contents(sys("NumStoreFile.txt")).isEmpty()) << "calls went on after the reset";

    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_TRUE(contents(sys("Setuplog.txt")).contains("\r\n 1.5 \r\n"));
}
