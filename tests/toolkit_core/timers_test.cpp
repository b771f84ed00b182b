/*
 * Checks a one-shot and a repeating timer by stepping game time and reading when a bound probe was
 * called. Each builder sets the start moment, the delay and the probe before the object wakes,
 * because an enable-mode timer starts at that point. The tests step past the due time and compare
 * the probe's recorded times with the start. Where a call must not come, they step past the moment
 * at which it would have come.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/timers/timers.h"

namespace quorvel {
namespace {

// A call lands on a frame, so it may be up to one step late. The tolerance of 1.1 steps, 0.011 s,
// allows for that and for rounding.
constexpr float kDt = 0.01f;

// moments is a bit mask: 1 << 1 starts the timer on enable and 1 << 2 on a trigger call.
G_AddSetTimer& timer(rim::testing::TestWorld& w, testing::Probe& p, int32_t moments, float t) {
    return testing::makeWith<G_AddSetTimer>(w, "timer", [&](G_AddSetTimer& x) {
        x.selectTriggerEvent = moments;
        x.triggerTime = t;
        testing::bind(x.targetEvents, p);
    });
}

TEST(Timer, DisableCancelsAndEnableStartsAgain) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& t = timer(w, p, 1 << 1, 2.0f);  // OnEnable, 2 s
    w.stepSeconds(1, kDt);
    t.setEnabled(false);
    // One second had passed before the disable, so these two run beyond the first due time at 2 s.
    // No hit shows that disabling cancels the call.
    w.stepSeconds(2, kDt);
    EXPECT_EQ(p.hits(), 0);
    const double on = w.time().timeAsDouble();
    t.setEnabled(true);
    w.stepSeconds(3, kDt);
    ASSERT_EQ(p.hits(), 1);
    // The full 2 s count from the second enable; a timer that merely paused would fire after 1 s.
    EXPECT_NEAR(p.times[0] - on, 2.0, kDt * 1.1);
}

TEST(Timer, TwoTriggersWithinTheDelayFireOnce) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& t = timer(w, p, 1 << 2, 0.5f);  // OnTrigger
    t.OnTriggerActivateTimer();
    w.stepSeconds(0.2f, kDt);
    // Comes at 0.2 s, while the first call is pending. A restart would move the hit to 0.7 s and a
    // second call would make two hits; the checks allow one hit at 0.5 s.
    t.OnTriggerActivateTimer();
    w.stepSeconds(1, kDt);
    EXPECT_EQ(p.hits(), 1);
    EXPECT_NEAR(p.times[0], 0.5, kDt * 1.1);
}

TEST(Timer, MomentsNotChosenDoNothing) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& t = timer(w, p, 1 << 1, 0.1f);  // OnEnable only
    w.stepSeconds(0.5f);
    // The enable alone gives this hit at 0.1 s. The later trigger is ignored because its bit is
    // not in the mask.
    EXPECT_EQ(p.hits(), 1);
    t.OnTriggerActivateTimer();
    w.stepSeconds(0.5f);
    EXPECT_EQ(p.hits(), 1);
}

TEST(Timer, DeactivateTimerCancels) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& t = timer(w, p, 1 << 2, 0.5f);
    t.OnTriggerActivateTimer();
    w.stepSeconds(0.2f);
    // Cancelled at 0.2 s of 0.5 s; the second that follows covers the old due time.
    t.OnTriggerDeactivateTimer();
    w.stepSeconds(1);
    EXPECT_EQ(p.hits(), 0);
}

// delay is the wait before the first hit and rate the gap between later ones; the rate is set as a
// constant.
G_AddSetTimerRepeat& repeater(rim::testing::TestWorld& w, testing::Probe& p,
                              G_AddSetTimerRepeat::TimerType type, float delay, float rate) {
    return testing::makeWith<G_AddSetTimerRepeat>(w, "repeat", [&](G_AddSetTimerRepeat& x) {
        x.selectTimerType = type;
        x.triggerDelay = delay;
        x.repeatRate.setConstant(rate);
        testing::bind(x.targetEvents, p);
    });
}

TEST(TimerRepeat, FiresOnItsRhythmUntilStopped) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& r = repeater(w, p, G_AddSetTimerRepeat::TimerType::OnTrigger, 0.5f, 1.0f);
    w.stepSeconds(1, kDt);
    EXPECT_EQ(p.hits(), 0);  // OnTrigger: the enable starts nothing
    const double start = w.time().timeAsDouble();
    r.OnTriggerStartRepeatTimer();
    w.stepSeconds(1, kDt);
    // A second schedule beside the first would add hits at 1.5 and 2.5 s and make five instead of
    // three.
    r.OnTriggerStartRepeatTimer();  // running: nothing
    w.stepSeconds(1.6f, kDt);
    ASSERT_EQ(p.hits(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p.times[i] - start, 0.5 + i, kDt * 1.1) << i;
    r.OnTriggerStopRepeatTimer();
    w.stepSeconds(3, kDt);
    EXPECT_EQ(p.hits(), 3);
}

TEST(TimerRepeat, EnableModeAndDisableEnds) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& r = repeater(w, p, G_AddSetTimerRepeat::TimerType::OnEnable, 0.1f, 0.25f);
    // Stops between the fourth hit at 0.85 s and the fifth, due at 1.1 s.
    w.stepSeconds(1.05f, kDt);
    EXPECT_EQ(p.hits(), 4);  // 0.1, 0.35, 0.6, 0.85
    // Deactivating the object disables the component too, and that ends the rhythm.
    r.sceneObject().setActive(false);
    w.stepSeconds(2, kDt);
    EXPECT_EQ(p.hits(), 4);
}

TEST(TimerRepeat, RateIsReadOnceAtTheStart) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    Var_Float rate;
    rate.Value = 0.5f;
    auto& r = testing::makeWith<G_AddSetTimerRepeat>(w, "repeat", [&](G_AddSetTimerRepeat& x) {
        x.selectTimerType = G_AddSetTimerRepeat::TimerType::OnTrigger;
        x.triggerDelay = 0;
        x.repeatRate.useVariable(&rate);
        testing::bind(x.targetEvents, p);
    });
    r.OnTriggerStartRepeatTimer();
    // Changed after the start, so it has no effect: 2.02 s at 0.5 s gives 5 hits, while a gap of
    // 0.05 s would give about 40. The extra 0.02 s lets the hit at 2 s land.
    rate.Value = 0.05f;
    w.stepSeconds(2.02f, kDt);
    EXPECT_EQ(p.hits(), 5);  // 0, 0.5, 1, 1.5, 2
}

TEST(TimerRepeat, ZeroRateIsOneCallAndNegativeIsRefused) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& once = repeater(w, p, G_AddSetTimerRepeat::TimerType::OnTrigger, 0.2f, 0);
    once.OnTriggerStartRepeatTimer();
    w.stepSeconds(2);
    EXPECT_EQ(p.hits(), 1);
    // With a rate of 0 nothing stays scheduled after the one call.
    EXPECT_FALSE(once.isInvoking("TriggerTimer"));
    EXPECT_EQ(w.log().errorCount(), 0u);

    // Uses the same probe, so a total still at 1 shows that the refused timer added no hit. The
    // refusal is logged at the start call.
    auto& refused = repeater(w, p, G_AddSetTimerRepeat::TimerType::OnTrigger, 0.2f, -1);
    refused.OnTriggerStartRepeatTimer();
    EXPECT_FALSE(refused.isInvoking("TriggerTimer"));
    EXPECT_EQ(w.log().errorCount(), 1u);
    w.stepSeconds(2);
    EXPECT_EQ(p.hits(), 1);
}

}  // namespace
}  // namespace quorvel
