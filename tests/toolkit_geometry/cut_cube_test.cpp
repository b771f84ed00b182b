/*
 * Checks how a box is split at a world x position into two new physical pieces. Each test builds a
 * fresh GeometryWorld with a cube stretched to 4 units along x, lets a cutter block act on it and
 * then gathers the results by looking for rigidbodies. The cube itself has only a collider, so it
 * never counts as a piece. A table covers cuts inside, at the end of and beyond the cube, and
 * further tests cover repeated triggers and an unset target.
 */
#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "tests/toolkit_geometry/geometry_world.h"
#include "toolkit/geometry/cut_cube.h"

namespace quorvel {
namespace {

using testing::GeometryWorld;

struct Piece {
    rim::Vec3 position, scale;
};

// The result keeps the order of the runtime's search, and the expected tables depend on it: the
// piece on the +x side comes first.
std::vector<rim::SceneObject*> pieces(GeometryWorld& g) {
    std::vector<rim::SceneObject*> out;
    for (rim::Rigidbody* b : g.w.runtime().findObjectsOfType<rim::Rigidbody>())
        out.push_back(&b->sceneObject());
    return out;
}

// An empty expected list means that Cut must return false and make nothing.
struct CutCase {
    const char* name;
    float cutX;
    std::vector<Piece> expected;
};

TEST(CutCube, CutsAcrossWorldXIntoTwoPhysicalPieces) {
    // The cube spans x = -2 to 2. A cut at 1 leaves 1 to 2, which is centre 1.5 and length 1, and
    // -2 to 1, which is centre -0.5 and length 3. A cut at exactly 2 would leave a piece of no
    // length, so it is refused.
    const CutCase cases[] = {
        {"at x = 1", 1, {{{1.5f, 1, 0}, {1, 1, 1}}, {{-0.5f, 1, 0}, {3, 1, 1}}}},
        {"at the centre", 0, {{{1, 1, 0}, {2, 1, 1}}, {{-1, 1, 0}, {2, 1, 1}}}},
        {"exactly at the end", 2, {}},
        {"past the other end", -3, {}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryWorld g;
        rim::Material stone;
        rim::SceneObject& cube = g.box("Cube", {0, 1, 0}, {1, 1, 1}, 0);
        cube.transform().setLocalScale({4, 1, 1});
        auto& cutter = g.block<G_AddCutCube>("Cutter", {}, 0, [&](G_AddCutCube& k) {
            k.target = &cube;
            k.targetMaterial = &stone;
            k.hitPosition.setConstant({c.cutX, 7, -3});  // only x counts
        });
        EXPECT_EQ(cutter.Cut(cube.transform(), {c.cutX, 7, -3}), !c.expected.empty());
        std::vector<rim::SceneObject*> made = pieces(g);
        // Must stop the test on a mismatch, since the loop below indexes the expected list by
        // piece.
        ASSERT_EQ(made.size(), c.expected.size());
        for (size_t i = 0; i < made.size(); ++i) {
            const rim::Transform& t = made[i]->transform();
            EXPECT_EQ(t.position(), c.expected[i].position) << i;
            EXPECT_EQ(t.localScale(), c.expected[i].scale) << i;
            EXPECT_EQ(t.rotation(), rim::Quat::identity());
            EXPECT_FLOAT_EQ(made[i]->getComponent<rim::Rigidbody>()->mass, 0.1f);
            EXPECT_NE(made[i]->getComponent<rim::BoxCollider>(), nullptr);
            EXPECT_EQ(made[i]->getComponent<rim::MeshRenderer>()->sharedMaterial(), &stone);
        }
        // The cut cube is left as it was.
        EXPECT_EQ(cube.transform().position(), (rim::Vec3{0, 1, 0}));
        EXPECT_EQ(cube.transform().localScale(), (rim::Vec3{4, 1, 1}));
        EXPECT_TRUE(cube.activeSelf());
    }
}

TEST(CutCube, TwoTriggersCutTheUnchangedTargetTwiceAndThePiecesFall) {
    GeometryWorld g;
    rim::SceneObject& cube = g.box("Cube", {0, 1, 0}, {1, 1, 1}, 0);
    cube.transform().setLocalScale({4, 1, 1});
    // The floor's top is at y = -10, far enough down that the pieces are still clear of the cube's
    // old height when they are checked.
    g.box("Floor", {0, -10.5f, 0}, {100, 1, 100}, 0);
    auto& cutter = g.block<G_AddCutCube>("Cutter", {}, 0, [&](G_AddCutCube& k) {
        k.target = &cube;
        k.hitPosition.setConstant({1, 0, 0});
    });
    cutter.OnTriggerCutCube();
    cutter.OnTriggerCutCube();
    // The first cut leaves the target as it was, so the second finds the same cube and adds two
    // more pieces.
    ASSERT_EQ(pieces(g).size(), 4u);
    cube.setActive(false);  // the wiring hides the cut cube
    // 50 ticks of 0.02 s make one second of falling from y = 1.
    g.ticks(50);
    for (rim::SceneObject* p : pieces(g)) EXPECT_LT(p->transform().position().y, 0.5f);
}

TEST(CutCube, WithoutATargetTheTriggerFailsAsAMissingReference) {
    GeometryWorld g;
    auto& cutter = g.block<G_AddCutCube>("Cutter", {}, 0, [](G_AddCutCube&) {});
    EXPECT_THROW(cutter.OnTriggerCutCube(), rim::MissingReferenceError);
}

}  // namespace
}  // namespace quorvel
