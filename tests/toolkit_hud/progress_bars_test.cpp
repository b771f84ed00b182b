/*
 * Steps three kinds of progress bar and checks how far the image fills and when the full-bar
 * events fire. One climbs steadily to current/max, one fills over a set time, and one eases
 * towards a shared variable. The first two switch themselves off when full, while the eased one
 * keeps running and fires again and again. A bar can also turn to face the camera as part of its
 * tick, and a missing camera then stops that tick.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "tests/toolkit_hud/hud_test_support.h"
#include "toolkit/hud/progress/progress_bars.h"

namespace quorvel {
namespace {

using hudtest::HudWorld;

struct BarFixture {
    HudWorld w;
    rim::Image& image = w.make<rim::Image>("fill");
    hudtest::Probe& full = hudtest::makeProbe(w, "full");

    // Empties the image so that each test measures its fill from 0.
    BarFixture() { image.setFillAmount(0); }
};

// Makes a bar that climbs to current/max, such as 5/10 = 0.5, and fires 0.5 s after it is full. It
// stays idle until OnTriggerEnableProgressbar(true).
UI_AddProgressOnTrigger& makeOnTrigger(BarFixture& f, int current, int max) {
    return f.w.makeWith<UI_AddProgressOnTrigger>("bar", [&](UI_AddProgressOnTrigger& b) {
        b.progressImage = &f.image;
        b.maxProgressValue.setConstant(max);
        b.curentProgressValue.setConstant(current);
        b.delayTime.setConstant(0.5f);
        hudtest::bind(b.triggerEvents, f.full);
    });
}

TEST(ProgressOnTrigger, FillsToFullStopsAndFiresAfterTheDelay) {
    BarFixture f;
    UI_AddProgressOnTrigger& bar = makeOnTrigger(f, 10, 10);
    bar.OnTriggerEnableProgressbar(true);
    double started = f.w.time().timeAsDouble();
    // -1 means not full yet; the loop keeps the first frame at exactly 1, since the delay is
    // measured from there.
    double fullAt = -1;
    for (int i = 0; i < 180; ++i) {
        f.w.step();
        if (fullAt < 0 && f.image.fillAmount() == 1.0f) fullAt = f.w.time().timeAsDouble();
    }
    EXPECT_NEAR(fullAt - started, 1.0, 1.5 / 60);
    EXPECT_FALSE(bar.isEnableTimer);
    ASSERT_EQ(f.full.hits(), 1);
    EXPECT_NEAR(f.full.times[0] - fullAt, 0.5, 1.5 / 60);
}

TEST(ProgressOnTrigger, HalfStopsJustAboveHalfAndNeverFires) {
    BarFixture f;
    UI_AddProgressOnTrigger& bar = makeOnTrigger(f, 5, 10);
    bar.OnTriggerEnableProgressbar(true);
    f.w.step(60 * 3);
    EXPECT_GT(f.image.fillAmount(), 0.5f);
    // The fill grows by 1/60 a step and stops once past its target, so it may overshoot by one
    // step, to about 0.517; 1e-6 covers rounding.
    EXPECT_LE(f.image.fillAmount(), 0.5f + 1.0f / 60 + 1e-6f);
    // At half it has stopped rising but still runs, which is why a later change of value can move
    // it again.
    EXPECT_TRUE(bar.isEnableTimer);
    EXPECT_EQ(f.full.hits(), 0);

    // The bar only rises: a lower value holds it; raising the value fills it on.
    bar.OnTriggerSetCurrentProgressValue(2);
    f.w.step(30);
    EXPECT_GT(f.image.fillAmount(), 0.5f);
    // The increment adds to the 2 just set, not to the original 5: 2 + 8 = 10, a full bar.
    bar.OnTriggerSetCurrentProgressValueIncrement(8);
    EXPECT_EQ(bar.curentProgressValue.Value(), 10);
    // The remaining half takes about 0.5 s and the delay another 0.5 s, so two seconds leave room.
    f.w.step(60 + 60);
    EXPECT_EQ(f.image.fillAmount(), 1.0f);
    EXPECT_EQ(f.full.hits(), 1);
}

TEST(ProgressOnTrigger, MinimumIsOnlyStoredAndDisablingResetsTheFill) {
    BarFixture f;
    UI_AddProgressOnTrigger& bar = makeOnTrigger(f, 5, 10);
    bar.OnTriggerSetMinProgressValue(4);
    bar.OnTriggerSetMaxProgressValue(20);
    EXPECT_EQ(bar.minProgressValue.Value(), 4);
    EXPECT_EQ(bar.maxProgressValue.Value(), 20);
    bar.OnTriggerEnableProgressbar(true);
    f.w.step(30);
    // The target is 5/20 = 0.25. If the minimum counted, it would be (5 - 4)/(20 - 4) = 0.0625 and
    // 0.2 would not be passed.
    EXPECT_GT(bar.currentProgress, 0.2f);
    bar.setEnabled(false);
    EXPECT_EQ(bar.currentProgress, 0.0f);

    // A maximum of 0 divides as floats: the bar fills (5 / 0 is infinite) without an error.
    BarFixture g;
    UI_AddProgressOnTrigger& zero = makeOnTrigger(g, 5, 0);
    zero.OnTriggerEnableProgressbar(true);
    g.w.step(90);
    EXPECT_EQ(g.image.fillAmount(), 1.0f);
    EXPECT_EQ(g.w.log().errorCount(), 0u) << g.w.log().joined();
}

TEST(ProgressbarTimer, FullAfterItsTimeAndFiresOnce) {
    BarFixture f;
    auto& bar = f.w.makeWith<UI_AddProgressbarTimer>("bar", [&](UI_AddProgressbarTimer& b) {
        b.progressImage = &f.image;
        b.progressTime.setConstant(2);
        hudtest::bind(b.triggerEvents, f.full);
    });
    bar.OnTriggerEnableProgressbarTimer();
    f.w.step(60);
    EXPECT_NEAR(f.image.fillAmount(), 0.5f, 1e-4f);
    // 119 of the 120 steps in 2 s give about 0.992, still short of full; the two steps after that
    // leave room for rounding.
    f.w.step(59);
    EXPECT_LT(f.image.fillAmount(), 1.0f);
    f.w.step(2);
    EXPECT_EQ(f.image.fillAmount(), 1.0f);
    f.w.step(120);
    EXPECT_EQ(f.full.hits(), 1);
    EXPECT_FALSE(bar.isEnableTimer);

    bar.OnTriggerEnableProgressbarTimer();  // starts over from empty
    f.w.step();
    // One step of a fresh run is 1/120, about 0.008, so a fill left over from the last run would
    // fail here.
    EXPECT_LT(f.image.fillAmount(), 0.05f);
    f.w.step(150);
    EXPECT_EQ(f.full.hits(), 2);
}

// The current value is bound to the caller's variable, and enabling the bar sets it to 0. Callers
// must therefore set the value they want after this call.
UI_AddProgressbarValue& makeValueBar(BarFixture& f, Var_Float& current, float max, float smooth) {
    return f.w.makeWith<UI_AddProgressbarValue>("bar", [&](UI_AddProgressbarValue& b) {
        b.progressImage = &f.image;
        b.progressSmooth.setConstant(smooth);
        b.maxProgressValue.setConstant(max);
        b.curentProgressValue.useVariable(&current);
        b.delayTime.setConstant(0.25f);
        hudtest::bind(b.triggerEvents, f.full);
    });
}

TEST(ProgressbarValue, EnablingZeroesTheSharedValue) {
    BarFixture f;
    Var_Float current;
    // Not 0 beforehand, so the 0 found later must come from the enable.
    current.Value = 7;
    makeValueBar(f, current, 10, 1);
    EXPECT_EQ(current.Value, 0.0f);
}

// The eased fill only approaches its target; with the value at the maximum and a slow
// ease it settles a hair below 1. Within 0.001 of a full target it is made full.
TEST(ProgressbarValue, AFillSettlingJustBelowOneCountsAsFull) {
    struct Case {
        float current, max, smooth;
        bool fires;
    };
    const Case cases[] = {
        {10, 10, 1, true},       // factor 1/60: settles below 1 without the tolerance
        {10, 10, 0.2f, true},    // slower still
        {10, 10, 30, true},      // factor 0.5 reaches 1 by itself
        {12, 10, 1, true},       // beyond the maximum: the widget clamps to 1
        {1999, 2000, 1, false},  // 0.9995 is not full, however close
        {9.99f, 10, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << "/" << c.max << " at " << c.smooth);
        BarFixture f;
        Var_Float current;
        UI_AddProgressbarValue& bar = makeValueBar(f, current, c.max, c.smooth);
        current.Value = c.current;
        bar.OnTriggerEnableProgressbar(true);
        // A full minute is for the slowest case: at 0.2 the gap shrinks by 1/300 a step, so coming
        // within 0.001 takes about 2070 steps, or 35 s.
        f.w.step(60 * 60);
        // Just whether it fired is compared, because a full bar of this kind fires repeatedly.
        EXPECT_EQ(f.full.hits() > 0, c.fires);
        EXPECT_EQ(f.image.fillAmount() == 1.0f, c.fires) << f.image.fillAmount();
    }
}

TEST(ProgressbarValue, StaysRunningSoAFullBarFiresAfterEveryDelay) {
    BarFixture f;
    Var_Float current;
    // At 30 the gap halves each step, so the bar counts as full after about 10 steps and nearly
    // all of the two seconds goes to firing.
    UI_AddProgressbarValue& bar = makeValueBar(f, current, 10, 30);
    current.Value = 10;
    bar.OnTriggerEnableProgressbar(true);
    f.w.step(60);
    double firstFull = f.full.times.empty() ? -1 : f.full.times[0];
    f.w.step(60);
    EXPECT_TRUE(bar.isEnableTimer);
    EXPECT_GE(f.full.hits(), 6);  // every 0.25 s while full
    EXPECT_LE(f.full.hits(), 9);
    EXPECT_GT(firstFull, 0);

    // Emptied, it eases back down and stops firing.
    current.Value = 0;
    f.w.step(60);
    // Counted a second after emptying, so that a firing already under way when the value dropped
    // is not mistaken for a new one.
    int hits = f.full.hits();
    f.w.step(60);
    EXPECT_EQ(f.full.hits(), hits);
    EXPECT_LT(f.image.fillAmount(), 0.01f);
}

TEST(ProgressBars, TurnTowardsTheMainCamera) {
    BarFixture f;
    rim::SceneObject& camObject = f.w.create("Main Camera", {0, 2, -10});
    camObject.setTag("MainCamera");
    f.w.add<rim::Camera>(camObject);
    camObject.transform().setEulerAngles({20, 30, 0});
    auto& bar = f.w.makeWith<UI_AddProgressbarTimer>("bar", [&](UI_AddProgressbarTimer& b) {
        b.progressImage = &f.image;
        b.progressTime.setConstant(5);
        b.selectLookAt = hud::LookingType::LookAtCamera;
    });
    // Placed off the camera's line of sight, so that aiming at the camera's position would give a
    // different direction from the one expected.
    bar.transform().setPosition({3, 1, 4});
    bar.OnTriggerEnableProgressbarTimer();
    f.w.step();
    rim::Quat cam = camObject.transform().rotation();
    rim::Vec3 forward = bar.transform().forward(), up = bar.transform().up();
    // The wanted axes come from the camera's rotation alone: the bar faces against the camera's
    // view, and its up is the camera's down.
    rim::Vec3 wantForward = cam * rim::Vec3{0, 0, -1}, wantUp = cam * rim::Vec3{0, -1, 0};
    EXPECT_NEAR(forward.x, wantForward.x, 1e-4f);
    EXPECT_NEAR(forward.y, wantForward.y, 1e-4f);
    EXPECT_NEAR(forward.z, wantForward.z, 1e-4f);
    EXPECT_NEAR(up.x, wantUp.x, 1e-4f);
    EXPECT_NEAR(up.y, wantUp.y, 1e-4f);
    EXPECT_NEAR(up.z, wantUp.z, 1e-4f);
    EXPECT_EQ(f.w.log().errorCount(), 0u) << f.w.log().joined();
}

// Asked to face a camera that is not there, each tick is abandoned before the full check.
TEST(ProgressBars, FacingAMissingCameraIsAMissingReference) {
    BarFixture f;
    auto& bar = f.w.makeWith<UI_AddProgressOnTrigger>("bar", [&](UI_AddProgressOnTrigger& b) {
        b.progressImage = &f.image;
        b.maxProgressValue.setConstant(1);
        b.curentProgressValue.setConstant(1);
        b.updateSmooth = 100;
        b.selectLookAt = hud::LookingType::LookAtCamera;
        hudtest::bind(b.triggerEvents, f.full);
    });
    bar.OnTriggerEnableProgressbar(true);
    f.w.step(10);
    EXPECT_EQ(f.full.hits(), 0);
    // A full bar of this kind would have switched itself off, so still running shows that the full
    // check was not reached.
    EXPECT_TRUE(bar.isEnableTimer);
    // One error for each of the 10 steps: a failed tick does not stop the next one from trying.
    EXPECT_EQ(f.w.log().errorCount(), 10u);
    EXPECT_TRUE(hudtest::onlyMissingReferenceErrors(f.w.log())) << f.w.log().joined();
}

}  // namespace
}  // namespace quorvel
