#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "nav_world.h"

namespace rim::testing {
namespace {

struct Crossing {
    float closest = 1e9f;  // nearest approach of the two agents
    float aWidest = 0;     // how far each strayed from the straight line
    float bWidest = 0;
};

// Two agents walking head-on at each other along the same line.
Crossing cross(NavWorld& world, TestWorld& w, int priorityA, int priorityB) {
    NavMeshAgent& a = w.add<NavMeshAgent>(w.create("A", {-7, 0, 0}));
    NavMeshAgent& b = w.add<NavMeshAgent>(w.create("B", {7, 0, 0}));
    a.avoidancePriority = priorityA;
    b.avoidancePriority = priorityB;
    EXPECT_TRUE(a.setDestination({7, 0, 0}));
    EXPECT_TRUE(b.setDestination({-7, 0, 0}));
    Crossing c;
    for (int i = 0; i < 60 * 8; ++i) {
        w.step(1, 1.0f / 60.0f);
        Vec3 pa = a.transform().position(), pb = b.transform().position();
        c.closest = std::min(c.closest, Vec2::distance({pa.x, pa.z}, {pb.x, pb.z}));
        c.aWidest = std::max(c.aWidest, std::fabs(pa.z));
        c.bWidest = std::max(c.bWidest, std::fabs(pb.z));
    }
    EXPECT_NEAR(a.transform().position().x, 7.0f, 0.05f);
    EXPECT_NEAR(b.transform().position().x, -7.0f, 0.05f);
    return c;
}

TEST_F(NavWorld, AgentsOfEqualPriorityStepAsideForEachOther) {
    floor();
    Crossing c = cross(*this, w, 50, 50);
    EXPECT_GT(c.closest, 0.8f);  // two radii of 0.5, give or take
    EXPECT_GT(c.aWidest + c.bWidest, 0.5f);
}

TEST_F(NavWorld, TheLessImportantAgentGivesWayAndTheOtherKeepsItsLine) {
    floor();
    Crossing c = cross(*this, w, 10, 90);
    EXPECT_GT(c.closest, 0.8f);
    EXPECT_LT(c.aWidest, 0.01f);
    EXPECT_GT(c.bWidest, 0.5f);
}

}  // namespace
}  // namespace rim::testing
