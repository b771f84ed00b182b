/*
 * Checks a block that moves a widget's anchored position from a start point to an end point along
 * a chosen curve. The fixture's helper builds a block for one shared panel, the tests start it by
 * enabling it or by a call, and then step frames and compare x with the easing function or with
 * worked values. Since the blocks share one tween service, its active count shows how many tweens
 * are running. Tests that loop over cases therefore clear the service between rows.
 */
#include <algorithm>
#include <vector>

#include "platform/tween/ease.h"
#include "tests/toolkit_animation/anim_world.h"
#include "toolkit/animation/move_linear.h"
#include "toolkit/core/variables/variables.h"

namespace quorvel::testing {
namespace {

using Move = UI_AddAnimationMoveLinear;

class MoveLinearTest : public AnimTest {
protected:
    // (7, 7) is neither the start nor the end of the move, so a panel that was never touched can
    // be told from one that was placed.
    rim::SceneObject& panel = widget("Panel", {7, 7});

    // The run goes from x = -500 to 0, so at eased progress p the panel stands at -500 + 500p.
    // With OnEnable the move already starts inside this call, so the target must be ready
    // beforehand.
    Move& mover(Move::eventType when, Move::animType curve, float delay, float time) {
        return makeWith<Move>(w, "Mover", [&](Move& m) {
            m.selectTriggerEvent = when;
            m.selectAnimType = curve;
            m.target = &panel;
            m.animDelayTime = delay;
            m.startPosition.setConstant({-500, 0, 0});
            m.endPosition.setConstant({0, 0, 0});
            m.animTransitionTime = time;
        });
    }
};

TEST_F(MoveLinearTest, OutBackIsPlacedAtOnceWaitsOvershootsAndArrivesAfterOneAndAHalfSeconds) {
    Move& m = mover(Move::eventType::OnTrigger, Move::animType::EaseOutBack, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(anchored(panel).x, 7.0f);  // nothing on enable
    m.OnTriggerPlayAnim();
    EXPECT_FLOAT_EQ(anchored(panel).x, -500.0f);  // placed at once
    const float dt = 1.0f / 64;  // exact in binary, so the frames add up to the times
    // 0.5 s is 32 frames of 1/64 s, exactly the delay.
    seconds(0.5f, dt);
    EXPECT_FLOAT_EQ(anchored(panel).x, -500.0f);  // waiting out the delay
    float peak = -500;
    // The move takes 64 frames. Stopping at 63 leaves the arriving frame to be checked separately
    // below.
    for (int i = 0; i < 63; ++i) {
        step(1, dt);
        peak = std::max(peak, anchored(panel).x);
        // The move follows the back curve from where the delay left it.
        float expected = -500.0f + 500.0f * rim::ease::evaluate(rim::Ease::OutBack, (i + 1) * dt);
        // After pass i the move has run i + 1 frames, so i = 31 stands for 0.5 s. The tolerance of
        // 0.5 is a thousandth of the 500 unit run.
        EXPECT_NEAR(anchored(panel).x, expected, 0.5f) << i;
    }
    // Ten percent of the 500 unit run is about 50, which lies between the two bounds.
    EXPECT_GT(peak, 5.0f);   // overshoots past the end...
    EXPECT_LT(peak, 60.0f);  // ...slightly (the usual back curve: about 10 percent)
    // One frame early the panel is still off its end point, so the exact 0 below comes from the
    // last frame.
    EXPECT_NE(anchored(panel).x, 0.0f);
    step(1, dt);  // 1.5 s after the trigger
    EXPECT_FLOAT_EQ(anchored(panel).x, 0.0f);
    EXPECT_FLOAT_EQ(anchored(panel).y, 0.0f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(MoveLinearTest, StopHalfwayLeavesTheElementHalfway) {
    Move& m = mover(Move::eventType::OnTrigger, Move::animType::EaseLinear, 0.0f, 1.0f);
    m.OnTriggerPlayAnim();
    // Two frames of 0.25 s are half of the move: -500 + 250 = -250.
    step(2, 0.25f);
    EXPECT_FLOAT_EQ(anchored(panel).x, -250.0f);
    m.OnTriggerStopAnimation();
    // 2 s would be enough to finish the move twice over if it were still running.
    step(8, 0.25f);
    EXPECT_FLOAT_EQ(anchored(panel).x, -250.0f);
    EXPECT_FALSE(tweens.isTweening(&panel));
}

TEST_F(MoveLinearTest, NothingDoesNotEvenPlaceTheElement) {
    Move& m = mover(Move::eventType::OnTrigger, Move::animType::Nothing, 0.0f, 1.0f);
    m.OnTriggerPlayAnim();
    // Both ways in are tried, and the curve Nothing has to stop each before the panel is put at
    // -500.
    m.TriggerMove();
    step(10, 0.25f);
    EXPECT_FLOAT_EQ(anchored(panel).x, 7.0f);
    EXPECT_FLOAT_EQ(anchored(panel).y, 7.0f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(MoveLinearTest, TriggerRules) {
    // Here moves says whether a move has started by the end of the row, by whichever route. When
    // it starts is worked out from the event type.
    struct Case {
        const char* name;
        Move::eventType when;
        bool targetActive;
        bool callPlay;
        bool moves;
    };
    const Case cases[] = {
        {"OnEnable with an active target", Move::eventType::OnEnable, true, false, true},
        {"OnEnable with an inactive target", Move::eventType::OnEnable, false, false, false},
        {"OnEnable ignores the play call", Move::eventType::OnEnable, true, true, true},
        {"OnTrigger plays on the call", Move::eventType::OnTrigger, true, true, true},
        {"OnTrigger with an inactive target", Move::eventType::OnTrigger, false, true, false},
        {"Nothing never starts", Move::eventType::Nothing, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to 7, because x == -500 is how a started move is recognised. A value left from the
        // row before would count as a start.
        rect(panel).setAnchoredPosition({7, 7});
        // Set before the block is made, since an OnEnable block looks at its target's activity
        // while it is being created.
        panel.setActive(c.targetActive);
        Move& m = mover(c.when, Move::animType::EaseLinear, 0.0f, 1.0f);
        // Read with no frame in between, so -500 can only come from the enabling itself.
        const bool movedOnEnable = anchored(panel).x == -500.0f;
        EXPECT_EQ(movedOnEnable, c.moves && c.when == Move::eventType::OnEnable);
        // A freshly started move counts as two active tweens. That is why the check below wants 2
        // for a single move, and 4 would mean that the play call had started another.
        if (c.callPlay) m.OnTriggerPlayAnim();
        // One move only: the play call of an OnEnable block adds nothing.
        EXPECT_EQ(tweens.activeCount(), c.moves ? 2u : 0u);
        EXPECT_EQ(anchored(panel).x == -500.0f, c.moves);
        // The count covers the whole service, so a tween left running would spoil the next row's
        // numbers.
        tweens.killAll();
        w.runtime().destroy(&m.sceneObject());
        step(1, 0.1f);
        panel.setActive(true);
    }
}

TEST_F(MoveLinearTest, CurvesAreTheNamedOnes) {
    struct Case {
        Move::animType type;
        rim::Ease ease;
    };
    const Case cases[] = {
        {Move::animType::EaseInBack, rim::Ease::InBack},
        {Move::animType::EaseOutBounce, rim::Ease::OutBounce},
        {Move::animType::EaseInOutCirc, rim::Ease::InOutCirc},
        {Move::animType::EaseInCubic, rim::Ease::InCubic},
        {Move::animType::EaseOutElastic, rim::Ease::OutElastic},
        {Move::animType::EaseInOutExpo, rim::Ease::InOutExpo},
        {Move::animType::EaseInQuad, rim::Ease::InQuad},
        {Move::animType::EaseOutQuart, rim::Ease::OutQuart},
        {Move::animType::EaseInOutQuint, rim::Ease::InOutQuint},
        {Move::animType::EaseInSine, rim::Ease::InSine},
        {Move::animType::EaseLinear, rim::Ease::Linear},
        {Move::animType::EasePunch, rim::Ease::Punch},
        {Move::animType::EaseShake, rim::Ease::Shake},
        {Move::animType::EaseSpring, rim::Ease::Spring},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(easeOf(c.type), c.ease);
        Move& m = mover(Move::eventType::OnTrigger, c.type, 0.0f, 1.0f);
        m.OnTriggerPlayAnim();
        // 0.3 s of a 1 s move is progress 0.3. For the linear curve that is -500 + 150 = -350.
        step(3, 0.1f);
        EXPECT_NEAR(anchored(panel).x, -500.0f + 500.0f * rim::ease::evaluate(c.ease, 0.3f), 0.01f);
        // The move is only three tenths done. Left alone, it would go on writing the panel's
        // position during the next case.
        tweens.killAll();
        w.runtime().destroy(&m.sceneObject());
    }
    EXPECT_FALSE(easeOf(Move::animType::Nothing).has_value());
    // A number with no curve behind it gives an empty result too, not some default easing.
    EXPECT_FALSE(easeOf(static_cast<Move::animType>(35)).has_value());
}

TEST_F(MoveLinearTest, ValuesAreReadOnceAndARetriggerRunsTwoMovesUntilStopped) {
    Var_Vector3 end;
    end.Value = {100, 0, 0};
    Move& m = mover(Move::eventType::OnTrigger, Move::animType::EaseLinear, 0.0f, 1.0f);
    // The block gets a pointer to the variable, so end has to stay alive for as long as the block
    // may read it.
    m.endPosition.useVariable(&end);
    m.OnTriggerPlayAnim();
    end.Value = {-100, 0, 0};  // a running move is not redirected
    // A full second runs from -500 to 100, the value the variable held at the trigger, although it
    // now holds -100.
    step(4, 0.25f);
    EXPECT_FLOAT_EQ(anchored(panel).x, 100.0f);
    m.OnTriggerPlayAnim();
    // After this frame only one tween of the first re-trigger's pair is left, and the next call
    // adds two: 1 + 2 = 3.
    step(1, 0.1f);
    m.OnTriggerPlayAnim();
    EXPECT_EQ(tweens.activeCount(), 3u);  // the first re-trigger's move, and the second's pair
    // One stop call ends all three, not just the latest move.
    m.OnTriggerStopAnimation();
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(MoveLinearTest, TargetWithoutARectangleTransformIsAMissingReference) {
    rim::SceneObject& plain = w.create("Plain");
    Move& m = mover(Move::eventType::OnTrigger, Move::animType::EaseLinear, 0.0f, 1.0f);
    // The target is replaced after the block was made, which works because an OnTrigger block does
    // nothing with it until the call.
    m.target = &plain;
    // Called by name through the runtime. The failure is then expected as a line in the log, and
    // the test carries on.
    rim::invokeOperation(m, "OnTriggerPlayAnim", {});
    EXPECT_TRUE(w.log().contains("RectTransform")) << w.log().joined();
    EXPECT_TRUE(onlyMissingReferenceErrors(w.log()));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace quorvel::testing
