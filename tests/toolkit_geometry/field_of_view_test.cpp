#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "tests/toolkit_geometry/geometry_world.h"
#include "toolkit/geometry/field_of_view.h"

namespace quorvel {
namespace {

using testing::GeometryWorld;
using testing::yawOf;

constexpr int kTargets = 9, kBlockers = 10;

G_AddSetFieldOfView& eye(GeometryWorld& g, rim::Vec3 at, float yaw, float resolution,
                         int iterations = 0) {
    return g.block<G_AddSetFieldOfView>("Eye", at, yaw, [&](G_AddSetFieldOfView& f) {
        f.targetMask = 1 << kTargets;
        f.blockMask = 1 << kBlockers;
        f.viewRadius.setConstant(10);
        f.viewAngle.setConstant(90);
        f.effectResolution = resolution;
        f.edgeResolveIterations = iterations;
        f.edgeDistanceThreashold = 0.5f;
    });
}

TEST(FieldOfView, OpenFanHasOneRayPerDegreeInTheObjectsOwnSpace) {
    GeometryWorld g;
    auto& f = eye(g, {2, 0, 3}, 30, 1);
    g.ticks(2);
    ASSERT_NE(f.viewMesh, nullptr);
    const rim::Mesh& m = *f.viewMesh;
    EXPECT_EQ(m.name(), "View Mesh");
    ASSERT_EQ(m.vertexCount(), 91);  // 90 ray ends and the centre
    EXPECT_EQ(m.vertices()[0], rim::Vec3());
    for (int k = 0; k < 90; ++k) {
        const rim::Vec3 v = m.vertices()[static_cast<size_t>(k + 1)];
        EXPECT_NEAR(v.length(), 10, 1e-3) << k;
        EXPECT_NEAR(yawOf(v), -45 + k, 1e-3) << k;  // the last ray is one step short of +45
    }
    EXPECT_EQ(m.triangles().size(), 89u * 3);
    EXPECT_EQ(m.triangles()[3], 0);
    EXPECT_EQ(m.triangles()[4], 2);
    EXPECT_EQ(m.triangles()[5], 3);
    EXPECT_EQ(m.normals().size(), 91u);
}

TEST(FieldOfView, WallAcrossHalfTheConeAddsTwoPointsAtItsEdge) {
    GeometryWorld g;
    // A wall 0.2 thick in front whose left end is at x = 0.5: seen from the origin its edge
    // is the far corner (0.5, 5.1), at yaw 5.6.
    g.box("Wall", {10.5f, 0, 5}, {20, 2, 0.2f}, kBlockers);
    const float edgeYaw = std::atan2(0.5f, 5.1f) / rim::mathf::kDeg2Rad;
    auto& f = eye(g, {}, 0, 1, 4);
    g.ticks(2);
    const rim::Mesh& m = *f.viewMesh;
    ASSERT_EQ(m.vertexCount(), 93);
    // The edge points sit between the rays at yaw 5 and 6, within step / 16 of the edge.
    int atEdge = 0;
    for (const rim::Vec3& v : m.vertices()) {
        if (v == rim::Vec3()) continue;
        const float yaw = yawOf(v);
        if (yaw > 5.0f + 1e-3f && yaw < 6.0f - 1e-3f) {
            ++atEdge;
            EXPECT_NEAR(yaw, edgeYaw, 1.0f / 16) << yaw;
        }
    }
    EXPECT_EQ(atEdge, 2);
    // Rays past the edge stop on the wall.
    EXPECT_NEAR(m.vertices().back().z, 4.9f, 1e-3);
    EXPECT_NEAR(m.vertices()[1].length(), 10, 1e-3);
}

TEST(FieldOfView, NoEdgePointsWithoutIterationsAndNoRebuildWithoutRays) {
    GeometryWorld g;
    g.box("Wall", {10.5f, 0, 5}, {20, 2, 0.2f}, kBlockers);
    auto& f = eye(g, {}, 0, 1, 0);
    g.ticks(2);
    EXPECT_EQ(f.viewMesh->vertexCount(), 91);
    const uint64_t version = f.viewMesh->version();
    f.effectResolution = 0;  // no rays: the mesh keeps what it had
    g.ticks(3);
    EXPECT_EQ(f.viewMesh->vertexCount(), 91);
    EXPECT_EQ(f.viewMesh->version(), version);
}

TEST(FieldOfView, TargetsHiddenSeenOnceAndKeptAfterLeaving) {
    GeometryWorld g;
    rim::SceneObject& hidden = g.box("Hidden", {-2, 0, 6}, {0.5f, 0.5f, 0.5f}, kTargets);
    g.box("Pillar", {-1, 0, 3}, {1, 2, 1}, kBlockers);
    rim::SceneObject& seen = g.box("Seen", {2, 0, 5}, {0.5f, 0.5f, 0.5f}, kTargets);
    g.box("Behind", {0, 0, -5}, {0.5f, 0.5f, 0.5f}, kTargets);  // outside the cone
    auto& f = eye(g, {}, 0, 0);
    g.ticks(60);  // many searches at 0.2 s
    ASSERT_EQ(f.visibleTargets.size(), 1u);
    EXPECT_EQ(f.visibleTargets[0].get(), &seen.transform());
    EXPECT_EQ(f.GetVisibleTarget(), &seen);

    // Leaving the cone does not remove it.
    seen.transform().setPosition({0, 0, -8});
    g.ticks(30);
    ASSERT_EQ(f.visibleTargets.size(), 1u);

    // The search goes on while the block is disabled.
    f.setEnabled(false);
    hidden.transform().setPosition({-4, 0, 6});  // out from behind the pillar
    g.ticks(30);
    ASSERT_EQ(f.visibleTargets.size(), 2u);
    EXPECT_EQ(f.visibleTargets[1].get(), &hidden.transform());
    EXPECT_EQ(f.GetVisibleTarget(), &hidden);

    f.ClearVisibleTarget();
    EXPECT_TRUE(f.visibleTargets.empty());
    EXPECT_THROW(f.GetVisibleTarget(), rim::MissingReferenceError);
    g.ticks(30);
    ASSERT_EQ(f.visibleTargets.size(), 1u);
    EXPECT_EQ(f.visibleTargets[0].get(), &hidden.transform());
}

}  // namespace
}  // namespace quorvel
