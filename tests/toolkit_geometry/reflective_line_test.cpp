/*
 * Checks the path of a laser line that starts behind its muzzle, turns at mirrors and stops at
 * walls. The Laser helper wires one block to a line renderer and a detector object, the test ticks
 * the world, and the results are read back from the renderer's points. A path is the line's start
 * point followed by one point per step, so three steps give four points unless a blocker ends it
 * early. Boxes have to be placed on the mirror or wall layer to be seen by the block.
 */
#include <gtest/gtest.h>

#include "platform/render/line_renderer.h"
#include "tests/toolkit_geometry/geometry_world.h"
#include "toolkit/geometry/reflective_line.h"

namespace quorvel {
namespace {

using testing::GeometryWorld;
// Layer numbers, turned into masks by shifting 1 when the block is set up.
constexpr int kMirrors = 11, kWalls = 12;

// A laser at the origin aiming along +z, its line drawn from just behind it.
struct Laser {
    // The block is added while its object is inactive and is given all its references before it
    // wakes. The rays start at the origin, while the drawn line starts 0.5 behind it, so lengths
    // are measured from the muzzle and not from point 0.
    explicit Laser(GeometryWorld& g, G_AddReflectiveLine::RayCastType type, float radius = 0) {
        start = &g.w.create("Muzzle");
        lineStart = &g.w.create("Line start", {0, 0, -0.5f});
        detector = &g.w.create("Detector");
        rim::SceneObject& o = g.w.create("Laser");
        line = o.addComponent<rim::LineRenderer>();
        o.setActive(false);
        block = o.addComponent<G_AddReflectiveLine>();
        block->isEnableGameplayMode.setConstant(true);
        block->isDrawLine.setConstant(true);
        block->rayStartPoint = start;
        block->lineStartPoint = lineStart;
        block->hiddenDetector = detector;
        block->lineRenderer = line;
        block->selectRayCastType = type;
        block->shootingSphereRadius = radius;
        block->reflectiveLayers = 1 << kMirrors;
        block->blockLayers = 1 << kWalls;
        block->reflectionCount = 3;
        block->lineLength = 20;
        o.setActive(true);
    }
    rim::Vec3 point(int i) const { return line->getPosition(i); }

    rim::SceneObject *start, *lineStart, *detector;
    rim::LineRenderer* line;
    G_AddReflectiveLine* block;
};

void expectNear(rim::Vec3 a, rim::Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The points are the line start, the mirror, the far end and the far end again. After the mirror
// at about z = 5 some 15 of the 20 units are left, nothing stops them, and the third step repeats
// the end.
TEST(ReflectiveLine, MirrorAt45DegreesTurnsTheLineAndRepeatsItsEnd) {
    GeometryWorld g;
    g.box("Mirror", {0, 0, 5}, {4, 2, 0.01f}, kMirrors, 45);
    Laser l(g, G_AddReflectiveLine::RayCastType::RayCast);
    g.ticks(2);
    ASSERT_EQ(l.line->positionCount(), 4);
    EXPECT_TRUE(l.line->enabled());
    EXPECT_TRUE(l.detector->activeSelf());
    expectNear(l.point(0), {0, 0, -0.5f});
    const rim::Vec3 mirror = l.point(1);
    // The wider tolerance allows for the mirror's thickness: its turned front face is met at about
    // z = 4.993.
    expectNear(mirror, {0, 0, 5}, 0.02f);
    // Turned by 90 degrees, for the length left over.
    const rim::Vec3 leg = l.point(2) - mirror;
    EXPECT_NEAR(leg.length(), 20 - mirror.z, 1e-3);
    // Only the axis is checked, so a turn to either side along x passes.
    EXPECT_NEAR(std::fabs(leg.normalized().x), 1, 1e-4);
    expectNear(l.point(3), l.point(2));
    expectNear(l.detector->transform().position(), mirror);
}

// The mirror at z = 5 is nearer than the wall, whose front face is at 12 - 0.5 = 11.5, yet the
// path goes straight to the wall and has no mirror point.
TEST(ReflectiveLine, ABlockerWithinReachEndsTheLineEvenBehindAMirror) {
    GeometryWorld g;
    g.box("Mirror", {0, 0, 5}, {4, 2, 0.01f}, kMirrors, 45);
    g.box("Wall", {0, 0, 12}, {10, 10, 1}, kWalls);
    Laser l(g, G_AddReflectiveLine::RayCastType::RayCast);
    g.ticks(2);
    ASSERT_EQ(l.line->positionCount(), 2);
    expectNear(l.point(1), {0, 0, 11.5f});
    EXPECT_NEAR(l.block->hitDistance, 11.5f, 1e-3);
    expectNear(l.detector->transform().position(), {0, 0, 11.5f});
}

TEST(ReflectiveLine, SphereVariantStopsItsRadiusInFrontOfAWall) {
    GeometryWorld g;
    g.box("Wall", {0, 0, 12}, {10, 10, 1}, kWalls);
    Laser l(g, G_AddReflectiveLine::RayCastType::SphereCast, 0.5f);
    g.ticks(2);
    ASSERT_EQ(l.line->positionCount(), 2);
    // The point is the sphere's centre at contact: the face at 11.5 less the radius of 0.5.
    expectNear(l.point(1), {0, 0, 11.0f}, 0.02f);
    EXPECT_EQ(l.block->hitDistance, 0) << "the sphere variant leaves it";
}

TEST(ReflectiveLine, SwitchesOffHideTheLineAndTheDetector) {
    GeometryWorld g;
    Laser l(g, G_AddReflectiveLine::RayCastType::RayCast);
    g.ticks(2);
    ASSERT_EQ(l.line->positionCount(), 4);  // nothing in reach: the far end three times
    expectNear(l.point(1), {0, 0, 20});
    l.block->isDrawLine.setConstant(false);
    g.ticks(1);
    EXPECT_FALSE(l.line->enabled());
    EXPECT_FALSE(l.detector->activeSelf());
    // Drawing is switched on again so that the gameplay mode alone accounts for the hidden line.
    l.block->isDrawLine.setConstant(true);
    l.block->isEnableGameplayMode.setConstant(false);
    g.ticks(1);
    EXPECT_FALSE(l.line->enabled());

    // Cast type Nothing keeps the last path as it was.
    l.block->isEnableGameplayMode.setConstant(true);
    l.block->selectRayCastType = G_AddReflectiveLine::RayCastType::Nothing;
    g.ticks(1);
    EXPECT_EQ(l.line->positionCount(), 4);
}

TEST(ReflectiveLine, NoStepsOrNoLengthLeaveOnlyTheStartPoint) {
    // With no steps the path is just the line start at z = -0.5. With three steps of no length all
    // four points are still written, and the last lies on the muzzle at the origin.
    for (auto [count, length] : {std::pair{0, 20}, std::pair{3, 0}}) {
        GeometryWorld g;
        g.box("Mirror", {0, 0, 5}, {4, 2, 0.01f}, kMirrors, 45);
        Laser l(g, G_AddReflectiveLine::RayCastType::RayCast);
        // Changed after the block woke but before the first tick, so the first path drawn already
        // uses these values.
        l.block->reflectionCount = count;
        l.block->lineLength = length;
        g.ticks(2);
        EXPECT_EQ(l.line->positionCount(), count == 0 ? 1 : 4) << count << " " << length;
        expectNear(l.point(l.line->positionCount() - 1),
                   count == 0 ? rim::Vec3{0, 0, -0.5f} : rim::Vec3{0, 0, 0});
    }
}

}  // namespace
}  // namespace quorvel
