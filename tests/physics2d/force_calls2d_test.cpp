// The 2D force calls the toolkit's force blocks make, checked by the velocity one step
// leaves, and a sensor overlap that lasts while the body sleeps.
#include "tests/physics2d/world2d.h"

namespace rim::testing {
namespace {

struct Call2D {
    const char* name;
    ForceMode2D mode;
    float expectedSpeed;  // after one step, for a 4-unit push on mass 2
};
void PrintTo(const Call2D& c, std::ostream* os) {
    *os << c.name;
}

class ForceCalls2D : public World2D, public ::testing::WithParamInterface<Call2D> {
protected:
    Rigidbody2D& floating() {
        SceneObject& o = box("Body", {0, 0}, {1, 1}, true);
        auto* rb = o.getComponent<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->mass = 2;
        steps(1);
        return *rb;
    }
};

TEST_P(ForceCalls2D, PointPushAtTheCentreIsAPlainPush) {
    Rigidbody2D& rb = floating();
    rb.addForceAtPosition({0, 4}, rb.worldCenterOfMass(), GetParam().mode);
    steps(1);
    EXPECT_NEAR(rb.velocity().y, GetParam().expectedSpeed, 1e-5f);
    EXPECT_NEAR(rb.angularVelocity(), 0, 1e-4f);
}

TEST_P(ForceCalls2D, RelativePushTakesTheBodysAxes) {
    Rigidbody2D& rb = floating();
    rb.sceneObject().transform().setRotation(Quat::euler(0, 0, 90));  // its x is world up
    rb.setFreezeRotation(true);
    steps(1);
    rb.addRelativeForce({4, 0}, GetParam().mode);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 0, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, GetParam().expectedSpeed, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceCalls2D,
                         ::testing::Values(Call2D{"Force", ForceMode2D::Force, 4.0f / 2 * 0.02f},
                                           Call2D{"Impulse", ForceMode2D::Impulse, 4.0f / 2}));

TEST_F(World2D, BodyAsleepInASensorKeepsReportingStay) {
    SceneObject& zone = box("Zone", {0, 0}, {3, 3}, false);
    zone.getComponent<BoxCollider2D>()->isTrigger = true;
    ContactLog2D& log = *zone.addComponent<ContactLog2D>();
    SceneObject& o = box("Crate", {0, 0}, {1, 1}, true);
    o.getComponent<Rigidbody2D>()->gravityScale = 0;
    steps(150);  // 3 s: long asleep
    EXPECT_TRUE(o.getComponent<Rigidbody2D>()->isSleeping());
    EXPECT_EQ(log.count("TriggerEnter"), 1);
    int before = log.count("TriggerStay");
    steps(10);
    EXPECT_EQ(log.count("TriggerStay"), before + 10);
    EXPECT_EQ(log.count("TriggerExit"), 0);
}

}  // namespace
}  // namespace rim::testing
