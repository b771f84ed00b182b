// G_AddCollider and G_AddCollider_2D: bodies moving through real trigger volumes and onto
// real floors, and a few contacts delivered by hand where the timing matters.
#include "toolkit/physics/colliders/collision_filters.h"
#include "platform/physics/collider.h"
#include "tests/toolkit_physics/physics_blocks_fixture.h"

namespace quorvel::testing {
namespace {

using Moment = ColliderMoment;
using rim::Vec3;

// A position, turn and scale that no contact in these tests produces. A hit vector still equal to
// it was never written by the filter.
const Vec3 kUnwritten{-99, -99, -99};

class Filters : public PhysicsBlocks {
protected:
    // Fills in the fields inside the callback, because the wake derives the body and the layer
    // list from target and selectLayers. Both are already readable when this returns.
    G_AddCollider& filter(rim::SceneObject& o, Moment moment, int32_t mask, float delay,
                          Hits* h = nullptr) {
        return addWith<G_AddCollider>(o, [&](G_AddCollider& f) {
            f.target = &o;
            f.colliderType = moment;
            f.selectLayers = mask;
            f.delayTime = delay;
            // A newly added filter holds the constant false here and ignores contacts, so every
            // test that expects an answer depends on this line.
            f.isEnableCollider.setConstant(true);
            f.hitPosition.setConstant(kUnwritten);
            f.hitRotation.setConstant(kUnwritten);
            f.hitScale.setConstant(kUnwritten);
            if (h) bind(f.triggerEvents, *h);
        });
    }
    // A half-size ball box on `layer`, turned 30 degrees, sliding along +x through a gate
    // at the origin at 5 units per second.
    rim::Rigidbody& slider(int layer, float speed = 5) {
        // The body covers 0.1 units per tick at the default speed. Turned by 30 degrees, the
        // half-size box reaches 0.25 * (0.866 + 0.5) = 0.34 along x, so it meets a gate face at x
        // = -1 when its centre is near -1.34.
        rim::Rigidbody& rb = body("Ball", {-3, 0, 0}, 1, layer);
        rb.transform().setLocalScale({0.5f, 0.5f, 0.5f});
        rb.transform().setRotation(rim::Quat::euler(0, 30, 0));
        // Without the freeze a contact could spin the box, and the recorded rotation could no
        // longer be compared with the 30 degrees set above.
        rb.constraints = rim::RigidbodyConstraints::FreezeRotation;
        rb.setVelocity({speed, 0, 0});
        return rb;
    }
};

// One layer mask, the layer of the body that enters, and whether bit number layer is set in the
// mask.
struct MaskCase {
    int32_t mask;
    int layer;
    bool accepted;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MaskCase. Failures then show the mask and layer instead of raw bytes.
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << "mask " << c.mask << " layer " << c.layer;
}

class FilterMasks : public Filters, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(FilterMasks, AcceptOnlyTheSelectedLayers) {
    const MaskCase& c = GetParam();
    rim::SceneObject& gate = staticBox("Gate", {}, {2, 2, 2}, true);
    Hits& h = hits();
    G_AddCollider& f = filter(gate, Moment::OnTriggerEnter, c.mask, 0.1f, &h);
    slider(c.layer);
    // 60 ticks are 1.2 s, or 6 units of travel: the body goes from x = -3 right through the gate
    // to about 3, and the 0.1 s delay has long run out. An accepted body therefore gives exactly
    // one answer.
    ticks(60);
    EXPECT_EQ(h.count(), c.accepted ? 1 : 0);
    if (c.accepted) {
        Vec3 p = f.hitPosition.Value();
        // The window brackets the first touch at about -1.34 and leaves room for a few ticks of
        // 0.1 units, while a position taken at the time of the delayed answer would lie further
        // in.
        EXPECT_TRUE(p.x > -1.6f && p.x < -1.0f) << str(p);  // where it crossed into the gate
        EXPECT_NEAR(p.y, 0, 1e-3f);
        EXPECT_NEAR(Vec3::distance(f.hitRotation.Value(), {0, 30, 0}), 0, 1e-2f)
            << str(f.hitRotation.Value());
        EXPECT_EQ(f.hitScale.Value(), Vec3(0.5f, 0.5f, 0.5f));
    } else {
        // A rejected layer must leave all three vectors alone, not merely keep the action list
        // quiet.
        EXPECT_EQ(f.hitPosition.Value(), kUnwritten);
        EXPECT_EQ(f.hitRotation.Value(), kUnwritten);
        EXPECT_EQ(f.hitScale.Value(), kUnwritten);
    }
}

// Mask 0 selects no layer and -1, with all bits set, selects each of them. Bit 31 is the sign bit
// of int32_t, so it is shifted as unsigned and then converted; the pair with layers 31 and 30
// shows that a negative mask is still read bit by bit.
INSTANTIATE_TEST_SUITE_P(All, FilterMasks,
                         ::testing::Values(MaskCase{0, 0, false}, MaskCase{0, 31, false},
                                           MaskCase{int32_t(1u << 31), 31, true},
                                           MaskCase{int32_t(1u << 31), 30, false},
                                           MaskCase{(1 << 8) | (1 << 9), 9, true},
                                           MaskCase{1 << 8, 9, false}, MaskCase{-1, 17, true},
                                           MaskCase{1, 0, true}));

// Seven filters share one gate, each with its own counter, so one pass shows which moments react.
// The counts here and in the next test place collision enter, stay and exit at 1 to 3 and the
// trigger ones at 4 to 6, so reordering the enum breaks the casts.
TEST_F(Filters, EveryTriggerMomentAnswersOnlyItsOwn) {
    rim::SceneObject& gate = staticBox("Gate", {}, {2, 2, 2}, true);
    Hits* h[7] = {};
    for (int m = 0; m <= 6; ++m) {
        h[m] = &hits("hits " + std::to_string(m));
        filter(gate, static_cast<Moment>(m), -1, 0, h[m]);
    }
    // At 0.05 units per tick the 150 ticks below carry the body 7.5 units, from x = -3 to 4.5, so
    // it also leaves the gate and the exit moment gets its turn.
    slider(0, 2.5f);  // about 1.2 s inside the gate
    ticks(150);
    EXPECT_EQ(h[0]->count(), 0);
    EXPECT_EQ(h[1]->count(), 0);
    EXPECT_EQ(h[2]->count(), 0);
    EXPECT_EQ(h[3]->count(), 0);
    EXPECT_EQ(h[4]->count(), 1);
    EXPECT_GT(h[5]->count(), 40);  // every tick inside
    EXPECT_EQ(h[6]->count(), 1);
    // Stops the test before the indexing below, which would be undefined on an empty list.
    ASSERT_FALSE(h[5]->times.empty());
    // The small slack lets the enter answer carry the same time stamp as the first stay answer,
    // and likewise the exit answer the last one; only the wrong order fails.
    EXPECT_LT(h[4]->times[0], h[5]->times[0] + 1e-9);
    EXPECT_GT(h[6]->times[0], h[5]->times.back() - 1e-9);
}

TEST_F(Filters, EveryCollisionMomentAnswersOnlyItsOwn) {
    rim::SceneObject& floor = staticBox("Floor", {0, -1, 0}, {20, 1, 20});
    Hits* h[7] = {};
    for (int m = 1; m <= 6; ++m) {
        h[m] = &hits("hits " + std::to_string(m));
        filter(floor, static_cast<Moment>(m), 1 << 12, 0, h[m]);
    }
    rim::Rigidbody& crate = body("Crate", {0, 1, 0}, 1, 12);
    // The floor's top is at -0.5 and the crate's underside at 0.5. At 9.81 units per second
    // squared that one-unit fall takes about 0.45 s, some 23 ticks, so roughly 27 of the 50 ticks
    // are spent resting, enough for more than 20 stay answers.
    crate.useGravity = true;
    ticks(50);
    EXPECT_EQ(h[1]->count(), 1);
    EXPECT_GT(h[2]->count(), 20);
    EXPECT_EQ(h[3]->count(), 0);
    // Gravity and speed are cleared before the crate is lifted, so it hangs clear of the floor and
    // the contact ends once, with no second landing.
    crate.useGravity = false;
    crate.setVelocity({});
    crate.setPosition({0, 10, 0});
    ticks(5);
    EXPECT_EQ(h[3]->count(), 1);
    for (int m = 4; m <= 6; ++m) EXPECT_EQ(h[m]->count(), 0);
}

// The body is inside for about 54 ticks and the delay is 5 ticks, which gives roughly 9 to 11
// answers. Contacts that arrive while an answer is pending neither add another one nor push it
// back; if they pushed it back, a steady contact would give a single answer at the end.
TEST_F(Filters, StayRaisesAboutOncePerDelayWhileTheContactLasts) {
    rim::SceneObject& gate = staticBox("Gate", {}, {2, 2, 2}, true);
    Hits& h = hits();
    filter(gate, Moment::OnTriggerStay, -1, 0.1f, &h);
    slider(0, 2.5f);
    ticks(150);
    EXPECT_GE(h.count(), 8);
    EXPECT_LE(h.count(), 12);
    // The bound is a shade under 0.1 to absorb rounding in the time stamps.
    for (size_t i = 1; i < h.times.size(); ++i) EXPECT_GE(h.times[i] - h.times[i - 1], 0.0999);
}

TEST_F(Filters, NothingNeverSchedulesAndASwitchedOffFilterIgnoresContacts) {
    rim::SceneObject& gate = staticBox("Gate", {}, {2, 2, 2}, true);
    Hits& h = hits();
    G_AddCollider& none = filter(gate, Moment::Nothing, -1, 0.1f, &h);
    G_AddCollider& off = filter(gate, Moment::OnTriggerStay, -1, 0.1f, &h);
    // Undoes the constant true that filter() has set.
    off.isEnableCollider = {};  // as added: the constant false
    slider(0, 2.5f);
    // Checked after each tick because a scheduled answer would wait about 5 ticks. The final count
    // alone could not tell an answer that was never scheduled from one that was scheduled and then
    // dropped.
    for (int i = 0; i < 150; ++i) {
        ticks(1);
        ASSERT_FALSE(none.isInvoking("OnTriggerCollisionEvents"));
        ASSERT_FALSE(off.isInvoking("OnTriggerCollisionEvents"));
    }
    EXPECT_EQ(h.count(), 0);
}

// Two objects the filter is told it touched, at chosen times.
class FilterTiming : public Filters {
protected:
    void SetUp() override {
        // Both boxes sit on layer 5 to match the mask 1 << 5 below. They are solid and far apart,
        // since the tests call onTriggerEnter themselves and need no overlap.
        a = staticBox("A", {1, 2, 3}, {1, 1, 1}, false, 5).getComponent<rim::Collider>();
        b = staticBox("B", {7, 8, 9}, {1, 1, 1}, false, 5).getComponent<rim::Collider>();
        b->transform().setLocalScale({2, 2, 2});
        f = &filter(w.create("Gate"), Moment::OnTriggerEnter, 1 << 5, 0.1f, &h);
        w.step(1, 0.01f);
    }
    // Initialised while the fixture is constructed, before SetUp runs, so SetUp can already bind
    // it to the filter.
    Hits& h = hits();
    rim::Collider* a = nullptr;
    rim::Collider* b = nullptr;
    G_AddCollider* f = nullptr;
};

// The first contact starts the 0.1 s wait. The second, 0.05 s later, overwrites the hit vectors
// but does not restart the wait or add an answer.
TEST_F(FilterTiming, TwoContactsWithinTheDelayGiveOneAnswerWithTheSecondsHitVectors) {
    double first = w.time().timeAsDouble();
    f->onTriggerEnter(*a);
    EXPECT_EQ(f->hitPosition.Value(), Vec3(1, 2, 3));
    w.step(5, 0.01f);
    f->onTriggerEnter(*b);
    std::vector<Vec3> seen;
    // Reads the position during the answer itself, which is what a listener would see, rather than
    // after the run.
    h.onHit = [&] { seen.push_back(f->hitPosition.Value()); };
    w.step(30, 0.01f);
    ASSERT_EQ(h.count(), 1);
    // The tolerance is one 0.01 s step plus rounding, so an answer timed from the second contact,
    // at about 0.15 s, would fail.
    EXPECT_NEAR(h.times[0] - first, 0.1, 0.011);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Vec3(7, 8, 9));
    EXPECT_EQ(f->hitScale.Value(), Vec3(2, 2, 2));
}

// The switch is consulted when a contact arrives, not when its answer falls due. Switching off
// therefore lets a pending answer through but blocks the next contact, including its write to the
// hit vectors.
TEST_F(FilterTiming, DisablingBetweenContactAndAnswerStillAnswersOnce) {
    f->onTriggerEnter(*a);
    f->OnTriggerDisableCollider();
    EXPECT_FALSE(f->isEnableCollider.Value());
    w.step(30, 0.01f);
    EXPECT_EQ(h.count(), 1);
    f->onTriggerEnter(*b);  // switched off: ignored
    w.step(30, 0.01f);
    EXPECT_EQ(h.count(), 1);
    EXPECT_EQ(f->hitPosition.Value(), Vec3(1, 2, 3));
    f->OnTriggerEnableCollider();
    f->onTriggerEnter(*b);
    w.step(30, 0.01f);
    EXPECT_EQ(h.count(), 2);
}

// Both filters read their switch from the same variable, and disabling one writes false into that
// variable. The other filter, never disabled itself, then ignores its contact as well.
TEST_F(FilterTiming, OneSharedSwitchTurnsSeveralFiltersOff) {
    Var_Boolean on;
    on.Value = true;
    Hits& h2 = hits("second");
    G_AddCollider& g = filter(w.create("Gate 2"), Moment::OnTriggerEnter, 1 << 5, 0.1f, &h2);
    f->isEnableCollider.useVariable(&on);
    g.isEnableCollider.useVariable(&on);
    g.OnTriggerDisableCollider();
    f->onTriggerEnter(*a);
    g.onTriggerEnter(*a);
    w.step(30, 0.01f);
    EXPECT_EQ(h.count() + h2.count(), 0);
}

TEST_F(Filters, WakeRecordsTheTargetsBodyOrReportsAMissingTarget) {
    rim::Rigidbody& rb = body("Carrier", {});
    G_AddCollider& with = filter(rb.sceneObject(), Moment::OnTriggerEnter, 1 << 3 | 1 << 1, 0);
    EXPECT_EQ(with.rigidBody.get(), &rb);
    // The mask is 8 | 2 = 10, and the layers come out in ascending order however the mask was
    // written.
    EXPECT_EQ(with.selectedLayers, (std::vector<int>{1, 3}));
    makeWith<G_AddCollider>("Lonely", [](G_AddCollider&) {});
    makeWith<G_AddCollider_2D>("Lonely 2D", [](G_AddCollider_2D&) {});
    EXPECT_TRUE(w.log().contains("Target not found on: Lonely"));
    EXPECT_TRUE(w.log().contains("Target not found on: Lonely 2D"));
    // 1024 is 1 << 10, hence layer index 10.
    EXPECT_EQ(G_AddCollider::GetLayerIndexs(1024), 10);
    // An empty mask yields 31, which is itself a layer number, so a caller has to test for zero
    // first if the difference matters.
    EXPECT_EQ(G_AddCollider_2D::GetLayerIndex(0), 31);
}

// ---- 2D ----

class Filters2D : public PhysicsBlocks {
protected:
    G_AddCollider_2D& filter(rim::SceneObject& o, Moment moment, int32_t mask, float delay,
                             Hits& h) {
        return addWith<G_AddCollider_2D>(o, [&](G_AddCollider_2D& f) {
            f.target = &o;
            f.colliderType = moment;
            f.selectLayers = mask;
            f.delayTime = delay;
            f.isEnableCollider.setConstant(true);
            bind(f.triggerEvents, h);
        });
    }
};

// The enter count of 1 shows that falling asleep does not count as leaving and entering again,
// while the stay filter has to keep answering without any movement.
TEST_F(Filters2D, TriggerStayAnswersForABodyRestingInsideLongAfterItSleeps) {
    rim::SceneObject& gate = staticBox2D("Gate", {0, 0}, {3, 3}, true);
    Hits& stay = hits("stay");
    Hits& enter = hits("enter");
    filter(gate, Moment::OnTriggerStay, -1, 0.1f, stay);
    filter(gate, Moment::OnTriggerEnter, -1, 0.1f, enter);
    body2D("Resting", {0, 0});
    ticks(150);  // 3 s: the body is long asleep
    EXPECT_EQ(enter.count(), 1);
    // One answer per 0.1 s delay, or per 6 ticks if each wait begins a tick late, gives 25 to 30
    // over 3 s. The check on the last time stamp below rules out a burst that stops once the body
    // sleeps.
    EXPECT_GE(stay.count(), 20);
    ASSERT_FALSE(stay.times.empty());
    EXPECT_GT(stay.times.back(), 2.7);
}

struct Case2D {
    Moment moment;
    bool trigger;
    int32_t mask;
    int layer;
    // A range, because a stay moment answers on many ticks; equal bounds demand an exact count,
    // and 0 with 0 demands silence.
    int minimum;  // answers over the run
    int maximum;
};

class Filter2DCases : public Filters2D, public ::testing::WithParamInterface<Case2D> {};

TEST_P(Filter2DCases, AnswerTheirMomentOnTheirLayers) {
    const Case2D& c = GetParam();
    // A wall the body slides into (collision), or a gate it slides through (trigger).
    rim::SceneObject& gate = staticBox2D("Gate", {0, 0}, {2, 2}, c.trigger);
    Hits& h = hits();
    filter(gate, c.moment, c.mask, 0, h);
    rim::Rigidbody2D& rb = body2D("Slider", {-3, 0}, 1, c.layer);
    rb.setVelocity({5, 0});
    // At 0.1 units per tick the slider stands at x = 1 after 40 ticks if nothing stops it, and at
    // 3 after the next 20. The trigger rows therefore get their exit in the second run.
    ticks(40);
    if (!c.trigger) rb.transform().setPosition({-10, 0, 0});  // leave the wall
    ticks(20);
    EXPECT_GE(h.count(), c.minimum);
    EXPECT_LE(h.count(), c.maximum);
}

// The fourth row pairs a collision moment with a trigger gate and expects nothing: the kind of
// contact has to match, not just its phase.
INSTANTIATE_TEST_SUITE_P(
    All, Filter2DCases,
    ::testing::Values(Case2D{Moment::OnTriggerEnter, true, -1, 0, 1, 1},
                      Case2D{Moment::OnTriggerStay, true, -1, 0, 5, 100},
                      Case2D{Moment::OnTriggerExit, true, -1, 0, 1, 1},
                      Case2D{Moment::OnCollisionEnter, true, -1, 0, 0, 0},
                      Case2D{Moment::OnCollisionEnter, false, -1, 0, 1, 1},
                      Case2D{Moment::OnCollisionStay, false, -1, 0, 5, 100},
                      Case2D{Moment::OnCollisionExit, false, -1, 0, 1, 1},
                      Case2D{Moment::OnTriggerEnter, true, 0, 0, 0, 0},
                      Case2D{Moment::OnTriggerEnter, true, int32_t(1u << 31), 31, 1, 1},
                      Case2D{Moment::OnTriggerEnter, true, int32_t(1u << 31), 30, 0, 0},
                      Case2D{Moment::Nothing, true, -1, 0, 0, 0}));

}  // namespace
}  // namespace quorvel::testing
