/*
 * Checks how the player's car grows, shrinks, fails, finishes and steers in response to what it
 * drives into. Each test gets its own RunWorld and TestCar from the fixture, and must call build()
 * before touching the car, because the player pointer is null until then. Trigger volumes are
 * assembled, woken and then handed straight to onTriggerEnter, so no collision has to be
 * simulated. Results are read back from the car's transforms and body, the game state, and the
 * recording doubles for screen, mood, haptics and analytics.
 */
#include "game/run/player_controller.h"

#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/run/bricks_wall.h"
#include "game/run/camera_smooth_follow.h"
#include "game/run/player_collective.h"
#include "game/run/smesh_car.h"
#include "game/run/speed_breaker.h"
#include "game/run/swipe_detector.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tweens.h"
#include "platform/vehicle/vehicle_input_controller.h"
#include "run_world.h"

namespace game::testing {
namespace {

using GS = GameManager::GameState;

// GoogleTest constructs this fixture anew for each test, so stored preferences, recorded moods and
// haptics start empty. Loops inside one test do not get that reset and have to clear counters and
// moods themselves.
class PlayerCarTest : public ::testing::Test {
protected:
    // A negative argument leaves its key unset, which is how the tests reach the path for a
    // missing preference. The order matters: preferences are stored and the car and level
    // assembled before wake(), so that look-ups during the lifecycle find them, and the level
    // start events run last, on objects that are awake.
    void build(int smashUpLevel = 1, int smashPower = 8) {
        if (smashUpLevel >= 0) world.prefs.setInt("SmashUpLevel", smashUpLevel);
        if (smashPower >= 0) world.prefs.setInt("SmashPower", smashPower);
        car = makeTestCar(world, {0, 1, 0});
        world.makeLevel();
        world.wake();
        world.gm->Execute_LevelStartEvents();
    }
    PlayerController& p() { return *car.player; }
    // Puts the car at a size without going through growth or shrinking, so there is no cap, pop or
    // mood. The field and both sets of transforms have to agree, or expectAllWheels would read
    // stale scales. The body model is not moved, so tests of its height compare with a value read
    // beforehand, not with the starting formula.
    void setSize(float s) {
        p().wheelCurrentScale = s;
        for (auto* m : car.models) m->setLocalScale({s, s, s});
        for (auto* c : car.colliders) c->setLocalScale({s, s, s});
    }
    // The car enters a trigger volume on `layer` carrying the component T.
    template <class T>
    T& enter(int layer, rim::Vec3 position = {0, 0, 10}) {
        // The component is added before wake() so that it goes through its lifecycle before the
        // car meets it. The position only places the volume; the car is not moved there, since the
        // trigger call is made by hand.
        rim::SceneObject& o = makeTriggerBox(world, "Volume", layer, position);
        T* c = o.addComponent<T>();
        world.wake();
        p().onTriggerEnter(*o.getComponent<rim::Collider>());
        return *c;
    }
    rim::Collider& plainVolume(int layer) {
        rim::SceneObject& o = makeTriggerBox(world, "Volume", layer, {0, 0, 10});
        world.wake();
        return *o.getComponent<rim::Collider>();
    }
    // Visible models and wheel colliders are scaled separately by the controller, so both sets are
    // checked. During a growth pop they differ, so call this only once the models have settled.
    void expectAllWheels(float s) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(car.models[i]->localScale().x, s, 1e-5f) << "model " << i;
            EXPECT_NEAR(car.colliders[i]->localScale().y, s, 1e-5f) << "collider " << i;
        }
    }

    RunWorld world;
    TestCar car;
};

// The expected sizes follow 0.8 + 0.05 per level: level 5 gives 1.05 and level 36 gives 2.6, where
// it stops, so level 90 gives 2.6 too. A missing key behaves like level 0.
TEST_F(PlayerCarTest, StartingSizeAndBodyFollowTheSmashLevel) {
    struct Case {
        int level;  // -1: nothing stored
        float size;
    };
    for (Case c :
         {Case{-1, 0.8f}, Case{1, 0.85f}, Case{5, 1.05f}, Case{36, 2.6f}, Case{90, 2.6f}}) {
        SCOPED_TRACE(c.level);
        if (c.level < 0)
            world.prefs.deleteKey("SmashUpLevel");
        else
            world.prefs.setInt("SmashUpLevel", c.level);
        // Only the first pass builds the car; later passes upgrade the same one. The body height
        // must therefore be set from the size and not added to the previous height. For size 2.6
        // it is 1.75 * 0.9175 - 0.22 = 1.385625, whatever came before.
        if (!car.player) build(c.level, 8);
        p().UpgradeWheelScale();
        EXPECT_NEAR(p().wheelCurrentScale, c.size, 1e-5f);
        expectAllWheels(c.size);
        EXPECT_NEAR(car.carBody->localPosition().z, (c.size - 0.85f) * 0.9175f - 0.22f, 1e-5f);
    }
}

TEST_F(PlayerCarTest, FreshInstallStartsAt085WithTheBodyAtMinus022) {
    build(1);
    EXPECT_FLOAT_EQ(p().wheelCurrentScale, 0.85f);
    EXPECT_FLOAT_EQ(car.carBody->localPosition().z, -0.22f);
    expectAllWheels(0.85f);
    EXPECT_EQ(car.body->centerOfMass, (rim::Vec3{0, -2, 0}));
}

TEST_F(PlayerCarTest, GrowingPopsTheModelsAndSettlesOnTheNewSize) {
    build(1);
    float bodyZ = car.carBody->localPosition().z;
    p().Trigger_ScaleUp(0.4f);
    EXPECT_FLOAT_EQ(p().wheelCurrentScale, 1.25f);
    EXPECT_EQ(world.status->moods, std::vector<bool>{true});
    // Growth during play lifts the body by the change in size divided by 1.15, here about 0.348.
    // This is a different ratio from the 0.9175 of the starting height, so the two formulas are
    // not interchangeable.
    EXPECT_NEAR(car.carBody->localPosition().z, bodyZ + 0.4f / 1.15f, 1e-5f);
    // The colliders take the new size at once, before any frame has run; only the models are
    // animated.
    for (auto* c : car.colliders) EXPECT_FLOAT_EQ(c->localScale().x, 1.25f);

    // The models overshoot past the new size, then settle on it when the pop ends.
    float peak = 0;
    // Twelve frames at 60 Hz cover 0.2 s, by which time the pop must be over. The peak is sampled
    // per frame because the final scale alone would not show the overshoot.
    for (int i = 0; i < 12; ++i) {
        world.w.step(1, 1.0f / 60.0f);
        peak = std::max(peak, car.models[0]->localScale().x);
    }
    EXPECT_GT(peak, 1.25f + 0.2f);
    expectAllWheels(1.25f);
}

// 4.6 + 1.5 would be 6.1, so the size stops at 4.85. The second growth starts at the cap, where
// the applied change is zero, and neither the mood nor the body may react.
TEST_F(PlayerCarTest, GrowthIsCappedAtTheLargestSize) {
    build(1);
    setSize(4.6f);
    p().Trigger_ScaleUp(1.5f);
    EXPECT_FLOAT_EQ(p().wheelCurrentScale, 4.85f);
    world.w.stepSeconds(0.5f);
    expectAllWheels(4.85f);

    world.status->moods.clear();
    float bodyZ = car.carBody->localPosition().z;
    p().Trigger_ScaleUp(0.4f);
    EXPECT_FLOAT_EQ(p().wheelCurrentScale, 4.85f);
    EXPECT_TRUE(world.status->moods.empty()) << "no emoji for a growth of nothing";
    EXPECT_FLOAT_EQ(car.carBody->localPosition().z, bodyZ);
}

// 1.0 - 0.4 = 0.6 falls under the 0.8 minimum. The reduced size is still applied to the wheels,
// and the failure then stops the car, the swipe control and the throttle.
TEST_F(PlayerCarTest, ShrinkingBelowTheMinimumFailsTheLevelOnce) {
    build(1);
    setSize(1.0f);
    car.body->setVelocity({0, 0, 20});
    SpeedBreaker& breaker = enter<SpeedBreaker>(10);
    EXPECT_FLOAT_EQ(breaker.scaleDownValue(), 0.4f);
    EXPECT_NEAR(p().wheelCurrentScale, 0.6f, 1e-5f);
    expectAllWheels(0.6f);
    EXPECT_EQ(car.body->velocity(), rim::Vec3{});
    EXPECT_EQ(world.gm->currentGameState, GS::level_failed);
    EXPECT_EQ(world.screen->levelFails, 1);
    EXPECT_FALSE(world.swipe->isEnableSwipeControl);
    EXPECT_EQ(world.vehicleInput->throttleInput, 0.0f);
    // A fatal assertion, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(world.analytics.events().empty());
    EXPECT_FALSE(world.analytics.events().back().success);
    EXPECT_EQ(world.haptics.presets(), std::vector{rim::HapticPattern::LightImpact});

    // A second breaker after the failure changes nothing.
    world.status->moods.clear();
    enter<SpeedBreaker>(10, {0, 0, 20});
    EXPECT_NEAR(p().wheelCurrentScale, 0.6f, 1e-5f);
    EXPECT_TRUE(world.status->moods.empty());
    EXPECT_EQ(world.screen->levelFails, 1);
}

// The limit is inclusive: 1.2 - 0.4 lands on 0.8 and the level goes on, with the angry mood of an
// ordinary shrink.
TEST_F(PlayerCarTest, ShrinkingToExactlyTheMinimumDoesNotFail) {
    build(1);
    setSize(1.2f);
    p().Trigger_ScaleDown(0.4f);
    EXPECT_NEAR(p().wheelCurrentScale, 0.8f, 1e-5f);
    EXPECT_EQ(world.gm->currentGameState, GS::level_started);
    EXPECT_EQ(world.status->moods, std::vector<bool>{false});
}

// One smash takes 4.05 / SmashPower, so power 8 gives 0.50625 and 4.85 becomes 4.34375. The parked
// car's scaledDown flag goes with the rule that entering the same trigger again costs nothing.
TEST_F(PlayerCarTest, EachParkedCarTakesOneSmashStepOnce) {
    build(1, 8);
    setSize(4.85f);
    float bodyZ = car.carBody->localPosition().z;
    rim::SceneObject& parked = makeTriggerBox(world, "Parked", 12, {0, 0, 10});
    SmeshCar& smesh = *parked.addComponent<SmeshCar>();
    world.wake();
    p().onTriggerEnter(*parked.getComponent<rim::Collider>());
    EXPECT_TRUE(smesh.scaledDown);
    EXPECT_NEAR(p().wheelCurrentScale, 4.85f - 0.50625f, 1e-5f);
    EXPECT_NEAR(car.carBody->localPosition().z, bodyZ - 0.50625f / 1.15f, 1e-5f);
    p().onTriggerEnter(*parked.getComponent<rim::Collider>());
    EXPECT_NEAR(p().wheelCurrentScale, 4.85f - 0.50625f, 1e-5f) << "the same car shrinks once";
    EXPECT_EQ(world.status->moods, std::vector<bool>{false});
}

// Up to and including 1.25 a smash stops the car and leaves the size alone. Just above, 1.26 -
// 0.50625 = 0.75375 is allowed although it lies under the 0.8 at which Trigger_ScaleDown fails the
// level: the two ways of shrinking have different rules.
TEST_F(PlayerCarTest, SmallWheelsStopTheCarOnAParkedCarInsteadOfShrinking) {
    build(1, 8);
    for (float s : {1.25f, 1.0f, 0.8f}) {
        SCOPED_TRACE(s);
        setSize(s);
        car.body->setVelocity({0, 0, 30});
        world.status->moods.clear();
        p().Trigger_ScaleDown_Smash();
        EXPECT_FLOAT_EQ(p().wheelCurrentScale, s);
        EXPECT_EQ(car.body->velocity(), rim::Vec3{});
        EXPECT_TRUE(world.status->moods.empty());
    }
    setSize(1.26f);
    p().Trigger_ScaleDown_Smash();
    EXPECT_NEAR(p().wheelCurrentScale, 1.26f - 0.50625f, 1e-5f) << "smashing never fails";
    EXPECT_EQ(world.gm->currentGameState, GS::level_started);
}

TEST_F(PlayerCarTest, StrongerSmashPowerTakesSmallerSteps) {
    build(1, 12);
    setSize(3.0f);
    p().Trigger_ScaleDown_Smash();
    EXPECT_NEAR(p().wheelCurrentScale, 3.0f - 4.05f / 12.0f, 1e-5f);
}

// Without a stored power there is no usable divisor for 4.05 / power, and the size must stay
// finite and unchanged.
TEST_F(PlayerCarTest, UnseededSmashPowerLeavesTheWheelsAsTheyAre) {
    build(1, -1);
    setSize(3.0f);
    p().Trigger_ScaleDown_Smash();
    EXPECT_FLOAT_EQ(p().wheelCurrentScale, 3.0f);
    expectAllWheels(3.0f);
}

// A normal wheel adds 0.4 and a power wheel 1.5. The bonus level doubles money but not tyres,
// which is why the normal wheel case has the bonus switched on. Even a pick-up of type Nothing
// refreshes the texts and is used up.
TEST_F(PlayerCarTest, PickUpsRaiseTheCountersAndGrowTheWheels) {
    struct Case {
        CollectiveType type;
        bool bonus;
        int cash, tyres;
        float size;
    };
    const Case cases[] = {
        {CollectiveType::Money, false, 1, 0, 0.85f},
        {CollectiveType::Money, true, 2, 0, 0.85f},
        {CollectiveType::NormalWheel, true, 0, 1, 1.25f},
        {CollectiveType::PowerWheel, false, 0, 1, 2.35f},
        {CollectiveType::Nothing, true, 0, 0, 0.85f},
    };
    build(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The cases share one car and one screen, so size and counters go back to their starting
        // values; otherwise the single text update expected below would add up across cases.
        setSize(0.85f);
        world.screen->CashCollectedInThisLevel = 0;
        world.screen->TireCollectedInThisLevel = 0;
        world.screen->textUpdates = 0;
        world.gm->bonusLevel = c.bonus;
        rim::SceneObject& o = makeTriggerBox(world, "Pickup", 11, {0, 0, 10});
        auto* pickup = o.addComponent<PlayerCollective>();
        pickup->selectCollectiveType = c.type;
        world.wake();
        p().onTriggerEnter(*o.getComponent<rim::Collider>());
        EXPECT_EQ(world.screen->CashCollectedInThisLevel, c.cash);
        EXPECT_EQ(world.screen->TireCollectedInThisLevel, c.tyres);
        EXPECT_NEAR(p().wheelCurrentScale, c.size, 1e-5f);
        EXPECT_EQ(world.screen->textUpdates, 1);
        EXPECT_FALSE(o.getComponent<rim::Collider>()->enabled()) << "picked up once";
    }
}

TEST_F(PlayerCarTest, FinishTriggerFiresOnceZoomsAndNarrowsTheLane) {
    build(1);
    rim::Collider& finish = plainVolume(14);
    p().onTriggerEnter(finish);
    EXPECT_TRUE(p().LevelComplete);
    EXPECT_FALSE(finish.sceneObject().activeSelf());
    EXPECT_TRUE(world.follow->isCameraZoomed);

    // The lane narrows towards the centre line: to about 37 percent per second, for ever.
    world.w.stepSeconds(1.0f);
    // 0.3679 is e to the power -1, so the width after one second is about 2.58. The tolerance
    // leaves room for the decay being applied in frame-sized steps.
    EXPECT_NEAR(p().boundary, 7.0f * 0.3679f, 0.1f);
    world.w.stepSeconds(3.0f);
    // After four seconds in total, 7 * e^-4 is about 0.128, just under the limit of 0.14. It must
    // stay above zero, as the lane never closes completely.
    EXPECT_LT(p().boundary, 7.0f * 0.02f);
    EXPECT_GT(p().boundary, 0.0f);
}

TEST_F(PlayerCarTest, BrickWallBreaksAndShrinksByItsValue) {
    build(1);
    setSize(2.0f);
    rim::SceneObject& o = makeTriggerBox(world, "Wall", 15, {0, 0, 10});
    auto* wall = o.addComponent<BricksWall>();
    wall->breakingVFX = &world.w.create("BreakEffect");
    world.wake();
    p().onTriggerEnter(*o.getComponent<rim::Collider>());
    // A wall left at its default value takes 1.0 off the size.
    EXPECT_NEAR(p().wheelCurrentScale, 1.0f, 1e-5f);
    EXPECT_FALSE(o.getComponent<rim::Collider>()->enabled());
    EXPECT_EQ(world.haptics.presets(), std::vector{rim::HapticPattern::HeavyImpact});

    // A wall that does not shrink still breaks, and still shows the angry face.
    world.status->moods.clear();
    rim::SceneObject& o2 = makeTriggerBox(world, "Wall2", 15, {0, 0, 20});
    auto* soft = o2.addComponent<BricksWall>();
    soft->breakingVFX = &world.w.create("BreakEffect2");
    soft->nonScaleDownWall = true;
    world.wake();
    p().onTriggerEnter(*o2.getComponent<rim::Collider>());
    EXPECT_NEAR(p().wheelCurrentScale, 1.0f, 1e-5f);
    EXPECT_EQ(world.status->moods, std::vector<bool>{false});
    EXPECT_FALSE(o2.getComponent<rim::Collider>()->enabled());
}

TEST_F(PlayerCarTest, MiddleBlockThrowsTheCarBack) {
    build(1);
    car.body->setVelocity({0, 0, 25});
    p().onTriggerEnter(plainVolume(16));
    // The forward speed is replaced, not mirrored: 25 ahead becomes 15 backwards.
    EXPECT_EQ(car.body->velocity(), (rim::Vec3{0, 0, -15}));
    // The log text is matched character for character, here and in the knock-back test on the
    // track, so a change to the message has to be made in all these places.
    EXPECT_TRUE(world.w.log().contains("collided with middle blcok!!!"));
    EXPECT_EQ(world.haptics.presets(), std::vector{rim::HapticPattern::HeavyImpact});
}

TEST_F(PlayerCarTest, MaximumWallMarkerShowsTheBadge) {
    build(1);
    p().onTriggerEnter(plainVolume(19));
    EXPECT_EQ(world.screen->maxWallImages, 1);
}

// The error count matters as much as the unchanged size: an ignored layer must not lead to a
// complaint about a component the volume does not carry.
TEST_F(PlayerCarTest, OtherLayersAreIgnored) {
    build(1);
    for (int layer : {0, 8, 9, 13, 17, 18}) p().onTriggerEnter(plainVolume(layer));
    EXPECT_FLOAT_EQ(p().wheelCurrentScale, 0.85f);
    EXPECT_FALSE(p().LevelComplete);
    EXPECT_TRUE(world.haptics.entries().empty());
    EXPECT_EQ(world.w.log().errorCount(), 0u) << world.w.log().joined();
}

TEST_F(PlayerCarTest, EffectPoolHasFourEntriesPerSpeedBreakerAndWraps) {
    // The tagged breakers have to exist before build(), because the pool is sized from them while
    // the car is set up: 2 breakers * 4 wheels = 8 effects.
    for (int i = 0; i < 2; ++i) world.w.create("Breaker").setTag("WheelDown");
    build(1);
    ASSERT_EQ(p().scaledown_VFX_list.size(), 8u);
    for (const auto& e : p().scaledown_VFX_list) {
        EXPECT_FALSE(e->sceneObject().activeSelf());
        EXPECT_EQ(e->parent(), car.vfxParent);
    }
    p().OnTriggerEnableScaledown_VFX();
    EXPECT_EQ(p().listIndex, 4);
    for (int k = 0; k < 4; ++k) {
        const auto& e = p().scaledown_VFX_list[k];
        EXPECT_TRUE(e->sceneObject().activeSelf());
        EXPECT_EQ(e->localPosition(), car.models[k]->localPosition());
    }
    EXPECT_FALSE(p().scaledown_VFX_list[4]->sceneObject().activeSelf());
    // The cursor went from 0 to 4 on the first call. The second call uses entries 4 to 7 and
    // reaches the end, and the third starts over with entries 0 to 3, leaving it at 4 again.
    p().OnTriggerEnableScaledown_VFX();
    p().OnTriggerEnableScaledown_VFX();
    EXPECT_EQ(p().listIndex, 4) << "the cursor returns to the start after the last breaker";
}

// Angles above 180 have 360 taken off, so 270 becomes -90 and 180.5 becomes -179.5. Exactly 180
// stays positive.
TEST_F(PlayerCarTest, ActualAngleValueBringsAnglesIntoTheSignedRange) {
    build(1);
    const std::pair<float, float> cases[] = {{0, 0},     {90, 90}, {180, 180}, {180.5f, -179.5f},
                                             {270, -90}, {359, -1}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(p().ActualAngleValue(in), out) << in;
}

// The cases bracket the limits from both sides. While driving, a roll of 80.5 or a yaw of 45.5 is
// corrected but a yaw of 44 is not; after the finish the limits are tighter, with roll changing
// between 44 and 45.5 and yaw between 9 and 10.5.
TEST_F(PlayerCarTest, ResetRotationLevelsTheCarOnlyPastTheTiltLimits) {
    build(1);
    world.w.step(1);  // a frame's delta time for the slerp factor
    struct Case {
        rim::Vec3 euler;
        bool finished;
        bool levels;
    };
    const Case cases[] = {
        {{0, 0, 30}, false, false},   {{0, 0, 80.5f}, false, true}, {{0, 0, -85}, false, true},
        {{79, 0, 0}, false, false},   {{0, 44, 0}, false, false},   {{0, -45.5f, 0}, false, true},
        {{0, 0, 44}, true, false},    {{0, 0, 45.5f}, true, true},  {{0, 9, 0}, true, false},
        {{0, -10.5f, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z
                                          << (c.finished ? " finished" : ""));
        p().LevelComplete = c.finished;
        rim::Quat q = rim::Quat::euler(c.euler);
        car.body->setRotation(q);
        p().ResetRotation();
        // One call turns the car only part of the way, so the test asks whether the rotation moved
        // at all, not whether the car ended up level.
        float moved = rim::Quat::angle(q, car.body->rotation());
        if (c.levels)
            EXPECT_GT(moved, 0.1f);
        else
            EXPECT_LT(moved, 1e-3f);
    }
}

TEST_F(PlayerCarTest, WithoutSteeringTheCarStraightensFasterOnBiggerWheels) {
    build(1);
    struct Case {
        float size, yaw;
        bool negated;  // the same rotation written with w < 0
    };
    for (Case c : {Case{0.85f, 20, false}, Case{3.0f, 20, false}, Case{3.0f, -20, true}}) {
        SCOPED_TRACE(::testing::Message() << c.size << " " << c.yaw);
        setSize(c.size);
        rim::Quat q = rim::Quat::euler(0, c.yaw, 0);
        // A quaternion and its negation describe the same rotation. Code that takes the angle
        // without regard to the sign of w could turn the long way round, so -20 must still move
        // towards zero, to about -19.667.
        if (c.negated) q = {-q.x, -q.y, -q.z, -q.w};
        car.body->setRotation(q);
        world.ticks(1);
        float yaw = rim::mathf::deltaAngle(0, car.body->rotation().eulerAngles().y);
        float step = 16.666666f * 0.02f * c.size / 3.0f;
        EXPECT_NEAR(yaw, c.yaw > 0 ? c.yaw - step : c.yaw + step, 1e-3f);
    }
    car.body->setRotation(rim::Quat::identity());
    world.ticks(1);
    EXPECT_EQ(car.body->rotation(), rim::Quat::identity()) << "straight stays straight";
}

// x goes from 9 to the lane edge at 7 within a single tick. The yaw loses 0.75 from the edge turn
// and about 0.094 from the straightening, leaving roughly 9.156.
TEST_F(PlayerCarTest, PastTheEdgeOfTheLaneTheCarIsClampedAndTurnedBack) {
    build(1);
    car.body->setPosition({9, 1, 0});
    car.body->setRotation(rim::Quat::euler(0, 10, 0));
    world.ticks(1);
    EXPECT_FLOAT_EQ(car.body->position().x, 7.0f);
    float yaw = rim::mathf::deltaAngle(0, car.body->rotation().eulerAngles().y);
    // The edge turn (37.5 per second) and the straightening both act in the tick.
    EXPECT_NEAR(yaw, 10.0f - 37.5f * 0.02f - 16.666666f * 0.02f * 0.85f / 3.0f, 1e-3f);
}

// The first smash fixes carEndSpeed at 22; a later one at speed 5 must not overwrite it, since the
// run-out builds its speed on that value.
TEST_F(PlayerCarTest, RunOutStartsOnceWithTheSpeedAtTheFirstSmash) {
    build(1, 8);
    car.body->setVelocity({0, 0, 22});
    p().OnTrigger_DestroyedSmeshCar();
    EXPECT_TRUE(p().BeginSmash);
    EXPECT_FLOAT_EQ(p().carEndSpeed, 22.0f);
    car.body->setVelocity({0, 0, 5});
    p().OnTrigger_DestroyedSmeshCar();
    EXPECT_FLOAT_EQ(p().carEndSpeed, 22.0f);
}

// The run-out's forced speed reads the stored smash power on every tick, not once.
TEST_F(PlayerCarTest, RunOutSpeedFollowsTheStoredSmashPowerEveryTick) {
    build(36, 8);  // wheels of 2.6: the run-out drives the car on
    // Set before the smash, because that call captures the speed. The 20 in the expected values is
    // this captured speed, not the velocity left by the previous tick.
    car.body->setVelocity({0, 0, 20});
    p().OnTrigger_DestroyedSmeshCar();
    // Mirrors the controller's divisor, which starts at 2.5 and grows by 0.025 per tick before it
    // is used. The three ticks give 20 + 8 / 2.525 = 23.17, 20 + 148 / 2.55 = 78.04 and 20 + 44 /
    // 2.575 = 37.09.
    float reducer = 2.5f;
    // The power goes up and then down, so neither a value cached at the first smash nor a running
    // maximum would pass.
    for (int power : {8, 148, 44}) {
        world.prefs.setInt("SmashPower", power);
        p().lastHitPosition = {0, 0, -100};  // still moving: the level does not complete
        world.ticks(1);
        reducer += 0.02f * 1.25f;
        EXPECT_NEAR(car.body->velocity().z, 20.0f + static_cast<float>(power) / reducer, 1e-3f)
            << "SmashPower " << power;
    }
}

}  // namespace
}  // namespace game::testing
