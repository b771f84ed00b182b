// The toolkit's level controller, initializer and start-scene resume block.
#include <optional>

#include <gtest/gtest.h>

#include "tests/toolkit_level/level_world.h"
#include "toolkit/level/level_blocks.h"
#include "toolkit/level/scene_blocks.h"

namespace quorvel {
namespace {

using testing::LevelWorld;

// The controller is set up while its object is inactive, so by the time it is returned it has
// already woken with these keys and variables.
G_AddLevel_Controller& controller(LevelWorld& w, Var_Integer& load, Var_Integer& display) {
    return w.block<G_AddLevel_Controller>([&](G_AddLevel_Controller& c) {
        c.loadIndexName.setConstant("Level");
        c.loadIndex.useVariable(&load);
        c.displayIndexName.setConstant("Display");
        c.displayIndex.useVariable(&display);
    });
}

// Waking records the current scene in both the variable and the store. The display number differs:
// without a stored value it shows 1 and writes nothing.
TEST(LevelController, RecordsTheSceneAndShowsLevelOneOnAFreshGame) {
    LevelWorld w(6);
    w.enter(3);
    Var_Integer load, display;
    auto& c = controller(w, load, display);
    EXPECT_EQ(c.scene.buildIndex, 3);
    EXPECT_EQ(c.scene.name, "scene3");
    EXPECT_EQ(load.Value, 3);
    EXPECT_EQ(w.prefs->getInt("Level"), 3);
    EXPECT_EQ(display.Value, 1);
    EXPECT_FALSE(w.prefs->hasKey("Display"));  // shown, not stored

    // Entering the scene again gives a new controller, which now finds a stored display number and
    // shows 9 instead of the default 1.
    w.prefs->setInt("Display", 9);
    w.enter(3);
    controller(w, load, display);
    EXPECT_EQ(display.Value, 9);
}

// The second call on the same controller must change nothing: the scene goes from 2 to 3 and the
// display from 1 to 2, not on to 4 and 3.
TEST(LevelController, UpdateValuesAdvancesOncePerScene) {
    LevelWorld w(6);
    w.enter(2);
    Var_Integer load, display;
    auto& c = controller(w, load, display);
    c.OnTriggerUpdateValues();
    c.OnTriggerUpdateValues();
    EXPECT_EQ(load.Value, 3);
    EXPECT_EQ(display.Value, 2);
    EXPECT_EQ(w.prefs->getInt("Level"), 3);
    EXPECT_EQ(w.prefs->getInt("Display"), 2);

    // A fresh scene, a fresh controller: it advances again.
    w.enter(3);
    controller(w, load, display).OnTriggerUpdateValues();
    EXPECT_EQ(w.prefs->getInt("Level"), 4);
    EXPECT_EQ(w.prefs->getInt("Display"), 3);
}

// The wipe covers the whole store, including keys the controller does not own, such as Money. It
// happens during the call, while the load of scene 0 waits for the next step.
TEST(LevelController, ResetGameWipesTheStoreAndGoesBackToSceneZero) {
    LevelWorld w(6);
    w.enter(4);
    Var_Integer load, display;
    auto& c = controller(w, load, display);
    w.prefs->setFloat("Money", 12.5f);
    c.OnTriggerResetGame();
    EXPECT_TRUE(w.prefs->keys().empty());
    w.rt->step(1.0f / 60);
    EXPECT_EQ(w.build.loads.back(), 0);
}

TEST(LevelInitializer, StartsTheFirstLevel) {
    LevelWorld w(4);
    w.enter(0);
    w.block<G_AddLevel_Initializer>([](G_AddLevel_Initializer&) {});
    w.rt->step(1.0f / 60);  // start
    w.rt->step(1.0f / 60);  // the load
    EXPECT_EQ(w.build.loads, (std::vector<int>{0, 1}));
}

struct InitializeCase {
    const char* name;
    // No value means the key is absent, which is kept apart from a stored 0; both must lead to
    // scene 1.
    std::optional<int> stored;
    int loaded;
    int display;  // -1: left as it was
};

TEST(InitializeScenes, ResumesTheStoredSceneOrStartsAtOne) {
    for (const InitializeCase& c :
         {InitializeCase{"fresh", std::nullopt, 1, 1}, InitializeCase{"stored zero", 0, 1, 1},
          InitializeCase{"stored 3", 3, 3, -1}}) {
        SCOPED_TRACE(c.name);
        LevelWorld w(5);
        if (c.stored) w.prefs->setInt("Scene", *c.stored);
        w.enter(0);
        Var_Integer scene, display;
        display.Value = -1;
        auto& b = w.block<G_AddSetInitializeScenes>([&](G_AddSetInitializeScenes& s) {
            s.currentSceneIndex.useVariable(&scene);
            s.currentSceneIndexName.setConstant("Scene");
            s.currentDisplayIndex.useVariable(&display);
            s.currentDisplayIndexName.setConstant("Display");
        });
        // scene_ID keeps the number read from the store, 0 when absent, even where scene 1 is
        // loaded instead.
        EXPECT_EQ(b.scene_ID, c.stored.value_or(0));
        EXPECT_EQ(scene.Value, c.loaded);
        EXPECT_EQ(display.Value, c.display);
        // Resuming writes no display number, so the fallback of -1 comes back; a start at scene 1
        // stores 1.
        EXPECT_EQ(w.prefs->getInt("Display", -1), c.display);
        EXPECT_TRUE(w.log.contains("scene_ID: " + std::to_string(c.loaded)));
        w.rt->step(1.0f / 60);
        EXPECT_EQ(w.build.loads.back(), c.loaded);
    }
}

// A stored scene 3 is not enough: with currentSceneIndex left unset the block neither loads nor
// logs during about a dozen frames.
TEST(InitializeScenes, WithoutASceneIndexDoesNothing) {
    LevelWorld w(5);
    w.prefs->setInt("Scene", 3);
    w.enter(0);
    w.block<G_AddSetInitializeScenes>(
        [](G_AddSetInitializeScenes& s) { s.currentSceneIndexName.setConstant("Scene"); });
    w.seconds(0.2f);
    EXPECT_EQ(w.build.loads, (std::vector<int>{0}));
    EXPECT_FALSE(w.log.contains("scene_ID"));
}

}  // namespace
}  // namespace quorvel
