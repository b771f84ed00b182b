/*
 * Tests the navmesh blocks against a real agent on a baked floor: the controller that steers and
 * stops an agent, the line that draws its path, and the random spawn. The controller tests build
 * their walker through one fixture helper, which configures it while inactive and then wakes it.
 * Two probes count the stop and start events, so a test can tell a quiet stop from one that fires
 * its events. Simulated time passes only through run, so what happens on waking can be checked
 * before it.
 */
#include <gtest/gtest.h>

#include "platform/render/line_renderer.h"
#include "tests/nav/nav_world.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/ai/navmesh_blocks.h"

namespace quorvel {
namespace {

using Controller = G_AddNavmeshAgentController;

// Shares one agent and two event probes with the tests. agent_ is null until controlled() has been
// called, so tests that make their own agent must not use it.
class NavBlocks : public rim::testing::NavWorld {
protected:
    // An agent on the floor with a controller on its object, set up before it wakes.
    template <class F>
    Controller& controlled(rim::Vec3 at, F&& setup) {
        floor();
        rim::SceneObject& o = w.create("Walker", at);
        o.setActive(false);
        agent_ = o.addComponent<rim::NavMeshAgent>();
        // The targets at x 0.4 used below lie inside this 0.5, so an agent starting at the origin
        // has already arrived.
        agent_->stoppingDistance = 0.5f;
        Controller& c = *o.addComponent<Controller>();
        c.agent = agent_;
        c.selectDestinationType = Controller::destinationType::SetDestination;
        c.stopMoveEvents.add(&stops, "Hit");
        c.startMoveEvents.add(&starts, "Hit");
        // The caller's settings come last and may replace any of the defaults above.
        setup(c);
        o.setActive(true);
        return c;
    }
    rim::NavMeshAgent* agent_ = nullptr;
    testing::Probe& stops = testing::makeProbe(w, "stops");
    testing::Probe& starts = testing::makeProbe(w, "starts");
};

// The target is 0.4 away with a stopping distance of 0.5, so the agent halts at once, and in this
// mode the stop event must not fire.
TEST_F(NavBlocks, NoConditionStopsQuietlyWithinTheStoppingDistance) {
    auto& c = controlled({0, 0, 0}, [](Controller& k) {
        k.selectCondition = Controller::conditionType::NoCondition;
        k.targetMovePosition.setConstant({0.4f, 0, 0});
    });
    run(0.1f);
    EXPECT_TRUE(agent_->isStopped);
    EXPECT_EQ(stops.hits(), 0);
    EXPECT_EQ(c.distance, 0);  // this mode does not measure
}

TEST_F(NavBlocks, NoConditionWalksToAFarTargetAndStopsThere) {
    controlled({-6, 0, 0}, [](Controller& k) {
        k.selectCondition = Controller::conditionType::NoCondition;
        k.targetMovePosition.setConstant({6, 0, 2});
    });
    run(0.2f);
    EXPECT_TRUE(agent_->hasPath());
    EXPECT_FALSE(agent_->isStopped);
    run(8);
    EXPECT_TRUE(agent_->isStopped);
    // The 0.5 stopping distance plus 0.1 of slack.
    EXPECT_LE(rim::Vec3::distance(agent_->transform().position(), {6, 0, 2}), 0.6f);
    EXPECT_EQ(stops.hits(), 0);
}

// Being close enough is not sufficient in this mode: the stop with its events also needs a path,
// which the test supplies by hand.
TEST_F(NavBlocks, UseConditionStopsOnceWithItsEventsWhenThereIsAPath) {
    Var_Boolean go;
    go.Value = true;
    auto& c = controlled({0, 0, 0}, [&](Controller& k) {
        k.selectCondition = Controller::conditionType::UseCondition;
        k.responseCondition.useVariable(&go);
        k.targetMovePosition.setConstant({0.4f, 0, 0});
    });
    EXPECT_EQ(stops.hits(), 0);  // enabled without a path: no stop
    // Gives the agent a path to somewhere else. The controller's own target is still 0.4 away, so
    // the next run finds both a path and a short distance.
    agent_->setDestination({5, 0, 5});
    run(0.5f);
    EXPECT_TRUE(agent_->isStopped);
    EXPECT_EQ(stops.hits(), 1);
    // The tolerance allows for the little the agent may have moved before it was stopped.
    EXPECT_NEAR(c.distance, 0.4f, 0.2f);
    run(0.5f);
    // The agent is still in range, so a second hit here would mean the event repeats while it
    // stands stopped.
    EXPECT_EQ(stops.hits(), 1);

    c.OnTriggerStartMoveAgent();
    EXPECT_FALSE(agent_->isStopped);
    EXPECT_EQ(starts.hits(), 1);
}

// The condition guards both the steering and the setters. While it is false, the new target at z 6
// is not passed on and the speed stays at 3.5 instead of becoming 9.
TEST_F(NavBlocks, AFalseConditionKeepsTheLastDestinationAndBlocksTheSetters) {
    Var_Boolean go;
    go.Value = true;
    auto& c = controlled({-6, 0, 0}, [&](Controller& k) {
        k.selectCondition = Controller::conditionType::UseCondition;
        k.responseCondition.useVariable(&go);
        k.targetMovePosition.setConstant({6, 0, 0});
        k.speed.setConstant(9);
    });
    run(0.1f);
    EXPECT_EQ(agent_->destination(), (rim::Vec3{6, 0, 0}));
    go.Value = false;
    c.targetMovePosition.setConstant({0, 0, 6});
    run(0.1f);
    EXPECT_EQ(agent_->destination(), (rim::Vec3{6, 0, 0}));
    c.OnTriggerSetAgentSpeed();
    EXPECT_EQ(agent_->speed, 3.5f);
    go.Value = true;
    c.OnTriggerSetAgentSpeed();
    EXPECT_EQ(agent_->speed, 9);
}

// The trigger is called before any frame has run, while the agent has no path, so neither the stop
// flag nor the event may change.
TEST_F(NavBlocks, StopWithoutAPathDoesNothing) {
    auto& c = controlled({0, 0, 0}, [](Controller& k) {
        k.selectCondition = Controller::conditionType::NoCondition;
    });
    c.OnTriggerStopMoveAgent();
    EXPECT_FALSE(agent_->isStopped);
    EXPECT_EQ(stops.hits(), 0);
}

// The seven values all differ, so a setter that wrote to the wrong field would be noticed.
TEST_F(NavBlocks, SettersCopyEachValueToTheAgent) {
    auto& c = controlled({0, 0, 0}, [](Controller& k) {
        k.selectCondition = Controller::conditionType::NoCondition;
        k.speed.setConstant(5);
        k.angularSpeed.setConstant(200);
        k.acceleration.setConstant(12);
        k.stoppingDistance.setConstant(1.5f);
        k.radius.setConstant(0.8f);
        k.height.setConstant(1.2f);
        k.priority.setConstant(7);
    });
    // Invoked by name, as a string-based caller would do it, so the spelling must match the
    // registered operations exactly, odd as some of it is.
    for (const char* op : {"OnTriggerSetAgentSpeed", "OnTriggerSetAgentAngularSpeed",
                           "OnTriggerSetAgentAcceleration", "OnTriggerSetAgentStopingDistance",
                           "OnTriggerSetAgentAvoidanceRadious", "OnTriggerSetAgentAvoidanceHeight",
                           "OnTriggerSetAgentAvoidancePriority"})
        rim::invokeOperation(c, op, {});
    EXPECT_EQ(agent_->speed, 5);
    EXPECT_EQ(agent_->angularSpeed, 200);
    EXPECT_EQ(agent_->acceleration, 12);
    EXPECT_EQ(agent_->stoppingDistance, 1.5f);
    EXPECT_EQ(agent_->radius, 0.8f);
    EXPECT_EQ(agent_->height, 1.2f);
    EXPECT_EQ(agent_->avoidancePriority, 7);
    c.OnTriggerSetDisableAgent();
    EXPECT_FALSE(agent_->enabled());
    c.OnTriggerSetEnableAgent();
    EXPECT_TRUE(agent_->enabled());
}

// The wall blocks the straight way along z 0. Read as centre and size, it spans z -8 to 4, so the
// shorter detour goes round the end at z 4.
TEST_F(NavBlocks, PathLineFollowsTheAgentsCorners) {
    floor();
    rim::testing::navBox(w, "Wall", {0, 1, -2}, {1, 2, 12});
    rim::NavMeshAgent& a = agent("Walker", {-6, 0, 0});
    rim::SceneObject& o = w.create("Path line");
    auto* line = o.addComponent<rim::LineRenderer>();
    auto* p = o.addComponent<G_AddNavmeshAgentPath>();
    p->targetAgent = &a;
    p->lineRenderer = line;
    run(0.05f);
    // With no path yet, the block must have hidden the line.
    EXPECT_FALSE(line->enabled());
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    run(0.05f);
    EXPECT_TRUE(line->enabled());
    // An assertion rather than an expectation, because the loop below uses the line's count to
    // index the corners.
    ASSERT_EQ(line->positionCount(), static_cast<int>(a.pathCorners().size()));
    // Start, the corners round the wall's end (the mesh rounds them off), goal.
    EXPECT_GE(line->positionCount(), 4);
    // The agent walks after the frame ticks, so the first point is where it stood then.
    EXPECT_LT(rim::Vec3::distance(line->getPosition(0), a.pathCorners()[0]), 0.2f);
    // Starts at 1 because point 0 moves with the agent and was compared loosely above; the
    // remaining corners must match exactly.
    for (int i = 1; i < line->positionCount(); ++i)
        EXPECT_EQ(line->getPosition(i), a.pathCorners()[static_cast<size_t>(i)]);
    a.resetPath();
    run(0.05f);
    EXPECT_FALSE(line->enabled());
}

// One start lies just above the floor, one 30 units up and one far out at x 40, z 40. Only the
// first has mesh within reach; the others must keep their exact position.
TEST_F(NavBlocks, RandomSpawnLandsOnTheMeshOrStaysPut) {
    floor();
    struct Case {
        rim::Vec3 from;
        float radius;
        bool moves;
    };
    for (const Case& c :
         {Case{{0, 0.5f, 0}, 3, true}, Case{{0, 30, 0}, 3, false}, Case{{40, 0, 40}, 2, false}}) {
        rim::SceneObject& o = w.create("Spawner", c.from);
        o.setActive(false);
        auto* s = o.addComponent<G_AddAgentRandomSpawn>();
        // In this mode the activation below is itself the spawn, so the position can be read
        // without running a frame.
        s->selectEvent = G_AddAgentRandomSpawn::EventType::OnEnable;
        s->radius.setConstant(c.radius);
        o.setActive(true);
        const rim::Vec3 at = o.transform().position();
        if (c.moves) {
            EXPECT_NEAR(at.y, 0, 0.3f);
            // Twice the radius, here 6, is a loose bound that also leaves room for the drop onto
            // the mesh.
            EXPECT_LE(rim::Vec3::distance(at, c.from), 2 * c.radius);
        } else {
            EXPECT_EQ(at, c.from);
        }
        // The trigger acts only in its own mode.
        o.transform().setPosition(c.from);
        s->OnTriggerSpawnAtRandomPos();
        EXPECT_EQ(o.transform().position(), c.from);
    }
}

}  // namespace
}  // namespace quorvel
