// The run on a short track with real physics and the vehicle package.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/flow/game_manager.h"
#include "game/run/camera_smooth_follow.h"
#include "game/run/finish_board_controller.h"
#include "game/run/player_collective.h"
#include "game/run/player_controller.h"
#include "game/run/smesh_car.h"
#include "game/run/swipe_detector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/vehicle/vehicle_input_controller.h"
#include "track_rig.h"

namespace game::testing {
namespace {

using GS = GameManager::GameState;

// Gives every test its own physics world and track. A test lays its pieces, calls start(), then
// advances through runUntil() or single frames.
class TrackTest : public ::testing::Test {
protected:
    // TestTrack keeps a reference to the world and uses its physics, so world has to be declared
    // before track. The preferences are set while everything is still asleep, and a test that
    // wants other values must overwrite them before start().
    TrackTest() : world(true), track(world) {
        world.prefs.setInt("SmashUpLevel", 1);
        world.prefs.setInt("SmashPower", 8);
        world.prefs.setFloat("MaximumWall", 5.0f);
    }
    PlayerController& player() { return *track.car.player; }
    rim::Vec3 carPos() { return track.car.root->transform().position(); }
    // Frames until `done` holds or `seconds` have passed; true when it held.
    template <class Pred>
    bool runUntil(Pred done, float seconds, float drag = 0) {
        // Each frame is 0.02 s, so 5 seconds allow 250 frames. The condition is tested before each
        // frame and once more after the last, so one that already holds costs no frame and one met
        // in the final frame still counts.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            track.frame(drag);
        }
        return done();
    }

    RunWorld world;
    TestTrack track;
};

TEST_F(TrackTest, CarDrivesOnItsOwnAndStaysInTheLaneUnderSteering) {
    track.start();
    ASSERT_TRUE(runUntil([&] { return carPos().z > 20; }, 5)) << carPos().z;
    EXPECT_NEAR(carPos().x, 0.0f, 0.5f) << "no finger, no drift";

    float widest = 0;
    for (float drag : {6.0f, -6.0f, 6.0f}) {
        // Each direction lasts 100 frames, or 2 s, at 6 px x 50 / 200 = 1.5 of steering. The
        // finger is never lifted between the passes.
        for (int i = 0; i < 100; ++i) {
            track.frame(drag);
            float x = carPos().x;
            widest = std::max(widest, std::fabs(x));
            // Checked in every frame, since a car that left the lane and came back would pass a
            // check at the end. One unit beyond the boundary is tolerated.
            ASSERT_LE(std::fabs(x), player().boundary + 1.0f) << "frame " << i;
        }
    }
    EXPECT_GT(widest, 5.0f) << "the steering impulses do move the car across";
    // Folds the yaw into a signed angle, so 350 degrees counts as -10 and not as a large turn.
    float yaw = rim::mathf::deltaAngle(0, track.car.root->transform().eulerAngles().y);
    EXPECT_LT(std::fabs(yaw), 40.0f);
    EXPECT_GT(track.car.body->velocity().z, 10.0f) << "still driving forward";
}

TEST_F(TrackTest, PicksUpAWheelGrowsThenLosesSizeOnABreaker) {
    track.pickup(30, static_cast<int>(CollectiveType::NormalWheel));
    track.breaker(70);
    track.start();
    // The pick-up is at 30 and the breaker at 70, so stopping past 40 reads the grown size before
    // the breaker can take 0.4 off it: 1.25, then 0.85.
    ASSERT_TRUE(runUntil([&] { return carPos().z > 40; }, 6));
    EXPECT_NEAR(player().wheelCurrentScale, 1.25f, 1e-5f);
    EXPECT_EQ(world.screen->TireCollectedInThisLevel, 1);
    float lifted = carPos().y;
    ASSERT_TRUE(runUntil([&] { return carPos().z > 80; }, 6));
    EXPECT_NEAR(player().wheelCurrentScale, 0.85f, 1e-5f);
    EXPECT_EQ(world.status->moods, (std::vector<bool>{true, false}));
    EXPECT_EQ(world.haptics.count(rim::HapticPattern::LightImpact), 3u)
        << "pick-up, its rise, the breaker: " << world.haptics.describe();
    ASSERT_EQ(player().scaledown_VFX_list.size(), 4u);
    EXPECT_TRUE(player().scaledown_VFX_list[0]->sceneObject().activeSelf());
    EXPECT_GT(lifted, carPos().y - 0.05f) << "bigger wheels lift the car";
    EXPECT_EQ(world.gm->currentGameState, GS::level_started);
}

// The size goes 2.35, 1.95, 1.55, 1.15, 0.75, and the fourth breaker, at 110, ends the run. The
// 0.85 left in the test above did not fail. The fifth breaker, at 130, is there to show that a
// failed car shrinks no further.
TEST_F(TrackTest, TooManyBreakersFailTheLevel) {
    track.pickup(20, static_cast<int>(CollectiveType::PowerWheel));  // 2.35
    for (float z : {50.0f, 70.0f, 90.0f, 110.0f, 130.0f}) track.breaker(z);
    track.start();
    ASSERT_TRUE(runUntil([&] { return world.gm->currentGameState == GS::level_failed; }, 12))
        << "z " << carPos().z << " size " << player().wheelCurrentScale;
    EXPECT_NEAR(player().wheelCurrentScale, 2.35f - 4 * 0.4f, 1e-4f);
    EXPECT_GT(carPos().z, 105.0f);
    EXPECT_LT(carPos().z, 130.0f);
    EXPECT_EQ(world.screen->levelFails, 1);
    EXPECT_FALSE(world.swipe->isEnableSwipeControl);
    float failedAt = player().wheelCurrentScale;
    // The condition never holds, so this simply runs 4 s, or 200 frames, and its result is
    // ignored.
    runUntil([] { return false; }, 4);
    EXPECT_EQ(world.vehicleInput->throttleInput, 0.0f);
    EXPECT_FLOAT_EQ(player().wheelCurrentScale, failedAt) << "no shrink after failing";
    EXPECT_LT(carPos().z, 135.0f) << "the car stops instead of driving on";
}

TEST_F(TrackTest, PassesTheFinishSmashesParkedCarsComesToRestAndCompletes) {
    world.prefs.setInt("SmashUpLevel", 36);  // 2.6: three smashes, then the fourth car stops it
    track.finishLine(120);
    FinishBoardController& row = track.finishRow(130);
    track.start();
    row.spawnFinishing(false);
    ASSERT_EQ(row.baordAmount, 32);
    // makeLevel() leaves the lens and the follow distances unset, so the test picks its own. The
    // start of 60 makes the zoom to 105 visible.
    world.camera->setFieldOfView(60);
    world.follow->distance = 6;
    world.follow->height = 3;
    world.follow->heightDamping = 2;

    ASSERT_TRUE(runUntil([&] { return player().LevelComplete; }, 10)) << carPos().z;
    // 60 ticks are 1.2 s, long enough for the finish zoom to end before its final angle is
    // checked.
    world.ticks(60);
    EXPECT_FLOAT_EQ(world.camera->fieldOfView(), 105.0f);
    EXPECT_LT(player().boundary, 7.0f * 0.5f);

    ASSERT_TRUE(runUntil([&] { return world.gm->currentGameState == GS::level_complete; }, 15))
        << "z " << carPos().z << " size " << player().wheelCurrentScale;
    EXPECT_TRUE(player().BeginSmash);
    EXPECT_GT(player().carEndSpeed, 15.0f);
    // Three smashes leave 1.08125, and a fourth would leave 0.575. The fourth car is therefore
    // counted as wrecked below but costs no size.
    EXPECT_NEAR(player().wheelCurrentScale, 2.6f - 3 * 0.50625f, 1e-4f);
    EXPECT_EQ(row.numberOfCarWrecked, 4);
    // This figure and the 5.0 of the next test both fit 1 plus 0.4 per board index: 2.2 at index 3
    // and 5.0 at index 10.
    EXPECT_NEAR(world.screen->cashMultiplier, 2.2f, 1e-5f) << "the best board reached";
    EXPECT_EQ(world.screen->levelCompletes, 1);
    EXPECT_EQ(world.screen->cashBanked, 1);
    EXPECT_FALSE(world.swipe->isEnableSwipeControl);
    EXPECT_EQ(track.car.body->constraints, rim::RigidbodyConstraints::FreezePositionZ);
    ASSERT_FALSE(world.analytics.events().empty());
    EXPECT_TRUE(world.analytics.events().back().success);

    // At rest for good, while the camera narrows and circles the car.
    float restZ = carPos().z;
    rim::Vec3 camBefore = world.camera->transform().position();
    // It settles onto its wheels about its low centre of mass; from then on it stays put.
    world.ticks(100);
    EXPECT_NEAR(carPos().z, restZ, 1.0f);
    restZ = carPos().z;
    // Another 4 s with a far tighter limit, now measured from the settled position. Together with
    // the 2 s before, this also outlasts the camera's narrowing to 70, and levelCompletes staying
    // at 1 shows that resting does not complete the level again.
    world.ticks(200);
    EXPECT_NEAR(carPos().z, restZ, 0.05f);
    EXPECT_NEAR(track.car.body->velocity().z, 0.0f, 1e-3f);
    EXPECT_EQ(world.screen->levelCompletes, 1);
    EXPECT_FLOAT_EQ(world.camera->fieldOfView(), 70.0f);
    EXPECT_TRUE(world.follow->isRotateAround);
    EXPECT_GT((world.camera->transform().position() - camBefore).length(), 1.0f);
}

// The smash step shrinks as SmashPower rises: 0.50625 at 8 and 0.3375 at 12, both 4.05 divided by
// the power. Eleven steps take 4.85 down to 1.1375, enough to get through boards 0 to 10 and meet
// the wall.
TEST_F(TrackTest, LargestWheelsRunOnToTheStopWall) {
    world.prefs.setInt("SmashUpLevel", 36);
    world.prefs.setInt("SmashPower", 12);  // steps of 0.3375: eleven smashes before it stops
    track.pickup(20, static_cast<int>(CollectiveType::PowerWheel));
    track.pickup(35, static_cast<int>(CollectiveType::PowerWheel));  // 4.85
    track.finishLine(120);
    FinishBoardController& row = track.finishRow(130);
    track.start();
    row.spawnFinishing(false);

    ASSERT_TRUE(runUntil([&] { return world.gm->currentGameState == GS::level_complete; }, 20))
        << "z " << carPos().z << " size " << player().wheelCurrentScale;
    // Board 10 carries the stop wall (X 5.0), 5 units past the board's centre.
    float wallZ = 130.0f + 8.0f * 10 + 5.0f;
    // wallZ is 215, the wall's centre. The wall is 1 thick and the car's box reaches 2 ahead of
    // its root, so contact puts the root near 212.5, inside the 6 unit window.
    EXPECT_LT(carPos().z, wallZ);
    EXPECT_GT(carPos().z, wallZ - 6.0f);
    EXPECT_NEAR(player().wheelCurrentScale, 4.85f - 11 * 0.3375f, 1e-4f) << "boards 0 to 10";
    EXPECT_NEAR(world.screen->cashMultiplier, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace game::testing
