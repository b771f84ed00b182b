/*
 * Checks when a tween starts, what value it has at a given time and when it completes. A tween
 * launched in one frame takes its first step in the next, waits out its delay, reads its start
 * value, then writes an eased value each step until its last pass ends. Completion callbacks run
 * once, after that last pass. Most tests use frames of a quarter second, so that a tween of 1 s is
 * at 0.25, 0.5, 0.75 and 1 of its length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tween_world.h"

namespace rim::testing {
namespace {

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheTweenEndsOnItsValue) {
    Tween t = tweens.localMoveX(tr, 10.0f, 1.0f);
    step(2);
    // 1 - (1 - 0.5) squared is 0.75, of a move of 10.
    EXPECT_FLOAT_EQ(x(), 7.5f);  // out-quad at one half
    EXPECT_TRUE(t.isActive());
    step(2);
    EXPECT_FLOAT_EQ(x(), 10.0f);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, ChosenCurveShapesTheMove) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutBack, Ease::InOutSine, Ease::OutBounce}) {
        // Each curve must start from zero, since the move reads its start from the transform and
        // the last one left it at 10.
        tr.setLocalPosition({});
        tweens.localMoveX(tr, 10.0f, 1.0f).ease(e);
        step(1);
        EXPECT_NEAR(x(), 10.0f * ease::evaluate(e, 0.25f), 1e-4f) << static_cast<int>(e);
        step(3);
        EXPECT_NEAR(x(), 10.0f, 1e-5f);
    }
}

// Tweens step after the update ticks and before the late ticks; one launched during a frame
// makes its first step in the next frame.
TEST_F(TweenTest, LaunchedMidFrameStartsNextFrameAndStepsBetweenUpdateAndLateUpdate) {
    auto& probe = w.add<FrameProbe>(w.create("Probe"));
    std::vector<float> seenInUpdate, seenInLate;
    bool launched = false;
    probe.onUpdate = [&] {
        seenInUpdate.push_back(x());
        // Launched once only; a launch in each update would set several moves on the same x.
        if (!launched) tweens.localMoveX(tr, 4.0f, 1.0f).ease(Ease::Linear);
        launched = true;
    };
    probe.onLateUpdate = [&] { seenInLate.push_back(x()); };
    step(3);
    // The launch is in frame one, so x stays 0 to its end. Frame two steps to 1, which its late
    // update sees but its update did not; frame three sees 1, then 2.
    EXPECT_EQ(seenInUpdate, (std::vector<float>{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(seenInLate, (std::vector<float>{0.0f, 1.0f, 2.0f}));
}

TEST_F(TweenTest, DelayWaitsThenTakesTheStartValueFoundWhenItEnds) {
    bool done = false;
    tweens.localMoveX(tr, 10.0f, 1.0f).delay(0.5f).onComplete([&] { done = true; });
    step(1);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    tr.setLocalPosition({4, 0, 0});  // moved by something else during the delay
    step(1);
    EXPECT_FLOAT_EQ(x(), 4.0f);  // the delay has just ended: the move begins from 4
    step(2);
    // Half of the move is done, which out-quad turns into 0.75 of the 6 units between 4 and 10.
    EXPECT_FLOAT_EQ(x(), 4.0f + 6.0f * 0.75f);
    step(1);
    EXPECT_FALSE(done);
    step(1);  // 1.5 s after launch
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(x(), 10.0f);
}

TEST_F(TweenTest, ZeroLengthTweenIsAppliedAtLaunchAndCompletesNextFrame) {
    // A jump to the start, then a delayed move: placed at -500 at once, waits 0.5 s, slides to 0
    // overshooting, and arrives 1.5 s after the launch.
    int completions = 0;
    // No frame passes before the next check, so the value must be written by the launch itself,
    // while the callback waits for a step.
    tweens.localMove(tr, {-500, 0, 0}, 0.0f).onComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(x(), -500.0f);
    EXPECT_EQ(completions, 0);
    // Launched while the jump has yet to complete. Its start is read when the delay ends, so it
    // slides from -500.
    Tween slide = tweens.localMove(tr, {0, 0, 0}, 1.0f).delay(0.5f).ease(Ease::OutBack);
    step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(x(), -500.0f);
    step(2);
    // The eased value is above 1 at half time, which puts x on the far side of 0.
    EXPECT_NEAR(x(), -500.0f + 500.0f * ease::evaluate(Ease::OutBack, 0.5f), 1e-3f);
    EXPECT_GT(x(), 0.0f);  // past the end before settling
    step(2);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_FALSE(slide.isActive());
}

// One row of the loop table. Samples later than the last pass hold the resting value.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float at[6];  // x at 0.5, 1.25, 1.5, 2.0, 2.75, 3.0 s (linear, 0 to 10 in 1 s)
    float rest;   // where it ends after its passes
};

TEST_F(TweenTest, LoopsRepeatByTheirTypeAndCompleteOnceAfterTheLastPass) {
    // A time on the border of two passes belongs to the later one: restart reads 0 at 2.0 s, and
    // 10 only at the end of its last pass. Incremental adds 10 for each finished pass, so 1.25 s
    // gives 10 + 2.5. Two yoyo passes end back at 0 and stay there.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 3, {5, 2.5f, 5, 0, 7.5f, 10}, 10},
        {"yoyo", LoopType::Yoyo, 3, {5, 7.5f, 5, 0, 7.5f, 10}, 10},
        {"yoyo even", LoopType::Yoyo, 2, {5, 7.5f, 5, 0, 0, 0}, 0},
        {"incremental", LoopType::Incremental, 3, {5, 12.5f, 15, 20, 27.5f, 30}, 30},
    };
    const float times[] = {0.5f, 1.25f, 1.5f, 2.0f, 2.75f, 3.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tr.setLocalPosition({});
        int completions = 0;
        Tween t = tweens.localMoveX(tr, 10.0f, 1.0f)
                      .ease(Ease::Linear)
                      .loops(c.loops, c.type)
                      .onComplete([&] { ++completions; });
        float now = 0;
        for (int i = 0; i < 6; ++i) {
            // Steps up to the next sample time. The small margin keeps a rounding error in the
            // running sum from adding a frame.
            while (now < times[i] - 1e-4f) {
                step();
                now += kStep;
                // Passes last 1 s, so the number of loops is also the time of completion. Checking
                // in each frame catches a call that comes early as well as one that comes twice.
                EXPECT_EQ(completions, now < c.loops - 1e-4f ? 0 : 1) << now;
            }
            EXPECT_NEAR(x(), c.at[i], 1e-4f) << times[i];
        }
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.isActive());
        step(4);
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(x(), c.rest, 1e-4f);
    }
}

TEST_F(TweenTest, YoyoRunsTheCurveBackwardsOnReturnPasses) {
    tweens.localMoveX(tr, 10.0f, 1.0f).ease(Ease::InQuad).loops(2, LoopType::Yoyo);
    step(5);  // 1.25 s: a quarter of the way back
    // A quarter of the way back is the point 0.75 on the curve, squared by in-quad: 5.625. Easing
    // the return as a new move would give 10 - 0.625 = 9.375.
    EXPECT_FLOAT_EQ(x(), 10.0f * 0.75f * 0.75f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool done = false;
    Tween t = tweens.scale(tr, 0.9f, 1.0f)
                  .ease(Ease::Linear)
                  .loops(kEndless, LoopType::Yoyo)
                  .onComplete([&] { done = true; });
    // 401 frames of 0.25 s are 100 full passes and a quarter. Pass 100, counting from 0, runs
    // forward, from 1 towards 0.9.
    step(401);  // 100.25 s: an even pass, a quarter in
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(done);
    EXPECT_NEAR(tr.localScale().x, 1.0f - 0.1f * 0.25f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeIsStopped) {
    w.time().setTimeScale(0.0f);
    SceneObject& other = w.create("Other");
    tweens.localMoveX(tr, 10.0f, 1.0f).ease(Ease::Linear);
    tweens.localMoveX(other.transform(), 10.0f, 1.0f).ease(Ease::Linear).unscaled();
    bool called = false;
    // 1.75 s are seven frames: the call is still due after the first six and runs on the next.
    tweens.delayedCall(1.75f, [&] { called = true; }).unscaled();
    step(2);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 5.0f);
    step(4);
    EXPECT_FALSE(called);
    step(1);
    EXPECT_TRUE(called);
    // A scaled delayed call waits for game time.
    bool scaledCalled = false;
    tweens.delayedCall(0.1f, [&] { scaledCalled = true; });
    step(8);
    EXPECT_FALSE(scaledCalled);
    // Eight frames with the clock stopped added nothing to the wait. The first running frame
    // brings 0.25 s, more than the 0.1 asked for.
    w.time().setTimeScale(1.0f);
    step(1);
    EXPECT_TRUE(scaledCalled);
}

TEST_F(TweenTest, RelativeFromAndSnappingSettings) {
    tr.setLocalPosition({0, 1, 0});
    // Relative turns 0.75 into an offset from the current y, so the move ends at 1.75.
    tweens.localMoveY(tr, 0.75f, 0.5f).relative().ease(Ease::OutBack);
    // The scale is 1 at this point; from replaces that start with zero, which is why half time
    // gives 0.5.
    tweens.scale(tr, 1.0f, 0.5f).from(Vec3{0, 0, 0}).ease(Ease::Linear);
    step(1);
    EXPECT_FLOAT_EQ(tr.localScale().x, 0.5f);
    step(1);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 1.75f);

    SceneObject& other = w.create("Snap");
    tweens.localMove(other.transform(), {10, 0, 0}, 1.0f).ease(Ease::Linear).snapping();
    step(1);
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 3.0f);  // 2.5 rounded
}

TEST_F(TweenTest, WorldMovesFollowTheParent) {
    SceneObject& parent = w.create("Parent", {100, 0, 0});
    tr.setParent(&parent.transform(), false);
    // The object keeps its local zero under the parent, so its world x is 100. The move must
    // change y in world space and leave that x alone.
    tweens.moveY(tr, 7.0f, 0.5f).ease(Ease::Linear);
    tweens.move(w.create("Free").transform(), {1, 2, 3}, 0.5f);
    step(1);
    EXPECT_FLOAT_EQ(tr.position().y, 3.5f);
    EXPECT_FLOAT_EQ(tr.position().x, 100.0f);
    step(1);
    EXPECT_TRUE(approximately(tr.position(), Vec3{100, 7, 0}));
}

TEST_F(TweenTest, ValueTweensReadAtStartAndWriteEveryStep) {
    float value = 2.0f;
    Color colour = Color::white();
    std::vector<float> seen;
    // The getter gives the start, 2, and the setter gets each step's value. The setter also
    // changes what the getter returns; the even steps of 2 show that later values are still worked
    // out from the first reading.
    tweens.to([&] { return value; }, [&](float v) { value = v, seen.push_back(v); }, 10.0f, 1.0f)
        .ease(Ease::Linear);
    tweens.to([&] { return colour; }, [&](Color c) { colour = c; }, Color::clear(), 0.5f)
        .ease(Ease::Linear);
    step(4);
    EXPECT_EQ(seen, (std::vector<float>{4, 6, 8, 10}));
    EXPECT_EQ(colour, Color::clear());
}

TEST_F(TweenTest, CallbackErrorsAreLoggedAndOtherTweensGoOn) {
    Ref<Transform> missing;
    // The reference is empty, so using it throws inside the callback. The error must end up in the
    // log, with the name of the tweened object, and not stop the frame.
    tweens.localMoveX(tr, 1.0f, 0.25f).onComplete([&] { missing->setLocalPosition({}); });
    Tween other = tweens.localMoveY(tr, 1.0f, 1.0f);
    step(1);
    EXPECT_TRUE(w.log().contains("MissingReferenceException")) << w.log().joined();
    EXPECT_TRUE(w.log().contains("'Box'")) << w.log().joined();
    EXPECT_TRUE(other.isActive());
    step(3);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 1.0f);
}

TEST_F(TweenTest, CompletionCallbacksMayLaunchTheNextTween) {
    // Rise, then shrink away after a short delay.
    bool shrunk = false;
    tweens.moveY(tr, 7.0f, 0.25f).ease(Ease::InSine).onComplete([&] {
        // Launched from inside the tween step, so its delay starts counting in the next frame:
        // delay over at 0.5 s, scale gone at 0.75 s.
        tweens.scale(tr, 0.0f, 0.25f).delay(0.25f).onComplete([&] { shrunk = true; });
    });
    step(1);
    EXPECT_FLOAT_EQ(tr.position().y, 7.0f);
    step(1);  // launched last frame, its delay has now passed
    EXPECT_FLOAT_EQ(tr.localScale().x, 1.0f);
    EXPECT_FALSE(shrunk);
    step(1);
    EXPECT_TRUE(shrunk);
    EXPECT_FLOAT_EQ(tr.localScale().x, 0.0f);
}

}  // namespace
}  // namespace rim::testing
