/*
 * Asks the baked mesh for the nearest point, with limits on distance and area, and checks what
 * geometry does and does not become mesh. An area is a number on a box, while queries, hits and
 * agents speak in masks with one bit per area: area 3 is 1 << 3, and -1 admits them all. Boxes are
 * set up before the first query, since that query works on the mesh baked from them; after later
 * additions rebuild is called.
 */
#include <gtest/gtest.h>

#include "nav_world.h"

namespace rim::testing {
namespace {

struct SampleCase {
    const char* what;
    Vec3 source;
    float maxDistance;
    int32_t mask;
    bool found;
    Vec3 expected;  // when found (y within a cell height)
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.what;
}

class Sampling : public NavWorld, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(Sampling, FindsTheNearestMeshPointWithinTheDistanceOnTheMaskedAreas) {
    floor();  // area 0, x and z in -10..10
    navBox(w, "Mud", {20, -0.5f, 0}, {6, 1, 6}, NavGeometryMode::Walkable, 3);  // x 17..23
    const SampleCase& c = GetParam();
    std::optional<NavMeshHit> hit = nav.samplePosition(c.source, c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.found) << c.what;
    if (!hit) return;
    EXPECT_NEAR(hit->position.x, c.expected.x, 0.05f) << c.what;
    EXPECT_NEAR(hit->position.y, c.expected.y, 0.12f) << c.what;
    EXPECT_NEAR(hit->position.z, c.expected.z, 0.05f) << c.what;
    // The distance is measured in space, height included, not along the ground.
    EXPECT_NEAR(hit->distance, Vec3::distance(hit->position, c.source), 1e-4f) << c.what;
    EXPECT_LE(hit->distance, c.maxDistance) << c.what;
}

// The mesh stops a radius of 0.5 short of the floor's edge at x = 10. From x = 10.5 the nearest
// point is therefore 9.5, one unit away: inside a reach of 1.5, outside one of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sampling,
    ::testing::Values(SampleCase{"above the floor", {2, 0.3f, 3}, 1, -1, true, {2, 0, 3}},
                      SampleCase{
                          "past the edge, in reach", {10.5f, 0, 0}, 1.5f, -1, true, {9.5f, 0, 0}},
                      SampleCase{"past the edge, out of reach", {10.5f, 0, 0}, 0.5f, -1, false, {}},
                      SampleCase{"far above", {0, 6, 0}, 5, -1, false, {}},
                      SampleCase{"first area only", {2, 0, 3}, 1, 1, true, {2, 0, 3}},
                      SampleCase{"another area only", {2, 0, 3}, 1, 1 << 3, false, {}},
                      SampleCase{"the other area's floor", {20, 0, 1}, 1, 1 << 3, true, {20, 0, 1}},
                      SampleCase{"no area", {2, 0, 3}, 1, 0, false, {}},
                      SampleCase{"negative distance", {2, 0, 3}, -1, -1, false, {}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, so "no area" becomes
        // no_area. The cast matters because isalnum is undefined for a negative char.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(NavWorld, AHitNamesTheAreaItLiesIn) {
    floor();
    navBox(w, "Mud", {20, -0.5f, 0}, {6, 1, 6}, NavGeometryMode::Walkable, 3);
    EXPECT_EQ(nav.samplePosition({0, 0, 0}, 1, -1)->mask, 1);
    EXPECT_EQ(nav.samplePosition({20, 0, 0}, 1, -1)->mask, 1 << 3);
    EXPECT_EQ(NavMesh::samplePosition({20, 0, 0}, 1, -1)->mask, 1 << 3);
}

TEST_F(NavWorld, AgentsKeepToTheirAreaMask) {
    navBox(w, "Left", {-5, -0.5f, 0}, {10, 1, 4});  // area 0
    navBox(w, "Right", {5, -0.5f, 0}, {10, 1, 4}, NavGeometryMode::Walkable, 1);
    NavMeshAgent& a = agent("Agent", {-8, 0, 0});
    a.areaMask = 1;  // area 0 only
    ASSERT_TRUE(a.setDestination({3, 0, 0}));
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathPartial);
    run(6);
    EXPECT_NEAR(a.transform().position().x, 0.0f, 0.1f);  // where its areas end

    // The goal at x = 3 was kept while the path ended at the border at x = 0; widening the mask is
    // enough to complete it, with no new setDestination.
    a.areaMask = -1;
    run(3);
    EXPECT_NEAR(a.transform().position().x, 3.0f, 0.05f);
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavWorld, NothingWalkableMeansNoMesh) {
    navBox(w, "Block", {0, 1, 0}, {2, 2, 2}, NavGeometryMode::NotWalkable);
    EXPECT_FALSE(nav.rebuild());
    EXPECT_FALSE(nav.hasMesh());
    EXPECT_EQ(nav.polygonCount(), 0);
    EXPECT_FALSE(nav.samplePosition({0, 0, 0}, 10, -1).has_value());
    // An empty mesh is a normal outcome, reported by the return value and not as an error in the
    // log.
    EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(NavWorld, BadGeometryIsReportedByNameAndLosesNothingElse) {
    floor();
    navBox(w, "Mud", {20, -0.5f, 0}, {6, 1, 6}, NavGeometryMode::Walkable, 40);
    EXPECT_TRUE(nav.rebuild());
    EXPECT_TRUE(w.log().contains("NavGeometry on 'Mud': area 40 is outside 0..31"))
        << w.log().joined();
    // Area 40 was baked as 31, the top of the range, so the box can still be found.
    EXPECT_EQ(nav.samplePosition({20, 0, 0}, 1, 1 << 31)->mask, 1 << 31);

    navBox(w, "Ocean", {0, -0.5f, 0}, {50000, 1, 50000});
    EXPECT_FALSE(nav.rebuild());
    EXPECT_TRUE(w.log().contains("more than can be baked")) << w.log().joined();
    // A failed bake does not leave the earlier mesh in place.
    EXPECT_FALSE(nav.hasMesh());
}

TEST_F(NavWorld, SteepFacesAndTheTopsOfNotWalkableBoxesAreLeftOut) {
    floor();
    SceneObject& ramp = navBox(w, "Steep", {0, 0, -6}, {4, 0.2f, 4});
    ramp.transform().setRotation(Quat::euler(60, 0, 0));
    navBox(w, "Crate", {6, 1, 6}, {3, 2, 3}, NavGeometryMode::NotWalkable);
    ASSERT_TRUE(nav.hasMesh());
    // On top of the crate nothing is found within a short reach...
    EXPECT_FALSE(nav.samplePosition({6, 2, 6}, 0.5f, -1).has_value());
    // ...and next to it the floor is.
    EXPECT_TRUE(nav.samplePosition({6, 0, 2}, 0.5f, -1).has_value());
    std::optional<NavMeshHit> onRamp = nav.samplePosition({0, 1.5f, -6}, 0.5f, -1);
    EXPECT_FALSE(onRamp.has_value());
}

TEST_F(NavWorld, CalculatePathListsTheTurnsAroundAWall) {
    floor();
    navBox(w, "Wall", {0, 1, 0}, {1, 2, 12}, NavGeometryMode::NotWalkable);
    std::vector<Vec3> corners;
    ASSERT_TRUE(nav.calculatePath({-5, 0, 0}, {5, 0, 0}, -1, corners));
    ASSERT_GE(corners.size(), 4u);
    // The first and last corners are start and goal; the ones between must clear the wall's half
    // length of 6.
    for (size_t i = 1; i + 1 < corners.size(); ++i) EXPECT_GT(std::fabs(corners[i].z), 6.0f);
    EXPECT_FALSE(nav.calculatePath({-5, 0, 0}, {50, 0, 0}, -1, corners));
}

}  // namespace
}  // namespace rim::testing
