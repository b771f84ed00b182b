// The run's prefabs in content/: they load without faults, carry the layers and tags the
// run depends on, and make a level that plays through on real physics.

#include <gtest/gtest.h>

#include <string>

#include "game/flow/game_manager.h"
#include "game/run/bricks_wall.h"
#include "game/run/finish_board.h"
#include "game/run/finish_board_controller.h"
#include "game/run/player_collective.h"
#include "game/run/player_controller.h"
#include "game/run/smesh_car.h"
#include "game/run/speed_breaker.h"
#include "game/run/swipe_detector.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "run_world.h"

namespace game::testing {
namespace {

using GS = GameManager::GameState;

// Pairs a test world with the asset database of its runtime, so the prefabs are loaded from the
// real content folder instead of being built by hand as in the other tests.
class PrefabTest : public ::testing::Test {
protected:
    PrefabTest() : world(true), assets(rim::AssetDatabase::of(world.rt)) {}

    // Loads a prefab and reports every fault that the loader found as a test failure. When nothing
    // was loaded at all it throws, since a reference cannot stand for a missing object; that ends
    // the test with the path and the faults in the message.
    rim::SceneObject& load(const std::string& path) {
        std::vector<rim::SceneFileError> errors;
        rim::SceneObject* t = assets.loadPrefab(path, &errors);
        std::string faults;
        for (const auto& e : errors) faults += std::string(e.what()) + "\n";
        EXPECT_TRUE(errors.empty()) << faults;
        if (!t) throw std::runtime_error("prefab " + path + " did not load:\n" + faults);
        return *t;
    }

    RunWorld world;
    // Bound to the database of world.rt in the constructor, so world has to stay declared above
    // it.
    rim::AssetDatabase& assets;
};

TEST_F(PrefabTest, EveryPrefabLoadsWithItsLayerAndTag) {
    // Stops the test here when the folder is missing, so that there is one clear message instead
    // of a failure for every prefab.
    ASSERT_NE(assets.root(), nullptr) << "no content/ folder found";
    struct Case {
        const char* path;
        int layer;
        const char* tag;
    };
    // The player's trigger handler chooses its reaction by layer, and the effect pool counts
    // objects tagged WheelDown. A prefab with a wrong layer or tag would load without faults and
    // then do nothing in a run.
    const Case cases[] = {
        {"prefabs/player_car", 8, "Player"},           {"prefabs/normal_wheel", 11, "Untagged"},
        {"prefabs/power_wheel", 11, "Untagged"},       {"prefabs/cash", 11, "Untagged"},
        {"prefabs/speed_breaker", 10, "WheelDown"},    {"prefabs/brick_wall", 15, "Untagged"},
        {"prefabs/jumping_slope", 0, "Untagged"},      {"prefabs/middle_block", 16, "Untagged"},
        {"prefabs/finish_trigger", 14, "EndLine"},     {"prefabs/max_wall_marker", 19, "Untagged"},
        {"prefabs/finish_board", 0, "Untagged"},       {"prefabs/parked_car_blue", 12, "Untagged"},
        {"prefabs/parked_car_yellow", 12, "Untagged"}, {"prefabs/finish_row", 0, "Untagged"},
        {"prefabs/road_piece", 0, "Untagged"},         {"prefabs/scale_down_effect", 0, "Untagged"},
        {"prefabs/pickup_number", 0, "Untagged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        rim::SceneObject& t = load(c.path);
        EXPECT_EQ(t.layer(), c.layer);
        EXPECT_EQ(t.tag(), c.tag);
    }
    const std::pair<const char*, CollectiveType> kinds[] = {
        {"prefabs/normal_wheel", CollectiveType::NormalWheel},
        {"prefabs/power_wheel", CollectiveType::PowerWheel},
        {"prefabs/cash", CollectiveType::Money}};
    for (auto [path, kind] : kinds)
        EXPECT_EQ(load(path).getComponent<PlayerCollective>()->selectCollectiveType, kind);

    // Every brick of the wall is on the bricks' layer and listed, so the whole wall blows.
    rim::SceneObject& wall = load("prefabs/brick_wall");
    BricksWall& bw = *wall.getComponent<BricksWall>();
    // An assertion rather than an expectation, so the loop below does not pass on an empty or
    // shortened list. The count changes with the prefab, so a new brick needs a new number here.
    ASSERT_EQ(bw.colliders.size(), 21u);
    for (const auto& c : bw.colliders) EXPECT_EQ(c->sceneObject().layer(), 13);

    PlayerController& car = *load("prefabs/player_car").getComponent<PlayerController>();
    for (const auto& w : car.wheelsColliders) EXPECT_EQ(w->sceneObject().layer(), 8);
}

TEST_F(PrefabTest, ALevelMadeOfThePrefabsPlaysThrough) {
    // Layer 8 is the car and 17 the flung tyres; ignoring the pair keeps loose tyres from pushing
    // the car off its run.
    world.physics->ignoreLayerCollision(8, 17);
    // Level 36 gives the starting size of 0.8 + 36 * 0.05 = 2.6, and a power of 8 makes each smash
    // cost 0.50625. The arithmetic at the end of the test builds on both.
    world.prefs.setInt("SmashUpLevel", 36);
    world.prefs.setInt("SmashPower", 8);
    world.prefs.setFloat("MaximumWall", 5.0f);

    // The pieces lie along z in the order in which the car meets them. The ground is 1 thick and
    // centred at y = -0.5, so its top is at 0, and its length of 600 around z = 150 reaches from
    // -150 to 450, well beyond the finish row.
    world.loadText(R"({"objects": [
        {"id": "ground", "name": "Ground", "transform": {"position": [0, -0.5, 150]},
         "components": [{"type": "BoxCollider", "fields": {"size": [30, 1, 600]}}]},
        {"prefab": "prefabs/normal_wheel", "transform": {"position": [0, 0, 30]}},
        {"prefab": "prefabs/speed_breaker", "transform": {"position": [0, 0, 50]}},
        {"prefab": "prefabs/cash", "transform": {"position": [0, 0, 70]}},
        {"prefab": "prefabs/brick_wall", "transform": {"position": [0, 0, 90]}},
        {"prefab": "prefabs/max_wall_marker", "transform": {"position": [0, 0, 100]}},
        {"prefab": "prefabs/finish_trigger", "transform": {"position": [0, 0, 120]}},
        {"prefab": "prefabs/finish_row", "id": "row", "transform": {"position": [0, 0, 130]}},
        {"prefab": "prefabs/player_car", "id": "car", "transform": {"position": [0, 0.5, 0]}}
    ]})");
    world.makeLevel();
    world.wake();
    // The objects are looked up after the world has been woken, when everything from the text is
    // in the scene.
    rim::SceneObject& carObj = *world.rt.find("PlayerCar");
    PlayerController& player = *carObj.getComponent<PlayerController>();
    FinishBoardController& row = *world.rt.findObjectOfType<FinishBoardController>();
    world.gm->MinimumCarSpeed(1.0f);
    world.gm->Execute_LevelStartEvents();
    world.swipe->IsEnableSwipeControl(true);
    // The boards are spawned before the first tick, long before the car gets there. A wall of 5.0
    // gives 32 of them, the count that the finish row tests expect as well.
    row.spawnFinishing(false);
    EXPECT_EQ(row.baordAmount, 32);
    EXPECT_EQ(player.wheelCurrentScale, 2.6f);

    // The run ends as soon as the level is complete. The limit of 1500 ticks, 30 seconds at 0.02
    // each, keeps a car that gets stuck from hanging the test; the message below then tells where
    // it stood and how big its wheels were.
    for (int i = 0; i < 1500 && world.gm->currentGameState != GS::level_complete; ++i)
        world.ticks(1);
    ASSERT_EQ(world.gm->currentGameState, GS::level_complete)
        << "z " << carObj.transform().position().z << " size " << player.wheelCurrentScale << "\n"
        << world.w.log().joined();
    // 2.6 + 0.4 (wheel) - 0.4 (breaker) - 1 (wall) = 1.6; one smash to 1.09375 and the next
    // parked car stops it.
    EXPECT_EQ(world.screen->TireCollectedInThisLevel, 1);
    EXPECT_EQ(world.screen->CashCollectedInThisLevel, 1);
    EXPECT_EQ(world.screen->maxWallImages, 1);
    // The size of 1.09375 is under the 1.25 that a smash needs, so the second parked car stops the
    // run without taking another step.
    EXPECT_NEAR(player.wheelCurrentScale, 1.6f - 0.50625f, 1e-4f);
    // The car that stops the run is wrecked too, so two are counted although the wheels shrank
    // once. The multiplier is that of the second board, 1.0 + 0.4.
    EXPECT_EQ(row.numberOfCarWrecked, 2);
    EXPECT_NEAR(world.screen->cashMultiplier, 1.4f, 1e-5f);
    EXPECT_EQ(world.w.log().errorCount(), 0u) << world.w.log().joined();
}

}  // namespace
}  // namespace game::testing
