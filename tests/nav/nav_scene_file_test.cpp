#include <gtest/gtest.h>

#include "nav_world.h"
#include "platform/core/scenes/scene_file_loader.h"

namespace rim::testing {
namespace {

// What a designer writes: a floor, a wall carved out as an obstacle, an agent.
constexpr const char* kScene = R"({
  "objects": [
    {"id": "floor", "transform": {"position": [0, -0.5, 0], "scale": [20, 1, 20]},
     "components": [{"type": "NavGeometry"}]},
    {"id": "wall", "transform": {"position": [0, 1, 0]},
     "components": [{"type": "NavGeometry",
                     "fields": {"mode": "Obstacle", "size": [1, 2, 12]}}]},
    {"id": "walker", "transform": {"position": [-5, 0, 0]},
     "components": [{"type": "NavMeshAgent",
                     "fields": {"speed": 5, "acceleration": 20, "stoppingDistance": 0.25,
                                "avoidancePriority": 10, "areaMask": 1}}]}
  ]
})";

TEST_F(NavWorld, DesignerFieldsReadFromAFileDriveTheAgent) {
    std::vector<SceneObject*> objects = spawnSceneText(w.runtime(), w.scene(), kScene);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_TRUE(nav.rebuild());  // a scene built outside a load bakes on request
    auto* a = objects[2]->getComponent<NavMeshAgent>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->speed, 5.0f);
    EXPECT_EQ(a->avoidancePriority, 10);
    ASSERT_TRUE(a->setDestination({5, 0, 0}));
    EXPECT_GE(a->pathCorners().size(), 4u);  // around the wall
    run(6);
    Vec3 p = a->transform().position();
    EXPECT_LE(Vec2::distance({p.x, p.z}, {5, 0}), 0.25f + 1e-3f);
}

}  // namespace
}  // namespace rim::testing
