/*
 * Tests the blocks that act on the running program: frame rate target, slow motion, log output,
 * the on-screen frame rate and the clock reading. Their effects are checked on the world itself,
 * through its time settings, log lines and the labels drawn in the latest frame. Fields that a
 * block reads while waking are set through makeWith before that happens. The step lengths given to
 * the world are real seconds, which the time scale turns into game time.
 */
#include <gtest/gtest.h>

#include "platform/core/gui.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/runtime/runtime_blocks.h"

namespace quorvel {
namespace {

TEST(TargetFPS, AnyNonZeroValueSetsSixty) {
    using TE = G_AddSetTargetFPS::TimerEvent;
    // The number acts only as a switch: 30 and 120 both give 60, while 0 leaves the rate at -1.
    // OnEnable needs no call, OnTrigger needs one, and Nothing ignores it.
    const struct {
        TE mode;
        float fps;
        bool trigger;
        int expected;
    } cases[] = {{TE::OnEnable, 30, false, 60}, {TE::OnEnable, 120, false, 60},
                 {TE::OnEnable, 0, false, -1},  {TE::OnTrigger, 30, false, -1},
                 {TE::OnTrigger, 30, true, 60}, {TE::OnEnable, 30, true, 60},
                 {TE::Nothing, 30, true, -1}};
    for (const auto& c : cases) {
        rim::testing::TestWorld w;
        auto& b = testing::makeWith<G_AddSetTargetFPS>(w, "fps", [&](G_AddSetTargetFPS& x) {
            x.selectTriggerEvent = c.mode;
            x.targetFPS.setConstant(c.fps);
        });
        if (c.trigger) b.OnTriggerSetTargetFPS();
        EXPECT_EQ(w.time().targetFrameRate(), c.expected)
            << static_cast<int>(c.mode) << " " << c.fps << " " << c.trigger;
    }
}

TEST(TargetFPS, DirectOperationIgnoresTheMode) {
    rim::testing::TestWorld w;
    auto& b = w.make<G_AddSetTargetFPS>("fps");
    // The mode is left at its default, so only an operation that skips the mode check can set the
    // rate. Even 1 gives 60.
    b.targetFPS.setConstant(1);
    b.TriggerSetTargetFPS();
    EXPECT_EQ(w.time().targetFrameRate(), 60);
}

class SlowMotionTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    G_AddSetSlowMotion* slow = nullptr;
    void SetUp() override {
        slow = &w.make<G_AddSetSlowMotion>("slow");
        w.step(1);
    }
};

TEST_F(SlowMotionTest, DropsAndRecoversInRealTime) {
    slow->OnTrigerEnableSlowMotion();
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.05f);
    EXPECT_FLOAT_EQ(w.time().fixedDeltaTime(), 0.001f);
    slow->OnTrigerEnableSlowMotion();  // already under way
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.05f);

    w.step(10, 0.1f);  // 1 real second: +0.5
    EXPECT_NEAR(w.time().timeScale(), 0.55f, 1e-4f);
    // Recovery adds 0.05 per 0.1 s step. From 0.05, 18 steps reach 0.95 and the 19th reaches 1,
    // where the scale stays.
    w.step(8, 0.1f);
    EXPECT_LT(w.time().timeScale(), 1.0f);
    w.step(1, 0.1f);  // 1.9 s
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1.0f);
    w.step(10, 0.1f);
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(w.time().fixedDeltaTime(), 0.001f);  // not restored
}

TEST_F(SlowMotionTest, HoldsTheTimeScaleInsideItsClamp) {
    w.time().setTimeScale(2);
    // The clamp works on frames without any slow motion under way, so a scale set elsewhere is
    // pulled back to the maximum of 1.
    w.step(1);
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1.0f);
    slow->minTimeScale = 0.5f;
    w.time().setTimeScale(0.1f);
    // A step of no length adds no recovery, which leaves the clamp alone to lift 0.1 to 0.5.
    w.step(1, 0.0f);
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.5f);
}

TEST_F(SlowMotionTest, ZeroLengthJumpsToTheMaximum) {
    // A length of zero makes the recovery rate infinite, so a single normal frame ends at the
    // maximum. Over a frame of no length, infinity times zero would be NaN, hence the check below
    // that the scale is still 0.05.
    slow->slowdownLength = 0;
    slow->OnTrigerEnableSlowMotion();
    w.step(1);
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1.0f);
    slow->OnTrigerEnableSlowMotion();
    w.step(1, 0.0f);  // an infinite step over no time is no step
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.05f);
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

TEST(DebugLog, WritesObjectNameAndMessage) {
    rim::testing::TestWorld w;
    Var_String text;
    text.Value = "hello there";
    auto& b = w.make<G_AddSetDebugLog>("Announcer");
    b.message.useVariable(&text);
    b.OnTriggerPrintLogMessage();
    // Must end the test on failure, since the first line is indexed next.
    ASSERT_EQ(w.log().lines().size(), 1u);
    EXPECT_EQ(w.log().lines()[0].text, "Announcer : hello there");
}

TEST(DrawFPS, ReadOutInTheChosenCorner) {
    rim::testing::TestWorld w;
    rim::Gui::setScreenSize(w.runtime(), {800, 600});
    auto& b = testing::makeWith<G_AddSetDrawFPS>(w, "fps", [](G_AddSetDrawFPS& x) {
        x.selectAlignment = G_AddSetDrawFPS::alignmentType::LowerRight;
        x.fontSize = 24;
    });
    // The anchor is already set before the first step, so it is derived from the alignment during
    // wake. The label rectangle covers the whole screen and the anchor alone picks the corner.
    EXPECT_EQ(b.textAnchor, rim::TextAnchor::LowerRight);
    // Each frame closes a tenth of the gap to the current frame time, so after 200 frames the
    // average has settled at 1/60 s, shown as 16.7 ms.
    w.step(200, 1.0f / 60);
    const auto& labels = rim::Gui::labels(w.runtime());
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].rect, (rim::GuiRect{0, 0, 800, 600}));
    EXPECT_EQ(labels[0].style.alignment, rim::TextAnchor::LowerRight);
    EXPECT_EQ(labels[0].style.fontSize, 24);
    EXPECT_EQ(labels[0].style.textColor, rim::Color(0, 1, 1, 1));
    EXPECT_EQ(labels[0].text, "16.7 ms (60 FPS)");
}

TEST(DrawFPS, SmoothsGameTimeFrameSteps) {
    rim::testing::TestWorld w;
    auto& b = w.make<G_AddSetDrawFPS>("fps");
    w.step(1, 0.1f);  // start
    // Clears what the start frame left behind, so the next step gives 0 + (0.1 - 0) * 0.1 = 0.01.
    b.deltaTime = 0;
    w.step(1, 0.1f);
    EXPECT_FLOAT_EQ(b.deltaTime, 0.01f);
    w.time().setTimeScale(0.5f);
    w.step(1, 0.1f);
    // Half scale makes the frame 0.05 s of game time, and the average moves to 0.01 + 0.04 * 0.1 =
    // 0.014.
    EXPECT_FLOAT_EQ(b.deltaTime, 0.01f + (0.05f - 0.01f) * 0.1f);
    b.deltaTime = 0.0167f;
    EXPECT_EQ(b.readout(), "16.7 ms (60 FPS)");
}

TEST(DrawFPS, NothingDrawsNothing) {
    rim::testing::TestWorld w;
    auto& b = w.make<G_AddSetDrawFPS>("fps");
    w.step(5);
    // The anchor reads UpperLeft even when nothing is drawn, so it cannot be used to tell whether
    // the read-out is on.
    EXPECT_EQ(b.textAnchor, rim::TextAnchor::UpperLeft);
    EXPECT_TRUE(rim::Gui::labels(w.runtime()).empty());
}

TEST(Gui, LabelsLastOneFrame) {
    rim::testing::TestWorld w;
    auto& b = testing::makeWith<G_AddSetDrawFPS>(w, "fps", [](G_AddSetDrawFPS& x) {
        x.selectAlignment = G_AddSetDrawFPS::alignmentType::MiddleCenter;
    });
    w.step(3);
    EXPECT_EQ(rim::Gui::labels(w.runtime()).size(), 1u);  // not three
    // A disabled block adds no label, and the one from the frame before is gone after the next
    // step.
    b.setEnabled(false);
    w.step(1);
    EXPECT_TRUE(rim::Gui::labels(w.runtime()).empty());
}

TEST(RealTime, ReadsTheLocalHourAtStart) {
    rim::testing::TestWorld w;
    // The clock is shared with the runtime, so the test can change the hour after handing it over.
    auto clock = std::make_shared<rim::FixedClock>();
    clock->value.hour = 14;
    w.runtime().setClock(clock);
    auto& b = w.make<G_AddGetRealTime>("clock");
    // Creating the block does not read the clock; the hour arrives with the first step.
    EXPECT_EQ(b.ReatTime, 0);
    w.step(1);
    EXPECT_EQ(b.ReatTime, 14);
    EXPECT_TRUE(w.log().contains("ReatTime: 14"));
    clock->value.hour = 15;
    w.step(5);
    EXPECT_EQ(b.ReatTime, 14);  // start only

    auto& s = w.make<G_AddGetSystemTime>("system");
    w.step(2);
    EXPECT_TRUE(s.typeInfo().fields.empty());
}

}  // namespace
}  // namespace quorvel
