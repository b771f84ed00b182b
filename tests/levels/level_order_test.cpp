#include <gtest/gtest.h>

#include <set>

#include "level_content.h"
#include "played_run.h"

namespace {

using game::SequencerSettings;

// Which scene a display number plays, every level having been won at the first try or
// retried until won: regular levels in build order, then over and over the loop range;
// every gap-th a bonus level, the bonus levels in turn.
int sceneForDisplay(int display, const SequencerSettings& s) {
    const int gap = s.bonusLevelLoadGap;
    if (display % gap == 0)
        return s.bonusLevelStartIndex +
               (display / gap - 1) % (s.sceneCount - s.bonusLevelStartIndex);
    int regular = display - display / gap;  // the how-manieth regular level this is
    if (regular <= s.repeatableLevelEndIndex) return regular;
    return s.repeatableLevelStartIndex +
           (regular - s.repeatableLevelEndIndex - 1) %
               (s.repeatableLevelEndIndex - s.repeatableLevelStartIndex + 1);
}

// The display number at which the last regular level is first played.
int displayOfLastRegular(const SequencerSettings& s) {
    int d = 1;
    while (d % s.bonusLevelLoadGap == 0 || d - d / s.bonusLevelLoadGap < s.repeatableLevelEndIndex)
        ++d;
    return d;
}

TEST(LevelOrderModelTest, MatchesTheDesignedPlayOrder) {
    // A build of 25 scenes, display numbers 1 to 39.
    std::vector<int> expected = {1,  2,  3,  4,  21, 5,  6,  7,  8,  22, 9,  10, 11,
                                 12, 23, 13, 14, 15, 16, 24, 17, 18, 19, 20, 21, 11,
                                 12, 13, 14, 22, 15, 16, 17, 18, 23, 19, 20, 11, 12};
    for (int d = 1; d <= static_cast<int>(expected.size()); ++d)
        EXPECT_EQ(sceneForDisplay(d, SequencerSettings{11, 20, 21, 5, 25}),
                  expected[static_cast<size_t>(d - 1)])
            << "display " << d;
}

// The build holds what the start scene's sequencer expects: regular levels from 1 to the
// last one, bonus levels from the first bonus index to the end, nothing in between. A
// level scene says which it is with its game state manager's bonus flag.
TEST(LevelOrderTest, TheBuildMatchesTheSequencersIndices) {
    const SequencerSettings s = leveltest::sequencerSettings();
    EXPECT_EQ(s.sceneCount, leveltest::buildSize());
    EXPECT_GE(s.bonusLevelLoadGap, 1);
    EXPECT_GE(s.repeatableLevelStartIndex, 1);
    EXPECT_LE(s.repeatableLevelStartIndex, s.repeatableLevelEndIndex);
    EXPECT_EQ(s.bonusLevelStartIndex, s.repeatableLevelEndIndex + 1)
        << "scenes between the last regular level and the first bonus level are never played";
    EXPECT_LT(s.bonusLevelStartIndex, s.sceneCount) << "the build has no bonus level";
    std::vector<std::optional<bool>> flags = leveltest::bonusFlags();
    ASSERT_EQ(flags.size(), static_cast<size_t>(s.sceneCount));
    for (int i = 1; i < s.sceneCount; ++i) {
        const std::optional<bool>& bonus = flags[static_cast<size_t>(i)];
        ASSERT_TRUE(bonus) << "scene " << i << " has no GameManager";
        EXPECT_EQ(*bonus, i >= s.bonusLevelStartIndex)
            << "scene " << i
            << (*bonus ? " is a bonus level among the regular ones"
                       : " is a regular level in the bonus range");
    }
}

// From a fresh save the driver plays on until the regular levels have looped: the scenes
// come in the designed order, bonus levels exactly at every gap-th display number, a failed
// level is played again at the same number.
TEST(LevelOrderTest, FreshSavePlaysTheDesignedOrderPastTheLoop) {
    const SequencerSettings s = leveltest::sequencerSettings();
    const int scenes = s.sceneCount;
    const int kLastRegular = s.repeatableLevelEndIndex;
    const int kLoopStart = s.repeatableLevelStartIndex;
    const int kFirstBonus = s.bonusLevelStartIndex;
    const int kBonusGap = s.bonusLevelLoadGap;
    ASSERT_GT(scenes, kFirstBonus) << "the build has no bonus level";
    // The first level after the last regular one has been won, and one more.
    int loopedAt = displayOfLastRegular(s) + 1;
    if (loopedAt % kBonusGap == 0) ++loopedAt;
    const int levels = loopedAt + 8;  // room for a few failures
    apptest::TempDir tmp;
    // The time limit only stops a level that never ends.
    leveltest::PlayedRun run =
        leveltest::play(tmp, "--levels " + std::to_string(levels) + " --seed 3 --max-seconds 3000");
    ASSERT_EQ(run.result.code, 0) << run.result.err;
    for (const auto& e : run.errors) ADD_FAILURE() << e;
    ASSERT_GE(run.loads.size(), 2u);
    EXPECT_EQ(run.loads[0].index, 0);
    ASSERT_GE(run.lastDisplay(), loopedAt + 1)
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
        EXPECT_EQ(load.index, sceneForDisplay(load.display, s)) << leveltest::describe(load);
        if (!bonus && twentyWon && afterTwenty < 0) afterTwenty = load.index;
        if (load.index == kLastRegular && i + 1 < run.loads.size() &&
            run.loads[i + 1].display > load.display)
            twentyWon = true;
    }
    EXPECT_EQ(bonusAt, bonusExpected);
    EXPECT_EQ(afterTwenty, kLoopStart) << "the regular level after the last one";
    leveltest::expectRetriesAndAdvances(run);

    // The program's level lines tell the same story as the trace.
    ASSERT_EQ(run.levels.size(), static_cast<size_t>(levels)) << run.result.out;
    for (size_t k = 0; k < run.levels.size() && k + 1 < run.loads.size(); ++k) {
        EXPECT_EQ(run.levels[k].scene, run.loads[k + 1].index) << "level line " << k + 1;
        EXPECT_EQ(run.levels[k].display, run.loads[k + 1].display) << "level line " << k + 1;
    }
}

}  // namespace
