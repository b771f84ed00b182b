/*
 * Checks raycasts, sphere casts and overlap queries: what they hit, in which order, at what
 * distance and under which layer and trigger filters. Most tests share two walls set up by
 * QueriesTest, whose near faces are at z = 4.5 and 9.5, and most expected distances follow from
 * those numbers. Some calls go through the fixture's PhysicsWorld and others through the static
 * Physics functions. After objects are added or changed, a tick or syncTransforms() comes before
 * the next query.
 */
#include <algorithm>
#include <cmath>

#include "tests/physics/physics_fixture.h"

namespace rim::testing {
namespace {

// A row of walls along +z: near one on layer 3 at z = 5, far one on layer 4 at z = 10.
class QueriesTest : public PhysicsTest {
protected:
    void SetUp() override {
        near = &box("Near", {0, 0, 5}, {4, 4, 1}, 3);
        far = &box("Far", {0, 0, 10}, {4, 4, 1}, 4);
        // One tick lets the physics world take in the new walls before any query is made.
        ticks(1);
    }
    SceneObject* near = nullptr;
    SceneObject* far = nullptr;
};

struct RayCase {
    const char* name;
    int mask;
    const char* expected;  // nullptr: no hit
    float distance;
};

class RayMasks : public QueriesTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMasks, HitTheNearestColliderOnTheMask) {
    RaycastHit hit;
    // The direction has length 2 on purpose. The expected distance is still 4.5, not 2.25, so
    // distances are in world units whatever the direction's length.
    bool found = physics.raycast({0, 0, 0}, {0, 0, 2}, &hit, 100, GetParam().mask);
    if (!GetParam().expected) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->sceneObject().name(), GetParam().expected);
    EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, GetParam().distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // With no body involved, the hit's transform is that of the collider itself.
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
}

INSTANTIATE_TEST_SUITE_P(Layers, RayMasks,
                         ::testing::Values(RayCase{"all", layers::kAll, "Near", 4.5f},
                                           RayCase{"near only", 1 << 3, "Near", 4.5f},
                                           RayCase{"far only", 1 << 4, "Far", 9.5f},
                                           RayCase{"neither", 1 << 5, nullptr, 0},
                                           RayCase{"empty", 0, nullptr, 0}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "near only" becomes "near_only".
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST_F(QueriesTest, MaximumDistanceCutsTheRay) {
    // The wall's face at 4.5 lies between the two limits tried here. The hit argument may be null
    // when only the yes or no matters.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, nullptr, 4.4f));
    EXPECT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, nullptr, 4.6f));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, -1}, nullptr));  // nothing behind
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}, nullptr));   // no direction
}

TEST_F(QueriesTest, IgnoreRaycastLayerIsLeftOutByDefault) {
    near->setLayer(layers::kIgnoreRaycast);
    ticks(1);
    RaycastHit hit;
    // No mask is passed, so the default one applies and the ray goes on to the far wall; AllLayers
    // below brings the near wall back.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Far");
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Near");
}

TEST_F(QueriesTest, RaycastAllReportsEveryHitNearestFirst) {
    auto hits = Physics::raycastAll({0, 0, 20}, {0, 0, -1}, 100, layers::kAll);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->sceneObject().name(), "Far");
    EXPECT_EQ(hits[1].collider->sceneObject().name(), "Near");
    // From z = 20 looking back, the rays meet the walls' other faces, at 10.5 and 5.5. Each wall
    // is reported once, with no second hit where the ray leaves it.
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 14.5f, 1e-3f);
}

TEST_F(QueriesTest, TriggersAreHitUnlessTheQuerySaysOtherwise) {
    near->getComponent<Collider>()->isTrigger = true;
    ticks(1);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Near");
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, &hit, kInfinity, layers::kAll,
                                QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Far");
    // The flag only sets what happens when a query does not say. The call above already ignored
    // triggers while the flag let them be hit, and the last one below hits them with the flag off.
    physics.queriesHitTriggers = false;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Far");
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, &hit, kInfinity, layers::kAll,
                                QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Near");
}

TEST_F(QueriesTest, SphereCastTouchesWhatAThinRayMisses) {
    // Offset sideways by 2.3: the ray passes the walls' edge (half width 2), the sphere
    // of radius 0.5 does not.
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({2.3f, 0, 0}, {0, 0, 1}, &hit, 100, 1 << 3));
    ASSERT_TRUE(physics.sphereCast({2.3f, 0, 0}, 0.5f, {0, 0, 1}, &hit, 100, 1 << 3));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Near");
    EXPECT_NEAR(hit.point.x, 2.0f, 0.02f);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.02f);
    // The sphere meets the wall's edge at x = 2, off its centre line by 0.3, so its centre is
    // still sqrt(0.25 - 0.09) = 0.4 short of the face and the distance is about 4.1.
    EXPECT_GT(hit.distance, 4.0f - 0.5f);
    EXPECT_LT(hit.distance, 4.5f);
    // Layer filter: the far wall only.
    ASSERT_TRUE(physics.sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, &hit, 100, 1 << 4));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Far");
    // The distance is how far the centre travels, 9.5 minus the radius of 0.5, while the point
    // lies on the wall's surface at 9.5.
    EXPECT_NEAR(hit.distance, 9.0f, 0.01f);
    EXPECT_NEAR(hit.point.z, 9.5f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST_F(QueriesTest, SphereCastPassesOverWhatItStartsInside) {
    RaycastHit hit;
    // The sphere starts at the centre of the near wall, which is passed over even though the mask
    // includes it.
    ASSERT_TRUE(physics.sphereCast({0, 0, 5}, 0.5f, {0, 0, 1}, &hit, 100, layers::kAll));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Far");
}

TEST_F(QueriesTest, OverlapSphereFindsWhatTouchesIt) {
    // A radius of 2 around 7.5 reaches exactly to the faces at 5.5 and 9.5, so bare touching
    // counts; 1.9 stops 0.1 short of both.
    auto found = Physics::overlapSphere({0, 0, 7.5f}, 2.0f);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->sceneObject().name());
    // Sorted because the test does not depend on the order in which overlaps are returned.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Far", "Near"}));
    EXPECT_EQ(Physics::overlapSphere({0, 0, 7.5f}, 1.9f).size(), 0u);
    ASSERT_EQ(Physics::overlapSphere({0, 0, 7.5f}, 2.0f, 1 << 4).size(), 1u);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 7.5f}, 2.0f, 1 << 4)[0]->sceneObject().name(), "Far");
}

TEST_F(QueriesTest, HitsOnABodyNameTheChildColliderAndTheBody) {
    SceneObject& cart = w.create("Cart", {0, 0, -10});
    Rigidbody& rb = *cart.addComponent<Rigidbody>();
    rb.isKinematic = true;
    SceneObject& front = box("Front", {0, 0, 1}, {1, 1, 1});
    SceneObject& back = box("Back", {0, 0, -1}, {1, 1, 1});
    // Keeping the local poses puts Front at z = -9 and Back at z = -11, so a ray from -20 meets
    // Back first, at -11.5.
    front.transform().setParent(&cart.transform(), false);
    back.transform().setParent(&cart.transform(), false);
    ticks(1);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, -20}, {0, 0, 1}, &hit, 100, layers::kAll));
    EXPECT_EQ(hit.collider, back.getComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, &rb);
    // For a collider that belongs to a body, the hit gives the body's transform instead of the
    // child's, unlike for the plain walls above.
    EXPECT_EQ(hit.transform(), &cart.transform());
    EXPECT_NEAR(hit.distance, 20.0f - 11.5f, 1e-3f);
    // A child on a layer outside the mask is passed over, its sibling is not.
    back.setLayer(6);
    ticks(1);
    // Only layer 0 is queried, which leaves out Back on 6 and the walls on 3 and 4.
    ASSERT_TRUE(physics.raycast({0, 0, -20}, {0, 0, 1}, &hit, 100, 1 << 0));
    EXPECT_EQ(hit.collider, front.getComponent<Collider>());
}

TEST_F(QueriesTest, QueriesSeeCollidersMovedSinceTheLastStepOnceSynced) {
    near->transform().setPosition({0, 0, 2});
    RaycastHit hit;
    // Stands in for a tick: it makes the move visible to queries without advancing the simulation.
    // The face is then at 2 - 0.5 = 1.5.
    physics.syncTransforms();
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

TEST_F(QueriesTest, ShapesOfEveryKindAreHit) {
    SceneObject& ball = w.create("Ball", {0, 10, 0});
    ball.addComponent<SphereCollider>()->radius = 1;
    SceneObject& pill = w.create("Pill", {5, 10, 0});
    CapsuleCollider& capsule = *pill.addComponent<CapsuleCollider>();
    capsule.height = 4;
    capsule.radius = 0.5f;
    SceneObject& hull = w.create("Hull", {10, 10, 0});
    hull.transform().setLocalScale({2, 2, 2});
    hull.addComponent<MeshCollider>();  // the unit cube, scaled to 2
    ticks(1);
    struct Probe {
        Vec3 from;
        const char* name;
        float distance;
    };
    // Every ray starts at y = 20. The ball's top is at 11; the capsule's height of 4 includes its
    // round ends, so its top is at 12; the scaled cube's top is at 11.
    for (Probe p : {Probe{{0, 20, 0}, "Ball", 9.0f}, Probe{{5, 20, 0}, "Pill", 8.0f},
                    Probe{{10, 20, 0}, "Hull", 9.0f}}) {
        RaycastHit hit;
        ASSERT_TRUE(physics.raycast(p.from, {0, -1, 0}, &hit, 100, layers::kAll)) << p.name;
        EXPECT_EQ(hit.collider->sceneObject().name(), p.name);
        EXPECT_NEAR(hit.distance, p.distance, 0.02f) << p.name;
    }
}

TEST(LargeShapes, RaysMeetAKilometreWideGroundExactly) {
    PhysicsScene s;
    s.box("Ground", {0, -0.5f, 0}, {2000, 1, 2000});
    s.ticks(1);
    for (int i = 0; i < 200; ++i) {
        // fmod spreads the start points over 0 to 900 on both axes, inside the ground's half width
        // of 1000. Starting 0.8 above the surface leaves the 1.2 ray only 0.4 to spare.
        Vec3 from{std::fmod(i * 73.1f, 900.0f), 0.8f, std::fmod(i * 31.7f, 900.0f)};
        RaycastHit hit;
        ASSERT_TRUE(s.physics.raycast(from, {0, -1, 0}, &hit, 1.2f)) << from.x << " " << from.z;
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
        ASSERT_TRUE(s.physics.sphereCast(from + Vec3{0, 2, 0}, 0.5f, {0, -1, 0}, &hit, 5));
        // The sphere's centre starts at 2.8 and stops one radius above the ground, at 0.5, so it
        // travels 2.3.
        EXPECT_NEAR(hit.distance, 2.3f, 1e-3f);
    }
}

TEST(PhysicsWithoutWorld, QueriesFindNothingAndSaySo) {
    // A bare TestWorld instead of PhysicsScene, so nothing has installed a physics world. The
    // query then returns false and logs a message naming the call that is needed.
    TestWorld w;
    w.step();
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(w.log().contains("installPhysics"));
}

}  // namespace
}  // namespace rim::testing
