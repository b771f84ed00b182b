/*
 * Tests the block that moves, turns and scales a target by tweens. A fixture helper wakes a block
 * on a shared box, and frames of 0.25 s make the progress easy to compute by hand. The cases cover
 * looping, completion events, disabling, the enabling condition, the choice of tweens, delay and
 * easing. One tween identifier is static and so shared by the blocks, which is why the order in
 * which they are enabled matters.
 */
#include <cmath>

#include "tests/toolkit_animation/anim_world.h"
#include "toolkit/animation/animation_target.h"
#include "toolkit/core/variables/variables.h"

namespace quorvel::testing {
namespace {

using Target = G_AddAnimation_Target;
using Type = Target::AnimationType;

// The order of the members matters: tr refers into box, and both box and the probe are made in the
// world that the base class has already constructed.
class AnimationTargetTest : public AnimTest {
protected:
    rim::SceneObject& box = w.create("Box");
    rim::Transform& tr = box.transform();
    Probe& completed = makeProbe(w, "completed");

    // With the enabling condition constantly true, the tweens start as the block is made. Linear
    // easing over 1 s means a 0.25 s frame adds 1 to x, 22.5 degrees to the yaw and 0.5 to the
    // scale.
    Target& animate(Type type, int loops, TweenLoopType loopType, std::string name = "Animator") {
        return makeWith<Target>(w, std::move(name), [&](Target& t) {
            t.target = &tr;
            t.isEnableAnim.setConstant(true);
            t.selectAnimType = type;
            t.loopType = loopType;
            t.ease = TweenEaseType::Linear;
            t.transation_time = 1;
            t.loopCount = loops;
            t.end_position = {4, 0, 0};
            t.target_rotation = {0, 90, 0};
            t.target_scale = {3, 3, 3};
            bind(t.onCompleteEvents, completed);
        });
    }
    float x() const { return tr.localPosition().x; }
    // Maps the angle to at most 180, so a tiny negative turn reads as -0.01 rather than 359.99 and
    // compares well with 0.
    float yaw() const {
        float y = tr.localRotation().eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
};

// Two Yoyo loops are one pass out and one back, so the box ends where it began after 8 frames.
TEST_F(AnimationTargetTest, MovePingPongTwiceThenCompletes) {
    animate(Type::Move, 2, TweenLoopType::Yoyo);
    const float expected[] = {1, 2, 3, 4, 3, 2, 1, 0};
    for (float e : expected) {
        // Checked before each step, so the event may come only with the eighth frame and not at
        // the turning point.
        EXPECT_EQ(completed.hits(), 0);
        step(1, 0.25f);
        EXPECT_NEAR(x(), e, 1e-4f);
    }
    EXPECT_EQ(completed.hits(), 1);
    // Another 2 s show that neither the event nor the movement starts again.
    step(8, 0.25f);
    EXPECT_EQ(completed.hits(), 1);
    EXPECT_NEAR(x(), 0.0f, 1e-4f);
}

TEST_F(AnimationTargetTest, EndlessCombinationRepeatsInStepAndNeverCompletes) {
    // A loop count of -1 runs without end. After 0.5 s each of the three tweens is halfway: x 2 of
    // 4, yaw 45 of 90, scale 2 between 1 and 3.
    animate(Type::Scale_Move_Rotate, -1, TweenLoopType::Yoyo);
    step(2, 0.25f);
    EXPECT_NEAR(x(), 2.0f, 1e-4f);
    EXPECT_NEAR(yaw(), 45.0f, 1e-2f);
    EXPECT_NEAR(tr.localScale().x, 2.0f, 1e-4f);
    // One round trip takes 2 s, so 50 s are 25 whole trips and the pose is the same as before.
    step(200, 0.25f);  // 50 s on: halfway through an outward pass
    EXPECT_NEAR(x(), 2.0f, 1e-4f);
    // From 0.5 s into a trip, 1.5 s more complete it.
    step(6, 0.25f);  // back at the start after the return pass
    EXPECT_NEAR(x(), 0.0f, 1e-4f);
    EXPECT_NEAR(yaw(), 0.0f, 1e-2f);
    EXPECT_NEAR(tr.localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(completed.hits(), 0);
    EXPECT_TRUE(tweens.isTweening(Target::shared_tween_ID));
}

TEST_F(AnimationTargetTest, DisableBeforeTheEndFiresNothingAndStopsWhereItIs) {
    Target& t = animate(Type::Scale_Move, 1, TweenLoopType::Restart);
    step(2, 0.25f);
    t.OnTriggerDisableAnim();
    step(8, 0.25f);
    EXPECT_NEAR(x(), 2.0f, 1e-4f);
    EXPECT_NEAR(tr.localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(completed.hits(), 0);
    // Both tweens must be gone, not merely paused.
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// The condition is read at the moment of enabling. Turning the variable on later, even for 2 s of
// frames, starts nothing until the block is disabled and enabled again.
TEST_F(AnimationTargetTest, SwitchedOffWhenEnabledStaysOffUntilTheNextEnable) {
    Var_Boolean on;
    on.Value = false;
    Target& t = animate(Type::Move, 1, TweenLoopType::Restart);
    tweens.killAll();  // the constant true above started one; now read a variable
    tr.setLocalPosition({});
    t.isEnableAnim.useVariable(&on);
    t.setEnabled(false);
    t.setEnabled(true);
    step(2, 0.25f);
    on.Value = true;
    step(8, 0.25f);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    t.setEnabled(false);
    t.setEnabled(true);
    step(4, 0.25f);
    EXPECT_NEAR(x(), 4.0f, 1e-4f);
}

// Runs each animation type through one pass. However many tweens a type starts, the completion
// event must fire once, and for Nothing not at all.
TEST_F(AnimationTargetTest, WhichTweensRunAndWhichCarriesTheCompletion) {
    struct Case {
        Type type;
        bool moves, turns, scales, completes;
    };
    const Case cases[] = {
        {Type::Nothing, false, false, false, false},
        {Type::Move, true, false, false, true},
        {Type::Rotate, false, true, false, true},
        {Type::Move_Rotate, true, true, false, true},
        {Type::Scale, false, false, true, true},
        {Type::Scale_Move, true, false, true, true},
        {Type::Scale_Rotate, false, true, true, true},
        {Type::Scale_Move_Rotate, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The box is shared by the cases, so its pose and the probe's record are reset before the
        // next block starts from them.
        tr.setLocalPosition({});
        tr.setLocalRotation(rim::Quat::identity());
        tr.setLocalScale({1, 1, 1});
        completed.times.clear();
        // A loop count of 0 still plays a single pass; the 1.25 s that follow are enough to finish
        // its 1 s.
        Target& t = animate(c.type, 0, TweenLoopType::Restart);
        step(5, 0.25f);
        EXPECT_NEAR(x(), c.moves ? 4.0f : 0.0f, 1e-4f);
        EXPECT_NEAR(yaw(), c.turns ? 90.0f : 0.0f, 1e-2f);
        EXPECT_NEAR(tr.localScale().x, c.scales ? 3.0f : 1.0f, 1e-4f);
        EXPECT_EQ(completed.hits(), c.completes ? 1 : 0);
        w.runtime().destroy(&t.sceneObject());
        // A frame of zero length lets the runtime process the destruction without advancing any
        // tween.
        step(1, 0.0f);
    }
}

// The identifier is the object's name followed by a number from 0 to 999, and each enabled block
// overwrites it.
TEST_F(AnimationTargetTest, SharedIdentifierBelongsToTheBlockEnabledLast) {
    Target& first = animate(Type::Move, -1, TweenLoopType::Restart, "First");
    const std::string firstId = Target::shared_tween_ID;
    EXPECT_EQ(firstId.rfind("First", 0), 0u);
    // Skips the five letters of "First" to leave the number.
    const int number = std::stoi(firstId.substr(5));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 999);

    rim::SceneObject& other = w.create("Other");
    // The second block scales a different object, so the tweens of the two can be told apart by
    // asking about their targets.
    Target& second = makeWith<Target>(w, "Second", [&](Target& t) {
        t.target = &other.transform();
        t.isEnableAnim.setConstant(true);
        t.selectAnimType = Type::Scale;
        t.loopCount = -1;
        t.target_scale = {2, 2, 2};
    });
    EXPECT_EQ(Target::shared_tween_ID.rfind("Second", 0), 0u);
    // The first block's kill reaches the block enabled last, not its own tweens.
    first.OnTriggerDisableAnim();
    EXPECT_FALSE(tweens.isTweening(&other));
    EXPECT_TRUE(tweens.isTweening(&box));
    second.OnTriggerDisableAnim();
    // The box keeps moving even now, because its tween carries the first identifier, which the
    // shared field no longer holds.
    EXPECT_TRUE(tweens.isTweening(&box));
}

TEST_F(AnimationTargetTest, DelayEaseRotationModeAndSnapping) {
    Target& t = makeWith<Target>(w, "Snapper", [&](Target& t) {
        t.target = &tr;
        t.isEnableAnim.setConstant(true);
        t.selectAnimType = Type::Move_Rotate;
        t.ease = TweenEaseType::Unset;  // the service's default: quadratic out
        // Lets the turn go the full 720 degrees instead of taking the shortest way, which would be
        // no turn at all.
        t.rotationMode = TweenRotateMode::FastBeyond360;
        t.transation_time = 1;
        t.snapping.setConstant(true);
        t.delay = 1;
        t.end_position = {10, 0, 0};
        t.target_rotation = {0, 0, 720};
    });
    // Four frames use up exactly the 1 s delay, so the movement proper begins with the fifth.
    step(4, 0.25f);
    EXPECT_FLOAT_EQ(x(), 0.0f);  // waiting out the whole second
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(x(), 4.0f);  // 10 * OutQuad(0.25) = 4.375, rounded
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(x(), 8.0f);  // 7.5 rounds up
    // Two full turns: halfway (0.75 of the eased way) the z angle is 540, seen as 180.
    const rim::Quat halfTurn = rim::Quat::euler({0, 0, 180});
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation.
    EXPECT_NEAR(std::fabs(rim::Quat::dot(tr.localRotation(), halfTurn)), 1.0f, 1e-4f);
    EXPECT_NE(t.shared_tween_ID, "");
}

}  // namespace
}  // namespace quorvel::testing
