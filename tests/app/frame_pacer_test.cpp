#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

// A clock of 1000 ticks a second: ticks are milliseconds.
TEST(FramePacerTest, SleepsTheRestOfTheFrameInsteadOfSpinning) {
    app::FramePacer p(1000);
    p.start(0);
    EXPECT_EQ(p.sleepFor(5, 50), 15u);   // 20 ms frames, 5 used
    EXPECT_EQ(p.sleepFor(40, 50), 0u);   // the next deadline (40) is already here
    EXPECT_EQ(p.sleepFor(45, 50), 15u);  // deadlines stay on the 20 ms grid
}

TEST(FramePacerTest, AStallStartsTheDeadlinesAfresh) {
    app::FramePacer p(1000);
    p.start(0);
    EXPECT_EQ(p.sleepFor(500, 50), 0u);  // far behind: no catching up in a burst
    EXPECT_EQ(p.sleepFor(505, 50), 15u);
}

TEST(FramePacerTest, NoTargetMeansSixtyFramesASecond) {
    app::FramePacer p(60000);
    p.start(0);
    EXPECT_EQ(p.sleepFor(0, 0), 16u);
}

}  // namespace
