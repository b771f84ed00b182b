/*
 * Runs the tween helpers for widgets and the camera, which take the tween service and a component
 * and animate one of its properties. The tweens they return accept the same settings as transform
 * tweens. Each test attaches the components, launches the tweens, steps the world and reads the
 * properties back.
 */
#include <gtest/gtest.h>

#include "platform/tween/widget_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tween_world.h"

namespace rim::testing {
namespace {

TEST_F(TweenTest, WidgetOpacityAndAnchoredPositionTweens) {
    // A refusal pop-up: rises by 75 while showing, fades out after half a second, then goes.
    SceneObject& popup = w.create("Popup");
    auto& rect = w.add<RectTransform>(popup);
    auto& text = w.add<Text>(popup);
    rect.setAnchoredPosition({10, 20});
    // Only y moves, and relative makes the end 20 + 75 = 95.
    anchorPosY(tweens, rect, 75.0f, 0.5f).relative();
    bool gone = false;
    // Shares the object with the rise but has another component as its target, so the two run side
    // by side: the fade waits until 0.5 s and ends at 0.75 s.
    fade(tweens, text, 0.0f, 0.25f).delay(0.5f).ease(Ease::Linear).onComplete([&] { gone = true; });
    step(2);
    EXPECT_TRUE(approximately(rect.anchoredPosition(), Vec2{10, 95}));
    EXPECT_FLOAT_EQ(text.alpha(), 1.0f);
    EXPECT_FALSE(gone);
    step(1);  // 0.75 s after the press
    EXPECT_FLOAT_EQ(text.alpha(), 0.0f);
    EXPECT_TRUE(gone);
}

TEST_F(TweenTest, BobbingHandIsTweeningUntilItsWidgetGoes) {
    SceneObject& hand = w.create("Hand");
    auto& rect = w.add<RectTransform>(hand);
    auto& image = w.add<Image>(hand);
    rect.setAnchoredPosition({100, 50});
    Vec2 p = rect.anchoredPosition();
    anchorPos(tweens, rect, {p.x - 10, p.y + 10}, 0.5f).loops(kEndless, LoopType::Yoyo);
    colorTo(tweens, image, Color::red(), 0.5f);
    step(2);
    EXPECT_TRUE(approximately(rect.anchoredPosition(), Vec2{90, 60}));
    // One second is two passes, so the hand is back where it began. The colour tween ended at 0.5
    // s and keeps its value.
    step(2);
    EXPECT_TRUE(approximately(rect.anchoredPosition(), Vec2{100, 50}));
    EXPECT_EQ(image.color(), Color::red());
    // The target is the component that was passed to the helper, so the fixture's own transform
    // has no tween.
    EXPECT_TRUE(tweens.isTweening(&rect));
    EXPECT_FALSE(tweens.isTweening(&tr));
    w.runtime().destroyImmediate(&hand);
    // Asked before any frame has run: a destroyed target must stop counting as tweening at once.
    EXPECT_FALSE(tweens.isTweening(&rect));
    step(2);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

TEST_F(TweenTest, AnchoredPositionWithDepthAndGroupFade) {
    SceneObject& panel = w.create("Panel");
    auto& rect = w.add<RectTransform>(panel);
    auto& group = w.add<CanvasGroup>(panel);
    // A zero length applies the value at launch, before any step. x and y go to the anchored
    // position and the third number to the local z.
    anchorPos3D(tweens, rect, {-500, 0, 4}, 0.0f);
    EXPECT_TRUE(approximately(rect.anchoredPosition(), Vec2{-500, 0}));
    EXPECT_FLOAT_EQ(panel.transform().localPosition().z, 4.0f);
    anchorPosX(tweens, rect, 200.0f, 0.25f).ease(Ease::InBack);
    fade(tweens, group, 0.0f, 0.25f);
    step(1);
    EXPECT_TRUE(approximately(rect.anchoredPosition(), Vec2{200, 0}));
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

TEST_F(TweenTest, CameraFieldOfViewZoomsWithTheDefaultEase) {
    auto& camera = w.add<Camera>(w.create("Main Camera"));
    camera.setFieldOfView(60.0f);
    fieldOfView(tweens, camera, 105.0f, 1.0f);
    step(2);
    // Out-quad gives 0.75 at half time, so 93.75 of the way from 60 to 105.
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f + 45.0f * 0.75f);
    step(2);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 105.0f);
}

}  // namespace
}  // namespace rim::testing
