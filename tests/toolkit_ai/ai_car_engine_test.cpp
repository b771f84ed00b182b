/*
 * Tests the AI car engine and the components that register and draw its path, in a small physics
 * world. AiWorld supplies the floor, paths, obstacles and the car; the function passed to car()
 * sets the engine's fields before it is enabled, because waypoints are read into nodes at that
 * moment. Some cases then call single steps of the engine by hand, while others run ticks and read
 * the wheels, the body and the log. A case that changes the path afterwards must switch the engine
 * off and on to refresh the nodes.
 */
#include <gtest/gtest.h>

#include "platform/render/line_renderer.h"
#include "tests/toolkit_ai/ai_world.h"

namespace quorvel {
namespace {

using testing::AiWorld;
using testing::kObstacles;

// Each reference is followed without a check, so the waypoints must still exist when this is
// called.
std::vector<std::string> names(const std::vector<rim::Ref<rim::Transform>>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n->sceneObject().name());
    return out;
}

TEST(AiCarEngine, WaypointsAreTheActiveDescendantsDepthFirst) {
    AiWorld g;
    rim::SceneObject& path = g.w.create("Path");
    rim::SceneObject& a = g.w.create("A", {0, 0, 10}, &path);
    g.w.create("A1", {0, 0, 12}, &a);
    rim::SceneObject& off = g.w.create("Off", {5, 0, 5}, &path);
    g.w.create("Off1", {5, 0, 6}, &off);
    // Only the parent is switched off, yet Off1 has to vanish with it. In the expected list A1
    // comes before B, which a breadth-first walk would reverse, and the root itself is left out.
    off.setActive(false);
    g.w.create("B", {0, 0, 20}, &path);
    auto& e =
        g.car({0, 0.6f, 0}, 0, [&](G_Add_AiCar_Engine& c) { c.visualPath = &path.transform(); });
    EXPECT_EQ(names(e.nodes), (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_EQ(e.rigidbody.get(), e.target->getComponent<rim::Rigidbody>());
}

TEST(AiCarEngine, WithoutAPathItSaysSoAndKeepsItsNodes) {
    AiWorld g;
    auto& e = g.car();
    EXPECT_TRUE(g.w.log().contains("Car visual path not found"));
    EXPECT_TRUE(e.nodes.empty());
}

TEST(AiCarEngine, WaypointGapAdvancesAndWraps) {
    struct Case {
        float gap;
        std::vector<int> sequence;  // currentNode after each check, the car on each waypoint
    };
    // The car stands right on its waypoint, so the distance is 0. A gap of 0 does not advance, so
    // the distance must be strictly below the gap; a gap of 1 goes from 0 to 1, to 2, and wraps to
    // 0 after the third node.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{1, {1, 2, 0}}}) {
        AiWorld g;
        rim::Transform& path = g.path({{0, 0.6f, 0}, {0, 0.6f, 30}, {30, 0.6f, 30}});
        auto& e = g.car({0, 0.6f, 0}, 0, [&](G_Add_AiCar_Engine& k) {
            k.visualPath = &path;
            k.nextNodeGap = c.gap;
        });
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            e.target->transform().setPosition(
                e.nodes[static_cast<size_t>(e.currentNode)]->position());
            e.CheckWaypointDistance();
            seen.push_back(e.currentNode);
        }
        EXPECT_EQ(seen, c.sequence) << "gap " << c.gap;
    }
}

TEST(AiCarEngine, SteersBySidewaysShareOfTheWaypointDirection) {
    struct Case {
        rim::Vec3 waypoint;
        float angle;
    };
    // The angle is 30 times the sideways part of the direction over its length. For (-10, 10) that
    // is 30 * -10 / 14.142 = -21.2132. A waypoint at the car's own position has no direction and
    // must give 0, not a division by zero.
    for (const Case& c : {Case{{0, 0.6f, 20}, 0}, Case{{20, 0.6f, 0}, 30},
                          Case{{-10, 0.6f, 10}, -21.2132f}, Case{{0, 0.6f, 0}, 0}}) {
        AiWorld g;
        rim::Transform& path = g.path({c.waypoint});
        auto& e = g.car({0, 0.6f, 0}, 0, [&](G_Add_AiCar_Engine& k) { k.visualPath = &path; });
        e.ApplySteer();
        EXPECT_NEAR(e.targetSteerAngle, c.angle, 1e-3) << c.waypoint.x << "," << c.waypoint.z;
    }
    // While avoiding, the waypoint does not steer.
    AiWorld g;
    rim::Transform& path = g.path({{20, 0.6f, 0}});
    auto& e = g.car({0, 0.6f, 0}, 0, [&](G_Add_AiCar_Engine& k) { k.visualPath = &path; });
    // The waypoint straight to the right would set 30, so an angle still at -7 shows that steering
    // was skipped.
    e.isAvoiding = true;
    e.targetSteerAngle = -7;
    e.ApplySteer();
    EXPECT_EQ(e.targetSteerAngle, -7);
}

// Obstacles placed in front of chosen sensors; the car faces +z at the origin, its
// sensors 2.1 ahead: centre at x 0, straight ones at x +-0.8, angled ones 30 degrees out.
struct SensorCase {
    const char* name;
    std::vector<std::pair<rim::Vec3, float>> walls;  // centre, yaw of a 0.4-wide post or wall
    bool avoiding;
    // No rule yields 99, so finding it afterwards means the pass left the angle alone.
    float angle;  // targetSteerAngle after the pass, from a start of 99
    int casts;
};

TEST(AiCarEngine, SensorRules) {
    const rim::Vec3 rightPost{0.8f, 0.3f, 4}, leftPost{-0.8f, 0.3f, 4};
    // The post stands 2.5 along the angled ray: with sin 30 = 0.5 and cos 30 = 0.866, the right
    // one is at x 2.05, z 4.265.
    const rim::Vec3 angledRight{0.8f + 2.5f * 0.5f, 0.3f, 2.1f + 2.5f * 0.866f};
    const rim::Vec3 angledLeft{-0.8f - 2.5f * 0.5f, 0.3f, 2.1f + 2.5f * 0.866f};
    // The cast counts fit a pass where a straight hit spares the angled cast on its side, and the
    // centre is cast only if the sides leave no net steering. Right only: right, left and angled
    // left make 3. Both straight: -30 and 30 cancel, so the centre is cast as well, again 3. With
    // nothing hit, all 5 are cast.
    const SensorCase cases[] = {
        {"nothing in reach", {}, false, 99, 5},
        {"straight right only", {{rightPost, 0}}, true, -30, 3},
        {"straight left only", {{leftPost, 0}}, true, 30, 3},
        {"both straight, centre misses", {{rightPost, 0}, {leftPost, 0}}, true, 0, 3},
        {"angled left only", {{angledLeft, 0}}, true, 15, 4},
        {"angled right only", {{angledRight, 0}}, true, -15, 4},
        {"centre on a wall facing the car (normal x 0)", {{{0, 0.3f, 5}, 0}}, true, 30, 5},
        {"centre on a wall turned left (normal x < 0)", {{{0, 0.3f, 5}, 40}}, true, -30, 5},
    };
    for (const SensorCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiWorld g;
        // A wall at x 0 is 1 wide and reaches only 0.5 to either side, so the straight sensors at
        // 0.8 miss it and the centre one alone hits.
        for (auto [at, yaw] : c.walls)
            g.box("Wall", at, at.x == 0 ? rim::Vec3{1.0f, 3, 0.2f} : rim::Vec3{0.4f, 3, 0.4f},
                  kObstacles, yaw);
        rim::Transform& path = g.path({{0, 0.6f, 50}});
        auto& e = g.car({0, 0.6f, 0}, 0, [&](G_Add_AiCar_Engine& k) { k.visualPath = &path; });
        e.setEnabled(false);  // the pass is run by hand
        g.ticks(1);
        e.targetSteerAngle = 99;
        e.ApplyBlockDetectorSensors();
        EXPECT_EQ(e.isAvoiding, c.avoiding);
        EXPECT_FLOAT_EQ(e.targetSteerAngle, c.angle);
        EXPECT_EQ(e.sensorCastsLastPass(), c.casts);
    }
}

TEST(AiCarEngine, SteeringEasesATenthPerTickAndModelsFollowTheWheels) {
    AiWorld g;
    g.floor();
    rim::Transform& path = g.path({{20, 0.6f, 0}});
    auto& e = g.car({0, 0.6f, 0}, 0, [&](G_Add_AiCar_Engine& k) { k.visualPath = &path; });
    g.ticks(1);
    EXPECT_NEAR(e.wheelCol_Front_Left->steerAngle, 3, 1e-3);  // a tenth of 30
    EXPECT_NEAR(e.wheelCol_Front_Right->steerAngle, 3, 1e-3);
    EXPECT_EQ(e.wheelCol_Back_Left->steerAngle, 0);
    // The second tick covers a tenth of what is left: 3 + 0.1 * (30 - 3) = 5.7.
    g.ticks(1);
    EXPECT_NEAR(e.wheelCol_Front_Left->steerAngle, 5.7f, 1e-3);
    // The models sit on the wheels as the tick left them (the step after moves them a bit).
    rim::Vec3 p;
    rim::Quat q;
    e.wheelCol_Front_Left->getWorldPose(p, q);
    EXPECT_NEAR(rim::Vec3::distance(e.wheel_Front_Left->position(), p), 0, 0.02f);
}

TEST(AiCarEngine, TorquesEveryTickAndTheTorqueLoggedWhenItChanges) {
    AiWorld g;
    g.floor();
    rim::Transform& path = g.path({{0, 0.6f, 50}});
    Var_Float torque;
    torque.Value = 400;
    auto& e = g.car({0, 0.6f, 0}, 0, [&](G_Add_AiCar_Engine& k) {
        k.visualPath = &path;
        // The engine reads the variable through this pointer, so the new value set later reaches
        // the wheels without another call.
        k.maxMotorTorque.useVariable(&torque);
        k.maxBreakTorque.setConstant(50);
    });
    g.ticks(5);
    for (auto* w : {e.wheelCol_Front_Left.get(), e.wheelCol_Front_Right.get(),
                    e.wheelCol_Back_Left.get(), e.wheelCol_Back_Right.get()})
        EXPECT_EQ(w->motorTorque, 400);
    // The motor drives all four wheels, but the brake torque goes to the back wheel and not to the
    // front one.
    EXPECT_EQ(e.wheelCol_Back_Left->brakeTorque, 50);
    EXPECT_EQ(e.wheelCol_Front_Left->brakeTorque, 0);
    torque.Value = 612.5f;
    g.ticks(5);
    EXPECT_EQ(e.wheelCol_Front_Right->motorTorque, 612.5f);
    size_t lines = 0;
    // rfind with position 0 tests for a prefix, and its result adds 0 or 1. Ten ticks with two
    // different torques must give two lines.
    for (const auto& l : g.w.log().lines()) lines += l.text.rfind("maxMotorTorque: ", 0) == 0;
    EXPECT_EQ(lines, 2u);
    EXPECT_TRUE(g.w.log().contains("maxMotorTorque: 612.5"));
    EXPECT_GT(e.target->transform().position().z, 0.01f);  // it drives
}

TEST(AiCarEngine, ActivateMoveAndSetVisualPath) {
    AiWorld g;
    g.floor();
    rim::Transform& first = g.path({{0, 0.6f, 50}});
    rim::Transform& second = g.path({{9, 0.6f, 9}});
    Var_Float speed;
    speed.Value = 3;
    auto& e = g.car({0, 0.6f, 0}, 90, [&](G_Add_AiCar_Engine& k) {
        k.visualPath = &first;
        k.currentSpeed.useVariable(&speed);
    });
    EXPECT_EQ(speed.Value, 0);  // zeroed on enable
    // A new path is refused while the current one still exists.
    e.OnTriggerSetVisualPath(&second);
    EXPECT_EQ(e.visualPath.get(), &first);

    speed.Value = 3;
    // Switching off leaves the shared speed at 3. Switching on sets it to 0 and gives the body a
    // velocity of 10 along its forward direction, which is +x after the yaw of 90.
    e.OnTriggerActivateMove(false);
    EXPECT_FALSE(e.isEnableMove);
    EXPECT_EQ(speed.Value, 3);
    EXPECT_EQ(e.rigidbody->velocity(), rim::Vec3());
    e.OnTriggerActivateMove(true);
    EXPECT_TRUE(e.isEnableMove);
    EXPECT_EQ(speed.Value, 0);
    EXPECT_NEAR(e.rigidbody->velocity().x, 10, 1e-4);  // along the car's forward (+x)

    // With the path gone, a new one is taken; the list follows at the next enable.
    g.w.runtime().destroy(&first.sceneObject());
    // The destruction gets a tick to take effect, since the second path would be refused while the
    // first is alive.
    g.ticks(1);
    e.OnTriggerSetVisualPath(&second);
    EXPECT_EQ(e.visualPath.get(), &second);
    e.setEnabled(false);
    e.setEnabled(true);
    EXPECT_EQ(names(e.nodes), (std::vector<std::string>{"Node0"}));
}

TEST(AiCarEngine, AnEmptyPathHoldsTheCarAndSaysSoOnce) {
    AiWorld g;
    g.floor();
    rim::SceneObject& bare = g.w.create("Bare path");
    auto& e = g.car({0, 0.6f, 0}, 0, [&](G_Add_AiCar_Engine& k) {
        k.visualPath = &bare.transform();
        k.maxMotorTorque.setConstant(800);
    });
    // The car starts out moving and has motor torque configured, so coming to rest shows that an
    // empty path both cuts the motor and brakes.
    e.rigidbody->setVelocity({0, 0, 3});
    g.ticks(200);
    EXPECT_LT(e.rigidbody->speed(), 0.05f);
    EXPECT_EQ(e.wheelCol_Back_Left->motorTorque, 0);
    // One error over 200 ticks: the message must not repeat every tick.
    EXPECT_EQ(g.w.log().errorCount(), 1u) << g.w.log().joined();
    EXPECT_TRUE(g.w.log().contains("the path has no active waypoints"));
}

TEST(AiCarEngine, RegisterAsPathHandsItselfToTheEngine) {
    AiWorld g;
    rim::Transform& path = g.path({{0, 0.6f, 10}, {0, 0.6f, 20}});
    // The path is inactive while the component is added, so it registers only on activation, when
    // the car already exists.
    path.sceneObject().setActive(false);
    auto* reg = path.sceneObject().addComponent<G_Add_AiCar_RegisterAsPath>();
    auto& e = g.car();  // enabled first: no path yet
    path.sceneObject().setActive(true);
    EXPECT_EQ(reg->carEngine.get(), &e);
    EXPECT_EQ(e.visualPath.get(), &path);
    EXPECT_TRUE(e.nodes.empty());  // read at the next enable
    e.setEnabled(false);
    e.setEnabled(true);
    EXPECT_EQ(e.nodes.size(), 2u);
}

TEST(AiCarEngine, PathNodesVisualDrawsTheWaypointsInTheWindow) {
    AiWorld g;
    rim::Transform& path = g.path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Inactive here as well, so the fields below are set before the component is first enabled.
    path.sceneObject().setActive(false);
    auto* visual = path.sceneObject().addComponent<G_Add_AiCar_PathNodesVisual>();
    visual->isClosePath = true;
    visual->lineColor = {1, 0.5f, 0, 1};
    path.sceneObject().setActive(true);
    g.ticks(1);
    auto* line = path.sceneObject().getComponent<rim::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // The path is closed by the loop flag, not by repeating the first point, so three waypoints
    // remain three positions.
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_TRUE(line->loop);
    EXPECT_EQ(line->getPosition(2), (rim::Vec3{10, 0, 10}));
    // Turning the drawing off keeps the line renderer and disables it at the next tick.
    visual->isDrawGizmos = false;
    g.ticks(1);
    EXPECT_FALSE(line->enabled());
}

}  // namespace
}  // namespace quorvel
