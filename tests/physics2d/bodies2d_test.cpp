/*
 * Checks how a 2D rigid body and its transform drive each other, step by step. The tests build
 * shapes with box and circle, set fields on the body, advance with steps and compare the outcome
 * with hand-computed motion at 0.02 s a step. Many take one step between setting fields such as
 * mass or bodyType and pushing the body, because the simulation picks those fields up at a step.
 * The last test begins without a physics world and installs one afterwards.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "world2d.h"

namespace rim::testing {
namespace {

using Bodies2D = World2D;

class GravityScale2D : public World2D, public ::testing::WithParamInterface<float> {};

TEST_P(GravityScale2D, FallsByTheScaledGravityAndWritesTheTransform) {
    SceneObject& o = box("Body", {0, 0}, {1, 1}, true);
    auto* rb = o.getComponent<Rigidbody2D>();
    rb->gravityScale = GetParam();
    steps(50);  // one second
    // At scale 1 the velocity after 50 steps is -9.81 and the drop is 9.81 * 0.0004 * 1275 =
    // 5.003, a little more than the exact 4.905, because each step moves the body with its already
    // updated velocity. Scale -0.5 makes it rise.
    float g = 9.81f * GetParam();
    EXPECT_NEAR(rb->velocity().y, -g, 1e-3f);
    // Semi-implicit Euler over 50 steps of 0.02 s.
    EXPECT_NEAR(o.transform().position().y, -g * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    EXPECT_FLOAT_EQ(o.transform().position().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScale2D, ::testing::Values(0.0f, 1.0f, 2.0f, -0.5f));

TEST_F(Bodies2D, ImpulseChangesVelocityAtOnceForceOverTheNextStep) {
    SceneObject& o = box("Body", {0, 0}, {1, 1}, true);
    auto* rb = o.getComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->mass = 2;
    // Lets the new mass reach the simulation, so that the impulse below is divided by 2.
    steps(1);

    rb->addForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);

    rb->setVelocity({});
    rb->addForce({4, 0}, ForceMode2D::Force);
    EXPECT_EQ(rb->velocity().x, 0.0f);
    steps(1);
    // A force of 4 on mass 2 for 0.02 s adds 0.04. The second step must leave that value alone,
    // which shows the force was dropped after use.
    EXPECT_NEAR(rb->velocity().x, 4.0f / 2.0f * 0.02f, 1e-6f);
    steps(1);  // forces last one step only
    EXPECT_NEAR(rb->velocity().x, 4.0f / 2.0f * 0.02f, 1e-6f);
}

TEST_F(Bodies2D, RelativeForceFollowsTheBodysRotation) {
    SceneObject& o = box("Body", {0, 0}, {1, 1}, true);
    o.transform().setRotation(Quat::euler(0, 0, 90));
    auto* rb = o.getComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    // The turned transform has to reach the body before a relative force can follow it.
    steps(1);
    rb->addRelativeForce({1, 0}, ForceMode2D::Impulse);  // the body's x axis is world up
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-5f);
}

// Pairs the lock setting with whether the body is expected to turn.
struct FreezeCase {
    bool freeze;
    bool turns;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FreezeCase.
void PrintTo(const FreezeCase& c, std::ostream* os) {
    *os << (c.freeze ? "frozen" : "free");
}

class FreezeRotation2D : public World2D, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeRotation2D, OffCentreImpulseTurnsOnlyAFreeBody) {
    SceneObject& o = box("Body", {0, 0}, {1, 1}, true);
    auto* rb = o.getComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->setFreezeRotation(GetParam().freeze);
    steps(1);
    // Pushes up half a unit right of the centre. With mass 1 and a box inertia of 1/6 that gives
    // 0.5 / (1/6) = 3 rad/s, about 172 degrees per second, so the threshold of 1 is passed easily.
    // Locked rotation must leave the transform at exactly identity.
    rb->addForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::Impulse);
    steps(10);
    EXPECT_EQ(std::fabs(rb->angularVelocity()) > 1.0f, GetParam().turns);
    EXPECT_EQ(std::fabs(rb->rotation()) > 1.0f, GetParam().turns);
    EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-4f);  // the push moves it either way
    if (GetParam().turns)
        EXPECT_NEAR(o.transform().eulerAngles().z, rb->rotation(), 1e-2f);
    else
        EXPECT_EQ(o.transform().rotation(), Quat::identity());
}

INSTANTIATE_TEST_SUITE_P(Cases, FreezeRotation2D,
                         ::testing::Values(FreezeCase{false, true}, FreezeCase{true, false}));

TEST_F(Bodies2D, FrozenAxisStaysPutWhileTheOtherMoves) {
    SceneObject& o = box("Body", {1, 2}, {1, 1}, true);
    auto* rb = o.getComponent<Rigidbody2D>();
    // Gravity stays on, so the fall in y shows that the body is still simulated while x is held.
    rb->constraints = RigidbodyConstraints2D::FreezePositionX;
    rb->setVelocity({5, 0});
    steps(50);
    EXPECT_FLOAT_EQ(o.transform().position().x, 1.0f);
    EXPECT_LT(o.transform().position().y, 0.0f);
    EXPECT_EQ(rb->velocity().x, 0.0f);

    // Replacing the constraints by the rotation lock alone frees the axis again.
    rb->constraints = RigidbodyConstraints2D::FreezeRotation;
    rb->setVelocity({5, 0});
    steps(5);
    // Five steps at speed 5 cover 5 * 5 * 0.02 = 0.5, from 1.0 to about 1.5.
    EXPECT_GT(o.transform().position().x, 1.4f);
}

TEST_F(Bodies2D, KinematicBodyFollowsItsTransformAndMovePositionPushes) {
    SceneObject& lift = box("Lift", {0, 0}, {4, 1}, true);
    auto* liftBody = lift.getComponent<Rigidbody2D>();
    liftBody->bodyType = RigidbodyType2D::Kinematic;
    // Half heights of 0.5 each put the resting crate at y = 1, so it starts with a gap of 0.05 and
    // needs the first steps to land.
    SceneObject& crate = box("Crate", {0, 1.05f}, {1, 1}, true);
    steps(30);
    EXPECT_FLOAT_EQ(lift.transform().position().y, 0.0f);  // no gravity on kinematic bodies
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.03f);

    for (int i = 1; i <= 50; ++i) {
        // The target is absolute and advances 0.04 per step, ending at 2.0. The crate has to be
        // carried along on top, from 1 to 3.
        liftBody->movePosition({0, 0.04f * i});
        steps(1);
    }
    EXPECT_NEAR(lift.transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(crate.transform().position().y, 3.0f, 0.05f);
    EXPECT_NEAR(liftBody->velocity().y, 0.0f, 1e-6f);  // the move's velocity lasts one step

    // Writing the transform directly also moves a kinematic body, at the next step.
    lift.transform().setPosition({7, 0, 0});
    steps(1);
    EXPECT_FLOAT_EQ(liftBody->position().x, 7.0f);
}

TEST_F(Bodies2D, MovingADynamicBodysTransformTeleportsIt) {
    SceneObject& o = box("Body", {0, 0}, {1, 1}, true);
    auto* rb = o.getComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->setVelocity({1, 0});
    steps(5);
    o.transform().setPosition({10, 10, 3});
    steps(1);
    // The teleport keeps the velocity: the step starts from 10 and adds 1 * 0.02. The distance
    // covered before the move does not count.
    EXPECT_NEAR(rb->position().x, 10.02f, 1e-4f);
    EXPECT_FLOAT_EQ(rb->position().y, 10.0f);
    EXPECT_FLOAT_EQ(o.transform().position().z, 3.0f);  // depth is the transform's own
}

TEST_F(Bodies2D, ChangingBodyTypeAndMassTakesEffectAtTheNextStep) {
    SceneObject& o = box("Body", {0, 0}, {1, 1}, true);
    auto* rb = o.getComponent<Rigidbody2D>();
    steps(10);
    rb->bodyType = RigidbodyType2D::Static;
    steps(1);
    // Read after the step that applied the change, so from here on the height must stay exactly
    // the same.
    float y = o.transform().position().y;
    steps(10);
    EXPECT_EQ(o.transform().position().y, y);

    rb->bodyType = RigidbodyType2D::Dynamic;
    rb->gravityScale = 0;
    rb->mass = 4;
    steps(1);
    rb->addForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(Bodies2D, SpinIsWrittenToTheTransformInDegrees) {
    SceneObject& o = circle("Wheel", {0, 0}, 0.5f, true);
    auto* rb = o.getComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    // Drag would slow the spin and the body would fall short of 90 degrees after one second.
    rb->angularDrag = 0;
    rb->setAngularVelocity(90);
    steps(50);
    EXPECT_NEAR(rb->rotation(), 90.0f, 0.05f);
    EXPECT_NEAR(o.transform().eulerAngles().z, 90.0f, 0.05f);
}

TEST_F(Bodies2D, StaticShapeFollowsItsTransform) {
    SceneObject& o = box("Wall", {0, 0}, {1, 1}, false);
    // Asked before any step: a new shape can be found at once, whereas the move below is seen
    // after a step.
    EXPECT_EQ(physics.overlapPoint({0, 0}), o.getComponent<BoxCollider2D>());
    o.transform().setPosition({5, 0, 0});
    o.transform().setLocalScale({2, 2, 1});
    steps(1);
    EXPECT_EQ(physics.overlapPoint({0, 0}), nullptr);
    // The wall now spans 4 to 6 in x and -1 to 1 in y. This point is inside only if both the move
    // and the scale were applied; unscaled, the wall would end at 5.5.
    EXPECT_EQ(physics.overlapPoint({5.9f, 0.9f}), o.getComponent<BoxCollider2D>());
}

TEST(Bodies2DWithoutWorld, BodiesKeepTheirStateAndJoinAWorldInstalledLater) {
    TestWorld w;
    SceneObject& o = w.create("Body");
    auto* rb = o.addComponent<Rigidbody2D>();
    o.addComponent<BoxCollider2D>();
    rb->setVelocity({3, 0});
    // With no world to simulate it, the body still adds up its own velocity: 3 + 1 / 1 = 4.
    rb->addForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_FALSE(rb->isSimulated());
    EXPECT_FLOAT_EQ(rb->velocity().x, 4.0f);
    w.step(5, 0.02f);
    EXPECT_FLOAT_EQ(o.transform().position().x, 0.0f);

    Physics2DWorld& physics = installPhysics2D(w.runtime());
    // Installing again must return the same world, not a second one that registers everything
    // twice.
    EXPECT_EQ(&installPhysics2D(w.runtime()), &physics);
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(physics.colliderCount(), 1u);
    EXPECT_TRUE(rb->isSimulated());
    EXPECT_FLOAT_EQ(rb->velocity().x, 4.0f);
    w.step(1, 0.02f);
    // The velocity kept from before the install moves the body 4 * 0.02 = 0.08 in its first step.
    EXPECT_NEAR(o.transform().position().x, 0.08f, 1e-5f);
}

}  // namespace
}  // namespace rim::testing
