/*
 * Checks when contact reports are sent, to whom and with what content. The tests attach
 * ContactLog2D components to the objects involved, run the simulation and count the recorded
 * moments by prefix, so that "Trigger" covers enter, stay and exit alike. They also cover the ways
 * a contact can end other than by moving apart: a layer change, a destroyed object or a
 * deactivated one. The log has to be attached before the steps that produce the reports.
 */
#include <gtest/gtest.h>

#include "platform/core/reflect/type_builder.h"
#include "world2d.h"

namespace rim::testing {
namespace {

// Throws from its contact hook, as a component with a missing reference would.
class ThrowingContact2D : public Component {
    RIM_OBJECT(ThrowingContact2D)
public:
    // Never assigned, so using it in the hook below throws.
    Ref<Transform> missing;
    void onCollisionEnter2D(const Collision2D&) override { missing->position(); }
};
RIM_REGISTER(ThrowingContact2D, Component, "Test.ThrowingContact2D") {}

using Contacts2D = World2D;

TEST_F(Contacts2D, FallingBodyReportsOneCollisionToBothPartiesAndRests) {
    SceneObject& ground = box("Ground", {0, 0}, {10, 1}, false);
    SceneObject& crate = box("Crate", {0, 3}, {1, 1}, true);
    auto& groundLog = w.add<ContactLog2D>(ground);
    auto& crateLog = w.add<ContactLog2D>(crate);

    // Three seconds. The fall of 2 units takes about 0.64 s, or 32 steps, which leaves well over
    // the 50 resting steps that the stay count asks for.
    steps(150);

    EXPECT_EQ(crateLog.count("CollisionEnter"), 1) << ::testing::PrintToString(crateLog.moments);
    EXPECT_EQ(groundLog.count("CollisionEnter"), 1);
    EXPECT_EQ(crateLog.count("CollisionExit"), 0);
    EXPECT_GT(crateLog.count("CollisionStay"), 50);
    EXPECT_EQ(crateLog.count("Trigger"), 0);
    EXPECT_EQ(crateLog.moments.front(), "CollisionEnter Ground");
    EXPECT_EQ(groundLog.moments.front(), "CollisionEnter Crate");
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.03f);

    // Seen from the crate: the ground is the other party, hit at about sqrt(2 g h).
    const Collision2D& c = crateLog.firstCollision;
    EXPECT_EQ(c.collider, ground.getComponent<BoxCollider2D>());
    EXPECT_EQ(c.otherCollider, crate.getComponent<BoxCollider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.otherRigidbody, crate.getComponent<Rigidbody2D>());
    EXPECT_EQ(&c.gameObject(), &ground);
    // Measured as the other party's velocity less the crate's own, so a falling crate sees the
    // ground come up at about +6.26, and the ground sees the reverse.
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2 * 9.81f * 2.0f), 0.4f);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-4f);  // away from the ground
    EXPECT_NEAR(c.contacts[0].point.y, 0.5f, 0.05f);
    // Seen from the ground the normal points the other way.
    EXPECT_NEAR(groundLog.firstCollision.contacts[0].normal.y, -1.0f, 1e-4f);
    EXPECT_LT(groundLog.firstCollision.relativeVelocity.y, -5.0f);
}

TEST_F(Contacts2D, TriggerReportsEnterStayExitAndDoesNotStopTheBody) {
    SceneObject& zone = box("Zone", {0, 0}, {2, 2}, false);
    // Set before the first step, so the zone never acts as a solid shape in this run.
    zone.getComponent<BoxCollider2D>()->isTrigger = true;
    SceneObject& ball = circle("Ball", {0, 3}, 0.25f, true);
    auto& zoneLog = w.add<ContactLog2D>(zone);
    auto& ballLog = w.add<ContactLog2D>(ball);

    steps(100);  // two seconds: the ball falls through and well past the zone

    EXPECT_EQ(zoneLog.count("TriggerEnter"), 1);
    EXPECT_EQ(zoneLog.count("TriggerExit"), 1);
    // The ball needs several steps to cross the zone, which spans y from -1 to 1, so some stay
    // reports must lie between enter and exit.
    EXPECT_GT(zoneLog.count("TriggerStay"), 2);
    EXPECT_EQ(ballLog.count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog.count("TriggerExit"), 1);
    EXPECT_EQ(zoneLog.count("Collision"), 0);
    EXPECT_EQ(zoneLog.moments.front(), "TriggerEnter Ball");
    EXPECT_EQ(zoneLog.moments.back(), "TriggerExit Ball");
    // Free fall, untouched by the zone.
    EXPECT_NEAR(ball.getComponent<Rigidbody2D>()->velocity().y, -9.81f * 2.0f, 0.01f);
}

// Pairs the ignore flag with whether the crate should come to rest on the ground.
struct MatrixCase {
    bool ignore;
    bool rests;
};

void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << (c.ignore ? "ignored" : "colliding");
}

class LayerMatrix2D : public World2D, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerMatrix2D, IgnoredLayerPairsNeitherCollideNorReport) {
    SceneObject& ground = box("Ground", {0, 0}, {10, 1}, false);
    ground.setLayer(9);
    SceneObject& crate = box("Crate", {0, 2}, {1, 1}, true);
    crate.setLayer(8);
    auto& log = w.add<ContactLog2D>(crate);
    physics.ignoreLayerCollision(8, 9, GetParam().ignore);
    // Reads the pair in swapped order, since the setting must not depend on which layer is named
    // first.
    EXPECT_EQ(physics.getIgnoreLayerCollision(9, 8), GetParam().ignore);

    steps(60);

    EXPECT_EQ(log.count("CollisionEnter"), GetParam().rests ? 1 : 0);
    // A resting crate has its centre at 1. After 60 steps without contact it would have fallen
    // about 7 units, far below the 0.9 limit.
    EXPECT_EQ(crate.transform().position().y > 0.9f, GetParam().rests);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerMatrix2D,
                         ::testing::Values(MatrixCase{false, true}, MatrixCase{true, false}));

TEST_F(Contacts2D, ChangingAnObjectsLayerRefiltersItsContacts) {
    SceneObject& ground = box("Ground", {0, 0}, {10, 1}, false);
    ground.setLayer(9);
    SceneObject& crate = box("Crate", {0, 2}, {1, 1}, true);
    // Has no effect yet, because the crate is not on layer 8. The collision asserted below has to
    // happen first, or the later layer change would have no contact to end.
    physics.ignoreLayerCollision(8, 9);
    auto& log = w.add<ContactLog2D>(crate);
    steps(60);
    ASSERT_EQ(log.count("CollisionEnter"), 1);
    ASSERT_NEAR(crate.transform().position().y, 1.0f, 0.03f);

    crate.setLayer(8);
    // In 0.6 s the released crate falls about 1.8 units, from 1 to about -0.8, straight through
    // the ground it was resting on.
    steps(30);

    EXPECT_EQ(log.count("CollisionExit"), 1);
    EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST_F(Contacts2D, RemovingAPartyEndsItsContactsForTheOther) {
    SceneObject& zone = box("Zone", {0, 0}, {4, 4}, false);
    zone.getComponent<BoxCollider2D>()->isTrigger = true;
    auto& zoneLog = w.add<ContactLog2D>(zone);
    SceneObject& a = circle("A", {-1, 0}, 0.5f, true);
    // The circles are 2 apart with radii of 0.5, so they touch the zone but not each other, and
    // the count of touching pairs can drop to zero.
    SceneObject& b = circle("B", {1, 0}, 0.5f, true);
    a.getComponent<Rigidbody2D>()->gravityScale = 0;
    b.getComponent<Rigidbody2D>()->gravityScale = 0;
    steps(2);
    ASSERT_EQ(zoneLog.count("TriggerEnter"), 2);

    w.runtime().destroy(&a);  // at the end of the frame
    b.setActive(false);
    // Leaves time for the deferred destroy to be carried out. Each circle must be reported as gone
    // exactly once, though it left by a different route.
    steps(3);

    EXPECT_EQ(zoneLog.count("TriggerExit A"), 1);
    EXPECT_EQ(zoneLog.count("TriggerExit B"), 1);
    EXPECT_EQ(physics.touchingPairCount(), 0u);
    zoneLog.moments.clear();
    b.setActive(true);
    steps(1);
    // The whole list is compared: coming back counts as a new enter, with no stay in that same
    // step.
    EXPECT_EQ(zoneLog.moments, std::vector<std::string>{"TriggerEnter B"});
}

TEST_F(Contacts2D, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    box("Ground", {0, 0}, {10, 1}, false);
    SceneObject& crate = box("Crate", {0, 1.2f}, {1, 1}, true);
    // Added ahead of the log, on the same object, so that the log's single enter shows the
    // exception did not cut off the rest. The error text must name both the hook and the object.
    w.add<ThrowingContact2D>(crate);
    auto& log = w.add<ContactLog2D>(crate);

    steps(20);

    EXPECT_EQ(log.count("CollisionEnter"), 1);
    EXPECT_TRUE(w.log().contains("OnCollisionEnter2D")) << w.log().joined();
    EXPECT_TRUE(w.log().contains("Crate")) << w.log().joined();
}

TEST_F(Contacts2D, ShapeOnAChildMovesWithTheBodyAndReportsToBothObjects) {
    box("Ground", {0, 0}, {10, 1}, false);
    SceneObject& cart = w.create("Cart", {0, 3, 0});
    auto* rb = cart.addComponent<Rigidbody2D>();
    SceneObject& wheel = w.create("Wheel", {0.5f, -0.5f, 0}, &cart);
    auto* shape = wheel.addComponent<CircleCollider2D>();
    shape->radius = 0.25f;
    auto& cartLog = w.add<ContactLog2D>(cart);
    auto& wheelLog = w.add<ContactLog2D>(wheel);
    // Holds before any step: the child's shape finds the body on its parent by itself.
    EXPECT_EQ(shape->attachedRigidbody(), rb);

    steps(100);

    // One touch is reported on two objects, the one with the body and the one with the shape.
    EXPECT_EQ(cartLog.count("CollisionEnter Ground"), 1);
    EXPECT_EQ(wheelLog.count("CollisionEnter Ground"), 1);
    // The wheel touches the ground: its centre rests a radius above the surface.
    EXPECT_NEAR(wheel.transform().position().y, 0.75f, 0.05f);
}

TEST_F(Contacts2D, ShapeLosesItsBodyWhenTheBodyIsDisabled) {
    SceneObject& crate = box("Crate", {0, 3}, {1, 1}, true);
    auto* rb = crate.getComponent<Rigidbody2D>();
    auto* shape = crate.getComponent<BoxCollider2D>();
    ASSERT_EQ(shape->attachedRigidbody(), rb);
    rb->setEnabled(false);
    EXPECT_EQ(shape->attachedRigidbody(), nullptr);
    // Losing its body does not remove the shape from the simulation; it stays in place as a static
    // one.
    EXPECT_TRUE(shape->isSimulated());
    steps(20);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 3.0f);  // a static shape now
    rb->setEnabled(true);
    EXPECT_EQ(shape->attachedRigidbody(), rb);
    steps(20);
    EXPECT_LT(crate.transform().position().y, 3.0f);
}

TEST_F(Contacts2D, ReportsReachDisabledComponentsOfActiveObjects) {
    box("Ground", {0, 0}, {10, 1}, false);
    SceneObject& crate = box("Crate", {0, 1.2f}, {1, 1}, true);
    auto& log = w.add<ContactLog2D>(crate);
    log.setEnabled(false);  // so that a handler may switch its component back on
    steps(20);
    EXPECT_EQ(log.count("CollisionEnter"), 1);
    crate.setActive(false);
    // Cleared after the deactivation, so anything reported by that call itself is dropped and only
    // the following steps count.
    log.moments.clear();
    steps(5);
    EXPECT_TRUE(log.moments.empty());
}

}  // namespace
}  // namespace rim::testing
