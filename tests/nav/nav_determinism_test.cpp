/*
 * Plays the same crowded walk twice, in two separate worlds, and compares the recorded poses bit
 * for bit. The recording holds seven floats per agent for each frame, agents in creation order, so
 * the two runs line up index by index.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "nav_world.h"

namespace rim::testing {
namespace {

// A wall, three agents with different settings crossing paths, an uneven frame rate.
std::vector<float> runCrossing() {
    TestWorld w;
    installNavigation(w.runtime());
    navBox(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    navBox(w, "Wall", {0, 1, 2}, {1, 2, 8}, NavGeometryMode::NotWalkable);
    const Vec3 starts[] = {{-7, 0, 0}, {7, 0, 1}, {0, 0, -7}};
    const Vec3 goals[] = {{7, 0, 1}, {-7, 0, 0}, {1, 0, 8}};
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 3; ++i) {
        auto& a = w.add<NavMeshAgent>(w.create("Agent", starts[i]));
        a.speed = 3.0f + i;
        a.acceleration = 6.0f + 2 * i;
        a.avoidancePriority = 40 + 10 * i;
        a.stoppingDistance = 0.2f * i;
        a.setDestination(goals[i]);
        agents.push_back(&a);
    }
    std::vector<float> poses;
    // The frame times repeat every four steps, about 0.107 s in all, so 400 frames cover some 10.7
    // s.
    const float frames[] = {1.0f / 60, 1.0f / 30, 1.0f / 144, 0.05f};
    for (int f = 0; f < 400; ++f) {
        w.step(1, frames[f % 4]);
        for (NavMeshAgent* a : agents) {
            Vec3 p = a->transform().position();
            Quat q = a->transform().rotation();
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
    }
    return poses;
}

TEST(NavDeterminism, TheSameSceneAndInputsGiveBitIdenticalPositions) {
    std::vector<float> first = runCrossing();
    std::vector<float> second = runCrossing();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Three agents of seven floats make 21 per frame, so this index is the first agent's x in the
    // last frame.
    EXPECT_NE(first[0], first[first.size() - 21]);  // they did walk
}

}  // namespace
}  // namespace rim::testing
