/*
 * Tests the triggers that call their events at a moment in a block's life, such as awake, enable
 * or disable, or on frame and physics ticks. A trigger schedules its TriggerEvents call after its
 * delay, and while that call is pending a further moment or tick adds no second one. This rule
 * sets the rate of the tick triggers. The tests advance simulated time in fixed frames and compare
 * probe hit counts and times.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/events/lifecycle_triggers.h"

namespace quorvel {
namespace {

// The delay and the binding must be in place before the block wakes, because the awake and enable
// triggers schedule their call at that point.
template <class T>
T& trigger(rim::testing::TestWorld& w, testing::Probe& p, float delay) {
    return testing::makeWith<T>(w, "trigger", [&](T& t) {
        t.delayTime = delay;
        testing::bind(t.targetEvents, p);
    });
}

TEST(TickTriggers, UpdateWithDelayFiresAboutTenTimesPerSecond) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    trigger<G_AddOnUpdate>(w, p, 0.1f);
    w.step(180);  // 3 s at 60 fps
    // A delay of 0.1 s is six frames, which caps the rate at 10 per second. If the next call is
    // scheduled one frame after the last, the gap is seven frames, about 8.6 per second, so the
    // lower bound is 8.
    const double perSecond = p.hits() / 3.0;
    EXPECT_GE(perSecond, 8.0);
    EXPECT_LE(perSecond, 10.0);
    // Never twice in one frame, and never faster than the delay.
    for (size_t i = 1; i < p.times.size(); ++i) EXPECT_GE(p.times[i] - p.times[i - 1], 0.1 - 1e-6);
}

struct TickCase {
    const char* name;
    float frameTime;
};

class ZeroDelay : public ::testing::TestWithParam<TickCase> {};

// With delay 0 each tick trigger fires exactly once per frame, also when a frame holds
// two physics ticks (1/30 s) or none (1/120 s).
TEST_P(ZeroDelay, OncePerFrame) {
    const float dt = GetParam().frameTime;
    rim::testing::TestWorld w;
    testing::Probe& pu = testing::makeProbe(w, "update");
    testing::Probe& pf = testing::makeProbe(w, "fixed");
    testing::Probe& pl = testing::makeProbe(w, "late");
    trigger<G_AddOnUpdate>(w, pu, 0);
    trigger<G_AddOnFixedUpdate>(w, pf, 0);
    trigger<G_AddOnLateUpdate>(w, pl, 0);
    // Uses up the first frame, in which the late trigger's call is still waiting for the next one.
    // The counts below are differences from here, so this start does not distort them.
    w.step(1, dt);  // start
    const int before[3] = {pu.hits(), pf.hits(), pl.hits()};
    const int64_t fixedBefore = w.time().fixedStepCount();
    w.step(60, dt);
    EXPECT_EQ(pu.hits() - before[0], 60);
    // A late tick's call runs at the next frame's scheduled-call pass.
    EXPECT_EQ(pl.hits() - before[2], 60);
    const int64_t fixedTicks = w.time().fixedStepCount() - fixedBefore;
    EXPECT_LE(pf.hits() - before[1], 60);
    EXPECT_LE(pf.hits() - before[1], fixedTicks);
    // A second physics tick in a frame finds the call still pending and adds nothing, so hits are
    // limited by frames and by ticks. The 1 taken off allows for a call still waiting at the end:
    // 30 ticks in 60 frames permit 29 or 30 hits.
    EXPECT_GE(pf.hits() - before[1], std::min<int64_t>(60, fixedTicks) - 1);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ZeroDelay,
                         ::testing::Values(TickCase{"60fps", 1.0f / 60},
                                           TickCase{"30fps", 1.0f / 30},
                                           TickCase{"120fps", 1.0f / 120}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MomentTriggers, AwakeStartEnableFireOnceAfterTheirDelay) {
    rim::testing::TestWorld w;
    testing::Probe& pa = testing::makeProbe(w, "awake");
    testing::Probe& ps = testing::makeProbe(w, "start");
    testing::Probe& pe = testing::makeProbe(w, "enable");
    trigger<G_AddOnAwake>(w, pa, 0.5f);
    trigger<G_AddOnStart>(w, ps, 0.5f);
    trigger<G_AddOnEnable>(w, pe, 0.5f);
    // Stops just short of the 0.5 s delay; the long run after it would reveal a trigger that
    // repeats.
    w.stepSeconds(0.45f, 0.01f);
    EXPECT_EQ(pa.hits() + ps.hits() + pe.hits(), 0);
    w.stepSeconds(3, 0.01f);
    EXPECT_EQ(pa.hits(), 1);
    EXPECT_EQ(ps.hits(), 1);
    EXPECT_EQ(pe.hits(), 1);
    EXPECT_NEAR(pa.times[0], 0.5, 0.011);
}

TEST(MomentTriggers, EnableFiresPerEnableButNotTwiceWhilePending) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& t = trigger<G_AddOnEnable>(w, p, 0.5f);
    w.stepSeconds(0.1f, 0.01f);
    // Deactivating does not cancel the call from the first enable, so it is still pending when the
    // object comes back and the second enable is absorbed.
    t.sceneObject().setActive(false);
    t.sceneObject().setActive(true);  // still pending: no second call
    w.stepSeconds(1, 0.01f);
    EXPECT_EQ(p.hits(), 1);
    // The first call has run by now, so this new enable schedules another one.
    t.sceneObject().setActive(false);
    t.sceneObject().setActive(true);
    w.stepSeconds(1, 0.01f);
    EXPECT_EQ(p.hits(), 2);
}

TEST(MomentTriggers, DisableListnerCancelsThePendingCall) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& t = trigger<G_AddOnEnable>(w, p, 2.0f);
    w.stepSeconds(1);
    // TriggerEvents is the name under which the delayed call is scheduled, and cancelling relies
    // on that same name.
    EXPECT_TRUE(t.isInvoking("TriggerEvents"));
    t.OnTriggerDisableListner();
    EXPECT_FALSE(t.isInvoking("TriggerEvents"));
    w.stepSeconds(3);
    EXPECT_EQ(p.hits(), 0);
    t.OnTriggerDisableListner();  // nothing pending: harmless
    EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(MomentTriggers, DisableFiresAfterDeactivation) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& t = trigger<G_AddOnDisable>(w, p, 0.5f);
    w.stepSeconds(1, 0.01f);
    EXPECT_EQ(p.hits(), 0);
    // Taken right before the deactivation, so the delay is measured from that moment and not from
    // the start of the world.
    const double off = w.time().timeAsDouble();
    t.sceneObject().setActive(false);
    w.stepSeconds(1, 0.01f);
    // The hit arrives while the object is inactive, so the scheduled call must be able to run on a
    // switched-off object. The assertion guards the access to times[0].
    ASSERT_EQ(p.hits(), 1);
    EXPECT_NEAR(p.times[0] - off, 0.5, 0.011);
    EXPECT_FALSE(t.sceneObject().activeSelf());
}

TEST(MomentTriggers, EmptyActionListAndDirectBinding) {
    rim::testing::TestWorld w;
    auto& t = w.make<G_AddOnStart>("start");
    // Lets the block's own start call pass while nothing is bound, so the single hit counted later
    // comes from the operation called by name.
    w.stepSeconds(1);
    t.TriggerEvents();  // nothing bound: nothing happens
    testing::Probe& p = testing::makeProbe(w);
    testing::bind(t.targetEvents, p);
    rim::invokeOperation(t, "OnTriggerEvents", {});
    w.stepSeconds(0.2f);
    EXPECT_EQ(p.hits(), 1);
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace quorvel
