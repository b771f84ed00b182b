/*
 * Checks point and ray queries against a fixed layout of static shapes. SetUp places a crate on
 * layer 3, a disc to its right, a trigger zone above and a diamond to its left, then takes one
 * step so that the turned diamond reaches the physics world. Each query is narrowed by a layer
 * mask, and triggers count unless queriesHitTriggers is off. The last test asks the static
 * functions with no physics world installed.
 */
#include <gtest/gtest.h>

#include "platform/physics2d/physics2d.h"
#include "world2d.h"

namespace rim::testing {
namespace {

class Queries2D : public World2D {
protected:
    void SetUp() override {
        crate = &box("Crate", {0, 0}, {2, 2}, false);
        crate->setLayer(3);
        disc = &circle("Disc", {5, 0}, 1.0f, false);
        zone = &box("Zone", {0, 5}, {2, 2}, false);
        zone->getComponent<BoxCollider2D>()->isTrigger = true;
        diamond = &box("Diamond", {-5, 0}, {2, 2}, false);
        // Turned by 45 degrees, the square's corners reach 1.414 from its centre along the axes,
        // while its old corners become empty space.
        diamond->transform().setRotation(Quat::euler(0, 0, 45));
        steps(1);
    }
    SceneObject* crate = nullptr;
    SceneObject* disc = nullptr;
    SceneObject* zone = nullptr;
    SceneObject* diamond = nullptr;
};

struct PointCase {
    Vec2 point;
    // Bit n selects layer n, so 1 << 3 finds just the crate's layer, its complement everything
    // else, and 0 nothing.
    int32_t mask;
    const char* expected;  // object name, or "" for nothing
};

TEST_F(Queries2D, OverlapPointFindsTheShapeUnderThePointOnTheMaskedLayers) {
    // The disc rows differ by little: offsets (0.7, 0.7) lie 0.99 from the centre and hit, (0.8,
    // 0.8) lie 1.13 away and miss. For the diamond, 1.3 is under 1.414, but 0.9 + 0.9 = 1.8 is
    // not.
    const PointCase cases[] = {
        {{0.9f, -0.9f}, kAllLayers2D, "Crate"},
        {{1.1f, 0}, kAllLayers2D, ""},
        {{0.5f, 0.5f}, 1 << 3, "Crate"},
        {{0.5f, 0.5f}, ~(1 << 3), ""},
        {{0.5f, 0.5f}, 0, ""},
        {{5.7f, 0.7f}, kAllLayers2D, "Disc"},  // inside the circle's square, inside the circle
        {{5.8f, 0.8f}, kAllLayers2D, ""},      // inside its square, outside the circle
        {{0, 5.5f}, kAllLayers2D, "Zone"},     // triggers count by default
        {{-5, 1.3f}, kAllLayers2D, "Diamond"},
        {{-4.1f, 0.9f}, kAllLayers2D, ""},  // a corner of the unturned square
    };
    for (const PointCase& c : cases) {
        Collider2D* hit = physics.overlapPoint(c.point, c.mask);
        std::string name = hit ? hit->sceneObject().name() : "";
        EXPECT_EQ(name, c.expected) << "at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST_F(Queries2D, TriggersCanBeLeftOutOfQueries) {
    physics.queriesHitTriggers = false;
    EXPECT_EQ(physics.overlapPoint({0, 5.5f}), nullptr);
    // The downward ray would enter the zone at y = 6 before anything else, so it must pass through
    // to other shapes.
    EXPECT_FALSE(physics.raycast({0, 10}, {0, -1}, 20).collider ==
                 zone->getComponent<Collider2D>());
}

TEST_F(Queries2D, OverlapPointAllListsEveryShapeInRegistrationOrder) {
    // Spans 0 to 1 in x, inside the crate, so the point (0.5, 0) lies in both. It is registered
    // later and must come second.
    SceneObject& over = box("Over", {0.5f, 0}, {1, 1}, false);
    steps(1);
    std::vector<Collider2D*> found;
    EXPECT_EQ(physics.overlapPointAll({0.5f, 0}, found), 2u);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], crate->getComponent<Collider2D>());
    EXPECT_EQ(found[1], over.getComponent<Collider2D>());
    EXPECT_EQ(physics.overlapPoint({0.5f, 0}), crate->getComponent<Collider2D>());
    EXPECT_EQ(physics.overlapPointAll({0.5f, 0}, found, ~(1 << 3)), 1u);
    EXPECT_EQ(physics.overlapPointAll({20, 20}, found), 0u);
}

TEST_F(Queries2D, RaycastHitsTheNearestShapeWithItsDistanceAndNormal) {
    RaycastHit2D hit = physics.raycast({10, 0}, {-1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, disc->getComponent<Collider2D>());
    // The disc's right edge is at 5 + 1 = 6, four units from the start at 10, so a length of 3.9
    // just misses. With the disc masked out, the ray goes on to the crate's edge at 1, a distance
    // of 9.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 6.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-4f);

    EXPECT_FALSE(physics.raycast({10, 0}, {-1, 0}, 3.9f));  // too short
    hit = physics.raycast({10, 0}, {-1, 0}, 100, 1 << 3);   // the disc's layer left out
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, crate->getComponent<Collider2D>());
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
}

TEST_F(Queries2D, ZeroLengthRayAndRayFromInsideHitAtTheOrigin) {
    // With no direction and no length the ray acts as a point test, so it reports its own origin
    // as the hit.
    RaycastHit2D hit = physics.raycast({0.2f, 0.3f}, {0, 0}, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, crate->getComponent<Collider2D>());
    EXPECT_EQ(hit.point, Vec2(0.2f, 0.3f));
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(physics.raycast({3, 3}, {0, 0}, 0));

    // Starting at the disc's centre counts as an immediate hit, not as one on the far edge.
    hit = physics.raycast({5, 0}, {1, 0}, 10);
    EXPECT_EQ(hit.collider, disc->getComponent<Collider2D>());
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(Queries2D, TheStaticFacadeAsksTheRuntimeBeingStepped) {
    EXPECT_EQ(Physics2D::world(), &physics);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), crate->getComponent<Collider2D>());
    EXPECT_EQ(Physics2D::overlapPointAll({0, 0}).size(), 1u);
    EXPECT_TRUE(Physics2D::raycast({0, -10}, {0, 1}, 20));
}

TEST(Queries2DWithoutWorld, FindNothing) {
    TestWorld w;
    // The collider covers the origin, so the empty results come from the missing physics world and
    // not from an empty scene.
    w.create("Crate").addComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(Physics2D::overlapPointAll({0, 0}).empty());
    EXPECT_FALSE(Physics2D::raycast({0, -1}, {0, 1}, 5));
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(1, 2));
}

}  // namespace
}  // namespace rim::testing
