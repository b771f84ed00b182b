#include <gtest/gtest.h>

#include <set>

#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_root.h"
#include "played_run.h"

namespace {

// The sequencer's settings in the start scene.
constexpr int kLastRegular = 20;
constexpr int kLoopStart = 11;
constexpr int kFirstBonus = 21;
constexpr int kBonusGap = 5;

int buildSize() {
    std::vector<rim::SceneFileError> errors;
    return rim::BuildList::read(rim::ContentRoot(RIMRUSH_CONTENT_DIR), errors).count();
}

// Which scene a display number plays, every level having been won at the first try or
// retried until won: regular levels in build order, then over and over the loop range;
// every fifth a bonus level, the bonus levels in turn.
int sceneForDisplay(int display, int scenes) {
    if (display % kBonusGap == 0)
        return kFirstBonus + (display / kBonusGap - 1) % (scenes - kFirstBonus);
    int regular = display - display / kBonusGap;  // the how-manieth regular level this is
    if (regular <= kLastRegular) return regular;
    return kLoopStart + (regular - kLastRegular - 1) % (kLastRegular - kLoopStart + 1);
}

TEST(LevelOrderModelTest, MatchesTheDesignedPlayOrder) {
    // A build of 25 scenes, display numbers 1 to 39.
    std::vector<int> expected = {1,  2,  3,  4,  21, 5,  6,  7,  8,  22, 9,  10, 11,
                                 12, 23, 13, 14, 15, 16, 24, 17, 18, 19, 20, 21, 11,
                                 12, 13, 14, 22, 15, 16, 17, 18, 23, 19, 20, 11, 12};
    for (int d = 1; d <= static_cast<int>(expected.size()); ++d)
        EXPECT_EQ(sceneForDisplay(d, 25), expected[static_cast<size_t>(d - 1)]) << "display " << d;
}

// From a fresh save the driver plays on until the regular levels have looped: the scenes
// come in the designed order, bonus levels exactly at every fifth display number, a failed
// level is played again at the same number.
TEST(LevelOrderTest, FreshSavePlaysTheDesignedOrderPastTheLoop) {
    const int scenes = buildSize();
    ASSERT_GT(scenes, kFirstBonus) << "the build has no bonus level";
    apptest::TempDir tmp;
    // The time limit only stops a level that never ends.
    leveltest::PlayedRun run = leveltest::play(tmp, "--levels 34 --seed 3 --max-seconds 3000");
    ASSERT_EQ(run.result.code, 0) << run.result.err;
    for (const auto& e : run.errors) ADD_FAILURE() << e;
    ASSERT_GE(run.loads.size(), 2u);
    EXPECT_EQ(run.loads[0].index, 0);
    // Display 26 is the first level after scene 20 has been won.
    ASSERT_GE(run.lastDisplay(), 27)
        << "the driver did not get past the loop: " << run.failures() << " failures\n"
        << run.result.out;

    std::set<int> bonusAt, bonusExpected;
    int afterTwenty = -1;
    bool twentyWon = false;
    for (size_t i = 1; i < run.loads.size(); ++i) {
        const auto& load = run.loads[i];
        ASSERT_GE(load.display, 1) << leveltest::describe(load);
        bool bonus = load.index >= kFirstBonus;
        EXPECT_TRUE(bonus || (load.index >= 1 && load.index <= kLastRegular))
            << leveltest::describe(load);
        if (bonus) bonusAt.insert(load.display);
        if (load.display % kBonusGap == 0) bonusExpected.insert(load.display);
        EXPECT_EQ(load.index, sceneForDisplay(load.display, scenes)) << leveltest::describe(load);
        if (!bonus && twentyWon && afterTwenty < 0) afterTwenty = load.index;
        if (load.index == kLastRegular && i + 1 < run.loads.size() &&
            run.loads[i + 1].display > load.display)
            twentyWon = true;
    }
    EXPECT_EQ(bonusAt, bonusExpected);
    EXPECT_EQ(afterTwenty, kLoopStart) << "the regular level after the last one";
    leveltest::expectRetriesAndAdvances(run);

    // The program's level lines tell the same story as the trace.
    ASSERT_EQ(run.levels.size(), 34u) << run.result.out;
    for (size_t k = 0; k < run.levels.size() && k + 1 < run.loads.size(); ++k) {
        EXPECT_EQ(run.levels[k].scene, run.loads[k + 1].index) << "level line " << k + 1;
        EXPECT_EQ(run.levels[k].display, run.loads[k + 1].display) << "level line " << k + 1;
    }
}

}  // namespace
