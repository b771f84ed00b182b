/*
 * Checks which contact moments reach which objects, and which pairs of colliders may touch at all.
 * The tests build small scenes through the fixture, advance them in physics ticks of 0.02 s, then
 * read what ContactProbe or the small handler components recorded, or where bodies came to rest.
 * TriggerGate shares one setup, a ball crossing a trigger volume; the ContactsTest cases build
 * their own scenes. A recorder holds only what was delivered to it, so it has to be attached
 * before the ticks it should witness.
 */
#include <algorithm>

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/physic_material.h"
#include "tests/physics/physics_fixture.h"

namespace rim::testing {
namespace {

// Switches its own object off when something enters its trigger volume.
class SelfCloser : public Component {
    RIM_OBJECT(SelfCloser)
public:
    int entries = 0;
    void onTriggerEnter(Collider&) override {
        ++entries;
        // Deactivates from inside the handler, so the object changes state in the middle of moment
        // delivery. Any later entry would push the counter past 1.
        sceneObject().setActive(false);
    }
};
RIM_REGISTER(SelfCloser, Component, "Tests.SelfCloser") {}

// Destroys whatever collides with it.
class Crusher : public Component {
    RIM_OBJECT(Crusher)
public:
    int hits = 0;
    void onCollisionEnter(const Collision& c) override {
        ++hits;
        // The count goes up first and `c` is not read after this call, because the object it
        // refers to is gone.
        runtime().destroyImmediate(&c.gameObject());
    }
};
RIM_REGISTER(Crusher, Component, "Tests.Crusher") {}

// Keeps what the last collision said about the other party.
class CollisionCapture : public Component {
    RIM_OBJECT(CollisionCapture)
public:
    // The names are copied, so they can be compared after the collision has ended; `body` is a
    // plain pointer that the tests only compare.
    std::string gameObject, collider;
    Rigidbody* body = nullptr;
    Vec3 relativeVelocity;
    void onCollisionEnter(const Collision& c) override {
        // These two can differ: for a compound body gameObject() is the object holding the
        // Rigidbody, while the collider sits on the child that was touched. Each new collision
        // overwrites the previous one.
        gameObject = c.gameObject().name();
        collider = c.collider->sceneObject().name();
        body = c.rigidbody;
        relativeVelocity = c.relativeVelocity;
    }
};
RIM_REGISTER(CollisionCapture, Component, "Tests.CollisionCapture") {}

using ContactsTest = PhysicsTest;

// A trigger volume across the path of a ball rolling through it at constant speed.
struct Gate {
    SceneObject* volume;
    ContactProbe* volumeProbe;
    Rigidbody* ball;
    ContactProbe* ballProbe;
};

// With gravity off, the ball keeps moving 10 units per second along z, which is 0.2 per tick. A
// probe goes on each side so that both views of the same overlap can be compared.
Gate makeGate(SceneObject& gate, Rigidbody& ball) {
    gate.getComponent<Collider>()->isTrigger = true;
    ball.useGravity = false;
    ball.setVelocity({0, 0, 10});
    return {&gate, gate.addComponent<ContactProbe>(), &ball,
            ball.sceneObject().addComponent<ContactProbe>()};
}

class TriggerGate : public PhysicsTest {
protected:
    void SetUp() override {
        // The gate spans z 4.5 to 5.5 and the ball's radius is 0.5, so they overlap while the
        // ball's centre is between 4 and 6. That is about 10 ticks, beginning near tick 20.
        g = makeGate(box("Gate", {0, 0, 5}, {4, 4, 1}), sphereBody("Ball", {0, 0, 0}, 0.5f));
    }
    Gate g;
};

TEST_F(TriggerGate, ReportsEnterOnceStayWhileInsideAndExitOnce) {
    ticks(100);  // the ball passes through in about 0.2 s
    for (ContactProbe* p : {g.volumeProbe, g.ballProbe}) {
        EXPECT_EQ(p->count("TriggerEnter"), 1);
        EXPECT_EQ(p->count("TriggerExit"), 1);
        EXPECT_GE(p->count("TriggerStay"), 2);
        EXPECT_EQ(p->count("CollisionEnter"), 0);
        EXPECT_LT(p->first("TriggerEnter")->tick, p->first("TriggerExit")->tick);
    }
    EXPECT_EQ(g.volumeProbe->first("TriggerEnter")->other, "Ball");
    EXPECT_EQ(g.ballProbe->first("TriggerEnter")->other, "Gate");
    // A trigger does not stop what passes through it.
    EXPECT_NEAR(g.ball->velocity().z, 10.0f, 1e-4f);
    // 100 ticks of 0.2 bring the ball to about z = 20.
    EXPECT_GT(g.ball->position().z, 10.0f);
}

TEST_F(TriggerGate, EveryStayFallsBetweenEnterAndExit) {
    ticks(100);
    const auto& e = g.volumeProbe->events;
    // Fatal on purpose: front() and back() need a non-empty vector, and three events are the least
    // that can hold an enter, a stay and an exit.
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e.front().moment, "TriggerEnter");
    EXPECT_EQ(e.back().moment, "TriggerExit");
    // Leaves out the first and last events, checked above. Comparing i + 1 with size() avoids an
    // unsigned size() - 1, which would wrap on an empty vector.
    for (size_t i = 1; i + 1 < e.size(); ++i) {
        EXPECT_EQ(e[i].moment, "TriggerStay");
        // For i = 1 the previous event is the enter, so the first stay has to come exactly one
        // tick after it.
        EXPECT_EQ(e[i].tick, e[i - 1].tick + 1);  // once per tick
    }
}

TEST_F(TriggerGate, VolumeSwitchedOffOnEntryReportsNothingMore) {
    // The finish-line pattern: the volume deactivates itself when entered.
    SelfCloser& closer = *g.volume->addComponent<SelfCloser>();
    ticks(100);
    EXPECT_EQ(closer.entries, 1);
    EXPECT_EQ(g.ballProbe->count("TriggerEnter"), 1);
    EXPECT_EQ(g.ballProbe->count("TriggerStay"), 0);
    // The overlap ends without an exit when the volume is deactivated, so a handler cannot count
    // on every enter being matched by one.
    EXPECT_EQ(g.ballProbe->count("TriggerExit"), 0);
}

TEST_F(TriggerGate, BodyStartingInsideEntersOnTheFirstTick) {
    g.ball->setVelocity({});
    g.ball->setPosition({0, 0, 5});
    ticks(3);
    EXPECT_EQ(g.volumeProbe->count("TriggerEnter"), 1);
    // Tick 1 gives the enter, ticks 2 and 3 the stays: the enter tick does not report a stay as
    // well.
    EXPECT_EQ(g.volumeProbe->count("TriggerStay"), 2);
    EXPECT_EQ(g.volumeProbe->first("TriggerEnter")->tick, 1);
}

TEST_F(ContactsTest, StaticTriggerIgnoresStaticColliders) {
    box("Gate", {0, 0, 0}, {4, 4, 4}).getComponent<Collider>()->isTrigger = true;
    // The post lies wholly inside the gate, so the two overlap from the start. Neither has a
    // Rigidbody, and that alone keeps the pair silent.
    SceneObject& post = box("Post", {0, 0, 0}, {1, 1, 1});
    ContactProbe& probe = *post.addComponent<ContactProbe>();
    ticks(5);
    EXPECT_TRUE(probe.events.empty());
}

TEST_F(ContactsTest, CollisionMomentsReachTheColliderAndTheBodyObjects) {
    floor();
    // Relies on floor() having been called first, which makes the floor the front object of the
    // scene.
    ContactProbe& floorProbe = *w.scene().objects().front()->addComponent<ContactProbe>();
    SceneObject& root = w.create("Cart", {0, 2, 0});
    root.addComponent<Rigidbody>();
    SceneObject& hull = box("Hull", {}, {1, 1, 1});
    // Passing false keeps the local pose, so the hull made at the origin ends up at the cart's
    // position. It has no Rigidbody and acts as part of the cart's body.
    hull.transform().setParent(&root.transform(), false);
    ContactProbe& rootProbe = *root.addComponent<ContactProbe>();
    ContactProbe& hullProbe = *hull.addComponent<ContactProbe>();
    // The hull's underside starts at y = 1.5. Under ordinary gravity that fall takes about 0.55 s,
    // or 28 ticks, which leaves some 30 ticks for the stays.
    ticks(60);
    for (ContactProbe* p : {&rootProbe, &hullProbe, &floorProbe}) {
        EXPECT_EQ(p->count("CollisionEnter"), 1) << p->sceneObject().name();
        EXPECT_GT(p->count("CollisionStay"), 10) << p->sceneObject().name();
    }
    const auto* landing = hullProbe.first("CollisionEnter");
    EXPECT_EQ(landing->other, "Floor");
    EXPECT_GT(landing->contactCount, 0);
    EXPECT_GT(landing->normal.y, 0.9f);  // from the floor towards the hull
    EXPECT_GT(landing->impulse.y, 0.0f);
    // The normal points towards the object receiving the moment, so the floor sees the same
    // contact with the opposite sign.
    EXPECT_LT(floorProbe.first("CollisionEnter")->normal.y, -0.9f);
    EXPECT_EQ(floorProbe.first("CollisionEnter")->other, "Hull");

    // Lifted off: one exit on each side.
    root.getComponent<Rigidbody>()->setPosition({0, 5, 0});
    ticks(2);
    EXPECT_EQ(hullProbe.count("CollisionExit"), 1);
    EXPECT_EQ(floorProbe.count("CollisionExit"), 1);
}

TEST_F(ContactsTest, CollisionNamesTheOtherPartysBodyAndObject) {
    floor();
    CollisionCapture& onFloor = *w.scene().objects().front()->addComponent<CollisionCapture>();
    SceneObject& cart = w.create("Cart", {0, 2, 0});
    Rigidbody& rb = *cart.addComponent<Rigidbody>();
    box("Wheel", {}, {1, 1, 1}).transform().setParent(&cart.transform(), false);
    CollisionCapture& onCart = *cart.addComponent<CollisionCapture>();
    ticks(60);
    EXPECT_EQ(onFloor.collider, "Wheel");
    EXPECT_EQ(onFloor.gameObject, "Cart");  // the body's object
    EXPECT_EQ(onFloor.body, &rb);
    EXPECT_GT(onFloor.relativeVelocity.y, -7.0f);
    // The value is the other party's velocity minus the receiver's. A drop of 1.5 lands at about
    // 5.4 units per second, giving the floor about -5.4 and the cart about +5.4.
    EXPECT_LT(onFloor.relativeVelocity.y, -3.0f);  // the cart came down on it
    EXPECT_EQ(onCart.gameObject, "Floor");
    // The floor has no Rigidbody, so the body is null and gameObject() is the collider's own
    // object.
    EXPECT_EQ(onCart.body, nullptr);
    EXPECT_GT(onCart.relativeVelocity.y, 3.0f);
}

TEST_F(ContactsTest, TriggerCarriedByAKinematicBodyFindsStaticColliders) {
    // A scoop under a kinematic carrier sweeps over static posts.
    SceneObject& carrier = w.create("Carrier", {-5, 0, 0});
    Rigidbody& rb = *carrier.addComponent<Rigidbody>();
    rb.isKinematic = true;
    SceneObject& scoop = box("Scoop", {}, {1, 1, 1});
    scoop.getComponent<Collider>()->isTrigger = true;
    scoop.transform().setParent(&carrier.transform(), false);
    ContactProbe& onCarrier = *carrier.addComponent<ContactProbe>();
    ContactProbe& onScoop = *scoop.addComponent<ContactProbe>();
    for (int i = 0; i < 3; ++i)
        box("Post" + std::to_string(i), {-2.0f + 2.0f * i, 0, 0}, {0.2f, 1, 0.2f});
    // 50 moves of 0.2 carry the scoop from x = -5 to 5. It overlaps a post while their centres are
    // within 0.6, and the posts are 2 apart, so it leaves one before reaching the next and leaves
    // the last near x = 2.6. The tick after each move is needed because the next target is
    // computed from the body's current position.
    for (int i = 0; i < 50; ++i) {
        rb.movePosition(rb.position() + Vec3{0.2f, 0, 0});
        ticks(1);
    }
    EXPECT_EQ(onScoop.count("TriggerEnter"), 3);
    EXPECT_EQ(onScoop.count("TriggerExit"), 3);
    EXPECT_EQ(onCarrier.count("TriggerEnter"), 3);  // the body's object hears it too
    EXPECT_EQ(onCarrier.first("TriggerEnter")->other, "Post0");
}

TEST_F(ContactsTest, LayerMatrixAppliesToEachColliderOfABody) {
    SceneObject& ground = floor();
    ground.setLayer(9);
    physics.ignoreLayerCollision(8, 9);
    // A cart whose lower part is on an ignored layer: it sinks until its upper part lands.
    SceneObject& cart = w.create("Cart", {0, 3, 0});
    cart.addComponent<Rigidbody>();
    SceneObject& keel = box("Keel", {0, -1, 0}, {0.5f, 1, 0.5f}, 8);
    keel.transform().setParent(&cart.transform(), false);
    box("Deck", {}, {3, 0.2f, 3}).transform().setParent(&cart.transform(), false);
    ticks(200);
    // The deck is 0.2 thick and centred on the cart, so it rests at 0.1. If the keel collided too,
    // its underside, 1.5 below the cart, would hold the cart at 1.5.
    EXPECT_NEAR(cart.transform().position().y, 0.1f, 0.02f);
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
    SceneObject& ground = floor();
    ground.setLayer(9);
    Rigidbody& ghost = boxBody("Ghost", {0, 1, 0});
    ghost.sceneObject().setLayer(8);
    Rigidbody& solid = boxBody("Solid", {3, 1, 0});
    solid.sceneObject().setLayer(10);
    physics.ignoreLayerCollision(8, 9);
    // Asked with the layers swapped, because an ignored pair has to count in both orders.
    EXPECT_TRUE(physics.getIgnoreLayerCollision(9, 8));
    ticks(50);
    EXPECT_LT(ghost.position().y, -1.0f);
    EXPECT_NEAR(solid.position().y, 0.5f, 0.02f);
    // Switched back on: a new body on layer 8 lands again.
    physics.ignoreLayerCollision(8, 9, false);
    // The ghost is already far below the floor and cannot land any more, so the restored pair
    // needs a fresh body.
    Rigidbody& second = boxBody("Second", {-3, 1, 0});
    second.sceneObject().setLayer(8);
    ticks(50);
    EXPECT_NEAR(second.position().y, 0.5f, 0.02f);
}

TEST_F(ContactsTest, IgnoringLayersAlreadyTouchingSeparatesThem) {
    SceneObject& ground = floor();
    ground.setLayer(9);
    Rigidbody& crate = boxBody("Crate", {0, 1, 0});
    crate.sceneObject().setLayer(8);
    ticks(50);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    // The crate is resting on the floor by now, so the change has to end a live contact, not just
    // prevent a new one. In the 0.6 s that follow it can fall about 1.8.
    physics.ignoreLayerCollision(8, 9);
    ticks(30);
    EXPECT_LT(crate.position().y, 0.0f);
}

TEST_F(ContactsTest, ChangingAnObjectsLayerRefilters) {
    SceneObject& ground = floor();
    ground.setLayer(9);
    physics.ignoreLayerCollision(8, 9);
    Rigidbody& crate = boxBody("Crate", {0, 1, 0});
    ticks(50);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    // Here the matrix stays as it was and the crate moves from the default layer 0 into the
    // ignored pair, again while in contact.
    crate.sceneObject().setLayer(8);
    ticks(30);
    EXPECT_LT(crate.position().y, 0.0f);
}

TEST_F(ContactsTest, ColliderAddedAtRunTimeCollides) {
    Rigidbody& ball = sphereBody("Ball", {0, 4, 0}, 0.5f);
    ticks(10);
    // A platform appears under the falling ball, on an object created now.
    SceneObject& platform = w.create("Platform", {0, 0, 0});
    platform.addComponent<BoxCollider>()->size = {4, 1, 4};
    ContactProbe& probe = *platform.addComponent<ContactProbe>();
    ticks(100);
    // The platform's top is at 0.5 and the ball's radius is 0.5, so its centre settles at 1.0.
    EXPECT_NEAR(ball.position().y, 1.0f, 0.02f);
    EXPECT_EQ(probe.count("CollisionEnter"), 1);
}

TEST_F(ContactsTest, DisabledColliderLetsBodiesThrough) {
    SceneObject& ground = floor();
    Rigidbody& crate = boxBody("Crate", {0, 1, 0});
    ticks(50);
    ground.getComponent<Collider>()->setEnabled(false);
    ticks(30);
    EXPECT_LT(crate.position().y, 0.0f);
}

TEST_F(ContactsTest, BouncyMaterialBounces) {
    floor();
    PhysicMaterial bouncy;
    bouncy.bounciness = 1;
    // Maximum takes the larger bounciness of the two surfaces, so the floor's own value cannot
    // lower the 1 set here.
    bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
    Rigidbody& dull = sphereBody("Dull", {-2, 3, 0}, 0.5f);
    Rigidbody& lively = sphereBody("Lively", {2, 3, 0}, 0.5f);
    lively.sceneObject().getComponent<Collider>()->material = &bouncy;
    float highest = 0, dullHighest = 0;
    // Falling from y = 3 to contact at 0.5 takes about 0.71 s, or 36 ticks. Measuring only
    // afterwards keeps the starting height out of both peaks.
    ticks(40);  // both have landed
    for (int i = 0; i < 60; ++i) {
        ticks(1);
        highest = std::max(highest, lively.position().y);
        dullHighest = std::max(dullHighest, dull.position().y);
    }
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(dullHighest, 0.6f);
}

TEST_F(ContactsTest, HandlerDestroyingTheOtherObjectIsSafe) {
    SceneObject& ground = floor();
    // Must be added before the probe: the test depends on the crusher's handler running first, so
    // that the crate is already destroyed when the probe's turn comes.
    Crusher& crusher = *ground.addComponent<Crusher>();
    ContactProbe& after = *ground.addComponent<ContactProbe>();
    boxBody("Crate", {0, 1, 0});
    ticks(60);
    EXPECT_EQ(crusher.hits, 1);
    EXPECT_EQ(after.count("CollisionEnter"), 0);  // the other party was gone by then
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace rim::testing
