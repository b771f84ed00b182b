/*
 * Drives navigation agents over floors and walls made of boxes and checks where they end up, how
 * they move and which path they hold. A typical test places its geometry first, then an agent,
 * then calls setDestination, which answers at once with a path or a refusal; motion happens only
 * as frames are stepped. Geometry has to come before the first destination, because a mesh that is
 * already baked does not pick up later boxes until rebuild is called. Distances to a goal are
 * measured on the ground, with height checked apart under a looser tolerance.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "nav_world.h"

namespace rim::testing {
namespace {

float flatDistance(Vec3 a, Vec3 b) {
    return Vec2::distance({a.x, a.z}, {b.x, b.z});
}

// Distance on the ground from a point to a box of half extents (hx, hz) round the origin.
float distanceToBox(Vec3 p, float hx, float hz) {
    // Inside the box's span an axis adds nothing, so a point within the box is at distance 0. With
    // half extents 0.5 and 6, a point at x = 2, z = 0 gives dx = 1.5, dz = 0 and so 1.5.
    float dx = std::max(std::fabs(p.x) - hx, 0.0f), dz = std::max(std::fabs(p.z) - hz, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace
}  // namespace rim::testing

namespace rim {
// GoogleTest finds this by the namespace of the argument's type, so it has to stand in rim itself,
// outside the unnamed namespace. It tells apart the two modes the suite below runs with.
void PrintTo(NavGeometryMode m, std::ostream* os) {
    *os << (m == NavGeometryMode::Obstacle ? "Obstacle" : "NotWalkable");
}
}  // namespace rim

namespace rim::testing {
namespace {

class AroundAWall : public NavWorld, public ::testing::WithParamInterface<NavGeometryMode> {};

// A wall 12 long across the straight line from start to goal.
TEST_P(AroundAWall, AgentWalksAroundItAndStopsWithinItsStoppingDistance) {
    floor();
    // The wall covers x -0.5..0.5 and z -6..6 on a floor that reaches z = 10, so there is a way
    // round at either end.
    navBox(w, "Wall", {0, 1, 0}, {1, 2, 12}, GetParam());
    NavMeshAgent& a = agent("Agent", {-5, 0, 0});
    a.stoppingDistance = 0.5f;
    const Vec3 goal{5, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    EXPECT_TRUE(a.hasPath());
    EXPECT_FALSE(a.pathPending());
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathComplete);

    // The path turns round an end of the wall: start, two turns, goal.
    const std::vector<Vec3>& corners = a.pathCorners();
    ASSERT_GE(corners.size(), 4u);
    EXPECT_LT(flatDistance(corners.front(), {-5, 0, 0}), 1e-3f);
    EXPECT_LT(flatDistance(corners.back(), goal), 1e-2f);
    // From (-5, 0) to the wall's end at (0, 6) is sqrt(25 + 36) = 7.81, so a detour is at least
    // about 15.6 long, where the straight line would be 10.
    EXPECT_GT(a.remainingDistance(), 2 * std::sqrt(25.0f + 36.0f) - 0.5f);

    float widest = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        w.step(1, kFrame);
        Vec3 p = a.transform().position();
        widest = std::max(widest, std::fabs(p.z));
        // Never through the wall, nor (much) closer to it than the agent's radius.
        ASSERT_GT(distanceToBox(p, 0.5f, 6.0f), 0.45f)
            << "frame " << frame << " at (" << p.x << ", " << p.z << ")";
    }
    EXPECT_GT(widest, 6.0f);
    Vec3 end = a.transform().position();
    EXPECT_LE(flatDistance(end, goal), 0.5f + 1e-3f);
    EXPECT_GT(flatDistance(end, goal), 0.4f);  // it halts at the distance, not at the goal
    EXPECT_NEAR(end.y, 0.0f, 0.15f);
    EXPECT_LT(a.velocity().length(), 1e-3f);
    EXPECT_TRUE(a.hasPath());
    EXPECT_LE(a.remainingDistance(), a.stoppingDistance);
}

INSTANTIATE_TEST_SUITE_P(Modes, AroundAWall,
                         ::testing::Values(NavGeometryMode::NotWalkable,
                                           NavGeometryMode::Obstacle));

TEST_F(NavWorld, SpeedGrowsByTheAccelerationAndTheObjectTurnsByTheAngularSpeed) {
    floor();
    NavMeshAgent& a = agent("Agent", {0, 0, 0});  // faces +z
    a.acceleration = 6;
    a.angularSpeed = 90;
    ASSERT_TRUE(a.setDestination({8, 0, 0}));

    // Frames of 0.1 s make the sums easy: 6 * 0.1 = 0.6 and 90 * 0.1 = 9 degrees after one, 3.0
    // and 45 after five. After fifteen both would overshoot, at 9.0 and 135, so the speed cap and
    // the heading of the goal (+x, 90 degrees) must hold them.
    w.step(1, 0.1f);
    EXPECT_NEAR(a.velocity().length(), 0.6f, 1e-3f);
    EXPECT_NEAR(a.transform().eulerAngles().y, 9.0f, 0.05f);
    w.step(4, 0.1f);
    EXPECT_NEAR(a.velocity().length(), 3.0f, 1e-3f);
    EXPECT_NEAR(a.transform().eulerAngles().y, 45.0f, 0.05f);
    w.step(10, 0.1f);
    EXPECT_NEAR(a.velocity().length(), a.speed, 1e-3f);  // capped at its speed
    EXPECT_NEAR(a.transform().eulerAngles().y, 90.0f, 0.05f);
}

TEST_F(NavWorld, StoppedAgentBrakesKeepsItsPathAndGoesOnWhenReleased) {
    floor();
    NavMeshAgent& a = agent("Agent", {-8, 0, 0});
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    run(1);
    a.isStopped = true;
    run(1);  // braking from 3.5 at 8 per second takes under half a second
    float x = a.transform().position().x;
    run(1);
    EXPECT_EQ(a.transform().position().x, x);
    EXPECT_TRUE(a.hasPath());
    EXPECT_EQ(a.velocity(), Vec3{});

    a.isStopped = false;
    run(1);
    EXPECT_GT(a.transform().position().x, x + 1.0f);
}

TEST_F(NavWorld, ResetPathBringsTheAgentToRestWithoutAPath) {
    floor();
    NavMeshAgent& a = agent("Agent", {-8, 0, 0});
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    run(1);
    a.resetPath();
    EXPECT_FALSE(a.hasPath());
    EXPECT_TRUE(a.pathCorners().empty());
    EXPECT_EQ(a.remainingDistance(), 0.0f);
    // The path is gone at once, but the agent may still be rolling, so it gets a second to brake
    // before its place is noted.
    run(1);
    float x = a.transform().position().x;
    run(1);
    EXPECT_EQ(a.transform().position().x, x);
}

TEST_F(NavWorld, AgentOffTheMeshCannotTakeADestination) {
    floor();
    NavMeshAgent& high = agent("High", {0, 50, 0});
    EXPECT_FALSE(high.setDestination({1, 0, 1}));
    EXPECT_FALSE(high.isOnNavMesh());
    EXPECT_TRUE(w.log().contains(
        "\"SetDestination\" can only be called on an active agent that has been placed on a "
        "NavMesh."));

    NavMeshAgent& a = agent("Agent", {0, 0, 0});
    EXPECT_FALSE(a.setDestination({100, 0, 100}));  // no mesh near the destination
    EXPECT_FALSE(a.hasPath());
    EXPECT_TRUE(a.isOnNavMesh());
}

TEST_F(NavWorld, UnreachableDestinationGivesAPartialPathToTheNearestPoint) {
    floor();
    navBox(w, "Island", {30, -0.5f, 0}, {4, 1, 4});  // a floor no path reaches
    NavMeshAgent& a = agent("Agent", {0, 0, 0});
    ASSERT_TRUE(a.setDestination({29, 0, 0}));
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathPartial);
    run(8);
    EXPECT_NEAR(a.transform().position().x, 9.5f, 0.2f);  // the floor's edge, less the radius
}

TEST_F(NavWorld, WarpPutsTheObjectOnTheMeshAndDropsThePath) {
    floor();
    NavMeshAgent& a = agent("Agent", {0, 0, 0});
    ASSERT_TRUE(a.setDestination({5, 0, 5}));
    EXPECT_TRUE(a.warp({-3, 0.4f, 2}));
    EXPECT_FALSE(a.hasPath());
    EXPECT_NEAR(a.transform().position().x, -3.0f, 1e-3f);
    EXPECT_NEAR(a.transform().position().y, 0.0f, 0.15f);
    EXPECT_FALSE(a.warp({50, 0, 50}));
}

TEST_F(NavWorld, MovingTheTransformByCodeReplansFromThere) {
    floor();
    NavMeshAgent& a = agent("Agent", {-8, 0, 0});
    a.stoppingDistance = 0.1f;
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    run(0.5f);
    // This spot is far off the planned line; the old goal stays in force without a new
    // setDestination call.
    a.transform().setPosition({0, 0, 7});
    run(8);
    EXPECT_LT(flatDistance(a.transform().position(), {8, 0, 0}), 0.1f + 1e-3f);
}

TEST_F(NavWorld, ADisabledAgentStandsStillAndForgetsItsPath) {
    floor();
    NavMeshAgent& a = agent("Agent", {-8, 0, 0});
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    run(0.5f);
    a.setEnabled(false);
    EXPECT_EQ(nav.agentCount(), 0u);
    Vec3 p = a.transform().position();
    run(1);
    EXPECT_EQ(a.transform().position(), p);
    EXPECT_FALSE(a.hasPath());

    a.setEnabled(true);
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    run(1);
    EXPECT_GT(a.transform().position().x, p.x + 1.0f);
}

TEST_F(NavWorld, RebuildingTheMeshReplansAgentsAroundNewGeometry) {
    floor();
    NavMeshAgent& a = agent("Agent", {-8, 0, 0});
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    EXPECT_EQ(a.pathCorners().size(), 2u);  // straight across
    navBox(w, "Wall", {0, 1, 0}, {1, 2, 12}, NavGeometryMode::NotWalkable);
    run(0.1f);
    EXPECT_EQ(a.pathCorners().size(), 2u);  // the baked mesh does not change by itself
    EXPECT_TRUE(nav.rebuild());
    // The goal is not set again: the agent keeps it and plans anew. It started at x = -8 and has
    // had only 0.1 s to move, so the wall is still ahead.
    run(0.1f);
    EXPECT_GE(a.pathCorners().size(), 4u);
    EXPECT_TRUE(a.hasPath());
}

TEST(NavWithoutNavigation, NothingIsFoundAndAgentsStayPut) {
    TestWorld w;
    navBox(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& a = w.add<NavMeshAgent>(w.create("Agent"));
    EXPECT_FALSE(NavMesh::samplePosition({0, 0, 0}, 1).has_value());
    EXPECT_FALSE(a.setDestination({5, 0, 0}));
    // Filled beforehand so that the check below shows a failed call empties the list instead of
    // leaving old corners in it.
    std::vector<Vec3> corners{{1, 2, 3}};
    EXPECT_FALSE(NavMesh::calculatePath({}, {5, 0, 0}, -1, corners));
    EXPECT_TRUE(corners.empty());
}

}  // namespace
}  // namespace rim::testing
