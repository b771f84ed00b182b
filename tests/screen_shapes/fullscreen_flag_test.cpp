/*
 * Checks that the play command's full-screen flag is set only when its option is given, and that
 * the run command refuses the same option with code 2.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

TEST(FullscreenFlag, PlayStartsFullScreenOnlyWhenAsked) {
    int code = -1;
    const char* plain[] = {"rimrush", "play"};
    auto a = app::parseCommandLine(2, plain, code);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->play.fullscreen);
    const char* full[] = {"rimrush", "play", "--fullscreen", "--width", "960", "--height", "540"};
    auto b = app::parseCommandLine(7, full, code);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->play.fullscreen);
    EXPECT_EQ(b->play.width, 960);
    // run has no window to fill.
    const char* run[] = {"rimrush", "run", "--headless", "--fullscreen"};
    // Capturing stderr keeps anything the parser prints on refusal out of the test log.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app::parseCommandLine(4, run, code));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
}

}  // namespace
