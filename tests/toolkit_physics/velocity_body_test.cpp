// G_AddVelocityTarget (3D and 2D), G_AddRigidbody and G_AddFreezeRotation_2D.
#include "tests/toolkit_physics/physics_blocks_fixture.h"
#include "toolkit/physics/bodies/body_settings.h"
#include "toolkit/physics/bodies/velocity_targets.h"

namespace quorvel::testing {
namespace {

using Space = G_AddVelocityTarget::SimulationSpace;
using Dir = G_AddVelocityTarget::ForceDirectionType;
using Dir2 = G_AddVelocityTarget_2D::ForceDirectionType;
using rim::Vec2;
using rim::Vec3;

// Puts each velocity block on a driver object apart from the body it moves. Turning the driver
// then changes the frame for local directions without turning the body, so a test can tell whose
// axes were used.
class VelocityBlocks : public PhysicsBlocks {
protected:
    // The block on its own object, turned by `turn`.
    G_AddVelocityTarget& block(rim::Rigidbody& rb, Space space, Dir dir, float speed,
                               rim::Quat turn = rim::Quat::identity()) {
        G_AddVelocityTarget& v =
            makeWith<G_AddVelocityTarget>("Driver", [&](G_AddVelocityTarget& c) {
                c.target = &rb.sceneObject();
                c.selectSimulationSpace = space;
                c.selectDirection = dir;
                c.velocitySmooth.setConstant(speed);
            });
        // The turn comes after the block has woken, so the local cases pass only if the rotation
        // is read when the operation is called.
        v.transform().setRotation(turn);
        return v;
    }
    G_AddVelocityTarget_2D& block2D(rim::Rigidbody2D& rb, Space space, Dir2 dir, float speed,
                                    rim::Quat turn = rim::Quat::identity()) {
        auto& v = makeWith<G_AddVelocityTarget_2D>("Driver2D", [&](G_AddVelocityTarget_2D& c) {
            c.target = &rb.sceneObject();
            c.selectSimulationSpace = space;
            c.selectDirection = dir;
            c.velocitySmooth.setConstant(speed);
        });
        // Only a turn about z keeps the block's right and up within the 2D plane.
        v.transform().setRotation(turn);
        return v;
    }
};

// A body that is already falling gets an upward velocity. The test checks it twice: right after
// the call, where it must be exactly the chosen speed, and one step later, where gravity has acted
// on it once.
TEST_F(VelocityBlocks, WorldUpOverridesAFallAndGravityActsOnlyAfterwards) {
    rim::Rigidbody& rb = body("Platform", {}, 3);
    rb.useGravity = true;
    ticks(10);
    ASSERT_LT(rb.velocity().y, -1.0f);
    // Adds sideways motion to the fall, so that a block changing only the y component would be
    // caught.
    rb.setVelocity({1, rb.velocity().y, 0});
    block(rb, Space::World, Dir::Up, 3).OnTriggerAddingVelocity();
    EXPECT_EQ(rb.velocity(), Vec3(0, 3, 0));  // replaced, sideways motion included
    ticks(1);
    // Not scaled by the tick or the mass: one step of gravity on top.
    EXPECT_NEAR(rb.velocity().y, 3 + physics.gravity().y * kTick, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 0, 1e-6f);
}

// A zero expected vector has a special meaning here: the velocity must stay as it was. A case
// therefore cannot ask for the body to be stopped.
struct SpaceCase {
    Space space;
    Dir dir;
    Vec3 expected;  // for speed 2 from a block object turned 90 degrees about up
};

class VelocitySpaces : public VelocityBlocks, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(VelocitySpaces, SetByDirectionAndSpace) {
    rim::Rigidbody& rb = body("Platform", {}, 3);
    ticks(1);
    // Not zero, so that a velocity left alone can be told from one wiped to zero, and slower than
    // the block's speed of 2, so it matches none of the set values.
    rb.setVelocity({0, 0, 0.5f});
    Vec3 before = rb.velocity();
    block(rb, GetParam().space, GetParam().dir, 2, rim::Quat::euler(0, 90, 0))
        .OnTriggerAddingVelocity();
    ticks(1);
    // A selection that is off leaves the velocity as it was.
    Vec3 expected = GetParam().expected == Vec3{} ? before : GetParam().expected;
    EXPECT_NEAR(Vec3::distance(rb.velocity(), expected), 0, 1e-5f) << str(rb.velocity());
}

// A turn of 90 degrees about up carries forward (0, 0, 1) to (1, 0, 0) and right (1, 0, 0) to (0,
// 0, -1). At speed 2, local right therefore gives (0, 0, -2), while up is unaffected. The two
// casts are numbers past the last enumerator, and they must behave like Nothing.
INSTANTIATE_TEST_SUITE_P(
    All, VelocitySpaces,
    ::testing::Values(SpaceCase{Space::World, Dir::Forward, {0, 0, 2}},
                      SpaceCase{Space::World, Dir::Left, {-2, 0, 0}},
                      SpaceCase{Space::World, Dir::Down, {0, -2, 0}},
                      // The block's own object gives the frame: its forward is +x.
                      SpaceCase{Space::Local, Dir::Forward, {2, 0, 0}},
                      SpaceCase{Space::Local, Dir::Right, {0, 0, -2}},
                      SpaceCase{Space::Local, Dir::Backward, {-2, 0, 0}},
                      SpaceCase{Space::Local, Dir::Up, {0, 2, 0}},
                      SpaceCase{Space::Nothing, Dir::Up, {}},
                      SpaceCase{Space::World, Dir::Nothing, {}},
                      SpaceCase{static_cast<Space>(3), Dir::Up, {}},
                      SpaceCase{Space::World, static_cast<Dir>(7), {}}));

// The switch gates only the adding operation. Setting to zero works while it is off and clears the
// linear velocity alone, so the spin of 1 survives. Switching on again does not move the body by
// itself; the next adding call does.
TEST_F(VelocityBlocks, SwitchedOffLeavesTheVelocityButZeroStillWorks) {
    rim::Rigidbody& rb = body("Platform", {}, 3);
    ticks(1);
    auto& v = block(rb, Space::World, Dir::Up, 3);
    rb.setVelocity({1, 0, 0});
    rb.setAngularVelocity({0, 1, 0});
    v.OnTriggerDisableAddingVelocity();
    v.OnTriggerAddingVelocity();
    ticks(1);
    EXPECT_NEAR(Vec3::distance(rb.velocity(), {1, 0, 0}), 0, 1e-6f);
    v.OnTriggerSetVelocityToZero();
    EXPECT_EQ(rb.velocity(), Vec3{});
    EXPECT_NEAR(rb.angularVelocity().y, 1, 1e-5f);
    v.OnTriggerEnableAddingVelocity();
    v.OnTriggerAddingVelocity();
    EXPECT_EQ(rb.velocity(), Vec3(0, 3, 0));
}

TEST_F(VelocityBlocks, WithoutATargetOrBodyNothingHappensQuietly) {
    rim::SceneObject& bare = w.create("Bare");
    auto& none = makeWith<G_AddVelocityTarget>("Driver", [](G_AddVelocityTarget&) {});
    // Space and direction are chosen here, so the missing rigidbody is what this block has to cope
    // with.
    auto& bodiless = makeWith<G_AddVelocityTarget>("Driver", [&](G_AddVelocityTarget& c) {
        c.target = &bare;
        c.selectSimulationSpace = Space::World;
        c.selectDirection = Dir::Up;
    });
    // Called directly and not through invokeOperation, so an exception would fail the test instead
    // of ending up in the log.
    none.OnTriggerAddingVelocity();
    bodiless.OnTriggerAddingVelocity();
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

TEST_F(VelocityBlocks, TwoDWorldAndLocal) {
    // Five units apart, so the two unit boxes do not touch and each shows only its own block's
    // effect.
    rim::Rigidbody2D& a = body2D("A", {0, 0}, 2);
    rim::Rigidbody2D& b = body2D("B", {5, 0}, 2);
    // Only A falls; B stays weightless, so its velocity after a step can be compared without a
    // gravity term.
    a.gravityScale = 1;
    ticks(10);
    ASSERT_LT(a.velocity().y, -1.0f);
    block2D(a, Space::World, Dir2::Up, 3).OnTriggerAddingVelocity();
    EXPECT_EQ(a.velocity(), Vec2(0, 3));
    ticks(1);
    EXPECT_NEAR(a.velocity().y, 3 + physics2d.gravity().y * kTick, 1e-4f);
    // Turned 90 degrees about z, the block's right is world up.
    auto& local = block2D(b, Space::Local, Dir2::Right, 2, rim::Quat::euler(0, 0, 90));
    local.OnTriggerAddingVelocity();
    ticks(1);
    EXPECT_NEAR(b.velocity().x, 0, 1e-5f);
    EXPECT_NEAR(b.velocity().y, 2, 1e-5f);
    // Zeroing must work in 2D as well while adding is switched off.
    local.OnTriggerDisableAddingVelocity();
    local.OnTriggerSetVelocityToZero();
    EXPECT_EQ(b.velocity(), Vec2{});
}

// ---- G_AddRigidbody ----

TEST_F(VelocityBlocks, RigidbodySettingsShowInTheNextStep) {
    rim::Rigidbody& rb = body("Crate", {}, 1);
    auto& r = makeWith<G_AddRigidbody>("Settings", [&](G_AddRigidbody& c) {
        c.target = &rb.sceneObject();
        c.massValue.setConstant(4);
        c.dragValue.setConstant(1);
        c.angularDragValue.setConstant(0.5f);
    });
    // The block has found the body from its target by the time it is awake, before any operation
    // is called.
    ASSERT_EQ(r.targetRigidbody.get(), &rb);
    ticks(1);
    r.OnTriggerSetTargetMass();
    r.OnTriggerSetTargetDrag();
    r.OnTriggerSetTargetAngularDrag();
    EXPECT_EQ(rb.mass, 4);
    EXPECT_EQ(rb.drag, 1);
    EXPECT_EQ(rb.angularDrag, 0.5f);
    rb.addForce({8, 0, 0}, rim::ForceMode::Impulse);  // 8 / 4, then one step of drag
    ticks(1);
    // 2 / 1.02 is about 1.961. Had the mass stayed at 1, the result would be near 7.84, so this
    // one value checks both mass and drag.
    EXPECT_NEAR(rb.velocity().x, 2.0f / (1 + 1 * kTick), 1e-4f);

    r.OnTriggerSetTargetGravity(true);
    ticks(1);
    EXPECT_LT(rb.velocity().y, 0.0f);
    r.OnTriggerSetTargetGravity(false);
    // Switching gravity off does not take back the speed already gained, so it is cleared before
    // checking that no more is added.
    rb.setVelocity({});
    ticks(1);
    EXPECT_EQ(rb.velocity().y, 0.0f);
}

TEST_F(VelocityBlocks, KinematicSwitchLogsAndHoldsTheBody) {
    rim::Rigidbody& rb = body("Crate", {0, 2, 0}, 1);
    rb.useGravity = true;
    auto& r = makeWith<G_AddRigidbody>("Settings",
                                       [&](G_AddRigidbody& c) { c.target = &rb.sceneObject(); });
    r.OnTriggerSetTargetIsKinematic(true);
    // The flag is written with a capital letter, and the showcase test searches for the same kind
    // of line, so a change of wording breaks both.
    EXPECT_TRUE(w.log().contains("OnTriggerSetTargetIsKinematic: True"));
    ticks(20);
    EXPECT_FLOAT_EQ(rb.transform().position().y, 2.0f);
    r.OnTriggerSetTargetIsKinematic(false);
    EXPECT_TRUE(w.log().contains("OnTriggerSetTargetIsKinematic: False"));
    // The same 20 ticks, or 0.4 s, that left the kinematic body in place must now let it drop by
    // more than 0.1.
    ticks(20);
    EXPECT_LT(rb.transform().position().y, 1.9f);
}

TEST_F(VelocityBlocks, RigidbodyWithoutTargetDoesNothingAndWithoutBodyIsAMissingReference) {
    auto& none = makeWith<G_AddRigidbody>("Settings", [](G_AddRigidbody&) {});
    none.OnTriggerSetTargetIsKinematic(true);
    none.OnTriggerSetTargetMass();
    // The log must be completely empty: without a target even the kinematic switch returns before
    // writing its usual line.
    EXPECT_TRUE(w.log().lines().empty()) << w.log().joined();
    rim::SceneObject& bare = w.create("Bare");
    auto& bodiless =
        makeWith<G_AddRigidbody>("Settings", [&](G_AddRigidbody& c) { c.target = &bare; });
    // Invoked by name, because on this path the missing reference ends up in the log, where the
    // test can look for it.
    rim::invokeOperation(bodiless, "OnTriggerSetTargetMass", {});
    EXPECT_TRUE(w.log().contains("MissingReferenceException")) << w.log().joined();
}

// ---- G_AddFreezeRotation_2D ----

TEST_F(VelocityBlocks, FreezeRotation2DKeepsOnlyTheRotationLock) {
    rim::Rigidbody2D& rb = body2D("Box", {0, 0}, 1);
    rb.constraints = rim::RigidbodyConstraints2D::FreezePositionX;
    // No operation is called: waking the block is enough to replace the constraints, so the old
    // lock on x has to be set before this.
    makeWith<G_AddFreezeRotation_2D>(
        "Freezer", [&](G_AddFreezeRotation_2D& c) { c.target = &rb.sceneObject(); });
    EXPECT_EQ(rb.constraints, rim::RigidbodyConstraints2D::FreezeRotation);
    ticks(1);
    // x moves again; an off-centre push no longer turns it.
    rb.addForceAtPosition({2, 2}, {0.5f, 0.5f}, rim::ForceMode2D::Impulse);
    ticks(1);
    EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 2, 1e-4f);
    ticks(10);
    // Eleven steps of 0.02 s at speed 2 cover about 0.44, clear of the 0.3 limit; with x still
    // locked it would be 0.
    EXPECT_GT(rb.transform().position().x, 0.3f);
    EXPECT_EQ(rb.angularVelocity(), 0.0f);
    EXPECT_EQ(rb.rotation(), 0.0f);
}

}  // namespace
}  // namespace quorvel::testing
