#include <gtest/gtest.h>

#include <string>

#include "played_run.h"

namespace {

// Runs of the real program with random swipes in which a level used to never end: the car
// left the road, fell for ever and the run sat out its game-time limit. Seed 8: at the
// lane's edge the outer wheels were off the road, and the car rolled over it. Seed 61: a
// car thrown off the road by loose bricks. Seed 81: a car knocked back by a middle block,
// then driven on backwards by the steering's pushes and off the start of the road. Every
// level now ends, by the safety net where it must.
class StuckRunsTest : public ::testing::TestWithParam<int> {};

TEST_P(StuckRunsTest, EveryLevelEnds) {
    apptest::TempDir tmp;
    std::string seed = std::to_string(GetParam());
    leveltest::PlayedRun run =
        leveltest::play(tmp, "--random-swipes --levels 30 --max-seconds 2400 --seed " + seed);
    ASSERT_EQ(run.result.code, 0) << run.result.err;
    for (const auto& e : run.errors) ADD_FAILURE() << e;
    EXPECT_EQ(run.levels.size(), 30u) << "a level never ended\n" << run.result.out;
    leveltest::expectRetriesAndAdvances(run);
}

INSTANTIATE_TEST_SUITE_P(RecordedSeeds, StuckRunsTest, ::testing::Values(8, 61, 81));

}  // namespace
