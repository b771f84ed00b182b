/*
 * Checks hasConstraint against a table of flag pairs without building a world, then steps one body
 * in a PhysicsTest scene to show that a lock on X holds in the simulation while Y still turns.
 */
#include "tests/physics/physics_fixture.h"

namespace rim::testing {
namespace {

using RC = RigidbodyConstraints;

struct AskCase {
    RC set;
    RC asked;
    bool held;
};

// A combined lock (FreezePosition, FreezeRotation, FreezeAll) is held only with all its axes.
TEST(ConstraintFlags, HoldACombinedLockOnlyWithAllItsAxes) {
    // The partial rows matter most: X | Z shares axes with FreezePosition but lacks Y, so the
    // answer is false, where a test for any shared flag would say true.
    const AskCase cases[] = {
        {RC::FreezePositionX, RC::FreezePositionX, true},
        {RC::FreezePositionX, RC::FreezePositionY, false},
        {RC::FreezePosition, RC::FreezePositionZ, true},
        {RC::FreezePositionX | RC::FreezePositionZ, RC::FreezePosition, false},
        {RC::FreezeRotationY, RC::FreezeRotation, false},
        {RC::FreezeRotation, RC::FreezeRotation, true},
        {RC::FreezePosition | RC::FreezeRotation, RC::FreezeAll, true},
        {RC::FreezeRotation, RC::FreezeAll, false},
        {RC::None, RC::FreezePositionX, false},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "set " << static_cast<int>(c.set) << ", asked "
                                          << static_cast<int>(c.asked));
        EXPECT_EQ(hasConstraint(c.set, c.asked), c.held);
    }
}

using ConstraintFlagsTest = PhysicsTest;

// One rotation axis locked pins that axis only: the body still turns about the others.
TEST_F(ConstraintFlagsTest, OneLockedRotationAxisLeavesTheOthersFree) {
    Rigidbody& rb = boxBody("Body", {0, 3, 0});
    rb.useGravity = false;
    rb.constraints = RC::FreezeRotationX;
    // X and Y get the same push, so a difference between them comes from the lock.
    rb.addTorque({5, 5, 0}, ForceMode::VelocityChange);
    ticks(10);
    EXPECT_EQ(rb.angularVelocity().x, 0.0f);
    EXPECT_GT(rb.angularVelocity().y, 1.0f);
    // Ten ticks last 0.2 s, so 1 rad/s already turns the body about 11 degrees; this shows the
    // pose follows the velocity.
    EXPECT_GT(Quat::angle(rb.transform().rotation(), Quat::identity()), 5.0f);
}

}  // namespace
}  // namespace rim::testing
