/*
 * Tests how parked cars, brick walls, speed breakers and jumping slopes react to the player's car.
 * The fixture builds a world with a car and a level; a test then adds its obstacle, wakes the
 * world and calls the obstacle's trigger method directly, so no real overlap is needed. Results
 * are read from shared state: the player, the screen, the haptics record, the log and the
 * obstacle's own objects. Physics ticks run where a push or a movement needs time to show.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/flow/game_manager.h"
#include "game/run/bricks_wall.h"
#include "game/run/finish_board.h"
#include "game/run/finish_board_controller.h"
#include "game/run/jumping_slope.h"
#include "game/run/player_controller.h"
#include "game/run/smesh_car.h"
#include "game/run/speed_breaker.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "run_world.h"

namespace game::testing {
namespace {

class ObstacleTest : public ::testing::Test {
protected:
    ObstacleTest() : world(true) {
        // Both prefs are stored before the car and the level are made, so start-up code that reads
        // them finds level 1 and power 8.
        world.prefs.setInt("SmashUpLevel", 1);
        world.prefs.setInt("SmashPower", 8);
        car = makeTestCar(world, {0, 1, -50});
        world.makeLevel();
    }
    rim::Collider& carCollider() { return *car.root->getComponent<rim::BoxCollider>(); }
    // Gives a collider that does not belong to the player, for the checks that an obstacle ignores
    // strangers. It stands at x = 30, away from the car, and the world is woken before the
    // collider is handed out.
    rim::Collider& otherCollider(int layer) {
        rim::SceneObject& o = makeTriggerBox(world, "Other", layer, {30, 0, 0});
        world.wake();
        return *o.getComponent<rim::Collider>();
    }

    // Declared before the car: members are destroyed in reverse order, so the world outlives the
    // pointers that the car struct holds into it.
    RunWorld world;
    TestCar car;
};

// A parked car on a board of a one-board row.
struct Parked {
    SmeshCar* car = nullptr;
    FinishBoard* board = nullptr;
    FinishBoardController* controller = nullptr;
    rim::MeshRenderer* base = nullptr;
    std::vector<rim::Transform*> tyres;
};

// Wires a parked car to its board and row by hand, with the number of tyres and the multiplier
// chosen by the test. The returned pointers lead to objects made in the world, so they are of use
// only while that world lives.
Parked makeParked(RunWorld& world, int tyres, float multiplier) {
    Parked p;
    rim::SceneObject& row = world.object("Row", {20, 0, 0});
    p.controller = row.addComponent<FinishBoardController>();
    // The ramp runs from red at 0 to blue at 1, so the red and blue parts of a tint show directly
    // how far along it was sampled.
    p.controller->TextBaseColor.colorKeys = {{0, 1, 0, 0}, {1, 0, 0, 1}};
    rim::SceneObject& board = world.object("Board", {}, &row);
    p.board = board.addComponent<FinishBoard>();
    rim::SceneObject& base = world.object("Base", {0, -1, 0}, &board);
    p.base = base.addComponent<rim::MeshRenderer>();
    p.board->TestBase = &base;

    rim::SceneObject& parked = makeTriggerBox(world, "Parked", 12, {20, 0, 0});
    p.car = parked.addComponent<SmeshCar>();
    p.car->carBodyNormal = &world.object("Intact", {}, &parked).transform();
    p.car->carBodySmeshed = &world.object("Wreck", {}, &parked).transform();
    p.car->smeshParticle = &world.object("Smash", {}, &parked);
    for (int i = 0; i < tyres; ++i) {
        p.tyres.push_back(&world.object("Tyre", {float(i), 0, 0}, &parked).transform());
        p.car->carTires.push_back(p.tyres.back());
    }
    p.car->finishBoard = p.board;
    p.car->finishBoardController = p.controller;
    p.car->CashMultiplier = multiplier;
    // Waking comes last, once all the fields are set. After it the tests expect the wreck and the
    // smash effect to be hidden and the player to have been found.
    world.wake();
    return p;
}

TEST_F(ObstacleTest, SmashingAParkedCarWrecksItReportsTheMultiplierAndStartsTheRunOut) {
    world.prefs.setFloat("MaximumWall", 5.0f);
    Parked p = makeParked(world, 2, 2.2f);
    EXPECT_FALSE(p.car->carBodySmeshed->sceneObject().activeSelf());
    EXPECT_FALSE(p.car->smeshParticle->activeSelf());
    EXPECT_EQ(p.car->playerController.get(), car.player);

    // The speed is set before the smash because the run-out records the car's speed at that moment
    // as carEndSpeed.
    car.body->setVelocity({0, 0, 24});
    float baseY = p.board->TestBase->transform().localPosition().y;
    p.car->onTriggerEnter(carCollider());

    EXPECT_FLOAT_EQ(world.screen->cashMultiplier, 2.2f);
    EXPECT_TRUE(p.car->isDestroyed);
    EXPECT_EQ(p.controller->numberOfCarWrecked, 1);
    EXPECT_TRUE(car.player->BeginSmash);
    EXPECT_FLOAT_EQ(car.player->carEndSpeed, 24.0f);
    EXPECT_FALSE(p.car->carBodyNormal->sceneObject().activeSelf());
    EXPECT_TRUE(p.car->carBodySmeshed->sceneObject().activeSelf());
    EXPECT_TRUE(p.car->smeshParticle->activeSelf());
    // The effect has left the parked car's hierarchy, so it no longer follows that car or its
    // active state.
    EXPECT_EQ(p.car->smeshParticle->transform().parent(), nullptr);

    rim::MaterialPropertyBlock block;
    p.base->getPropertyBlock(block);
    EXPECT_EQ(block.getColor("_Color"), (rim::Color{1, 0, 0, 1})) << "first wreck: ramp start";

    // With two tyres only the first is ever flung, three or four times over.
    rim::SceneObject& first = p.tyres[0]->sceneObject();
    EXPECT_EQ(first.layer(), 17);
    EXPECT_EQ(p.tyres[0]->parent(), nullptr);
    // Each fling adds another sphere collider to the same tyre, so the number of spheres tells how
    // many flings took place. The haptic pulses are compared with it below, one for each fling.
    size_t spheres = first.getComponents<rim::SphereCollider>().size();
    EXPECT_TRUE(spheres == 3 || spheres == 4) << spheres;
    rim::Rigidbody* tyreBody = first.getComponent<rim::Rigidbody>();
    ASSERT_NE(tyreBody, nullptr);
    // Repeated flings must reuse the rigidbody that the first one added; only the colliders pile
    // up.
    EXPECT_EQ(first.getComponents<rim::Rigidbody>().size(), 1u);
    EXPECT_FLOAT_EQ(tyreBody->mass, 200.0f);
    EXPECT_TRUE(tyreBody->useGravity);
    EXPECT_EQ(p.tyres[1]->sceneObject().layer(), 0);
    EXPECT_NE(p.tyres[1]->parent(), nullptr);
    size_t pulses = world.haptics.presets().size();
    EXPECT_EQ(pulses, spheres) << world.haptics.describe();

    // The base does not jump to its raised place at once: it is 0.75 higher after ten ticks. The
    // same ticks let physics carry the tyre upwards.
    world.ticks(10);
    EXPECT_NEAR(p.board->TestBase->transform().localPosition().y, baseY + 0.75f, 1e-4f);
    EXPECT_GT(tyreBody->transform().position().y, 0.5f) << "flung upwards";

    // A second entry changes nothing.
    p.car->onTriggerEnter(carCollider());
    EXPECT_EQ(p.controller->numberOfCarWrecked, 1);
    EXPECT_EQ(world.haptics.presets().size(), pulses);
}

TEST_F(ObstacleTest, BaseTintFollowsTheWreckCountOverTheMaximumWall) {
    world.prefs.setFloat("MaximumWall", 5.0f);
    Parked p = makeParked(world, 3, 1.0f);
    // The tint uses the count before this wreck is added. Five earlier wrecks give 0.2 of the way
    // from red to blue, hence red 0.8 and blue 0.2.
    p.controller->numberOfCarWrecked = 5;  // t = 5 / 25
    p.car->onTriggerEnter(carCollider());
    rim::MaterialPropertyBlock block;
    p.base->getPropertyBlock(block);
    rim::Color c = block.getColor("_Color");
    EXPECT_NEAR(c.r, 0.8f, 1e-4f);
    EXPECT_NEAR(c.b, 0.2f, 1e-4f);
}

TEST_F(ObstacleTest, WithNoStoredWallTheTintStartsTheRampInsteadOfANaN) {
    // MaximumWall is left unstored and no car has been wrecked yet, so both the count and the wall
    // give the ramp nothing to divide. The tint must still be a real colour, the red at the start.
    Parked p = makeParked(world, 2, 1.0f);
    p.car->onTriggerEnter(carCollider());
    rim::MaterialPropertyBlock block;
    p.base->getPropertyBlock(block);
    EXPECT_EQ(block.getColor("_Color"), (rim::Color{1, 0, 0, 1}));
}

TEST_F(ObstacleTest, LowerMultiplierLaterKeepsTheBest) {
    Parked a = makeParked(world, 2, 3.0f);
    Parked b = makeParked(world, 2, 1.8f);
    // The better car is hit first; the 1.8 that follows must not overwrite the 3.0 on the screen.
    a.car->onTriggerEnter(carCollider());
    b.car->onTriggerEnter(carCollider());
    EXPECT_FLOAT_EQ(world.screen->cashMultiplier, 3.0f);
}

TEST_F(ObstacleTest, ParkedCarsIgnoreEverythingButThePlayer) {
    Parked p = makeParked(world, 2, 2.0f);
    // Layer 17 is where a flung tyre ends up, so this also shows that loose tyres do not wreck
    // other parked cars.
    p.car->onTriggerEnter(otherCollider(17));
    EXPECT_FALSE(p.car->isDestroyed);
    EXPECT_EQ(world.screen->cashMultiplier, 0.0f);
}

struct WallRig {
    BricksWall* wall = nullptr;
    std::vector<rim::SceneObject*> bricks;
    rim::SceneObject* vfx = nullptr;
};

// Builds a wall with one brick for each entry of brickLayers, in that order, from x = -2 in steps
// of 1. The bricks start without rigidbodies, so a body found on one later proves that the wall
// blew it away.
WallRig makeWall(RunWorld& world, std::vector<int> brickLayers) {
    WallRig r;
    rim::SceneObject& o = makeTriggerBox(world, "Wall", 15, {0, 1, 30}, {14, 3, 1});
    r.wall = o.addComponent<BricksWall>();
    r.vfx = &world.object("BreakEffect", {0, 1, 0}, &o);
    r.wall->breakingVFX = r.vfx;
    float x = -3;
    for (int layer : brickLayers) {
        rim::SceneObject& b = world.object("Brick", {x += 1, 0, 1}, &o);
        b.setLayer(layer);
        r.wall->colliders.push_back(b.addComponent<rim::BoxCollider>());
        r.bricks.push_back(&b);
    }
    world.wake();
    return r;
}

TEST_F(ObstacleTest, WallStrengthComesInThreeTiersOfWheelSize) {
    struct Case {
        float wheel, power, up;
    };
    // The cases sit on both sides of each limit: 3.85 still gets the full power of 10 while 3.84
    // gets 6.67, and 1.85 still gets 6.67 while 1.84 gets 5. The limits themselves belong to the
    // stronger tier.
    const Case cases[] = {
        {4.85f, 10, 10},          {3.85f, 10, 10}, {3.84f, 10.0f - 10.0f / 3.0f, 9},
        {1.85f, 20.0f / 3.0f, 9}, {1.84f, 5, 8},   {0.8f, 5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel);
        WallRig r = makeWall(world, {13});
        // Every round shares one log, so it is emptied first; otherwise the line from an earlier
        // full-power wall would satisfy the check below.
        world.w.log().clear();
        r.wall->OnTrigger_WallBreakingExplotion({2, 1, 29}, {c.wheel, c.wheel, c.wheel}, 4.85f);
        EXPECT_NEAR(r.wall->appliedPower, c.power, 1e-5f);
        EXPECT_NEAR(r.wall->appliedUpPower, c.up, 1e-5f);
        EXPECT_EQ(world.w.log().contains("appliedPower: 10"), c.wheel >= 3.85f);
    }
}

TEST_F(ObstacleTest, WallBlowsAwayBricksUntilTheFirstOneOnAnotherLayer) {
    // The fourth brick is on layer 13 like the first two yet must stay: the wall stops at the
    // first brick on another layer instead of skipping it.
    WallRig r = makeWall(world, {13, 13, 0, 13});
    r.wall->OnTrigger_WallBreakingExplotion({2.5f, 1, 29}, {4.85f, 4.85f, 4.85f}, 4.85f);
    EXPECT_FALSE(r.wall->getComponent<rim::BoxCollider>()->enabled());
    EXPECT_TRUE(r.vfx->activeSelf());
    // The effect takes its x from the hit point, 2.5, but keeps the wall's own z of 30 rather than
    // the hit's 29.
    EXPECT_FLOAT_EQ(r.vfx->transform().position().x, 2.5f);
    EXPECT_FLOAT_EQ(r.vfx->transform().position().z, 30.0f);
    for (int i = 0; i < 4; ++i) {
        bool blown = i < 2;
        EXPECT_EQ(r.bricks[i]->getComponent<rim::Rigidbody>() != nullptr, blown) << i;
        EXPECT_EQ(r.bricks[i]->transform().parent() == nullptr, blown) << i;
    }
    rim::Rigidbody& body = *r.bricks[0]->getComponent<rim::Rigidbody>();
    EXPECT_FLOAT_EQ(body.mass, 5.0f);
    EXPECT_FLOAT_EQ(body.drag, 2.0f);
    EXPECT_EQ(world.haptics.count(rim::HapticPattern::LightImpact), 2u);
    size_t hits = std::count_if(world.w.log().lines().begin(), world.w.log().lines().end(),
                                [](const rim::LogLine& l) { return l.text == "Hit applied!!!"; });
    EXPECT_EQ(hits, 2u);
    world.ticks(5);
    EXPECT_GT(body.velocity().length(), 0.1f) << "pushed by the explosion";

    // A second break finds the bricks already loose: no new bodies, no new pulses.
    r.wall->OnTrigger_WallBreakingExplotion({2.5f, 1, 29}, {4.85f, 4.85f, 4.85f}, 4.85f);
    EXPECT_EQ(r.bricks[0]->getComponents<rim::Rigidbody>().size(), 1u);
    EXPECT_EQ(world.haptics.count(rim::HapticPattern::LightImpact), 2u);
}

TEST_F(ObstacleTest, WallWhoseFirstBrickIsOnAnotherLayerBlowsNothing) {
    WallRig r = makeWall(world, {0, 13});
    // Opening the wall does not depend on the bricks: the effect shows and the wall's collider
    // goes off even when the first brick already ends the loop.
    r.wall->OnTrigger_WallBreakingExplotion({0, 1, 29}, {4, 4, 4}, 4.85f);
    EXPECT_TRUE(r.vfx->activeSelf());
    EXPECT_FALSE(r.wall->getComponent<rim::BoxCollider>()->enabled());
    for (auto* b : r.bricks) EXPECT_EQ(b->getComponent<rim::Rigidbody>(), nullptr);
}

TEST_F(ObstacleTest, SpeedBreakerShowsTheEffectsAtTheCarsWheels) {
    // The player's pool gets four effects for each object tagged WheelDown. This one must exist
    // before the world wakes, or the pool would have no entry to show.
    world.w.create("Breaker tag").setTag("WheelDown");
    rim::SceneObject& o = makeTriggerBox(world, "Breaker", 10, {0, 0.2f, 40});
    auto* breaker = o.addComponent<SpeedBreaker>();
    breaker->scaledownParticle = &world.object("BreakerEffect");
    world.wake();
    EXPECT_FALSE(breaker->scaledownParticle->activeSelf());
    // Moving the car sideways separates the two sources of the effect's position: x = 1.5 comes
    // from the car, the height of 0.2 from the breaker.
    car.root->transform().setPosition({1.5f, 1, 40});
    breaker->onTriggerEnter(carCollider());
    EXPECT_EQ(breaker->scaledownParticle->transform().position(), (rim::Vec3{1.5f, 0.2f, 40}));
    EXPECT_EQ(car.player->listIndex, 4);
    EXPECT_TRUE(car.player->scaledown_VFX_list[0]->sceneObject().activeSelf());

    breaker->onTriggerEnter(otherCollider(0));
    EXPECT_EQ(car.player->listIndex, 4);
}

TEST_F(ObstacleTest, SlopeKicksThePlayerOnceOnLeaving) {
    rim::SceneObject& o = makeTriggerBox(world, "Slope", 0, {0, 0, 60});
    auto* slope = o.addComponent<JumpingSlope>();
    slope->jumpingPower = 5000;
    world.wake();
    world.ticks(1);
    // Gravity and leftover speed are removed so that the speed measured below comes from the slope
    // alone.
    car.body->useGravity = false;
    car.body->setVelocity({});

    // Entering must not fire the slope, and neither must another object's exit; the player's own
    // exit is what counts.
    slope->onTriggerEnter(carCollider());
    slope->onTriggerExit(otherCollider(0));
    world.ticks(1);
    EXPECT_NEAR(car.body->velocity().z, 0.0f, 1e-3f);
    EXPECT_FALSE(slope->isAlreadyTriggered);

    slope->onTriggerExit(carCollider());
    EXPECT_TRUE(slope->isAlreadyTriggered);
    world.ticks(1);
    // The kick acts as a single impulse: 5000 / 1000 gives 5 units per second at once. A force
    // spread over a 0.02 second tick would give just 0.1.
    EXPECT_NEAR(car.body->velocity().z, 5000.0f / 1000.0f, 0.05f);
    EXPECT_EQ(world.haptics.count(rim::HapticPattern::LightImpact), 1u);

    // A second kick would bring the speed to about 10, so staying near 5 shows that
    // isAlreadyTriggered blocks it.
    slope->onTriggerExit(carCollider());
    world.ticks(1);
    EXPECT_NEAR(car.body->velocity().z, 5.0f, 0.1f) << "fires once";
}

}  // namespace
}  // namespace game::testing
