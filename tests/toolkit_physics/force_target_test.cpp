// G_AddForceTarget and its 2D twin: each push is checked by the velocity it leaves after
// one physics step.
#include "toolkit/physics/forces/force_target.h"
#include "tests/toolkit_physics/physics_blocks_fixture.h"

namespace quorvel::testing {
namespace {

using Mode = G_AddForceTarget::ApplyForceMode;
using Dir = G_AddForceTarget::ForceDirectionType;
using Kind = G_AddForceTarget::ForceType;
using rim::Vec2;
using rim::Vec3;

constexpr float kStrength = 100;  // forceSmooth: pushes 100 * 0.02 = 2 units per call
constexpr float kMass = 2;
// Two units per call. The tick is already multiplied in here, so modes that also integrate over
// the step apply 0.02 twice.
constexpr float kPush = kStrength * 0.02f;

class ForceTarget : public PhysicsBlocks {
protected:
    // A body of mass 2 at the origin whose own axes give the push, and the block on its
    // own object, set up and woken after the body joined the world.
    G_AddForceTarget& block(rim::Rigidbody& rb, Kind kind, Mode mode, Dir dir) {
        // The block looks up its body while it is being enabled, so the target needs its body
        // before this call. Unlike the force groups, the block can push straight away, without a
        // tick in between.
        return makeWith<G_AddForceTarget>("Pusher", [&](G_AddForceTarget& f) {
            f.target = &rb.sceneObject();
            f.selectForceType = kind;
            f.selectForceMode = mode;
            f.selectForceDirection = dir;
            f.forceSmooth.setConstant(kStrength);
            // Far above any speed in these tests, so the speed limit does not interfere unless a
            // test lowers it.
            f.maxVelocity.setConstant(100);
        });
    }
};

struct ModeCase {
    Mode mode;
    float expected;  // speed after one step for a 2-unit push on mass 2
};
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << static_cast<int>(c.mode);
}

class ForceTargetModes : public ForceTarget, public ::testing::WithParamInterface<ModeCase> {};

// The body starts at rest and moves by nothing but the push, so the velocity after one step is the
// change that the mode makes.
TEST_P(ForceTargetModes, AddForceChangesTheVelocityByTheMode) {
    rim::Rigidbody& rb = body("Crate", {}, kMass);
    ticks(1);
    G_AddForceTarget& f = block(rb, Kind::AddForce, GetParam().mode, Dir::Up);
    f.OnTriggerAddingForce();
    ticks(1);
    EXPECT_NEAR(rb.velocity().y, GetParam().expected, 1e-5f);
    EXPECT_NEAR(rb.velocity().x, 0, 1e-6f);
}

// With a push of 2 on mass 2 the speeds are 0.02, 1, 2 and 0.04, all different, so a mixed-up mode
// cannot pass. The value 9 lies outside the named modes and has to push nothing, like Nothing.
INSTANTIATE_TEST_SUITE_P(
    All, ForceTargetModes,
    ::testing::Values(ModeCase{Mode::Force, kPush / kMass * 0.02f},  // mass and step
                      ModeCase{Mode::Impulse, kPush / kMass},        // mass, at once
                      ModeCase{Mode::VelocityChange, kPush},         // neither
                      ModeCase{Mode::Acceleration, kPush * 0.02f},   // step only
                      ModeCase{Mode::Nothing, 0}, ModeCase{static_cast<Mode>(9), 0}));

struct DirCase {
    Dir dir;
    Vec3 local;  // the target's own axis
};

class ForceTargetDirections : public ForceTarget, public ::testing::WithParamInterface<DirCase> {};

TEST_P(ForceTargetDirections, FollowTheTargetsAxesInWorldSpace) {
    rim::Rigidbody& rb = body("Crate", {}, kMass);
    // Two turns at once move each of the local axes away from its world axis, so a push along a
    // world axis would miss the expected vector.
    rim::Quat turn = rim::Quat::euler(0, 90, 30);
    rb.transform().setRotation(turn);
    ticks(1);
    // VelocityChange leaves out mass and step, so the result is simply the turned axis times 2.
    block(rb, Kind::AddForce, Mode::VelocityChange, GetParam().dir).OnTriggerAddingForce();
    ticks(1);
    Vec3 expected = turn * GetParam().local * kPush;
    EXPECT_NEAR(Vec3::distance(rb.velocity(), expected), 0, 1e-4f) << str(rb.velocity());
}

// Direction 7 is outside the named ones and expects the same zero push as Nothing.
INSTANTIATE_TEST_SUITE_P(
    All, ForceTargetDirections,
    ::testing::Values(DirCase{Dir::Up, {0, 1, 0}}, DirCase{Dir::Down, {0, -1, 0}},
                      DirCase{Dir::Left, {-1, 0, 0}}, DirCase{Dir::Right, {1, 0, 0}},
                      DirCase{Dir::Forward, {0, 0, 1}}, DirCase{Dir::Backward, {0, 0, -1}},
                      DirCase{Dir::Nothing, {0, 0, 0}}, DirCase{static_cast<Dir>(7), {0, 0, 0}}));

// The block passes the target's axis in world space to a call that takes a vector in the body's
// own space, so the body's rotation is applied twice.
TEST_F(ForceTarget, RelativeForceTurnsTheTargetsAxisOnceMoreByTheBody) {
    rim::Rigidbody& rb = body("Crate", {}, kMass);
    rim::Quat roll = rim::Quat::euler(0, 0, 90);  // 90 degrees about the forward axis
    rb.transform().setRotation(roll);
    ticks(1);
    block(rb, Kind::AddRelativeForce, Mode::Impulse, Dir::Up).OnTriggerAddingForce();
    ticks(1);
    // The target's up is world -x; the body turns that to world -y.
    Vec3 expected = roll * (roll * Vec3::up()) * (kPush / kMass);
    // Checks the expectation itself before it is used: up turned twice by 90 degrees points down,
    // so y is -1 for an impulse of 2 on mass 2.
    EXPECT_NEAR(expected.y, -kPush / kMass, 1e-5f);
    EXPECT_NEAR(Vec3::distance(rb.velocity(), expected), 0, 1e-4f) << str(rb.velocity());
}

// The selected mode has no effect for this kind. Under Impulse the speed would be 1, but the push
// is spread over the step and leaves 0.02.
TEST_F(ForceTarget, ForceAtPositionIsAContinuousForceWhateverTheMode) {
    rim::Rigidbody& rb = body("Crate", {}, kMass);
    ticks(1);
    G_AddForceTarget& f = block(rb, Kind::AddForceAtPosition, Mode::Impulse, Dir::Up);
    f.targetPosition.setConstant({0.5f, 0, 0});  // off the centre: it also turns
    f.OnTriggerAddingForce();
    ticks(1);
    EXPECT_NEAR(rb.velocity().y, kPush / kMass * 0.02f, 1e-5f);  // not kPush / kMass
    EXPECT_GT(rb.angularVelocity().length(), 0.0f);
}

// The limit is inclusive. Above it the call neither pushes nor runs its action list.
TEST_F(ForceTarget, SpeedEqualToTheLimitPushesAndAboveDoesNot) {
    Hits& h = hits();
    for (float speed : {3.0f, 3.01f}) {
        // The second body starts 10 units away, because the first is still in the world and
        // moving. Comparing with 3.0f is exact, since speed comes from that same literal.
        rim::Rigidbody& rb = body("Crate", {speed == 3.0f ? 0.0f : 10.0f, 0, 0}, kMass);
        ticks(1);
        G_AddForceTarget& f = block(rb, Kind::AddForce, Mode::VelocityChange, Dir::Up);
        f.maxVelocity.setConstant(3);
        bind(f.targetEvents, h);
        rb.setVelocity({speed, 0, 0});
        // Both rounds share one counter, so the first round's answer has to be cleared or it would
        // be counted again.
        h.times.clear();
        f.OnTriggerAddingForce();
        ticks(1);
        bool pushes = speed == 3.0f;
        EXPECT_NEAR(rb.velocity().y, pushes ? kPush : 0.0f, 1e-5f) << speed;
        // The push is at right angles to the motion, so the x speed has to come through unchanged.
        EXPECT_NEAR(rb.velocity().x, speed, 1e-5f);
        ticks(5);
        EXPECT_EQ(h.count(), pushes ? 1 : 0) << speed;
    }
}

// The action list depends on the call getting past the switch and the speed limit, not on a force
// being applied.
TEST_F(ForceTarget, KindNothingPushesNothingButStillRunsItsActionList) {
    rim::Rigidbody& rb = body("Crate", {}, kMass);
    ticks(1);
    G_AddForceTarget& f = block(rb, Kind::Nothing, Mode::Impulse, Dir::Up);
    f.delayTime = 0.1f;
    Hits& h = hits();
    bind(f.targetEvents, h);
    double calledAt = w.time().timeAsDouble();
    f.OnTriggerAddingForce();
    ticks(1);
    EXPECT_EQ(rb.velocity(), Vec3{});
    ticks(10);
    ASSERT_EQ(h.count(), 1);
    // The tolerance is one 0.02 s tick plus rounding, since an answer can be noticed no earlier
    // than the tick after it falls due.
    EXPECT_NEAR(h.times[0] - calledAt, 0.1, 0.021);
}

// The second call comes 0.04 s after the first, inside the 0.1 s delay. Its push adds up, giving 2
// * 2 / 2 = 2, but it joins the pending answer instead of scheduling another.
TEST_F(ForceTarget, TwoCallsWithinTheDelayPushTwiceAndAnswerOnce) {
    rim::Rigidbody& rb = body("Crate", {}, kMass);
    ticks(1);
    G_AddForceTarget& f = block(rb, Kind::AddForce, Mode::Impulse, Dir::Forward);
    f.delayTime = 0.1f;
    Hits& h = hits();
    bind(f.targetEvents, h);
    f.OnTriggerAddingForce();
    ticks(2);
    f.OnTriggerAddingForce();
    ticks(1);
    EXPECT_NEAR(rb.velocity().z, 2 * kPush / kMass, 1e-5f);
    // 0.4 s is long enough for a second answer to show itself if one had been scheduled.
    ticks(20);
    EXPECT_EQ(h.count(), 1);
}

// The first push schedules an answer, which still arrives after the switch goes off; the second
// call is ignored. The speed stays at 2 until the block is switched on again and a third call
// takes it to 4.
TEST_F(ForceTarget, SwitchOffStopsPushesButNotAPendingAnswer) {
    rim::Rigidbody& rb = body("Crate", {}, kMass);
    ticks(1);
    G_AddForceTarget& f = block(rb, Kind::AddForce, Mode::VelocityChange, Dir::Up);
    f.delayTime = 0.1f;
    Hits& h = hits();
    bind(f.targetEvents, h);
    f.OnTriggerAddingForce();
    f.OnTriggerDisableAddingForce();
    f.OnTriggerAddingForce();
    ticks(10);
    EXPECT_NEAR(rb.velocity().y, kPush, 1e-5f);
    EXPECT_EQ(h.count(), 1);
    f.OnTriggerEnableAddingForce();
    f.OnTriggerAddingForce();
    ticks(1);
    EXPECT_NEAR(rb.velocity().y, 2 * kPush, 1e-5f);
}

TEST_F(ForceTarget, SetVelocityToZeroKeepsTheSpin) {
    rim::Rigidbody& rb = body("Crate", {}, kMass);
    ticks(1);
    G_AddForceTarget& f = block(rb, Kind::AddForce, Mode::VelocityChange, Dir::Up);
    rb.setVelocity({1, 2, 3});
    rb.setAngularVelocity({0, 2, 0});
    // Takes effect at once, without a physics step, and clears the linear velocity while leaving
    // the angular one.
    f.OnTriggerSetVelocityToZero();
    EXPECT_EQ(rb.velocity(), Vec3{});
    EXPECT_NEAR(rb.angularVelocity().y, 2, 1e-5f);
}

TEST_F(ForceTarget, MissingBodyIsReportedAndFoundOnTheNextEnable) {
    rim::SceneObject& bare = w.create("Bare");
    G_AddForceTarget& f = makeWith<G_AddForceTarget>("Pusher", [&](G_AddForceTarget& c) {
        c.target = &bare;
        c.selectForceType = Kind::AddForce;
        c.selectForceMode = Mode::VelocityChange;
        c.selectForceDirection = Dir::Up;
        c.forceSmooth.setConstant(kStrength);
        c.maxVelocity.setConstant(10);
    });
    EXPECT_TRUE(w.log().contains("Rigidbody missing on: Bare"));
    // Called by name through the world, the failure ends up in the log and the test carries on.
    rim::invokeOperation(f, "OnTriggerAddingForce", {});  // no body: a missing reference
    EXPECT_TRUE(w.log().contains("MissingReferenceException"));

    rim::Rigidbody& rb = *bare.addComponent<rim::Rigidbody>();
    // Otherwise gravity would add to the y speed measured below.
    rb.useGravity = false;
    // Adding a body does not by itself reach the block, which looks it up when it is enabled;
    // turning it off and on repeats that lookup.
    f.setEnabled(false);
    f.setEnabled(true);
    ticks(1);
    f.OnTriggerAddingForce();
    ticks(1);
    EXPECT_NEAR(rb.velocity().y, kPush, 1e-5f);
}

// ---- 2D ----

using Mode2 = G_AddForceTarget_2D::ApplyForceMode;
using Dir2 = G_AddForceTarget_2D::ForceDirectionType;

class ForceTarget2D : public PhysicsBlocks {
protected:
    // The kinds are shared with the 3D block, while modes and directions are enums of its own, so
    // Mode and Dir from above do not fit here.
    G_AddForceTarget_2D& block(rim::Rigidbody2D& rb, Kind kind, Mode2 mode, Dir2 dir) {
        return makeWith<G_AddForceTarget_2D>("Pusher2D", [&](G_AddForceTarget_2D& f) {
            f.target = &rb.sceneObject();
            f.selectForceType = kind;
            f.selectForceMode = mode;
            f.selectForceDirection = dir;
            f.forceSmooth.setConstant(kStrength);
            f.maxVelocity.setConstant(100);
        });
    }
};

struct Case2D {
    Kind kind;
    Mode2 mode;
    Dir2 dir;
    Vec2 expected;  // velocity after one step; the target is turned 90 degrees
    // Whether the action list runs. In 2D an unusable mode or direction suppresses the answer too,
    // while Kind::Nothing still gives one.
    bool answers;
};

class ForceTarget2DCases : public ForceTarget2D, public ::testing::WithParamInterface<Case2D> {};

TEST_P(ForceTarget2DCases, PushByKindModeAndDirection) {
    const Case2D& c = GetParam();
    rim::Rigidbody2D& rb = body2D("Box", {}, kMass);
    rb.transform().setRotation(rim::Quat::euler(0, 0, 90));  // up is -x, right is +y
    // Keeps the body at exactly 90 degrees, even when the force is applied at a position and would
    // otherwise spin it.
    rb.constraints = rim::RigidbodyConstraints2D::FreezeRotation;
    ticks(1);
    G_AddForceTarget_2D& f = block(rb, c.kind, c.mode, c.dir);
    Hits& h = hits();
    bind(f.targetEvents, h);
    f.OnTriggerAddingForce();
    ticks(1);
    EXPECT_NEAR(rb.velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, c.expected.y, 1e-4f);
    ticks(2);
    EXPECT_EQ(h.count(), c.answers ? 1 : 0);
}

// 2 / 2 = 1 unit per second for an impulse; the continuous force below also takes the step, giving
// 0.02.
constexpr float kImpulse2 = kPush / kMass;
constexpr float kForce2 = kPush / kMass * 0.02f;

// The directions follow the turned target: Up is -x, so an upward impulse leaves {-1, 0}. Force at
// a position gives the small continuous speed even under Impulse, as in 3D. Mode 3 and direction 5
// are unnamed values and neither push nor answer.
INSTANTIATE_TEST_SUITE_P(
    All, ForceTarget2DCases,
    ::testing::Values(
        Case2D{Kind::AddForce, Mode2::Impulse, Dir2::Up, {-kImpulse2, 0}, true},
        Case2D{Kind::AddForce, Mode2::Impulse, Dir2::Down, {kImpulse2, 0}, true},
        Case2D{Kind::AddForce, Mode2::Impulse, Dir2::Left, {0, -kImpulse2}, true},
        Case2D{Kind::AddForce, Mode2::Impulse, Dir2::Right, {0, kImpulse2}, true},
        Case2D{Kind::AddForce, Mode2::Force, Dir2::Right, {0, kForce2}, true},
        // The body's own turn applies once more: its right (+y) turns to -x.
        Case2D{Kind::AddRelativeForce, Mode2::Impulse, Dir2::Right, {-kImpulse2, 0}, true},
        Case2D{Kind::AddForceAtPosition, Mode2::Impulse, Dir2::Right, {0, kForce2}, true},
        Case2D{Kind::Nothing, Mode2::Impulse, Dir2::Right, {0, 0}, true},
        Case2D{Kind::AddForce, Mode2::Nothing, Dir2::Right, {0, 0}, false},
        Case2D{Kind::AddForce, static_cast<Mode2>(3), Dir2::Right, {0, 0}, false},
        Case2D{Kind::AddForce, Mode2::Impulse, Dir2::Nothing, {0, 0}, false},
        Case2D{Kind::AddForce, Mode2::Impulse, static_cast<Dir2>(5), {0, 0}, false}));

TEST_F(ForceTarget2D, SpeedLimitUsesThePlaneSpeed) {
    for (float speed : {3.0f, 3.01f}) {
        rim::Rigidbody2D& rb = body2D("Box", {speed == 3.0f ? 0.0f : 10.0f, 0}, kMass);
        ticks(1);
        G_AddForceTarget_2D& f = block(rb, Kind::AddForce, Mode2::Impulse, Dir2::Up);
        f.maxVelocity.setConstant(3);
        // The body moves downwards, so a comparison with the signed y speed instead of the length
        // would let 3.01 through. At exactly 3 the upward push gives -3 + 1 = -2; above the limit
        // even a push that would slow the body is refused.
        rb.setVelocity({0, -speed});
        f.OnTriggerAddingForce();
        ticks(1);
        EXPECT_NEAR(rb.velocity().y, speed == 3.0f ? -speed + kImpulse2 : -speed, 1e-4f);
    }
}

TEST_F(ForceTarget2D, DirectionChangerDrawsUpLeftOrDownAndLogsTheDraw) {
    rim::Rigidbody2D& rb = body2D("Box", {}, kMass);
    G_AddForceTarget_2D& f = block(rb, Kind::AddForce, Mode2::Impulse, Dir2::Right);
    // Indexed by the logged number, 1 to 3. Entry 0 just fills the slot, since no draw gives 0.
    const Dir2 byDraw[] = {Dir2::Nothing, Dir2::Up, Dir2::Left, Dir2::Down};
    int seen[4] = {};
    for (int i = 0; i < 300; ++i) {
        w.log().clear();
        f.OnTriggerChangeForceDirection();
        ASSERT_EQ(w.log().lines().size(), 1u);
        const std::string& line = w.log().lines()[0].text;
        ASSERT_EQ(line.rfind("Pusher2D: ", 0), 0u) << line;
        // The prefix checked above is 10 characters long, so the number starts at index 10.
        int n = std::stoi(line.substr(10));
        // Has to end the test on failure, because n indexes both arrays next.
        ASSERT_TRUE(n >= 1 && n <= 3) << line;
        EXPECT_EQ(f.selectForceDirection, byDraw[n]);
        // The block started out on Right, so this proves that the very first draw already replaced
        // the selection.
        ASSERT_NE(f.selectForceDirection, Dir2::Right);
        ++seen[n];
    }
    // An even draw gives about 100 of each in 300 tries, so a bound of 50 leaves ample room for
    // chance and still catches a missing or rare direction.
    EXPECT_GT(seen[1], 50);
    EXPECT_GT(seen[2], 50);
    EXPECT_GT(seen[3], 50);
}

TEST_F(ForceTarget2D, MissingBodyIsReported) {
    rim::SceneObject& bare = w.create("Bare2D");
    // The report comes while the block is being set up, so no tick is needed before the log is
    // read.
    makeWith<G_AddForceTarget_2D>("Pusher2D", [&](G_AddForceTarget_2D& c) { c.target = &bare; });
    EXPECT_TRUE(w.log().contains("Rigidbody missing on: Bare2D"));
}

}  // namespace
}  // namespace quorvel::testing
