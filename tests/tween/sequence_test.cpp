/*
 * Builds sequences of tweens, intervals and callbacks on one timeline and checks values and events
 * at chosen times. Append places an item at the current end, join beside the tween before it, and
 * insert at a given time, which may push the end out. The sequence then runs as one tween, with
 * its own delay, loops, id and completion. Settings and items go in before the first step, since a
 * started sequence takes no more of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_world.h"

namespace rim::testing {
namespace {

// Brings the angle into the signed range, so that 325 degrees reads as -35.
float zAngle(const Transform& t) {
    return mathf::deltaAngle(0.0f, t.localEulerAngles().z);
}

TEST_F(TweenTest, AppendJoinIntervalAndCallbacksPlayInTimelineOrder) {
    std::vector<std::string> events;
    // The timeline: scale and x move from 0 to 0.5, a pause to 1.0 with a callback at its end,
    // then the y move to 1.5. The callback inserted at 0.25 leaves the length as it is.
    Sequence s = tweens.sequence()
                     .append(tweens.scale(tr, 2.0f, 0.5f).ease(Ease::Linear))
                     .join(tweens.localMoveX(tr, 10.0f, 0.5f).ease(Ease::Linear))
                     .appendInterval(0.5f)
                     .appendCallback([&] { events.push_back("interval over"); })
                     .append(tweens.localMoveY(tr, 4.0f, 0.5f).ease(Ease::Linear).onComplete([&] {
                         events.push_back("y done");
                     }))
                     .insertCallback(0.25f, [&] { events.push_back("quarter"); })
                     .onComplete([&] { events.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(s.duration(), 1.5f);
    step(1);
    EXPECT_FLOAT_EQ(tr.localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(x(), 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"quarter"}));
    step(2);  // 0.75: in the interval
    EXPECT_FLOAT_EQ(tr.localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 0.0f);
    EXPECT_EQ(events.size(), 1u);
    step(1);
    EXPECT_EQ(events.back(), "interval over");
    step(1);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 2.0f);
    step(1);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 4.0f);
    // The last frame ends both the y move and the sequence, and the inner completion comes first.
    EXPECT_EQ(events,
              (std::vector<std::string>{"quarter", "interval over", "y done", "sequence done"}));
    EXPECT_FALSE(s.isActive());
}

// A tutorial hand: rotate, slide (inserted partway), rotate back (appended after the first
// two), slide back; one pass of 2.55 s, restarting for ever.
TEST_F(TweenTest, InsertedTweensAndEndlessRestartLoopsRewindToTheStart) {
    Sequence s = tweens.sequence();
    // The first slide runs from 0.2 to 1.2 and so moves the end to 1.2, where the appended
    // rotation starts. The last slide runs from 1.55 to 2.55.
    s.append(tweens.localRotate(tr, {0, 0, -35}, 0.5f).ease(Ease::InOutQuad))
        .insert(0.2f, tweens.localMoveX(tr, -120.0f, 1.0f).ease(Ease::InSine))
        .append(tweens.localRotate(tr, {0, 0, 35}, 0.5f).ease(Ease::InOutQuad))
        .insert(1.55f, tweens.localMoveX(tr, 120.0f, 1.0f).ease(Ease::InSine))
        .loops(kEndless);
    EXPECT_NEAR(s.duration(), 2.55f, 1e-5f);
    step(2);  // 0.5
    EXPECT_NEAR(zAngle(tr), -35.0f, 1e-3f);
    EXPECT_NEAR(x(), -120.0f * ease::evaluate(Ease::InSine, 0.3f), 1e-3f);
    step(3);  // 1.25: the second rotation has just begun, the first slide is over
    // 1.25 is 0.05 s into a rotation of 0.5 s, hence 0.1. It turns through 70 degrees because it
    // starts from the -35 left by the first rotation.
    EXPECT_NEAR(zAngle(tr), -35.0f + 70.0f * ease::evaluate(Ease::InOutQuad, 0.1f), 1e-2f);
    EXPECT_NEAR(x(), -120.0f, 1e-3f);
    step(5);  // 2.5: late in the slide back
    EXPECT_NEAR(zAngle(tr), 35.0f, 1e-3f);
    // The slide back starts from -120, so it covers 240 units, and 2.5 - 1.55 gives 0.95.
    EXPECT_NEAR(x(), -120.0f + 240.0f * ease::evaluate(Ease::InSine, 0.95f), 1e-2f);
    step(1);  // 2.75: 0.2 s into the second pass, everything rewound to where it began
    EXPECT_NEAR(zAngle(tr), -35.0f * ease::evaluate(Ease::InOutQuad, 0.4f), 1e-2f);
    EXPECT_NEAR(x(), 0.0f, 1e-3f);
    // Four passes take 10.2 s, so 12.5 is 2.3 s into the fifth: the rotation is over and the slide
    // is at 2.3 - 1.55 = 0.75.
    step(39);  // 12.5 s: late in the fifth pass, still in step
    EXPECT_TRUE(s.isActive());
    EXPECT_NEAR(zAngle(tr), 35.0f, 1e-2f);
    EXPECT_NEAR(x(), -120.0f + 240.0f * ease::evaluate(Ease::InSine, 0.75f), 1e-2f);
}

// A pop-up: in at once, out half a second later; cut short by id.
TEST_F(TweenTest, SequenceInsertsAtTimesAndDiesByItsId) {
    // Ends any earlier run before resetting the scale, so that no more than one sequence with this
    // id drives it. The first tween then grows from the zero set here.
    auto popUp = [&] {
        tweens.kill("EmojiScale");
        tr.setLocalScale({});
        return tweens.sequence()
            .insert(0.0f, tweens.scale(tr, 1.0f, 0.15f).ease(Ease::OutBack))
            .insert(0.5f, tweens.scale(tr, 0.0f, 0.1f).ease(Ease::InBack))
            .id("EmojiScale");
    };
    Sequence s = popUp();
    EXPECT_NEAR(s.duration(), 0.6f, 1e-6f);
    const float dt = 0.05f;
    step(3, dt);
    EXPECT_FLOAT_EQ(tr.localScale().x, 1.0f);
    step(3, dt);  // 0.3
    EXPECT_FLOAT_EQ(tr.localScale().x, 1.0f);
    step(5, dt);  // 0.55: the way out dips past full size first
    EXPECT_NEAR(tr.localScale().x, 1.0f - ease::evaluate(Ease::InBack, 0.5f), 1e-3f);
    // Thirteen frames of 0.05 make 0.65 s, clear of the end at 0.6, so rounding in the sum of
    // steps can't decide the result.
    step(2, dt);  // past 0.6 s
    EXPECT_NEAR(tr.localScale().x, 0.0f, 1e-5f);
    EXPECT_FALSE(tweens.isTweening("EmojiScale"));

    Sequence second = popUp();
    step(2, dt);
    float held = tr.localScale().x;
    Sequence third = popUp();  // cuts the second short and starts over from zero
    EXPECT_FALSE(second.isActive());
    EXPECT_FLOAT_EQ(tr.localScale().x, 0.0f);
    EXPECT_GT(held, 0.0f);
    step(1, dt);
    EXPECT_TRUE(third.isActive());
    // The sequence counts as one, whatever number of tweens it holds. A kill leaves the scale
    // where it was, neither finished nor rewound.
    EXPECT_EQ(tweens.kill("EmojiScale"), 1);
    float cut = tr.localScale().x;
    step(10, dt);
    EXPECT_FLOAT_EQ(tr.localScale().x, cut);
}

TEST_F(TweenTest, YoyoSequencePlaysTheTimelineBackwards) {
    int completions = 0;
    tweens.sequence()
        .append(tweens.localMoveX(tr, 10.0f, 0.5f).ease(Ease::Linear))
        .append(tweens.localMoveY(tr, 10.0f, 0.5f).ease(Ease::Linear))
        .loops(2, LoopType::Yoyo)
        .onComplete([&] { ++completions; });
    // x and y after each quarter second. The way back undoes y first and x after it, in reverse
    // order of the timeline.
    const float expected[][2] = {{5, 0},  {10, 0}, {10, 5}, {10, 10},
                                 {10, 5}, {10, 0}, {5, 0},  {0, 0}};
    for (const auto& e : expected) {
        step();
        EXPECT_NEAR(x(), e[0], 1e-4f);
        EXPECT_NEAR(tr.localPosition().y, e[1], 1e-4f);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequenceDelayAndRestartLoopsCompleteOnce) {
    int completions = 0, ticks = 0;
    tweens.sequence()
        .appendCallback([&] { ++ticks; })
        .append(tweens.localMoveX(tr, 1.0f, 0.5f).ease(Ease::Linear))
        .delay(0.5f)
        .loops(3)
        .onComplete([&] { ++completions; });
    step(2);
    EXPECT_EQ(ticks, 1);  // the delay ends on this frame; time 0 of the timeline
    EXPECT_FLOAT_EQ(x(), 0.0f);
    // Six frames are three passes of 0.5 s, so the delay is served once and not before each pass.
    // The callback at time 0 fires again in each pass.
    step(6);  // 2.0 s: all three passes done
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(x(), 1.0f);
}

TEST_F(TweenTest, SequenceRefusesChangesOnceStartedAndTweensThatRan) {
    Tween ran = tweens.localMoveX(tr, 1.0f, 1.0f);
    step(1);
    // The tween has already made a step, so it is refused and the sequence stays empty.
    Sequence s = tweens.sequence().append(ran);
    EXPECT_FLOAT_EQ(s.duration(), 0.0f);
    // Still accepted, because the sequence has not stepped yet. Its 1 s is the whole length from
    // here on, as the later additions are refused.
    s.append(tweens.localMoveY(tr, 1.0f, 1.0f));
    step(1);
    s.append(tweens.localMoveZ(tr, 1.0f, 1.0f)).appendInterval(3.0f);
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);
    EXPECT_EQ(w.log().count(LogLevel::Warning), 2u) << w.log().joined();
}

TEST_F(TweenTest, KillingOrDestroyingATweenedObjectEndsItsSequence) {
    SceneObject& other = w.create("Other");
    int completions = 0;
    Sequence a = tweens.sequence().append(tweens.localMoveX(tr, 1.0f, 1.0f)).onComplete([&] {
        ++completions;
    });
    Sequence b = tweens.sequence()
                     .append(tweens.localMoveX(other.transform(), 1.0f, 1.0f))
                     .append(tweens.localMoveY(tr, 1.0f, 1.0f))
                     .onComplete([&] { ++completions; });
    step(1);
    EXPECT_TRUE(tweens.isTweening(&tr));
    // One dead target ends the whole sequence, including the move of the other object that was
    // still to come.
    EXPECT_EQ(tweens.killTarget(&other), 1);  // b, through its first tween
    EXPECT_FALSE(b.isActive());
    EXPECT_TRUE(a.isActive());
    // The object goes without its tween being killed first. The sequence must notice on the next
    // step and end without an error or a completion call.
    w.runtime().destroyImmediate(&box);
    step(1);
    EXPECT_FALSE(a.isActive());
    // Two more seconds would take either sequence past its full length, so a late completion would
    // show up in the count.
    step(8);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

}  // namespace
}  // namespace rim::testing
