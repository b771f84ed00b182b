/*
 * Checks how a frame's length turns into scaled time, unscaled time and fixed physics steps, and
 * that the device clock can be replaced. Each test builds its own world, changes settings on its
 * Time and steps it. ClockProbe copies the clocks from inside the ticks, because during a physics
 * tick they read differently than after the step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/reflect/type_builder.h"
#include "platform/testing/test_world.h"

namespace rim::coretest {

// What the clocks read inside the physics and frame ticks.
class ClockProbe : public Component {
    RIM_OBJECT(ClockProbe)
public:
    int fixedTicks = 0;
    // They start at -1, which none of the tests expects from a clock, so a tick that never ran
    // shows up.
    float fixedDelta = -1, fixedNow = -1, frameDelta = -1;
    bool inFixed = false;
    void fixedUpdate() override {
        ++fixedTicks;
        fixedDelta = time().deltaTime();
        fixedNow = time().time();
        inFixed = time().inFixedStep();
    }
    void update() override { frameDelta = time().deltaTime(); }
};
RIM_REGISTER(ClockProbe, Component, "Tests.Core.ClockProbe") {}

namespace {

TEST(Time, ScaledAndUnscaledClocks) {
    testing::TestWorld w;
    Time& t = w.time();
    EXPECT_EQ(t.timeScale(), 1);
    EXPECT_EQ(t.fixedDeltaTime(), 0.02f);
    t.setTimeScale(0.5f);
    w.step(4, 0.1f);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(t.time(), 0.2f, 1e-6f);
    EXPECT_NEAR(t.unscaledTime(), 0.4f, 1e-6f);
    EXPECT_NEAR(t.realtimeSinceStartup(), 0.4f, 1e-6f);
    EXPECT_EQ(t.frameCount(), 4);
    t.setTimeScale(0);
    w.step(1, 0.1f);
    EXPECT_EQ(t.deltaTime(), 0);
    EXPECT_NEAR(t.time(), 0.2f, 1e-6f);
    EXPECT_NEAR(t.unscaledTime(), 0.5f, 1e-6f);
}

TEST(Time, InvalidScalesAndStepsAreRefused) {
    testing::TestWorld w;
    Time& t = w.time();
    t.setTimeScale(2);
    for (float bad : {-1.0f, NAN, INFINITY}) t.setTimeScale(bad);
    // Each bad value is refused with one error and the earlier scale stays; infinity is refused as
    // well as negative and NAN.
    EXPECT_EQ(t.timeScale(), 2);
    EXPECT_EQ(w.log().errorCount(), 3u);
    t.setFixedDeltaTime(0);
    EXPECT_EQ(t.fixedDeltaTime(), 0.02f);
    t.setMaximumDeltaTime(-1);
    EXPECT_FLOAT_EQ(t.maximumDeltaTime(), 1.0f / 3.0f);
    // Frame times that are negative or not a number count as zero.
    w.step(1, -5);
    w.step(1, NAN);
    EXPECT_EQ(t.unscaledTime(), 0);
    EXPECT_EQ(t.time(), 0);
    // Both frames are counted although no time passed in them.
    EXPECT_EQ(t.frameCount(), 2);
}

TEST(Time, PhysicsStepsFollowTheAccumulator) {
    struct Case {
        float frameTime, scale;
        int frames, steps;
    };
    // Time left over after whole steps carries into the next frame: 0.05 s gives two steps of 0.02
    // and leaves 0.01, so two such frames give five steps, not four. Scale applies first: 0.04 s
    // at scale 0.5 is one step. The held frame of 1/3 s gives 16 steps.
    const Case cases[] = {
        {0.02f, 1, 1, 1},
        {0.01f, 1, 1, 0},
        {0.01f, 1, 2, 1},
        {1.0f / 60, 1, 6, 5},
        {0.05f, 1, 1, 2},
        {0.05f, 1, 2, 5},
        {1.0f, 1, 1, 16},  // held to the maximum frame time
                           // of 1/3 s
        {0.04f, 0.5f, 1, 1},
        {0.1f, 0, 10, 0},
        {0.02f, 2, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.frames << " x " << c.frameTime << " s at scale " << c.scale);
        testing::TestWorld w;
        ClockProbe& p = w.make<ClockProbe>();
        w.time().setTimeScale(c.scale);
        w.step(c.frames, c.frameTime);
        EXPECT_EQ(p.fixedTicks, c.steps);
        EXPECT_EQ(w.time().fixedStepCount(), c.steps);
    }
}

TEST(Time, InsideAPhysicsTickTheClocksReadTheFixedStep) {
    testing::TestWorld w;
    ClockProbe& p = w.make<ClockProbe>();
    w.step(3, 0.05f);  // 7 steps: fixed time 0.14 while frame time is 0.15
    EXPECT_EQ(p.fixedDelta, 0.02f);
    EXPECT_TRUE(p.inFixed);
    EXPECT_NEAR(p.fixedNow, 0.14f, 1e-5f);
    EXPECT_NEAR(w.time().fixedTime(), 0.14f, 1e-5f);
    EXPECT_FLOAT_EQ(p.frameDelta, 0.05f);
    EXPECT_FALSE(w.time().inFixedStep());
    EXPECT_NEAR(w.time().time(), 0.15f, 1e-5f);
}

TEST(Time, LongFramesAreHeldToTheMaximumForGameTimeOnly) {
    testing::TestWorld w;
    Time& t = w.time();
    w.step(1, 2.0f);
    EXPECT_FLOAT_EQ(t.deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 2.0f);
    t.setMaximumDeltaTime(0.1f);
    t.setTimeScale(2);
    w.step(1, 1.0f);
    // Holding 1.0 s to 0.1 and doubling gives 0.2; scaling first would end at 0.1.
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.2f);  // held first, then scaled
}

TEST(Time, FrameRateTargetAndDeviceClock) {
    testing::TestWorld w;
    EXPECT_EQ(w.time().targetFrameRate(), -1);
    w.time().setTargetFrameRate(30);
    EXPECT_EQ(w.time().targetFrameRate(), 30);

    EXPECT_GE(w.runtime().clock().now().year, 2024);
    auto fixed = std::make_shared<FixedClock>();
    fixed->value.year = 2031;
    fixed->value.hour = 23;
    fixed->value.dayOfWeek = 0;
    // From here the runtime reads the fixed value instead of the device's time, so date-dependent
    // code can be tested.
    w.runtime().setClock(fixed);
    EXPECT_EQ(w.runtime().clock().now().year, 2031);
    EXPECT_EQ(w.runtime().clock().now().hour, 23);
    w.runtime().setClock(nullptr);  // ignored
    EXPECT_EQ(w.runtime().clock().now().year, 2031);
}

TEST(Time, StepSecondsRunsWholeFramesOfUnscaledTime) {
    testing::TestWorld w;
    w.time().setTimeScale(0.25f);
    // The length is measured in unscaled time, so the scale changes only the game time reached
    // (1.0 x 0.25), not the ten frames.
    w.stepSeconds(1.0f, 0.1f);
    EXPECT_EQ(w.time().frameCount(), 10);
    EXPECT_NEAR(w.time().unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(w.time().time(), 0.25f, 1e-5f);
}

}  // namespace
}  // namespace rim::coretest
