/*
 * Checks rigid bodies by building a small scene, running a fixed number of physics ticks and
 * comparing poses and velocities with values worked out by hand. A tick is 0.02 s, so 50 make a
 * second. A push with Impulse or VelocityChange shows in the velocity at once, while falling,
 * contact and changes made through the transform are looked at after ticks. Tests that need a
 * simple sum turn gravity off. An exact comparison on a position that should be held means that
 * not even rounding may shift it.
 */
#include <cmath>

#include "tests/physics/physics_fixture.h"

namespace rim::testing {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, FallsUnderGravityAndRestsOnABox) {
    floor();
    Rigidbody& crate = boxBody("Crate", {0, 5, 0});
    ticks(25);  // half a second of free fall
    EXPECT_NEAR(crate.velocity().y, -9.81f * 0.5f, 0.01f);
    // Free fall covers 0.5 * 9.81 * 0.25 = 1.23 in this time; the 0.1 leaves room for the error of
    // stepping.
    EXPECT_LT(crate.transform().position().y, 5.0f - 0.5f * 9.81f * 0.25f + 0.1f);
    ticks(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-3f);
    EXPECT_LT(crate.velocity().length(), 0.05f);
    EXPECT_TRUE(approximately(crate.transform().rotation(), Quat::identity(), 0.5f));
}

struct ShapeCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything.
    void (*make)(SceneObject&);
    float restHeight;  // of the object's origin on a floor at 0
};

class ShapesRest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapesRest, OnTheirLowestPoint) {
    floor();
    SceneObject& o = w.create(GetParam().name, {0, 3, 0});
    GetParam().make(o);
    o.addComponent<Rigidbody>();
    ticks(200);
    EXPECT_NEAR(o.transform().position().y, GetParam().restHeight, 0.02f);
    EXPECT_NEAR(o.transform().position().x, 0.0f, 0.01f);
}

// Each height is how far the origin stands above the shape's lowest point. The sphere scaled by 3
// rests at 0.25 * 3 = 0.75; the offset box has its underside at 1 - 0.25 = 0.75 above the origin,
// which so ends up below the floor at -0.75.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapesRest,
    ::testing::Values(
        ShapeCase{"Sphere",
                  [](SceneObject& o) { o.addComponent<SphereCollider>()->radius = 0.25f; }, 0.25f},
        ShapeCase{"ScaledSphere",
                  [](SceneObject& o) {
                      o.transform().setLocalScale({1, 3, 1});  // the largest axis counts
                      o.addComponent<SphereCollider>()->radius = 0.25f;
                  },
                  0.75f},
        ShapeCase{"LyingCapsule",
                  [](SceneObject& o) {
                      CapsuleCollider& c = *o.addComponent<CapsuleCollider>();
                      // Direction 0 lays the capsule along x, so it rests on its side at the
                      // height of its radius.
                      c.direction = 0;
                      c.radius = 0.3f;
                  },
                  0.3f},
        ShapeCase{"OffsetBox",
                  [](SceneObject& o) {
                      BoxCollider& b = *o.addComponent<BoxCollider>();
                      b.center = {0, 1, 0};
                      b.size = {2, 0.5f, 2};
                  },
                  -0.75f},
        ShapeCase{"Hull",
                  [](SceneObject& o) {
                      o.addComponent<MeshCollider>()->setVertices(
                          {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 1, 0}});
                  },
                  0.01f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    // Each shot gets its own wall, 0.1 thick at z = 10. At 150 * 0.02 = 3 a tick the ball stands
    // at z = 9 and then at 12, so it touches the wall at neither end of the step; the sweep in
    // between is what Continuous adds.
    auto shoot = [&](const std::string& name, float x, CollisionDetectionMode mode) {
        box(name + "Wall", {x, 0, 10}, {2, 2, 0.1f});
        Rigidbody& rb = sphereBody(name, {x, 0, 0}, 0.1f);
        rb.useGravity = false;
        rb.collisionDetectionMode = mode;
        rb.setVelocity({0, 0, 150});  // 3 units a tick: past the wall in one step
        return &rb;
    };
    Rigidbody* discrete = shoot("Discrete", 0, CollisionDetectionMode::Discrete);
    Rigidbody* continuous = shoot("Continuous", 5, CollisionDetectionMode::Continuous);
    ticks(10);
    EXPECT_GT(discrete->position().z, 12.0f);
    EXPECT_LT(continuous->position().z, 10.0f);
}

TEST_F(BodiesTest, BodyWithoutGravityFloats) {
    Rigidbody& rb = boxBody("Balloon", {0, 2, 0});
    rb.useGravity = false;
    ticks(50);
    EXPECT_EQ(rb.transform().position().y, 2.0f);
    rb.useGravity = true;  // changed at run time
    ticks(10);
    EXPECT_LT(rb.transform().position().y, 2.0f);
}

struct ModeCase {
    ForceMode mode;
    float expectedSpeed;  // after one tick, for 10 units on a body of mass 2
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ChangeTheVelocityByTheirRule) {
    Rigidbody& rb = boxBody("Body", {0, 0, 0}, {1, 1, 1}, 2.0f);
    rb.useGravity = false;
    rb.addForce({10, 0, 0}, GetParam().mode);
    ticks(1);
    EXPECT_NEAR(rb.velocity().x, GetParam().expectedSpeed, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
}

// With mass 2 and a tick of 0.02 s, Force gives 10 / 2 * 0.02 = 0.1, Acceleration 10 * 0.02 = 0.2,
// Impulse 10 / 2 = 5 and VelocityChange 10. The first two depend on time, the first and third on
// mass.
INSTANTIATE_TEST_SUITE_P(
    All, ForceModes,
    ::testing::Values(ModeCase{ForceMode::Force, 10.0f / 2 * PhysicsTest::kTick},
                      ModeCase{ForceMode::Acceleration, 10.0f * PhysicsTest::kTick},
                      ModeCase{ForceMode::Impulse, 10.0f / 2},
                      ModeCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(BodiesTest, RelativeForceFollowsTheBodysRotation) {
    Rigidbody& rb = boxBody("Body", {0, 0, 0});
    rb.useGravity = false;
    rb.transform().setRotation(Quat::euler(0, 90, 0));  // forward is now +x
    // Lets the body take over the rotation set on its transform before the force is turned by it.
    ticks(1);
    rb.addRelativeForce({0, 0, 4}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.velocity().x, 4.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-4f);
}

TEST_F(BodiesTest, ForceAtAPointOffTheCentreAlsoSpins) {
    Rigidbody& rb = boxBody("Body", {0, 0, 0});
    rb.useGravity = false;
    // The lever (0.5, 0, 0) crossed with the impulse (0, 0, 10) gives (0, -5, 0), a spin about y;
    // the sign is not what is tested.
    rb.addForceAtPosition({0, 0, 10}, {0.5f, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().z, 10.0f, 1e-4f);
    EXPECT_GT(std::fabs(rb.angularVelocity().y), 1.0f);
    Rigidbody& other = boxBody("Centred", {5, 0, 0});
    other.useGravity = false;
    // The point is in world space and here is the body's centre, so there is no lever and no spin.
    other.addForceAtPosition({0, 0, 10}, {5, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(other.angularVelocity().length(), 0.0f, 1e-5f);
}

TEST_F(BodiesTest, TorqueModes) {
    Rigidbody& a = boxBody("A", {0, 0, 0});
    Rigidbody& b = boxBody("B", {5, 0, 0});
    a.useGravity = b.useGravity = false;
    a.angularDrag = b.angularDrag = 0;
    a.addTorque({0, 3, 0}, ForceMode::VelocityChange);
    b.addTorque({0, 3, 0}, ForceMode::Impulse);  // depends on the inertia
    EXPECT_NEAR(a.angularVelocity().y, 3.0f, 1e-4f);
    // The impulse is divided by the inertia, 3 / (1/6) = 18.
    EXPECT_GT(b.angularVelocity().y, 3.0f);  // a unit cube of mass 1 has inertia 1/6
}

TEST_F(BodiesTest, DragSlowsByItsRatePerStep) {
    Rigidbody& rb = boxBody("Body", {0, 0, 0});
    rb.useGravity = false;
    rb.drag = 2;
    rb.setVelocity({10, 0, 0});
    ticks(1);
    // The rate goes into the divisor: 10 / 1.04 = 9.615. Multiplying by 1 - 0.04 would give 9.6,
    // which the tolerance tells apart.
    EXPECT_NEAR(rb.velocity().x, 10.0f / (1.0f + 2 * kTick), 1e-3f);
}

TEST_F(BodiesTest, ExplosionPushesNearerBodiesHarderAndNothingBeyondItsRadius) {
    Vec3 blast{0, 0, 0};
    Rigidbody* bodies[4];
    for (int i = 0; i < 4; ++i) {
        bodies[i] = &sphereBody("Body" + std::to_string(i), {0, 0, 1.5f + 2.0f * i}, 0.5f);
        bodies[i]->useGravity = false;
    }
    // Nearest points at 1, 3, 5 and 7: the last lies beyond the radius.
    for (Rigidbody* rb : bodies) rb->addExplosionForce(10, blast, 6, 0, ForceMode::Impulse);
    // The push falls off linearly from the blast to the radius, measured to the nearest point of
    // the body: 10 * (1 - 1/6) = 8.33, then 5, then 1.67.
    EXPECT_NEAR(bodies[0]->velocity().z, 10.0f * (1 - 1.0f / 6), 1e-3f);
    EXPECT_NEAR(bodies[1]->velocity().z, 10.0f * (1 - 3.0f / 6), 1e-3f);
    EXPECT_NEAR(bodies[2]->velocity().z, 10.0f * (1 - 5.0f / 6), 1e-3f);
    EXPECT_EQ(bodies[3]->velocity(), Vec3{});
    EXPECT_NEAR(bodies[0]->velocity().x, 0.0f, 1e-5f);
}

TEST_F(BodiesTest, ExplosionUpwardModifierLiftsThePush) {
    Rigidbody& flat = sphereBody("Flat", {0, 0, 2}, 0.5f);
    Rigidbody& lifted = sphereBody("Lifted", {10, 0, 2}, 0.5f);
    flat.useGravity = lifted.useGravity = false;
    // Both balls are 2 from their blast with the nearest point at 1.5, so both get 10 * (1 - 1.5 /
    // 5) = 7.
    flat.addExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    lifted.addExplosionForce(10, {10, 0, 0}, 5, 2, ForceMode::Impulse);
    EXPECT_NEAR(flat.velocity().y, 0.0f, 1e-5f);
    EXPECT_GT(lifted.velocity().y, 1.0f);
    // Same fall-off: the modifier changes the direction only.
    EXPECT_NEAR(lifted.velocity().length(), flat.velocity().length(), 1e-3f);
}

struct ConstraintCase {
    RigidbodyConstraints constraints;
    bool holdsX, holdsY, holdsZ;
};

class Constraints : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(Constraints, HoldTheirAxesAgainstVelocityAndCollisions) {
    floor();
    Rigidbody& rb = boxBody("Body", {0, 3, 0});
    rb.constraints = GetParam().constraints;
    rb.setVelocity({4, 4, 4});
    rb.addTorque({5, 5, 5}, ForceMode::VelocityChange);
    // Something in the way on every free axis.
    box("Wall", {3, 3, 3}, {1, 8, 1});
    ticks(100);
    Vec3 p = rb.transform().position();
    // A held axis must match exactly. A free one must have moved, so a constraint that locks too
    // much fails as well.
    if (GetParam().holdsX)
        EXPECT_EQ(p.x, 0.0f);
    else
        EXPECT_NE(p.x, 0.0f);
    if (GetParam().holdsY)
        EXPECT_EQ(p.y, 3.0f);
    else
        EXPECT_NE(p.y, 3.0f);
    if (GetParam().holdsZ)
        EXPECT_EQ(p.z, 0.0f);
    else
        EXPECT_NE(p.z, 0.0f);
}

using RC = RigidbodyConstraints;
INSTANTIATE_TEST_SUITE_P(Axes, Constraints,
                         ::testing::Values(ConstraintCase{RC::FreezePositionX, true, false, false},
                                           ConstraintCase{RC::FreezePositionY, false, true, false},
                                           ConstraintCase{RC::FreezePositionZ, false, false, true},
                                           ConstraintCase{RC::FreezePositionX | RC::FreezePositionZ,
                                                          true, false, true},
                                           ConstraintCase{RC::FreezePosition, true, true, true}));

TEST_F(BodiesTest, FrozenRotationKeepsTheOrientationThroughAHit) {
    floor();
    Rigidbody& rb = boxBody("Body", {0, 0.5f, 0});
    rb.constraints = RC::FreezeRotation;
    ticks(5);
    // The hit lands on an upper edge, off the centre, and would spin a body that is free to turn.
    rb.addForceAtPosition({0, 0, 50}, {0.5f, 1.0f, 0}, ForceMode::Impulse);
    ticks(50);
    EXPECT_EQ(rb.transform().rotation(), Quat::identity());
    EXPECT_GT(rb.transform().position().z, 1.0f);
}

TEST_F(BodiesTest, ConstraintsChangedAtRunTimeTakeEffect) {
    Rigidbody& rb = boxBody("Body", {0, 0, 0});
    rb.useGravity = false;
    rb.setVelocity({0, 0, 5});
    ticks(5);
    float z = rb.transform().position().z;
    EXPECT_GT(z, 0.0f);
    rb.constraints = RC::FreezePositionZ;
    rb.setVelocity({0, 0, 5});
    // No tick has run: the frozen axis is stripped from the velocity as it is set.
    EXPECT_EQ(rb.velocity().z, 0.0f);
    ticks(5);
    EXPECT_EQ(rb.transform().position().z, z);
    rb.constraints = RC::None;
    // The velocity on z was dropped while frozen, so it has to be given again.
    rb.setVelocity({0, 0, 5});
    ticks(5);
    EXPECT_GT(rb.transform().position().z, z);
}

TEST_F(BodiesTest, LowCentreOfMassKeepsATallBoxUpright) {
    floor();
    // A box 0.6 wide and 2 tall tips over beyond atan(0.3 / 1) = 16.7 degrees, so 35 topples the
    // plain one. The other has its centre of mass 1.5 below the middle, under its own base at 1,
    // and so swings back.
    auto drop = [&](const std::string& name, float x, bool lowCentre) -> Rigidbody& {
        Rigidbody& rb = boxBody(name, {x, 1.3f, 0}, {0.6f, 2.0f, 0.6f});
        rb.transform().setRotation(Quat::euler(0, 0, 35));
        if (lowCentre) rb.setCenterOfMass({0, -1.5f, 0});
        return rb;
    };
    Rigidbody& plain = drop("Plain", 0, false);
    Rigidbody& weighted = drop("Weighted", 5, true);
    ticks(300);
    Vec3 plainUp = plain.transform().up();
    Vec3 weightedUp = weighted.transform().up();
    EXPECT_LT(std::fabs(plainUp.y), 0.2f);  // toppled onto its side
    EXPECT_GT(weightedUp.y, 0.98f);         // righted itself
    EXPECT_NEAR(Vec3::distance(weighted.worldCenterOfMass(),
                               weighted.position() + weighted.rotation() * Vec3{0, -1.5f, 0}),
                0.0f, 1e-3f);
}

TEST_F(BodiesTest, SettingThePoseTeleportsAndMovesTheTransformAtOnce) {
    Rigidbody& rb = boxBody("Body", {0, 0, 0});
    rb.useGravity = false;
    rb.setVelocity({1, 0, 0});
    rb.setPosition({10, 2, 3});
    EXPECT_EQ(rb.transform().position(), (Vec3{10, 2, 3}));
    EXPECT_EQ(rb.position(), (Vec3{10, 2, 3}));
    rb.setRotation(Quat::euler(0, 45, 0));
    EXPECT_TRUE(approximately(rb.transform().rotation(), Quat::euler(0, 45, 0)));
    ticks(1);
    EXPECT_NEAR(rb.position().x, 10.0f + kTick, 1e-4f);  // the velocity was kept
}

TEST_F(BodiesTest, MovingTheTransformTeleportsADynamicBody) {
    floor();
    Rigidbody& rb = boxBody("Body", {0, 0.5f, 0});
    ticks(20);
    rb.transform().setPosition({4, 3, 0});
    // A move through the transform is checked after a tick; in that tick the body falls by only
    // about 0.004.
    ticks(1);
    EXPECT_NEAR(rb.position().x, 4.0f, 1e-4f);
    EXPECT_GT(rb.position().y, 2.9f);
}

TEST_F(BodiesTest, MoveRotationOfADynamicBodyTurnsItAtOnce) {
    Rigidbody& rb = boxBody("Body", {0, 0, 0});
    rb.useGravity = false;
    // Two physics moves in one tick add up, each starting from the body's rotation.
    rb.moveRotation(rb.rotation() * Quat::euler(0, 10, 0));
    rb.moveRotation(rb.rotation() * Quat::euler(0, 10, 0));
    EXPECT_NEAR(rb.rotation().eulerAngles().y, 20.0f, 1e-3f);
}

TEST_F(BodiesTest, KinematicBodyFollowsItsMovesAndPushesDynamicBodies) {
    floor();
    Rigidbody& pusher = boxBody("Pusher", {-3, 0.5f, 0}, {1, 1, 1}, 10);
    pusher.isKinematic = true;
    Rigidbody& crate = boxBody("Crate", {0, 0.5f, 0});
    ticks(10);
    for (int i = 0; i < 100; ++i) {
        // Built on the body's own position each time, 100 moves of 0.05 take it from -3 to 2, its
        // front face to 2.5.
        pusher.movePosition(pusher.position() + Vec3{0.05f, 0, 0});
        ticks(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);  // no gravity on it
    EXPECT_GT(crate.position().x, 2.5f);                        // pushed along ahead of it
    pusher.addForce({0, 1000, 0}, ForceMode::Impulse);          // forces do not move it
    ticks(5);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);
}

TEST_F(BodiesTest, SwitchingKinematicOffLetsTheBodyFall) {
    Rigidbody& rb = boxBody("Body", {0, 5, 0});
    rb.isKinematic = true;
    ticks(20);
    EXPECT_EQ(rb.transform().position().y, 5.0f);
    rb.isKinematic = false;
    ticks(20);
    // 0.4 s of fall covers about 0.78, so 4.5 is a loose bound.
    EXPECT_LT(rb.transform().position().y, 4.5f);
}

TEST_F(BodiesTest, CollidersOnChildObjectsFormOneBody) {
    floor();
    SceneObject& root = w.create("Cart", {0, 3, 0});
    Rigidbody& rb = *root.addComponent<Rigidbody>();
    SceneObject& left = box("Left", {-1, 0, 0}, {1, 1, 1});
    SceneObject& right = box("Right", {1, 0, 0}, {1, 1, 1});
    // With false the child keeps its local pose, so the boxes sit at -1 and 1 beside the root and
    // not where they were in the world.
    left.transform().setParent(&root.transform(), false);
    right.transform().setParent(&root.transform(), false);
    ticks(150);
    EXPECT_NEAR(rb.position().y, 0.5f, 0.02f);
    EXPECT_NEAR(left.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(right.transform().position().x - left.transform().position().x, 2.0f, 1e-3f);
    EXPECT_EQ(left.getComponent<Collider>()->attachedRigidbody(), &rb);
    // The floor is a collider without a body and does not count.
    EXPECT_EQ(physics.bodyCount(), 1u);
}

TEST_F(BodiesTest, BodyAddedToAStaticColliderMakesItFall) {
    floor();
    SceneObject& brick = box("Brick", {0, 3, 0}, {1, 1, 1});
    ticks(10);
    EXPECT_EQ(brick.transform().position().y, 3.0f);
    Rigidbody& rb = *brick.addComponent<Rigidbody>();
    rb.addForce({0, 0, 2}, ForceMode::VelocityChange);  // usable at once
    ticks(150);
    EXPECT_NEAR(brick.transform().position().y, 0.5f, 0.02f);
    EXPECT_GT(brick.transform().position().z, 0.5f);
}

TEST_F(BodiesTest, RemovingTheBodyLeavesItsColliderStatic) {
    floor();
    Rigidbody& rb = boxBody("Crate", {0, 3, 0});
    ticks(10);
    // Read now, as rb is gone after the next line. The crate's top is at y + 0.5 and the ball's
    // radius is 0.5, hence y + 1 below.
    float y = rb.transform().position().y;
    w.runtime().destroyImmediate(&rb);
    Rigidbody& ball = sphereBody("Ball", {0, 6, 0}, 0.5f);
    ticks(150);
    EXPECT_NEAR(ball.position().y, y + 1.0f, 0.03f);  // lands on the crate, which stays put
}

TEST_F(BodiesTest, BodyRestingOnSomethingRemovedFallsAgain) {
    SceneObject& shelf = box("Shelf", {0, 2, 0}, {4, 0.2f, 4});
    Rigidbody& crate = boxBody("Crate", {0, 3, 0});
    ticks(300);  // long enough to fall asleep
    // Shelf top at 2.1 plus half the crate gives 2.6. A body asleep has to be woken when its
    // support goes, or it would hang in the air.
    EXPECT_NEAR(crate.position().y, 2.6f, 0.02f);
    w.runtime().destroyImmediate(&shelf);
    ticks(30);
    EXPECT_LT(crate.position().y, 2.0f);
}

// Uses a bare TestWorld, as the components must exist before installPhysics is called. The floor
// counts as a collider but not as a body, which gives one body and two colliders.
TEST(PhysicsInstall, TakesUpBodiesEnabledBeforeIt) {
    TestWorld w;
    w.create("Floor", {0, -0.5f, 0}).addComponent<BoxCollider>()->size = {10, 1, 10};
    SceneObject& crate = w.create("Crate", {0, 2, 0});
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>();
    PhysicsWorld& physics = installPhysics(w.runtime());
    EXPECT_EQ(&installPhysics(w.runtime()), &physics);  // once per runtime
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(physics.colliderCount(), 2u);
    w.step(150, 0.02f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(BodiesTest, MassChangesTheEffectOfImpulses) {
    Rigidbody& rb = boxBody("Body", {0, 0, 0});
    rb.useGravity = false;
    // Changed after the body was made, and used with no tick between: 1000 / 200 = 5.
    rb.mass = 200;
    rb.addForce({1000, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().x, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace rim::testing
