/*
 * Checks how running tweens are ended: by id, by handle, by target, by destroying the target or by
 * an error in a setter. Each test starts tweens on the fixture's box or on plain values, steps a
 * few frames, ends some and steps on to see that they stay still. A step is a quarter second, so
 * four steps finish a tween of 1 s. The handle and query results must agree with what the
 * transforms show.
 */
#include <gtest/gtest.h>

#include <string>

#include "tween_world.h"

namespace rim::testing {
namespace {

TEST_F(TweenTest, KillByIdStopsWhereItIsWithoutCompleting) {
    int completions = 0;
    auto count = [&] { ++completions; };
    SceneObject& other = w.create("Other");
    // Linear, so two steps of a quarter second leave x at exactly half of 10.
    tweens.localMoveX(tr, 10.0f, 1.0f).ease(Ease::Linear).id("EnableNumber0").onComplete(count);
    tweens.localMoveX(other.transform(), 10.0f, 1.0f).ease(Ease::Linear).id("EnableNumber1");
    tweens.localMoveY(tr, 10.0f, 1.0f).id(7).onComplete(count);
    step(2);
    EXPECT_TRUE(tweens.isTweening("EnableNumber0"));
    EXPECT_TRUE(tweens.isTweening(7));
    EXPECT_EQ(tweens.kill("EnableNumber0"), 1);
    EXPECT_EQ(tweens.kill(7), 1);
    // EnableNumber1 is still running here, so a match by prefix would return 1.
    EXPECT_EQ(tweens.kill("EnableNumber"), 0);  // ids match whole
    EXPECT_FALSE(tweens.isTweening("EnableNumber0"));
    EXPECT_FALSE(tweens.isTweening(7));
    // This tween keeps the default curve, so its value is read at the kill and not worked out by
    // hand.
    float yAtKill = tr.localPosition().y;
    step(4);
    EXPECT_FLOAT_EQ(x(), 5.0f);
    EXPECT_FLOAT_EQ(tr.localPosition().y, yAtKill);
    // The other object's tween reaches its end, which shows that the kill by id left it alone.
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 10.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCallback) {
    int completions = 0;
    Tween t = tweens.localMoveX(tr, 10.0f, 1.0f).loops(3, LoopType::Incremental).onComplete([&] {
        ++completions;
    });
    step(1);
    t.kill(true);
    // Incremental loops add up: three times 10 is 30. Completing just the current loop would leave
    // x at 10.
    EXPECT_FLOAT_EQ(x(), 30.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
    t.kill(true);  // an ended handle does nothing
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillAndQueryByTargetObjectOrComponent) {
    float value = 0;
    SceneObject& other = w.create("Other");
    auto& probe = w.add<FrameProbe>(box);
    tweens.scale(tr, 2.0f, 1.0f);
    // A tween on a plain value belongs to no object by itself; target ties it to the probe, which
    // sits on the same box as tr.
    tweens.to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).target(&probe);
    Tween waiting = tweens.localMoveX(other.transform(), 1.0f, 1.0f).delay(5.0f);
    step(1);

    EXPECT_TRUE(tweens.isTweening(&other.transform()));  // waiting out its delay counts
    EXPECT_TRUE(tweens.isTweening(&probe));
    EXPECT_TRUE(tweens.isTweening(&tr));
    // A component matches only its own tweens; its scene object matches all of them.
    EXPECT_EQ(tweens.killTarget(&probe), 1);
    EXPECT_TRUE(tweens.isTweening(&tr));
    // The probe's tween is already gone, so the count of 1 is the scale tween on the box's
    // transform.
    EXPECT_EQ(tweens.killTarget(&box), 1);
    EXPECT_FALSE(tweens.isTweening(&box));
    EXPECT_TRUE(waiting.isActive());
    // What is left is the tween still waiting out its delay on the other object.
    EXPECT_EQ(tweens.killAll(), 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, IsTweeningEndsWithTheTween) {
    tweens.scale(tr, 1.0f, 0.25f).ease(Ease::OutBack);
    EXPECT_TRUE(tweens.isTweening(&tr));
    // One step is the whole 0.25 s duration, so the tween ends within it.
    step(1);
    EXPECT_FALSE(tweens.isTweening(&tr));
    EXPECT_FALSE(tweens.isTweening(nullptr));
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensQuietly) {
    int calls = 0;
    auto& probe = w.add<FrameProbe>(w.create("Counter"));
    float value = 0;
    Tween move = tweens.localMoveX(tr, 10.0f, 1.0f).onComplete([&] { ++calls; });
    Tween count = tweens.to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                      .target(&probe)
                      .onComplete([&] { ++calls; });
    step(1);
    // Two ways of destruction are covered: destroy for the box and destroyImmediate for the
    // counter. Both tweens must end without running onComplete.
    w.runtime().destroy(&box);
    w.runtime().destroyImmediate(&probe.sceneObject());
    step(1);
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(count.isActive());
    step(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

TEST_F(TweenTest, SetterErrorsEndTheTweenWithOneLogLine) {
    Ref<Transform> missing;
    // The reference is empty, so the setter fails on its first call. Four steps with one log line
    // show that the tween is dropped and not tried again.
    tweens.to([] { return 0.0f; }, [&](float) { missing->localPosition(); }, 1.0f, 1.0f);
    step(4);
    EXPECT_EQ(w.log().errorCount(), 1u) << w.log().joined();
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, SlotsAreReusedWithoutConfusingOldHandles) {
    // Finishes in one step, which frees its slot for the next tween.
    Tween first = tweens.localMoveX(tr, 1.0f, 0.25f);
    step(1);
    Tween second = tweens.localMoveY(tr, 1.0f, 1.0f);
    EXPECT_FALSE(first.isActive());
    first.kill();  // must not reach the tween now in its slot
    // If the old handle reached the second tween, this delay would keep y from arriving at 1 in
    // the four steps below.
    first.delay(100.0f);
    EXPECT_TRUE(second.isActive());
    step(4);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 1.0f);
}

}  // namespace
}  // namespace rim::testing
