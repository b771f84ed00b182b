// A car that can no longer reach the finish ends the level: the ways cars got stuck in
// play, each scripted on a short track with real physics, and the safety net's rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/flow/game_manager.h"
#include "game/run/player_controller.h"
#include "game/run/stall_watch.h"
#include "game/run/swipe_detector.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_input_controller.h"
#include "track_rig.h"

namespace game::testing {
namespace {

using GS = GameManager::GameState;
using Verdict = StallWatch::Verdict;

// The safety net's rules on their own, fed a car's motion tick by tick at 50 Hz.
struct WatchCase {
    const char* what;
    float vz;        // progress down the track per second
    float shake;     // units it rocks back and forth along the track, every half second
    float fallRate;  // units per second downwards
    Verdict verdict;
    float after;  // seconds until the verdict (0: never within a minute)
};

class StallWatchTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(StallWatchTest, TellsWhenTheCarIsDoneFor) {
    const WatchCase& c = GetParam();
    StallWatch watch;
    float z = 10, y = 0.5f, t = 0;
    Verdict v = Verdict::Driving;
    for (int i = 0; i < 50 * 60 && v == Verdict::Driving; ++i) {
        t += 0.02f;
        z += c.vz * 0.02f;
        y -= c.fallRate * 0.02f;
        float rock = (i / 25) % 2 ? 0.0f : c.shake;
        v = watch.tick({0, y, z + rock}, 0.02f);
    }
    EXPECT_EQ(v, c.verdict) << c.what;
    if (c.after > 0) {
        EXPECT_NEAR(t, c.after, 0.03f) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StallWatchTest,
    ::testing::Values(WatchCase{"driving on", 20, 0, 0, Verdict::Driving, 0},
                      WatchCase{"crawling just fast enough", 0.55f, 0, 0, Verdict::Driving, 0},
                      WatchCase{"at rest", 0, 0, 0, Verdict::AtRest, 4.0f},
                      WatchCase{"creeping below 0.5 m per s", 0.3f, 0, 0, Verdict::AtRest, 4.0f},
                      WatchCase{"shaking against a wall", 0, 0.4f, 0, Verdict::AtRest, 4.0f},
                      WatchCase{"rocking back and forth", 0, 3, 0, Verdict::Lost, 20.0f},
                      WatchCase{"driving the wrong way", -10, 0, 0, Verdict::Lost, 20.0f},
                      WatchCase{"falling beside the road", 5, 0, 15, Verdict::Fallen, 0.68f}),
    [](const ::testing::TestParamInfo<WatchCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ' || ch == '.' || ch == '/') ch = '_';
        return name;
    });

TEST(StallWatchResetTest, AResetStartsTheWatchAfresh) {
    StallWatch watch;
    for (int i = 0; i < 150; ++i) watch.tick({0, 0.5f, 10}, 0.02f);  // 3 s at rest
    watch.reset();
    for (int i = 0; i < 150; ++i) EXPECT_EQ(watch.tick({0, 0.5f, 10}, 0.02f), Verdict::Driving);
    // A reset also forgets the height: a level restarted higher up is not a fall.
    watch.reset();
    EXPECT_EQ(watch.tick({0, 30, 10}, 0.02f), Verdict::Driving);
    EXPECT_EQ(watch.tick({0, 25, 10}, 0.02f), Verdict::Driving);
}

class StuckCarTest : public ::testing::Test {
protected:
    StuckCarTest() : world(true), track(world) {
        world.prefs.setInt("SmashUpLevel", 1);
        world.prefs.setInt("SmashPower", 8);
        world.prefs.setFloat("MaximumWall", 5.0f);
    }
    PlayerController& player() { return *track.car.player; }
    rim::Vec3 carPos() { return track.car.root->transform().position(); }
    template <class Pred>
    bool runUntil(Pred done, float seconds, float drag = 0) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            track.frame(drag);
        }
        return done();
    }
    bool failed() { return world.gm->currentGameState == GS::level_failed; }
    // The failure went the way running out of wheel size goes.
    void expectFailedLikeAShrink() {
        EXPECT_EQ(world.screen->levelFails, 1);
        EXPECT_FALSE(world.swipe->isEnableSwipeControl);
        EXPECT_EQ(world.vehicleInput->throttleInput, 0.0f);
        ASSERT_FALSE(world.analytics.events().empty());
        EXPECT_FALSE(world.analytics.events().back().success);
    }

    RunWorld world;
    TestTrack track;
};

// Cause: bricks that did not break. A wall's bricks are loose bodies the car is meant to
// push through; a heap of them too heavy to shift (here one immovable slab on the bricks'
// layer) holds the car with its wheels spinning and nothing else ever happens.
TEST_F(StuckCarTest, WedgedAgainstBricksThatDidNotBreakTheLevelFails) {
    rim::SceneObject& heap = world.object("BrickHeap", {0, 1, 60});
    heap.setLayer(13);
    heap.addComponent<rim::BoxCollider>()->size = {16, 2, 2};
    track.start();

    ASSERT_TRUE(
        runUntil([&] { return carPos().z > 50 && track.car.body->velocity().length() < 0.5f; }, 10))
        << "the car never came to rest against the heap: z " << carPos().z;
    // From here on it only shakes against the heap: 4 s after it last moved on by 2 units
    // (0.5 m/s for 4 s) the level fails, and not before it has slowed down.
    float restZ = carPos().z;
    int ticks = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            ++ticks;
            return failed();
        },
        5.0f))
        << "still not failed at z " << carPos().z;
    EXPECT_GT(ticks, 100) << "failed " << ticks * 0.02f << " s after coming to rest";
    EXPECT_LE(ticks, 201);
    EXPECT_NEAR(carPos().z, restZ, 1.0f);
    expectFailedLikeAShrink();
    EXPECT_TRUE(world.w.log().contains("Car stuck on "));
    EXPECT_TRUE(world.w.log().contains("below 0.5 m/s for 4 s"));
    EXPECT_TRUE(world.w.log().contains("last obstacle touched: brick BrickHeap"));
    EXPECT_EQ(world.w.log().count(rim::LogLevel::Warning), 1u);
}

// Cause: a middle block's push. It sets the car moving backwards at 15 m/s with a kick of
// torque, and the car turns across the lane. A finger still moving then pushed it along its
// right axis, which now points partly along the track, by an impulse growing with its
// speed, backwards as well: the car was held back at the lane's edge or driven off the
// start of the road. Now it gets no push while it goes backwards, recovers and drives on.
TEST_F(StuckCarTest, KnockedBackByAMiddleBlockTheCarRecoversAndDrivesOn) {
    makeTriggerBox(world, "MiddleBlock", 16, {0, 1, 40}, {3, 6, 3});
    track.start();
    ASSERT_TRUE(runUntil([&] { return track.car.body->velocity().z < 0; }, 6))
        << "the car never reached the block: z " << carPos().z;
    EXPECT_TRUE(world.w.log().contains("collided with middle blcok!!!"));
    float lowest = carPos().z;
    for (int i = 0; i < 750; ++i) {  // 15 s of a steady swipe to the right
        track.frame(4.0f);
        lowest = std::min(lowest, carPos().z);
    }
    EXPECT_GT(carPos().z, 150.0f) << "held back after the knock-back";
    EXPECT_GT(lowest, 0.0f) << "driven back towards the start of the road";
    EXPECT_EQ(world.gm->currentGameState, GS::level_started);
}

// Cause: off the road. A car that falls beside the road never stops and never reaches the
// finish; it fails at once.
TEST_F(StuckCarTest, FallenOffTheRoadTheLevelFails) {
    track.start();
    ASSERT_TRUE(runUntil([&] { return carPos().z > 20; }, 5));
    track.car.body->setPosition({7, -12, carPos().z});
    track.frame();
    track.frame();
    EXPECT_TRUE(failed());
    expectFailedLikeAShrink();
    EXPECT_TRUE(world.w.log().contains("fallen off the road; no obstacle touched"));
}

}  // namespace
}  // namespace game::testing
