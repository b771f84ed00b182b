// The force calls the toolkit's force blocks make, checked by the velocity one step leaves,
// and contacts that last while a body sleeps.
#include "tests/physics/physics_fixture.h"

namespace rim::testing {
namespace {

constexpr float kMass = 2;
constexpr float kStep = PhysicsTest::kTick;

struct CallCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one step, for a 4-unit push on mass 2
};
void PrintTo(const CallCase& c, std::ostream* os) {
    *os << c.name;
}

const CallCase kModes[] = {{"Force", ForceMode::Force, 4 / kMass* kStep},
                           {"Acceleration", ForceMode::Acceleration, 4 * kStep},
                           {"Impulse", ForceMode::Impulse, 4 / kMass},
                           {"VelocityChange", ForceMode::VelocityChange, 4}};

class ForceCalls : public PhysicsTest, public ::testing::WithParamInterface<CallCase> {
protected:
    Rigidbody& floating() {
        Rigidbody& rb = boxBody("Body", {}, {1, 1, 1}, kMass);
        rb.useGravity = false;
        ticks(1);
        return rb;
    }
};

TEST_P(ForceCalls, AtTheCentreOfMassAPointPushIsAPlainPush) {
    Rigidbody& rb = floating();
    rb.addForceAtPosition({0, 4, 0}, rb.worldCenterOfMass(), GetParam().mode);
    ticks(1);
    EXPECT_NEAR(rb.velocity().y, GetParam().expectedSpeed, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity().length(), 0, 1e-5f);
}

TEST_P(ForceCalls, OffTheCentreThePointPushAlsoSpinsTheSameWayInEveryMode) {
    Rigidbody& rb = floating();
    rb.addForceAtPosition({0, 4, 0}, {0.5f, 0, 0}, GetParam().mode);
    ticks(1);
    EXPECT_NEAR(rb.velocity().y, GetParam().expectedSpeed, 1e-4f);
    EXPECT_GT(rb.angularVelocity().z, 0.0f);  // lifting the +x side turns it about +z
}

TEST_P(ForceCalls, RelativePushTakesTheBodysAxes) {
    Rigidbody& rb = floating();
    rb.transform().setRotation(Quat::euler(0, 0, 90));  // its up is world -x
    ticks(1);
    rb.addRelativeForce({0, 4, 0}, GetParam().mode);
    ticks(1);
    EXPECT_NEAR(rb.velocity().x, -GetParam().expectedSpeed, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceCalls, ::testing::ValuesIn(kModes));

TEST_F(PhysicsTest, BodyAsleepInATriggerKeepsReportingStay) {
    box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& zone = box("Zone", {0, 1, 0}, {3, 3, 3});
    zone.getComponent<Collider>()->isTrigger = true;
    ContactProbe& probe = *zone.addComponent<ContactProbe>();
    Rigidbody& rb = boxBody("Crate", {0, 0.5f, 0});
    ticks(250);  // 5 s: long enough for the crate to fall asleep
    EXPECT_TRUE(rb.isSleeping());
    EXPECT_EQ(probe.count("TriggerEnter"), 1);
    EXPECT_EQ(probe.count("TriggerExit"), 0);
    int before = probe.count("TriggerStay");
    ticks(10);
    EXPECT_EQ(probe.count("TriggerStay"), before + 10);
}

}  // namespace
}  // namespace rim::testing
