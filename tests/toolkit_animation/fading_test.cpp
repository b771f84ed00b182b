/*
 * Steps a simulated world in frames of 0.02 s to check how the fade blocks change a widget's alpha
 * and when they call their finish events. The fixture owns one image, one text and one probe, and
 * its two helpers build a configured block and run a frame, so that the block has started before a
 * test triggers it. Tests then step a known number of frames and compare alpha, the timer flag and
 * the probe's hit count. The last test leaves the fixture aside and checks a block that fires an
 * animator's trigger.
 */
#include "toolkit/animation/fading.h"
#include "platform/render/animator.h"
#include "tests/toolkit_animation/anim_world.h"

namespace quorvel::testing {
namespace {

using FadeImage = UI_AddAnimationFadingImage;
using FadeText = UI_AddAnimationFadingText;

class FadingTest : public AnimTest {
protected:
    rim::SceneObject& badge = widget("Badge");
    // Members are initialised in the order they are declared, so badge has to stay above this
    // line. The pointer is dereferenced unchecked, which relies on widget() giving the object an
    // Image.
    rim::Image& image = *badge.getComponent<rim::Image>();
    rim::Text& text = w.make<rim::Text>("Message");
    Probe& done = makeProbe(w, "done");

    // Each call makes another block bound to the same probe, so hits add up within a test.
    FadeImage& imageFade(FadeImage::FadingType type, float time, float delay) {
        // Set before the block exists, because its first frame copies this colour. The three
        // channels differ, so a swapped or overwritten one would show up.
        image.setColor({0.2f, 0.4f, 0.6f, 1.0f});
        FadeImage& f = makeWith<FadeImage>(w, "Image fade", [&](FadeImage& f) {
            f.selectFadingType = type;
            f.targetImage = &image;
            f.time.setConstant(time);
            f.delayTime = delay;
            bind(f.targetEvents, done);
        });
        step(1, 0.02f);  // start: takes the widget's colour
        return f;
    }
    FadeText& textFade(FadeText::FadingType type, float time) {
        text.setColor({1.0f, 0.5f, 0.0f, 1.0f});
        FadeText& f = makeWith<FadeText>(w, "Text fade", [&](FadeText& f) {
            f.selectFadingType = type;
            f.targetText = &text;
            f.textMessage.setConstant("Well done!");
            f.time.setConstant(time);
            bind(f.targetEvents, done);
        });
        step(1, 0.02f);
        return f;
    }
};

TEST_F(FadingTest, ImageFadeOutOfTwoSecondsAtFiftyFramesPerSecond) {
    FadeImage& f = imageFade(FadeImage::FadingType::FadeOut, 2.0f, 0.5f);
    f.OnTriggerFadingImage();
    const double started = w.time().timeAsDouble();
    // Each frame takes 0.02 / 2 = 0.01 off alpha, so frame 50 gives 0.5 and frame 99 gives 0.01.
    // The loop stops there because frame 100 ends the fade and is checked on its own.
    for (int frame = 1; frame <= 99; ++frame) {
        step(1, 0.02f);
        ASSERT_NEAR(image.alpha(), 1.0f - 0.01f * frame, 1e-4f) << frame;
    }
    EXPECT_TRUE(f.isEnableTimer);
    step(1, 0.02f);  // 2 s have passed: the fade ends on this frame
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
    EXPECT_FALSE(f.isEnableTimer);
    // Red, green and blue stay as they were.
    EXPECT_FLOAT_EQ(image.color().r, 0.2f);
    EXPECT_FLOAT_EQ(image.color().b, 0.6f);
    // The fade is over, but the 0.5 s delay has only begun, so the events have not been called
    // yet.
    EXPECT_EQ(done.hits(), 0);
    // 0.6 s is 30 frames, five more than the delay needs.
    seconds(0.6f, 0.02f);
    ASSERT_EQ(done.hits(), 1);  // the delay later
    // 100 frames of fading make 2 s and the delay adds 0.5 s. The tolerance is just over one
    // frame, since the call can only happen on a frame.
    EXPECT_NEAR(done.times[0] - started, 2.5, 0.021);
}

TEST_F(FadingTest, TextFadeOutWritesItsMessageAndFinishesAtOnce) {
    FadeText& f = textFade(FadeText::FadingType::FadeOut, 2.0f);
    f.OnTriggerFadingText();
    // Checked before any step: the trigger call itself writes the message.
    EXPECT_EQ(text.text(), "Well done!");
    step(99, 0.02f);
    EXPECT_EQ(done.hits(), 0);
    EXPECT_NEAR(text.alpha(), 0.01f, 1e-4f);
    step(1, 0.02f);
    EXPECT_FLOAT_EQ(text.alpha(), 0.0f);
    // Unlike the image fade, no delay is set here, and the events run on the very frame that ends
    // the fade.
    EXPECT_EQ(done.hits(), 1);
    EXPECT_FLOAT_EQ(text.color().g, 0.5f);
    // Another 2 s, as long as the whole fade, must not call the events again.
    step(100, 0.02f);
    EXPECT_EQ(done.hits(), 1);
}

TEST_F(FadingTest, TimeZeroFinishesOnTheFirstFrame) {
    FadeText& out = textFade(FadeText::FadingType::FadeOut, 0.0f);
    out.OnTriggerFadingText();
    step(1, 0.02f);
    EXPECT_FLOAT_EQ(text.alpha(), 0.0f);
    EXPECT_EQ(done.hits(), 1);

    FadeImage& in = imageFade(FadeImage::FadingType::FadeIn, 0.0f, 0.0f);
    // The block took its colour while alpha was 1. Clearing alpha here means that the 1 expected
    // below must have been written by the fade-in.
    image.setAlpha(0.0f);
    in.OnTriggerFadingImage();
    step(1, 0.02f);
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
    // A fade-in never reaches the finish actions and keeps writing alpha 1.
    image.setAlpha(0.3f);
    step(5, 0.02f);
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
    EXPECT_TRUE(in.isEnableTimer);
    // The one hit is left from the text fade above, so the fade-in added none.
    EXPECT_EQ(done.hits(), 1);
}

TEST_F(FadingTest, RetriggerHalfwayJumpsBackAndFadesOverTheFullTime) {
    FadeImage& f = imageFade(FadeImage::FadingType::FadeOut, 1.0f, 0.0f);
    f.OnTriggerFadingImage();
    step(25, 0.02f);
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-4f);
    f.OnTriggerFadingImage();
    // A restart gives 1 - 0.02 = 0.98. Going on from the halfway point would give 0.48.
    step(1, 0.02f);
    EXPECT_NEAR(image.alpha(), 0.98f, 1e-4f);
    // With the frame above this makes 49 of the 50 frames, so 0.02 of alpha is left.
    step(48, 0.02f);
    EXPECT_NEAR(image.alpha(), 0.02f, 1e-4f);
    EXPECT_EQ(done.hits(), 0);
    step(2, 0.02f);  // ends, and its call with no delay runs
    EXPECT_EQ(done.hits(), 1);
}

TEST_F(FadingTest, NothingChangesNothingButTheTextStillGetsItsMessage) {
    FadeText& t = textFade(FadeText::FadingType::Nothing, 1.0f);
    FadeImage& i = imageFade(FadeImage::FadingType::Nothing, 1.0f, 0.0f);
    t.OnTriggerFadingText();
    i.OnTriggerFadingImage();
    // 100 frames are 2 s, twice the time set on both blocks, so a running fade would have ended.
    step(100, 0.02f);
    EXPECT_EQ(text.text(), "Well done!");
    EXPECT_FLOAT_EQ(text.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
    EXPECT_EQ(done.hits(), 0);
}

TEST_F(FadingTest, FadeRunsInScaledTime) {
    FadeImage& f = imageFade(FadeImage::FadingType::FadeOut, 1.0f, 0.0f);
    // Set after the helper's start frame, so only the fade is slowed. 25 frames are 0.5 s unscaled
    // and 0.25 s scaled, which leaves alpha at 0.75.
    w.time().setTimeScale(0.5f);
    f.OnTriggerFadingImage();
    step(25, 0.02f);
    EXPECT_NEAR(image.alpha(), 0.75f, 1e-4f);
}

TEST(AnimationTrigger, FiresTheNamedTriggerOnTheTargetsAnimator) {
    rim::testing::TestWorld w;
    rim::Animator& animator = makeWith<rim::Animator>(w, "Gate", [](rim::Animator& a) {
        a.defaultState = "Closed";
        rim::AnimatorTransition open;
        open.from = "Closed";
        open.to = "Open";
        open.trigger = "open";
        a.transitions.push_back(open);
    });
    rim::SceneObject& gate = animator.sceneObject();
    rim::SceneObject& plain = w.create("Plain");
    auto& fire = makeWith<UI_AddAnimationTrigger>(w, "Trigger", [&](UI_AddAnimationTrigger& t) {
        t.target = &gate;
        t.triggerName.setConstant("open");
    });
    auto& none = makeWith<UI_AddAnimationTrigger>(w, "No animator", [&](UI_AddAnimationTrigger& t) {
        t.target = &plain;
        t.triggerName.setConstant("open");
    });
    // No frame has run yet, so the block has found its target's animator by the time makeWith
    // returns.
    EXPECT_EQ(fire.animator.get(), &animator);
    EXPECT_EQ(none.animator.get(), nullptr);
    none.OnTriggerTargetAnimation();  // does nothing
    // A frame has to pass before the state is checked, because a trigger that was set would only
    // take effect during a step.
    w.step(1);
    EXPECT_EQ(animator.currentState(), "Closed");
    fire.OnTriggerTargetAnimation();
    w.step(1);
    EXPECT_EQ(animator.currentState(), "Open");
    // A single entry shows that the call on the block without an animator never reached this one.
    EXPECT_EQ(animator.triggerHistory(), std::vector<std::string>{"open"});
    // A target with no animator is accepted silently and logs no error.
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

}  // namespace
}  // namespace quorvel::testing
