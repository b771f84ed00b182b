/*
 * Checks the rotate and scale blocks, and the numbered curve table that says which easing and loop
 * type a number stands for. Both helpers aim at the same badge, and the tests trigger a block,
 * step in quarter seconds and compare the badge's angle or scale with worked values. What a stop
 * call reaches differs: the rotate block looks at its own object, while a scale block started by a
 * call keeps a playing flag until it is stopped. Endless tweens outlive a test step, so tests that
 * go on with another block kill them first.
 */
#include "toolkit/animation/rotate_scale.h"
#include "tests/toolkit_animation/anim_world.h"
#include "toolkit/animation/move_path.h"

namespace quorvel::testing {
namespace {

using Rotate = UI_AddAnimationRotate;
using Scale = UI_AddAnimationScale;

class RotateScaleTest : public AnimTest {
protected:
    rim::SceneObject& badge = widget("Badge");

    // Without the last argument the block gets an object of its own and turns the badge from
    // there. Passing the badge puts the block on its own target, which decides whether its stop
    // call finds the tween.
    Rotate& rotator(TweenCurveType curve, int loops, rim::SceneObject* on = nullptr) {
        auto setup = [&](Rotate& r) {
            r.selectAnimType = curve;
            r.selectTriggerEvent = Rotate::eventType::OnTrigger;
            r.target = &badge;
            r.targetRotation.setConstant(90);
            r.loopCount = loops;
            r.animTransitionTime = 1;
        };
        if (on) {
            // The object is switched off while the component is added and configured, so the block
            // wakes up with its fields already set.
            on->setActive(false);
            Rotate& r = w.add<Rotate>(*on);
            setup(r);
            on->setActive(true);
            return r;
        }
        return makeWith<Rotate>(w, "Rotator", setup);
    }
    // The target scale is a factor of 1.2 on a start scale of 1, so eased progress p gives 1 +
    // 0.2p.
    Scale& scaler(TweenCurveType curve, int loops, Scale::eventType when) {
        return makeWith<Scale>(w, "Scaler", [&](Scale& s) {
            s.selectAnimType = curve;
            s.selectTriggerEvent = when;
            s.target = &badge;
            s.startLocalScale.setConstant({1, 1, 1});
            s.targetScale.setConstant(1.2f);
            s.loopCount = loops;
            s.animTransitionTime = 1;
        });
    }
    float scaleX() const { return badge.transform().localScale().x; }
};

TEST_F(RotateScaleTest, RotateTurnsNinetyThenReturnsAtOnceAndTurnsAgain) {
    Rotate& r = rotator(1, 2);
    r.OnTriggerPlayAnimation();
    // A quarter second turns the badge 90 * 0.25 = 22.5 degrees. At 1 s the angle is 0 and not 90,
    // because the second pass has already begun. Only the end of the last pass stays at 90.
    const float expected[] = {22.5f, 45, 67.5f, 0 /* pass two begins */, 22.5f, 45, 67.5f, 90};
    for (float e : expected) {
        step(1, 0.25f);
        EXPECT_NEAR(angleZ(badge), e, 1e-3f);
    }
    EXPECT_FALSE(tweens.isTweening(&badge));
    step(4, 0.25f);
    EXPECT_NEAR(angleZ(badge), 90.0f, 1e-3f);
}

TEST_F(RotateScaleTest, CurveThirtySevenWithLoopCountZeroGoesBackAndForthForEver) {
    Rotate& r = rotator(kCurvePingPong, 0);
    r.OnTriggerPlayAnimation();
    // Samples half a second apart: one pass up to 90 takes 1 s and the way back another, so a full
    // round takes 2 s.
    const float expected[] = {45, 90, 45, 0, 45, 90};
    for (float e : expected) {
        step(2, 0.25f);
        EXPECT_NEAR(angleZ(badge), e, 1e-3f);
    }
    // 100 s are exactly 50 rounds, which brings the badge back to the 90 it had before.
    step(400, 0.25f);  // 100 s later: still going, in step with the clock
    EXPECT_NEAR(angleZ(badge), 90.0f, 1e-2f);
    step(2, 0.25f);
    EXPECT_NEAR(angleZ(badge), 45.0f, 1e-2f);
    EXPECT_TRUE(tweens.isTweening(&badge));
}

TEST_F(RotateScaleTest, RotateStopReachesTheTweenOnlyWhenTheTargetIsItsOwnObject) {
    Rotate& other = rotator(1, 0);
    other.OnTriggerPlayAnimation();
    step(1, 0.25f);
    // The tween is registered for the badge, but this block sits on another object, so its stop
    // call finds nothing to end.
    other.OnTriggerStopAnimation();
    step(1, 0.25f);
    EXPECT_NEAR(angleZ(badge), 45.0f, 1e-3f);  // still turning: the stop looked at itself
    // The endless tween has to go, or it would be counted with the two that follow.
    tweens.killAll();

    Rotate& own = rotator(1, 0, &badge);
    own.OnTriggerPlayAnimation();
    own.OnTriggerPlayAnimation();  // no guard: a second tween
    EXPECT_EQ(tweens.activeCount(), 2u);
    step(1, 0.25f);
    own.setEnabled(false);  // disabling the component stops them
    EXPECT_FALSE(tweens.isTweening(&badge));
}

TEST_F(RotateScaleTest, ScalePulseStopsWhereItIs) {
    Scale& s = scaler(kCurvePingPong, 0, Scale::eventType::OnTrigger);
    // A scale of 3 lets the next check tell a reset to the start scale from no change at all.
    badge.transform().setLocalScale({3, 3, 3});
    s.OnTriggerPlayAnimation();
    EXPECT_FLOAT_EQ(scaleX(), 1.0f);  // set to the start scale first
    EXPECT_TRUE(s.isPlayingAnim);
    // Half-second samples of a pulse between 1 and 1.2. The downward pass takes as long as the
    // upward one.
    const float expected[] = {1.1f, 1.2f, 1.1f, 1.0f, 1.1f};
    for (float e : expected) {
        step(2, 0.25f);
        EXPECT_NEAR(scaleX(), e, 1e-4f);
    }
    // Now 2.75 s in, which is three quarters of an upward pass: 1 + 0.2 * 0.75 = 1.15.
    step(1, 0.25f);
    s.OnTriggerStopAnimation();
    EXPECT_FALSE(s.isPlayingAnim);
    step(10, 0.25f);
    EXPECT_NEAR(scaleX(), 1.15f, 1e-4f);
    EXPECT_NEAR(badge.transform().localScale().y, 1.15f, 1e-4f);
    EXPECT_FALSE(tweens.isTweening(&badge));
}

TEST_F(RotateScaleTest, ScaleTriggeredTwiceActsOnceUntilStopped) {
    Scale& s = scaler(1, 1, Scale::eventType::OnTrigger);
    s.OnTriggerPlayAnimation();
    const int first = s.tween_ID;
    // 0 is the id of a block that has not played, as the test of curves that play nothing shows.
    EXPECT_NE(first, 0);
    // The playing flag is set, so this call is ignored and the running tween keeps its id.
    s.OnTriggerPlayAnimation();
    EXPECT_EQ(tweens.activeCount(), 1u);
    EXPECT_EQ(s.tween_ID, first);
    step(5, 0.25f);  // the finite pulse ended, but the flag stays set
    EXPECT_TRUE(s.isPlayingAnim);
    // The tween has ended, but nothing has cleared the flag, so even now a play call starts
    // nothing.
    s.OnTriggerPlayAnimation();
    EXPECT_EQ(tweens.activeCount(), 0u);
    // Stopping clears the flag although no tween is left, and that is what lets the next call play
    // again under a new id.
    s.OnTriggerStopAnimation();
    s.OnTriggerPlayAnimation();
    EXPECT_EQ(tweens.activeCount(), 1u);
    EXPECT_NE(s.tween_ID, first);
}

TEST_F(RotateScaleTest, ScaleStartedOnEnableCannotBeStopped) {
    Scale& s = scaler(kCurvePingPong, 0, Scale::eventType::OnEnable);
    // The move has started, yet the flag is clear: only the play call sets it.
    EXPECT_FALSE(s.isPlayingAnim);
    step(2, 0.25f);
    s.OnTriggerStopAnimation();
    step(2, 0.25f);
    // Four quarter seconds bring the pulse to its top at 1.2, so the stop call halfway had no
    // effect.
    EXPECT_NEAR(scaleX(), 1.2f, 1e-4f);
    EXPECT_TRUE(tweens.isTweening(&badge));
}

TEST_F(RotateScaleTest, LoopCountsAndCurvesOfTheScale) {
    // Factor 1.2 over 1 s, sampled at 0.25 s into the second pass.
    struct Case {
        TweenCurveType curve;
        int loops;
        rim::Ease ease;
        // The check comes after 2.25 s. Two passes of 1 s are over by then, while three passes or
        // an endless count of 0 are still going.
        bool stillRunningAfterTwoSeconds;
    };
    const Case cases[] = {
        {2, 3, rim::Ease::OutQuad, true},   {3, 2, rim::Ease::InQuad, false},
        {14, 0, rim::Ease::InSine, true},   {24, 3, rim::Ease::OutBounce, true},
        {27, 2, rim::Ease::OutBack, false}, {31, 0, rim::Ease::InOutElastic, true},
        {32, 3, rim::Ease::Spring, true},   {33, 3, rim::Ease::Shake, true},
        {34, 2, rim::Ease::Punch, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        Scale& s = scaler(c.curve, c.loops, Scale::eventType::OnTrigger);
        s.OnTriggerPlayAnimation();
        step(5, 0.25f);  // passes restart from the start scale
        // For the InQuad row, 0.25 squared is 0.0625, so the scale should be 1 + 0.2 * 0.0625 =
        // 1.0125.
        EXPECT_NEAR(scaleX(), 1.0f + 0.2f * rim::ease::evaluate(c.ease, 0.25f), 1e-4f);
        step(4, 0.25f);
        EXPECT_EQ(tweens.isTweening(&badge), c.stillRunningAfterTwoSeconds);
        // All rows share the badge, and a tween left running would write its scale during the next
        // row.
        tweens.killAll();
        w.runtime().destroy(&s.sceneObject());
        step(1, 0.0f);
    }
}

TEST_F(RotateScaleTest, CurvesThatPlayNothingDoNotEvenResetTheScale) {
    // 37 is left out on purpose, since it plays back and forth. Its neighbours 36 and 38 play
    // nothing.
    for (TweenCurveType curve : {0, 35, 36, 38, -1, 39}) {
        SCOPED_TRACE(curve);
        badge.transform().setLocalScale({3, 3, 3});
        Scale& s = scaler(curve, 1, Scale::eventType::OnTrigger);
        s.OnTriggerPlayAnimation();
        Rotate& r = rotator(curve, 1);
        r.OnTriggerPlayAnimation();
        // Called directly as well, so the curve number has to be refused here too and not just in
        // the play call.
        r.TriggerMove();
        step(4, 0.25f);
        EXPECT_FLOAT_EQ(scaleX(), 3.0f);
        EXPECT_NEAR(angleZ(badge), 0.0f, 1e-4f);
        EXPECT_EQ(tweens.activeCount(), 0u);
        EXPECT_EQ(s.tween_ID, 0);
        w.runtime().destroy(&s.sceneObject());
        w.runtime().destroy(&r.sceneObject());
    }
    // Unplayable numbers are ignored without an error in the log.
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

TEST_F(RotateScaleTest, CurveNumbersFollowTheToolkitsTable) {
    using rim::Ease;
    // Entry n - 1 belongs to curve n, so curve 3 is InQuad. The order is not regular: for Quad the
    // Out form comes before the In form, while for Cubic it is the other way round. Sorting the
    // list would break the mapping.
    const Ease table[] = {
        Ease::Linear,       Ease::OutQuad,    Ease::InQuad,     Ease::InOutQuad, Ease::InCubic,
        Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart,
        Ease::InQuint,      Ease::OutQuint,   Ease::InOutQuint, Ease::InSine,    Ease::OutSine,
        Ease::InOutSine,    Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo, Ease::InCirc,
        Ease::OutCirc,      Ease::InOutCirc,  Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
        Ease::InBack,       Ease::OutBack,    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic,
        Ease::InOutElastic, Ease::Spring,     Ease::Shake,      Ease::Punch};
    for (int n = 1; n <= 34; ++n) {
        auto play = curvePlay(n);
        // An ASSERT, because the optional is dereferenced on the next lines.
        ASSERT_TRUE(play.has_value()) << n;
        EXPECT_EQ(play->ease, table[n - 1]) << n;
        EXPECT_EQ(play->loop, rim::LoopType::Restart) << n;
    }
    // 37 lies outside the run from 1 to 34 and is the one number here that changes the loop type:
    // linear easing that turns round instead of restarting.
    auto pingPong = curvePlay(37);
    ASSERT_TRUE(pingPong.has_value());
    EXPECT_EQ(pingPong->ease, Ease::Linear);
    EXPECT_EQ(pingPong->loop, rim::LoopType::Yoyo);
    for (int n : {0, 35, 36, 38}) EXPECT_FALSE(curvePlay(n).has_value()) << n;
}

}  // namespace
}  // namespace quorvel::testing
