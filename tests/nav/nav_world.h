#pragma once

// A test world with navigation: floors, walls and agents built in code.

#include <gtest/gtest.h>

#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_world.h"
#include "platform/testing/test_world.h"

namespace rim::testing {

// A box of navigation geometry: the unit cube scaled to `size` around `center`.
SceneObject& navBox(TestWorld& w, const char* name, Vec3 center, Vec3 size,
                    NavGeometryMode mode = NavGeometryMode::Walkable, int area = 0);

class NavWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld w;
    NavMeshWorld& nav = installNavigation(w.runtime());

    // A 20 by 20 floor whose top is at y = 0.
    SceneObject& floor() { return navBox(w, "Floor", {0, -0.5f, 0}, {20, 1, 20}); }
    NavMeshAgent& agent(const char* name, Vec3 at);
    void run(float seconds) { w.stepSeconds(seconds, kFrame); }
};

}  // namespace rim::testing
