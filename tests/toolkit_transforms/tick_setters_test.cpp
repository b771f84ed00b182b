/*
 * Tests the blocks that act on their own as the world runs: angle interpolation, parallax
 * scrolling, looking at a target and swinging, plus one that sets a layer on waking. Most are
 * built with makeWith, whose callback fills the fields before the block wakes, because several of
 * them capture a start value or choose a target at that moment. The tests then step a known number
 * of frames and compare with values worked out by hand. Frame length matters, since some blocks
 * scale by it and the swinging one does not.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/transforms/getset/tick_setters.h"

namespace quorvel {
namespace {

using rim::Vec3;

// From 350 to a goal of 10 the short way is +20, so half of it leads to 360. The goal is then +10
// away and the next half step leads to 365. The stored angle keeps growing past 360 instead of
// falling back to 0 and 5.
TEST(SetLerpAngle, GoesTheShortWayAndIsNotWrapped) {
    rim::testing::TestWorld w;
    rim::SceneObject& dial = w.create("dial");
    dial.transform().setEulerAngles({0, 350, 0});
    auto& s = testing::makeWith<G_AddSetLerpAngle>(w, "lerp", [&](G_AddSetLerpAngle& c) {
        c.selectTriggerEvent = G_AddSetLerpAngle::TriggerEvent::OnUpdate;
        c.transitionTime = 30;  // times 1/60 s: factor 0.5
        c.target = &dial;
        c.selectInputVariable = G_AddSetLerpAngle::VariableType::SingleVariable;
        c.targetAngle.setConstant({0, 10, 0});
    });
    // The start angle is taken from the target before the first frame runs.
    EXPECT_NEAR(s.currentAngle.y, 350, 1e-3f);
    w.step(1);
    EXPECT_NEAR(s.currentAngle.y, 360, 1e-3f);
    // The same orientation as 0 degrees.
    EXPECT_LT(rim::Quat::angle(dial.transform().rotation(), rim::Quat::euler({0, 0, 0})), 0.01f);
    w.step(1);
    EXPECT_NEAR(s.currentAngle.y, 365, 1e-3f);
}

TEST(SetLerpAngle, SeparateValuesAndNothingHoldsTheCapturedAngles) {
    rim::testing::TestWorld w;
    rim::SceneObject& dial = w.create("dial");
    dial.transform().setEulerAngles({0, 20, 0});
    auto& s = testing::makeWith<G_AddSetLerpAngle>(w, "lerp", [&](G_AddSetLerpAngle& c) {
        c.selectTriggerEvent = G_AddSetLerpAngle::TriggerEvent::OnUpdate;
        c.transitionTime = 60;  // factor 1: straight to the goal
        c.target = &dial;
        c.selectInputVariable = G_AddSetLerpAngle::VariableType::SeperateVariable;
        c.targetAngleX.setConstant(10);
        // Starting from 20, the short way to -90 is -110 degrees, and with factor 1 the block
        // covers it in one frame.
        c.targetAngleY.setConstant(-90);
        c.targetAngleZ.setConstant(0);
    });
    w.step(1);
    EXPECT_NEAR(s.currentAngle.x, 10, 1e-3f);
    EXPECT_NEAR(s.currentAngle.y, -90, 1e-3f);
    // With Nothing the rotation is held where the block put it, whoever turns the object.
    s.selectInputVariable = G_AddSetLerpAngle::VariableType::Nothing;
    dial.transform().setEulerAngles({0, 0, 0});
    w.step(1);
    // The stored -90 reads back from the transform as 270.
    EXPECT_NEAR(dial.transform().eulerAngles().y, 270, 1e-2f);
}

TEST(SetLayaring, HighestSelectedLayerOnWake) {
    // The result is the index of the highest set bit: 6 is binary 110 and gives 2, and bits 3 and
    // 8 together give 8. A negative mask has its top bit set and gives 31. An empty mask gives 31
    // as well, so the result alone cannot tell the two apart.
    const std::pair<int, int> masks[] = {
        {1, 0}, {2, 1}, {6, 2}, {1024, 10}, {(1 << 3) | (1 << 8), 8}, {0, 31}, {-1, 31}, {-8, 31}};
    for (auto [mask, layer] : masks)
        EXPECT_EQ(G_AddSetLayaring::GetSelectedLayerIndex(mask), layer);

    rim::testing::TestWorld w;
    auto& s = testing::makeWith<G_AddSetLayaring>(
        w, "layered", [](G_AddSetLayaring& c) { c.selectLayer = (1 << 3) | (1 << 8); });
    // No frame has been stepped: the layer is written while the block wakes.
    EXPECT_EQ(s.sceneObject().layer(), 8);
    auto& empty = testing::makeWith<G_AddSetLayaring>(w, "empty", [](G_AddSetLayaring&) {});
    EXPECT_EQ(empty.sceneObject().layer(), 31);
}

TEST(SetParallax2D, StillStripJumpsTwiceItsWidthOnceTheCameraPasses) {
    rim::testing::TestWorld w;
    rim::SceneObject& cam = w.create("camera");
    rim::SceneObject& strip = w.create("strip", {0, 2, 5});
    auto& s = testing::makeWith<G_AddSetParallax_2D>(w, "parallax", [&](G_AddSetParallax_2D& c) {
        c.target = &strip;
        c.mainCam = &cam;
        c.parallaxEffect.setConstant(0);
        // The sprite sits on the block's own object, not on the strip. Its width of 10 becomes
        // targetLength.
        w.add<rim::SpriteRenderer>(c.sceneObject()).size = {10, 4};
    });
    EXPECT_FLOAT_EQ(s.targetLength, 10);
    // With effect 0 the strip ignores the camera. These positions stay within one width of the
    // start, so no jump is due either.
    for (float x : {2.0f, 6.0f, 9.5f}) {
        cam.transform().setPosition({x, 0, 0});
        w.step(1);
        EXPECT_FLOAT_EQ(strip.transform().position().x, 0) << x;
    }
    cam.transform().setPosition({10.5f, 0, 0});
    w.step(1);
    // 10.5 lies beyond 0 + 10, so the start moves by two widths, to 20. The strip was placed
    // before that check in the same frame, so it shows the new start only one frame later.
    EXPECT_FLOAT_EQ(s.startPosition, 20);
    EXPECT_FLOAT_EQ(strip.transform().position().x, 0);
    w.step(1);
    EXPECT_FLOAT_EQ(strip.transform().position().x, 20);
    EXPECT_FLOAT_EQ(strip.transform().position().y, 2);
    EXPECT_FLOAT_EQ(strip.transform().position().z, 5);
    // Back behind the strip it jumps the other way.
    cam.transform().setPosition({-1, 0, 0});
    // Two frames again, one to move the start and one to place the strip. The camera at -1 is
    // below 20 - 10, so the start goes back to 0.
    w.step(2);
    EXPECT_FLOAT_EQ(strip.transform().position().x, 0);
}

TEST(SetParallax2D, HalfEffectFollowsHalfTheCamera) {
    rim::testing::TestWorld w;
    rim::SceneObject& cam = w.create("camera");
    rim::SceneObject& strip = w.create("strip", {1, 0, 0});
    testing::makeWith<G_AddSetParallax_2D>(w, "parallax", [&](G_AddSetParallax_2D& c) {
        c.target = &strip;
        c.mainCam = &cam;
        c.parallaxEffect.setConstant(0.5f);
        // A width of 30 keeps the camera at 8 well short of a jump, leaving only the following to
        // measure.
        w.add<rim::SpriteRenderer>(c.sceneObject()).size = {30, 4};
    });
    cam.transform().setPosition({8, 0, 0});
    w.step(1);
    // The start at 1 plus half of the camera's 8.
    EXPECT_FLOAT_EQ(strip.transform().position().x, 5);
}

TEST(SetLookAtTarget, TurnsTowardsItsTargetAndKeepsItWhenTheTagIsMissing) {
    rim::testing::TestWorld w;
    rim::SceneObject& turret = w.create("turret");
    rim::SceneObject& ball = w.create("ball", {5, 0, 0});
    ball.setTag("Ball");
    auto& s = testing::makeWith<G_AddSetLookAtTarget>(w, "look", [&](G_AddSetLookAtTarget& c) {
        c.target = &turret;
        c.selectTargetType = G_AddSetLookAtTarget::targetType::UseTag;
        c.targetTag.setConstant("Ball");
    });
    w.step(1);
    Vec3 f = turret.transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-4f);
    EXPECT_NEAR(f.z, 0, 1e-4f);

    // Re-enabled with a tag nobody carries: the ball stays the target.
    s.targetTag.setConstant("Nobody");
    // Switching the block off and on makes it look for its target again. A failed search must not
    // clear the one it has.
    s.setEnabled(false);
    s.setEnabled(true);
    EXPECT_EQ(s.targetToLookAt.get(), &ball.transform());
    // The ball moves after the target was chosen, so the turret has to read its position anew each
    // frame.
    ball.transform().setPosition({0, 0, -5});
    w.step(1);
    EXPECT_NEAR(turret.transform().forward().z, -1, 1e-4f);

    // An object input replaces it.
    rim::SceneObject& other = w.create("other", {0, 0, 5});
    s.selectTargetType = G_AddSetLookAtTarget::targetType::UseObject;
    s.targetObject = &other;
    // The new input type takes effect through the same off and on switch, not by setting the
    // fields alone.
    s.setEnabled(false);
    s.setEnabled(true);
    w.step(1);
    EXPECT_NEAR(turret.transform().forward().z, 1, 1e-4f);
}

TEST(SetRotationRepeat, SwingsByCosineOfLevelTimePerFrame) {
    rim::testing::TestWorld w;
    rim::SceneObject& bell = w.create("bell");
    auto& s = w.make<G_AddSetRotationRepeat>("swing");
    s.target = &bell;
    s.rotationSmooth.setConstant(2);
    w.step(1);  // no direction: nothing
    EXPECT_LT(rim::Quat::angle(bell.transform().rotation(), rim::Quat::identity()), 1e-4f);

    s.selectRotatoinDirection = G_AddSetRotationRepeat::RotatoinDirection::DirectionZ;
    float expected = 0;
    for (int i = 0; i < 30; ++i) {
        w.step(1, 0.01f);
        // Read after the step, so the sum uses the same clock value as the frame that just ran.
        expected -= std::cos(w.time().timeSinceLevelLoad()) * 2;
    }
    float z = bell.transform().eulerAngles().z;
    // Euler angles come back between 0 and 360, while the sum is negative: about 301 has to become
    // -59 before the two can be compared.
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, expected, 1e-2f);
    // Scaled by the 0.01 s frame time, the total would be only about -0.6.
    EXPECT_LT(expected, -50);  // about 2 degrees a frame, not scaled by the frame time
}

}  // namespace
}  // namespace quorvel
