// The toolkit's scene loader and build-index reader, on a build of code-made scenes.
#include <optional>

#include <gtest/gtest.h>

#include "tests/toolkit_level/level_world.h"
#include "toolkit/level/scene_blocks.h"

namespace quorvel {
namespace {

using testing::LevelWorld;
using Loader = G_AddSetLoadScene;

// The trigger moments are a bit mask. Bits 1 and 3 give 2 + 8 = 10, which the loader unpacks into
// selectedEnums as the bit numbers {1, 3}.
constexpr int kOnEnableAndOnTrigger = (1 << 1) | (1 << 3);  // stored 10
constexpr int kOnDisable = 1 << 2;
constexpr int kOnTrigger = 1 << 3;

// Without `restart`, restartScene_ID stays unset, which is a case of its own when the scene lies
// past the end of the build. A loader whose mask includes OnEnable has already scheduled its load
// when this returns.
Loader& loader(LevelWorld& w, int flags, Loader::SceneMode mode, int sceneId,
               std::optional<int> restart = {}) {
    return w.block<Loader>([&](Loader& l) {
        l.selectTriggerEvent = flags;
        l.selectSceneMode = mode;
        l.scene_ID.setConstant(sceneId);
        if (restart) l.restartScene_ID.setConstant(*restart);
        l.displayIndexName.setConstant("Display");
    });
}

// Triggers only schedule TriggerLoadScene after a delay, and the load happens there. The checks at
// 0.05 s and 0.15 s fall on either side of that delay.
TEST(LoadScene, OnEnableLoadsOnceAndLaterTriggersDoNothing) {
    LevelWorld w(5);
    w.enter(0);
    Loader& l = loader(w, kOnEnableAndOnTrigger, Loader::SceneMode::Additive, 2);
    EXPECT_EQ(l.selectedEnums, (std::vector<int>{1, 3}));
    EXPECT_EQ(l.sceneBuildCount, 5);
    EXPECT_TRUE(l.isInvoking("TriggerLoadScene"));
    w.seconds(0.05f);
    l.OnTriggerLoadSceneByID();  // already pending: nothing more is scheduled
    w.seconds(0.1f);
    EXPECT_EQ(w.build.loads, (std::vector<int>{0, 2}));
    EXPECT_EQ(w.prefs->getInt("GameStartedRecycle", -1), 0);

    // The block survives the additive load; a later trigger runs a load that is refused.
    l.OnTriggerLoadSceneByID();
    // Having loaded once does not stop the scheduling; the repeat is turned away when the delayed
    // call runs, so the list of loads stays the same.
    EXPECT_TRUE(l.isInvoking("TriggerLoadScene"));
    w.seconds(0.2f);
    EXPECT_EQ(w.build.loads, (std::vector<int>{0, 2}));
    EXPECT_TRUE(l.isSceneloadAlreadyTriggered);
}

TEST(LoadScene, OnDisableAloneSchedulesOnlyWhenDisabled) {
    LevelWorld w(5);
    w.enter(0);
    Loader& l = loader(w, kOnDisable, Loader::SceneMode::Single, 3);
    EXPECT_FALSE(l.isInvoking("TriggerLoadScene"));
    w.seconds(0.5f);
    EXPECT_EQ(w.build.loads, (std::vector<int>{0}));
    // Disabling the block schedules the load, and the delayed call must still run although the
    // block is now disabled.
    l.setEnabled(false);
    EXPECT_TRUE(l.isInvoking("TriggerLoadScene"));
    w.seconds(0.2f);
    EXPECT_EQ(w.build.loads, (std::vector<int>{0, 3}));
}

// Both loaders get the trigger they listen for, so only the mode or the unset scene_ID can hold
// them back. They must stop before marking themselves as triggered or writing the recycle key.
TEST(LoadScene, NothingModeOrAbsentSceneNeverLoads) {
    LevelWorld w(5);
    w.enter(0);
    Loader& nothing = loader(w, kOnTrigger, Loader::SceneMode::Nothing, 2);
    Loader& absent = w.block<Loader>([](Loader& l) {
        l.selectTriggerEvent = kOnTrigger;
        l.selectSceneMode = Loader::SceneMode::Single;
    });
    nothing.OnTriggerLoadSceneByID();
    absent.OnTriggerLoadSceneByID();
    w.seconds(0.3f);
    EXPECT_EQ(w.build.loads, (std::vector<int>{0}));
    EXPECT_FALSE(nothing.isSceneloadAlreadyTriggered);
    EXPECT_FALSE(absent.isSceneloadAlreadyTriggered);
    EXPECT_FALSE(w.prefs->hasKey("GameStartedRecycle"));
}

// Five scenes have indexes 0 to 4, so scene 5 is past the end and the loader falls back to restart
// scene 1. Each round uses a new loader, so a count of 2 in the second round can only come from
// the store.
TEST(LoadScene, SingleRestartPastTheLastSceneCountsACompletion) {
    LevelWorld w(5);
    for (int round = 1; round <= 2; ++round) {
        w.enter(4);
        Loader& l = loader(w, kOnTrigger, Loader::SceneMode::Single, 5, 1);
        // Called directly, this skips the delay: the keys are written at once, and the load
        // follows on the next step.
        l.TriggerLoadScene();
        // The loader overwrites its own scene_ID with the restart index.
        EXPECT_EQ(l.scene_ID.Value(), 1);
        EXPECT_EQ(w.prefs->getInt("I_CurrentLevel-Index"), 1);
        EXPECT_EQ(w.prefs->getInt("gameCompletionCount"), round);
        EXPECT_EQ(w.prefs->getInt("GameStartedRecycle"), 1);
        w.rt->step(1.0f / 60);
        EXPECT_EQ(w.build.loads.back(), 1);
        EXPECT_EQ(w.rt->activeScene()->buildIndex(), 1);
    }
}

// With 21 scenes the last index is 20, so 21 triggers the restart. The wipe removes Money, but the
// completion count must outlive it, since the second round reaches 2.
TEST(LoadScene, AdditiveRestartWipesTheStoreAndCarriesTheDisplayNumberOn) {
    LevelWorld w(21);
    w.enter(20);
    w.prefs->setInt("Money", 300);
    Loader& l = loader(w, kOnTrigger, Loader::SceneMode::Additive, 21, 1);
    l.OnTriggerLoadSceneByID();
    w.seconds(0.15f);
    EXPECT_FALSE(w.prefs->hasKey("Money"));
    EXPECT_EQ(w.prefs->getInt("Display"), 21);  // 20 x 1 + 1
    EXPECT_EQ(w.prefs->getInt("gameCompletionCount"), 1);
    EXPECT_EQ(w.prefs->getInt("GameStartedRecycle"), 1);
    EXPECT_EQ(w.build.loads, (std::vector<int>{20, 1}));

    // The second time round the display number goes on from 41.
    w.enter(20);
    loader(w, kOnTrigger, Loader::SceneMode::Additive, 21, 1).TriggerLoadScene();
    EXPECT_EQ(w.prefs->getInt("gameCompletionCount"), 2);
    // The completion count multiplies the 20: 20 x 2 + 1 = 41.
    EXPECT_EQ(w.prefs->getInt("Display"), 41);
}

// Scene 7 does not exist in a build of five and there is no restart scene to use. The loader marks
// itself as triggered anyway, loads nothing and counts no completion.
TEST(LoadScene, PastTheEndWithoutARestartSceneStopsForGood) {
    LevelWorld w(5);
    w.enter(4);
    Loader& l = loader(w, kOnTrigger, Loader::SceneMode::Single, 7);
    l.TriggerLoadScene();
    l.TriggerLoadScene();
    w.seconds(0.1f);
    EXPECT_TRUE(l.isSceneloadAlreadyTriggered);
    EXPECT_EQ(w.build.loads, (std::vector<int>{4}));
    EXPECT_FALSE(w.prefs->hasKey("gameCompletionCount"));
}

// The index starts at -7, which no scene can have, so an untouched variable is easy to tell from a
// written one. In the OnTrigger row waking leaves -7 and the call writes 3; in the Nothing row
// even the call leaves it alone.
TEST(GetSceneBuildIndex, WritesTheRunningScenesIndexOnItsMoment) {
    struct Case {
        G_AddGetSceneBuildIndex::TimerEvent moment;
        int afterEnable, afterTrigger;
    };
    for (const Case& c : {Case{G_AddGetSceneBuildIndex::TimerEvent::OnEnable, 3, 3},
                          Case{G_AddGetSceneBuildIndex::TimerEvent::OnTrigger, -7, 3},
                          Case{G_AddGetSceneBuildIndex::TimerEvent::Nothing, -7, -7}}) {
        LevelWorld w(5);
        w.enter(3);
        Var_Integer index;
        index.Value = -7;
        auto& b = w.block<G_AddGetSceneBuildIndex>([&](G_AddGetSceneBuildIndex& g) {
            g.selectTriggerEvent = c.moment;
            g.sceneIndex.useVariable(&index);
        });
        EXPECT_EQ(index.Value, c.afterEnable);
        b.OnTriggerGetCurrentSceneIndex();
        EXPECT_EQ(index.Value, c.afterTrigger);
    }
    // Without a place to write to, nothing happens (and nothing fails).
    LevelWorld w(5);
    w.enter(2);
    auto& b = w.block<G_AddGetSceneBuildIndex>([](G_AddGetSceneBuildIndex& g) {
        g.selectTriggerEvent = G_AddGetSceneBuildIndex::TimerEvent::OnTrigger;
    });
    // sceneIndex is unset here, so the call reaches its chosen moment with no variable to fill and
    // must log no error.
    b.OnTriggerGetCurrentSceneIndex();
    EXPECT_EQ(w.log.errorCount(), 0u) << w.log.joined();
}

}  // namespace
}  // namespace quorvel
