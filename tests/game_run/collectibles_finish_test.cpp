/*
 * Exercises pick-ups, floating numbers, the finish row and the celebration in a small world with a
 * test car. Fixtures store preferences first, then make the car and the level, and wake the world
 * once the components have their references. Tests mostly call the trigger handlers directly
 * instead of driving the car into colliders, then advance time in steps and compare positions,
 * scales and active flags just after each phase should end. The finish row is spawned from
 * templates and read back through the controller's children.
 */
#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/run/counting_canvas.h"
#include "game/run/finish_board.h"
#include "game/run/finish_board_controller.h"
#include "game/run/finish_vfx.h"
#include "game/run/particle_attractor.h"
#include "game/run/player_collective.h"
#include "game/run/player_controller.h"
#include "game/run/rotate.h"
#include "game/run/scaleup_count.h"
#include "game/run/smesh_car.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tweens.h"
#include "run_world.h"

namespace game::testing {
namespace {

class PickUpTest : public ::testing::Test {
protected:
    PickUpTest() {
        // Stored before the car and the level are made, so the value is already there when they
        // wake.
        world.prefs.setInt("SmashUpLevel", 1);
        car = makeTestCar(world, {0, 1, 0});
        world.makeLevel();
        world.wake();
    }
    // The three child objects are assigned before wake(), because the pick-up hides its burst
    // while waking; a test that sets them later would find the burst still showing.
    PlayerCollective& pickup(CollectiveType type, rim::Vec3 at = {0, 1, 10}) {
        rim::SceneObject& o = makeTriggerBox(world, "Pickup", 11, at);
        auto* c = o.addComponent<PlayerCollective>();
        c->selectCollectiveType = type;
        c->targetBody = &world.object("Model", {}, &o).transform();
        c->base_VFX = &world.object("Base", {}, &o);
        c->brust_VFX = &world.object("Burst", {}, &o);
        world.wake();
        return *c;
    }
    rim::TextMesh& label(int entry) {
        return *requireText(*world.numbers->canvasList.at(static_cast<size_t>(entry)));
    }
    // The entry must carry a CountingCanvas, since the component is used without a check; the
    // returned text itself may be null.
    static rim::TextMesh* requireText(rim::SceneObject& o) {
        return o.getComponent<CountingCanvas>()->text.get();
    }

    RunWorld world;
    TestCar car;
};

// One row per kind. The expected haptics are compared as an ordered list, so money has to give the
// light impact before the medium one. A wheel shows a number, money shows the burst, and Nothing
// shows neither.
TEST_F(PickUpTest, KindsPlayTheirHapticsAndNumbers) {
    struct Case {
        CollectiveType type;
        std::vector<rim::HapticPattern> haptics;
        const char* number;  // nullptr: none
        bool baseHidden, burstShown;
    };
    using H = rim::HapticPattern;
    const Case cases[] = {
        {CollectiveType::NormalWheel, {H::LightImpact}, "+1", false, false},
        {CollectiveType::PowerWheel, {H::MediumImpact}, "+5", true, false},
        {CollectiveType::Money, {H::LightImpact, H::MediumImpact}, nullptr, true, true},
        {CollectiveType::Nothing, {}, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The recorder keeps what earlier rows played, so it is emptied to leave only this row's
        // patterns.
        world.haptics.clear();
        // The number goes to the entry at the current index, which then moves on. The old index
        // therefore names the label to read after the hit, and an unchanged index means that no
        // number was shown.
        int before = world.numbers->numberIndex;
        PlayerCollective& p = pickup(c.type);
        EXPECT_FLOAT_EQ(p.scaleUpValue(), c.type == CollectiveType::NormalWheel  ? 0.4f
                                          : c.type == CollectiveType::PowerWheel ? 1.5f
                                                                                 : 0.0f);
        EXPECT_FALSE(p.brust_VFX->activeSelf());
        p.OnTriggerDetectedPlayerHit();
        EXPECT_EQ(world.haptics.presets(), c.haptics);
        EXPECT_EQ(world.numbers->numberIndex != before, c.number != nullptr);
        if (c.number) {
            EXPECT_EQ(label(before).text(), c.number);
        }
        EXPECT_EQ(!p.base_VFX->activeSelf(), c.baseHidden);
        EXPECT_EQ(p.brust_VFX->activeSelf(), c.burstShown);
        // Holds for every kind, even Nothing: with its collider off, a collected pick-up cannot be
        // hit a second time.
        EXPECT_FALSE(p.getComponent<rim::Collider>()->enabled());
    }
}

// The rise takes the pick-up from y 1 to y 8 in about 0.2 s, and the shrink is over by 0.46 s. The
// hit's own haptics are cleared first, so the one pulse left belongs to the end of the rise.
TEST_F(PickUpTest, CollectedPickUpRisesThenShrinksAway) {
    PlayerCollective& p = pickup(CollectiveType::NormalWheel, {0, 1, 10});
    p.OnTriggerDetectedPlayerHit();
    world.haptics.clear();
    world.w.stepSeconds(0.21f);
    EXPECT_NEAR(p.transform().position().y, 8.0f, 1e-3f);
    EXPECT_EQ(world.haptics.presets(), std::vector{rim::HapticPattern::LightImpact})
        << "a pulse as the rise ends";
    world.w.stepSeconds(0.25f);
    EXPECT_NEAR(p.transform().localScale().x, 0.0f, 1e-4f);
    EXPECT_TRUE(p.sceneObject().activeSelf()) << "it stays, invisible";
}

// A quarter turn in 0.75 s means a full turn takes 3 s. Stepping another 3 s must therefore come
// back to 90 degrees; a loop that restarted from a wrong angle would show here.
TEST_F(PickUpTest, WaitingPickUpSpinsAFullTurnPerRotationTime) {
    PlayerCollective& p = pickup(CollectiveType::Money);
    rim::Transform& model = *p.targetBody;
    world.w.stepSeconds(0.75f);
    EXPECT_NEAR(model.localEulerAngles().y, 90.0f, 1.0f);
    world.w.stepSeconds(3.0f);
    EXPECT_NEAR(model.localEulerAngles().y, 90.0f, 1.0f) << "each loop continues from the last";
}

// A number pops from scale zero to 2 while it moves to its offset, stays opaque for a while and
// then fades. The x and y offsets vary, so the test only bounds them, while z is fixed at 0.25.
TEST_F(PickUpTest, NumbersRideWithTheCarAndFadeAway) {
    car.root->transform().setPosition({3, 1, 50});
    world.numbers->OnTrigger_EnableNumber("+1");
    rim::SceneObject& entry = *world.numbers->canvasList[0];
    EXPECT_TRUE(entry.activeSelf());
    EXPECT_EQ(entry.transform().localScale(), rim::Vec3{});
    // The canvas takes over the car body's position during a frame, so one step has to pass before
    // comparing.
    world.w.step(1);
    EXPECT_EQ(world.numbers->transform().position(), car.carBody->position());
    world.w.stepSeconds(0.35f);
    rim::Vec3 p = entry.transform().localPosition();
    EXPECT_NEAR(p.z, 0.25f, 1e-4f);
    EXPECT_GE(p.y, 3.75f);
    EXPECT_LE(p.y, 5.0f);
    EXPECT_LE(std::fabs(p.x), 0.25f);
    EXPECT_NEAR(entry.transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(label(0).color().a, 1.0f);
    world.w.stepSeconds(0.35f);
    EXPECT_FALSE(entry.activeSelf()) << "hidden once the fade ends, 0.65 s after the pop";
}

// Three numbers use entries 0, 1 and 2, which brings the index back to 0. The fourth reuses entry
// 0 at 0.4 s, while the first number's fade is still to come. That fade would end at 0.65 s; the
// new one ends at 0.4 + 0.65 = 1.05 s.
TEST_F(PickUpTest, PoolWrapsAndANewNumberCancelsTheOldOnTheSameEntry) {
    for (const char* v : {"+1", "+5", "+1"}) world.numbers->OnTrigger_EnableNumber(v);
    EXPECT_EQ(world.numbers->numberIndex, 0);
    world.w.stepSeconds(0.4f);
    world.numbers->OnTrigger_EnableNumber("+5");  // entry 0 again, mid-fade-wait
    EXPECT_EQ(world.numbers->numberIndex, 1);
    rim::SceneObject& entry = *world.numbers->canvasList[0];
    EXPECT_EQ(entry.transform().localScale(), rim::Vec3{}) << "restarts from scale zero";
    EXPECT_EQ(label(0).text(), "+5");
    // Now at 0.8 s, past the old end but before the new one, so the entry is still visible only if
    // the old fade was cancelled.
    world.w.stepSeconds(0.4f);
    EXPECT_TRUE(entry.activeSelf()) << "the old fade must not hide the new number";
    EXPECT_FLOAT_EQ(label(0).color().a, 1.0f);
    // Reaches 1.1 s, just after the new fade ends.
    world.w.stepSeconds(0.3f);
    EXPECT_FALSE(entry.activeSelf());
}

// 30 steps of 1/60 s make 0.5 s, and speed 2 times 45 degrees per second times 0.5 s gives 45
// degrees.
TEST_F(PickUpTest, RotateSpinsAtItsRate) {
    rim::SceneObject& o = world.object("Spinner");
    auto* r = o.addComponent<Rotate>();
    r->speed = 2;
    r->eulerAngles = {0, 45, 0};
    world.wake();
    world.w.step(30, 1.0f / 60.0f);
    EXPECT_NEAR(o.transform().localEulerAngles().y, 45.0f, 0.01f);
}

TEST_F(PickUpTest, AttractorSendsParticlesToArriveAtTheCarAsTheyDie) {
    car.root->transform().setPosition({5, 0, 0});
    rim::SceneObject& o = world.object("Sparks");
    auto* ps = o.addComponent<rim::ParticleSystem>();
    ps->main.playOnAwake = false;
    // World space lets the particle's position be compared directly with the car's. Play on awake
    // and emission are off so that the one particle placed by hand is the only one.
    ps->main.simulationSpace = rim::ParticleSimulationSpace::World;
    ps->emission.enabled = false;
    auto* attractor = o.addComponent<ParticleAttractor>();
    world.wake();
    EXPECT_EQ(attractor->_attractorTransform.get(), &car.root->transform());
    world.w.step(1);
    // Stopped and emptied, so the first check shows that the attractor leaves particles of a
    // system that is not playing where they are.
    ps->stop(true, rim::ParticleStopBehavior::StopEmittingAndClear);

    rim::Particle spark;
    spark.remainingLifetime = 1.0f;
    spark.startLifetime = 1.0f;
    ps->setParticles(std::span<const rim::Particle>(&spark, 1));
    world.w.step(1, 0.1f);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_NEAR(ps->particles()[0].position.x, 0.0f, 1e-4f) << "a stopped system is left alone";

    ps->play();
    // Puts the particle back at the origin with its full 1 s of life, so both halves of the test
    // begin alike.
    ps->setParticles(std::span<const rim::Particle>(&spark, 1));
    world.w.step(1, 0.1f);
    ASSERT_EQ(ps->particleCount(), 1);
    rim::Particle now = ps->particles()[0];
    // One late tick moved it a tenth of the way it has left over a tenth of its life.
    EXPECT_NEAR(now.position.x, 5.0f / now.remainingLifetime * 0.1f, 1e-3f);
}

// ---- finish row ----------------------------------------------------------------------

class FinishRowBuildTest : public ::testing::Test {
protected:
    // Builds the templates that the controller copies: a board with its car spot, label, stop wall
    // and base, two kinds of parked car, and a road piece. The world is woken only after they are
    // all linked. No row exists yet; each test calls spawnFinishing after choosing the stored wall
    // value.
    FinishRowBuildTest() {
        world.prefs.setInt("SmashUpLevel", 1);
        car = makeTestCar(world, {0, 1, 0});
        world.makeLevel();
        rim::SceneObject& row = world.object("FinishRow", {0, 0, 100});
        controller = row.addComponent<FinishBoardController>();
        controller->boardDistanceBwtween = 6;

        rim::SceneObject& board = world.prefab("BoardTemplate");
        auto* fb = board.addComponent<FinishBoard>();
        fb->carPosition = &world.prefab("CarSpot", {0, 0.5f, 0}, &board).transform();
        rim::SceneObject& canvas = world.prefab("Label", {0, 2, 0}, &board);
        fb->text = canvas.addComponent<rim::TextMesh>();
        fb->StopWall = &world.prefab("StopWall", {0, 1, 2}, &board);
        // Off in the template, so a wall that is active in the finished row was turned on by the
        // controller.
        fb->StopWall->setActive(false);
        fb->TestBase = &world.prefab("Base", {}, &board);
        fb->TestBase->addComponent<rim::MeshRenderer>();
        controller->targetBoard = fb;

        for (const char* name : {"ParkedA", "ParkedB"}) {
            rim::SceneObject& parked = world.prefab(name);
            parked.setLayer(12);
            auto* smesh = parked.addComponent<SmeshCar>();
            smesh->carBodyNormal = &world.prefab("Intact", {}, &parked).transform();
            smesh->carBodySmeshed = &world.prefab("Wreck", {}, &parked).transform();
            smesh->smeshParticle = &world.prefab("Smash", {}, &parked);
            for (float x : {-1.0f, 1.0f})
                smesh->carTires.push_back(&world.prefab("Tyre", {x, 0, 0}, &parked).transform());
            controller->destroyableCars.push_back(&parked.transform());
        }
        rim::SceneObject& road = world.prefab("RoadTemplate", {0, -0.5f, 0});
        controller->LastPlatformPrefab = &road;
        world.wake();
    }
    // Collects the boards in child order, which the row tests take as the order along the track:
    // entry i is expected at z = 6 * i. Boards already destroyed are skipped.
    std::vector<FinishBoard*> boards() const {
        std::vector<FinishBoard*> out;
        for (rim::Transform* t : controller->transform().children())
            if (auto* b = t->sceneObject().getComponent<FinishBoard>();
                b && t->sceneObject().isAlive())
                out.push_back(b);
        return out;
    }
    // Counts each child without a FinishBoard, so an unrelated object placed under the controller
    // would count as a road piece too.
    int roads() const {
        int n = 0;
        for (rim::Transform* t : controller->transform().children())
            if (!t->sceneObject().getComponent<FinishBoard>()) ++n;
        return n;
    }

    RunWorld world;
    TestCar car;
    FinishBoardController* controller = nullptr;
};

// The multiplier starts at 1.0 and grows by 0.4 a board, so the stop wall stands where the label
// equals the stored maximum: (5.0 - 1) / 0.4 = 10 and (5.8 - 1) / 0.4 = 12. With nothing stored
// the wall is at 3.4, index 6. In all three cases 21 more boards follow the stop board, for
// example 10 + 1 + 21 = 32.
TEST_F(FinishRowBuildTest, RowFollowsTheStoredMaximumWall) {
    struct Case {
        float wall;  // < 0: nothing stored
        int boards, stop;
        const char* stopLabel;
        int roads;
    };
    const Case cases[] = {
        {-1, 28, 6, "X 3.4", 5}, {5.0f, 32, 10, "X 5.0", 6}, {5.8f, 34, 12, "X 5.8", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        if (c.wall < 0)
            world.prefs.deleteKey("MaximumWall");
        else
            world.prefs.setFloat("MaximumWall", c.wall);
        // True asks for a rebuild that clears the children first, so rows from earlier cases do
        // not add up.
        controller->spawnFinishing(true);
        world.w.step(1);  // the previous row goes at the end of the frame
        std::vector<FinishBoard*> row = boards();
        ASSERT_EQ(static_cast<int>(row.size()), c.boards);
        EXPECT_EQ(controller->baordAmount, c.boards);
        EXPECT_EQ(roads(), c.roads);
        for (int i = 0; i < c.boards; ++i) {
            FinishBoard& b = *row[i];
            EXPECT_EQ(b.StopWall->activeSelf(), i == c.stop) << i;
            EXPECT_TRUE(b.sceneObject().activeSelf());
            EXPECT_FLOAT_EQ(b.transform().localPosition().z, 6.0f * i);
            // carList runs parallel to the boards: car i is parked on board i, is its child and
            // refers back to both the board and the controller.
            SmeshCar& parked = *controller->carList.at(i)->sceneObject().getComponent<SmeshCar>();
            EXPECT_EQ(parked.finishBoard.get(), &b);
            EXPECT_EQ(parked.finishBoardController.get(), controller);
            EXPECT_EQ(parked.transform().parent(), &b.transform());
            EXPECT_EQ(parked.transform().position(), b.carPosition->position());
            EXPECT_EQ(b.text->text(), "X " + rim::formatF1(parked.CashMultiplier));
        }
        EXPECT_EQ(row[0]->text->text(), "X 1.0");
        EXPECT_EQ(row[c.stop]->text->text(), c.stopLabel);
    }
}

// Pieces start at z 25 and follow every 50 units. The last, at 275, lies beyond the last of the 32
// boards at 31 * 6 = 186. The side offset varies, so x is only bounded, while y keeps the
// template's -0.5.
TEST_F(FinishRowBuildTest, RoadPiecesLieAlongTheRowWithASmallSideOffset) {
    world.prefs.setFloat("MaximumWall", 5.0f);
    controller->spawnFinishing(false);
    std::vector<float> zs;
    for (rim::Transform* t : controller->transform().children()) {
        if (t->sceneObject().getComponent<FinishBoard>()) continue;
        zs.push_back(t->localPosition().z);
        EXPECT_LE(std::fabs(t->localPosition().x), 1.0f);
        EXPECT_FLOAT_EQ(t->localPosition().y, -0.5f);
    }
    EXPECT_EQ(zs, (std::vector<float>{25, 75, 125, 175, 225, 275}));
}

// With false the controller adds to its children: 1 decoration, 32 boards and 6 roads. With true
// the decoration goes as well, leaving 38. The step after the rebuild is needed because the old
// children are removed only at the end of the frame.
TEST_F(FinishRowBuildTest, FirstBuildKeepsWhatTheControllerAlreadyHolds) {
    world.object("Decoration", {}, &controller->sceneObject());
    world.wake();
    world.prefs.setFloat("MaximumWall", 5.0f);
    controller->spawnFinishing(false);
    world.w.step(1);
    EXPECT_EQ(controller->transform().childCount(), 1u + 32u + 6u);
    controller->spawnFinishing(true);
    world.w.step(1);
    EXPECT_EQ(controller->transform().childCount(), 32u + 6u) << "a rebuild clears everything";
}

// The eighth board has index 7, so its multiplier is 1 + 7 * 0.4 = 3.8. The screen ends up with
// that value, not with a sum over the boards. The handlers are called directly and no frame is
// stepped, so the result has to be in place when they return.
TEST_F(FinishRowBuildTest, SmashingTheFirstEightBoardsYields38) {
    world.prefs.setFloat("MaximumWall", 5.0f);
    controller->spawnFinishing(false);
    rim::Collider& carCollider = *car.root->getComponent<rim::Collider>();
    for (int i = 0; i < 8; ++i)
        controller->carList[i]->sceneObject().getComponent<SmeshCar>()->onTriggerEnter(carCollider);
    EXPECT_NEAR(world.screen->cashMultiplier, 3.8f, 1e-5f);
    EXPECT_EQ(controller->numberOfCarWrecked, 8);
}

// The effects are hidden when the world wakes. The trigger shows the first one at once and the
// other four follow at intervals of 0.25 s.
TEST_F(FinishRowBuildTest, CelebrationShowsFiveEffectsAQuarterSecondApartAtTheCar) {
    rim::SceneObject& o = world.object("Celebration", {5, 5, 5});
    auto* vfx = o.addComponent<Finish_VFX>();
    for (int i = 0; i < 5; ++i) vfx->VFX_group.push_back(&world.object("Effect", {}, &o));
    world.wake();
    for (const auto& e : vfx->VFX_group) EXPECT_FALSE(e->activeSelf());
    car.root->transform().setPosition({2, 1, 300});
    vfx->OnTrigger_EnableVFX();
    // Only the car's z is taken over; x and y become 0, whatever the car's and the object's own
    // were.
    EXPECT_EQ(o.transform().position(), (rim::Vec3{0, 0, 300}));
    auto shown = [&] {
        int n = 0;
        for (const auto& e : vfx->VFX_group) n += e->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 1);
    // The first wait is 0.01 s longer than the interval, so each check falls just after an effect
    // is due: at 0.26, 0.51, 0.76 and 1.01 s.
    const std::pair<float, int> timeline[] = {{0.26f, 2}, {0.25f, 3}, {0.25f, 4}, {0.25f, 5}};
    for (auto [wait, expected] : timeline) {
        world.w.stepSeconds(wait);
        EXPECT_EQ(shown(), expected);
    }
    // The index stops at the last of the five entries rather than going one past it.
    EXPECT_EQ(vfx->vfx_index, 4);
}

}  // namespace
}  // namespace game::testing
