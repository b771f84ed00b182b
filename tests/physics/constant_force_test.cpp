#include "platform/physics/constant_force.h"

#include "tests/physics/physics_fixture.h"

namespace rim::testing {
namespace {

using ConstantForceTest = PhysicsTest;

// F = m a: 10 N on 2 kg for one second gives 5 m/s.
TEST_F(ConstantForceTest, PushesItsOwnBodyEveryTick) {
    Rigidbody& body = boxBody("Crate", {0, 0, 0}, {1, 1, 1}, 2.0f);
    body.useGravity = false;
    body.sceneObject().addComponent<ConstantForce>()->force = {10, 0, 0};
    ticks(50);
    EXPECT_NEAR(body.velocity().x, 5.0f, 0.05f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f);
}

// A push on a child object acts on the parent's body and stops with the child.
TEST_F(ConstantForceTest, ChildPushesTheParentBodyWhileActive) {
    Rigidbody& body = boxBody("Crate", {0, 0, 0});
    body.useGravity = false;
    SceneObject& thruster = w.create("Thruster", {}, &body.sceneObject());
    ConstantForce& push = *thruster.addComponent<ConstantForce>();
    push.force = {0, 0, 4};
    EXPECT_EQ(push.attachedRigidbody(), &body);
    ticks(25);
    const float pushed = body.velocity().z;
    EXPECT_NEAR(pushed, 2.0f, 0.05f);
    thruster.setActive(false);
    ticks(25);
    EXPECT_NEAR(body.velocity().z, pushed, 1e-3f);
}

TEST_F(ConstantForceTest, WithoutABodyNothingHappens) {
    SceneObject& loose = w.create("Loose");
    loose.addComponent<ConstantForce>()->force = {1, 0, 0};
    ticks(10);
    EXPECT_EQ(loose.getComponent<ConstantForce>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(loose.transform().position(), Vec3{});
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace rim::testing
