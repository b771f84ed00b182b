#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/scenes/scene_file_loader.h"
#include "world2d.h"

namespace rim::testing {
namespace {

using SceneFile2D = World2D;

// What a designer writes: a static ground, a trigger strip and a crate that falls through it.
constexpr const char* kScene = R"({
  "objects": [
    {"id": "ground", "name": "Ground", "layer": 9,
     "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider2D", "fields": {"size": [20, 1]}}]},
    {"id": "strip", "name": "Strip", "transform": {"position": [0, 2, 0]},
     "components": [{"type": "BoxCollider2D", "fields": {"size": [20, 0.5], "isTrigger": true}}]},
    {"id": "crate", "name": "Crate", "transform": {"position": [0, 4, 0], "rotation": [0, 0, 30]},
     "components": [
       {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "mass": 3, "gravityScale": 2,
                                          "constraints": "FreezeRotation"}},
       {"type": "CircleCollider2D", "fields": {"radius": 0.5, "offset": [0, 0.25]}}]}
  ]
})";

TEST_F(SceneFile2D, DesignerFieldsReadFromAFileDriveTheSimulation) {
    std::vector<SceneObject*> objects = spawnSceneText(w.runtime(), w.scene(), kScene);
    ASSERT_EQ(objects.size(), 3u);
    SceneObject& crate = *objects[2];
    auto& log = w.add<ContactLog2D>(crate);
    auto* rb = crate.getComponent<Rigidbody2D>();
    EXPECT_EQ(rb->mass, 3.0f);
    EXPECT_TRUE(rb->freezeRotation());

    steps(100);

    EXPECT_EQ(log.count("TriggerEnter Strip"), 1);
    EXPECT_EQ(log.count("TriggerExit Strip"), 1);
    EXPECT_EQ(log.count("CollisionEnter Ground"), 1);
    // The circle rests a radius above the ground; its centre is the offset turned by 30
    // degrees away from the object's origin.
    EXPECT_NEAR(crate.transform().position().y, 0.5f - 0.25f * std::cos(30 * mathf::kDeg2Rad),
                0.01f);
    EXPECT_NEAR(crate.transform().eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(physics.overlapPoint({0, -0.5f}, 1 << 9), objects[0]->getComponent<Collider2D>());
}

}  // namespace
}  // namespace rim::testing
