#include <gtest/gtest.h>

#include "tween_world.h"

namespace rim::testing {
namespace {

float yaw(const Transform& t) {
    return mathf::deltaAngle(0.0f, t.localEulerAngles().y);
}

TEST_F(TweenTest, FastRotationTakesTheShortestWay) {
    tr.setLocalEulerAngles({0, 10, 0});
    tweens.localRotate(tr, {0, 350, 0}, 1.0f).ease(Ease::Linear);
    step(2);
    EXPECT_NEAR(yaw(tr), 0.0f, 1e-3f);  // through 0, not through 180
    step(2);
    EXPECT_NEAR(yaw(tr), -10.0f, 1e-3f);
}

TEST_F(TweenTest, FastBeyond360TurnsTheFullAngle) {
    tweens.localRotate(tr, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).ease(Ease::Linear);
    step(1, 0.125f);
    EXPECT_NEAR(yaw(tr), 90.0f, 1e-3f);
    step(2, 0.125f);
    EXPECT_NEAR(yaw(tr), -90.0f, 1e-3f);
    step(1, 0.125f);
    EXPECT_NEAR(yaw(tr), 0.0f, 1e-3f);
    // Relative: two turns on from 30 degrees end back at 30.
    SceneObject& other = w.create("Other");
    other.transform().setLocalEulerAngles({0, 30, 0});
    tweens.localRotate(other.transform(), {0, 720, 0}, 0.5f, RotateMode::FastBeyond360)
        .relative()
        .ease(Ease::Linear);
    step(1, 0.125f);
    EXPECT_NEAR(yaw(other.transform()), 30.0f + 180.0f - 360.0f, 1e-3f);
    step(3, 0.125f);
    EXPECT_NEAR(yaw(other.transform()), 30.0f, 1e-3f);
}

// A collectible's spin: a full turn about its own up axis every 3 s, each pass going on from
// the last, for ever.
TEST_F(TweenTest, LocalAxisAddSpinsAboutTheObjectsOwnAxisWithoutDrift) {
    Quat tilt = Quat::euler(20, 0, 0);
    tr.setLocalRotation(tilt);
    tweens.localRotate(tr, {0, 360, 0}, 3.0f, RotateMode::LocalAxisAdd)
        .ease(Ease::Linear)
        .loops(kEndless, LoopType::Incremental);
    step(3);
    EXPECT_TRUE(approximately(tr.localRotation(), tilt * Quat::euler(0, 90, 0), 0.01f));
    step(120);  // 30.75 s: ten turns later
    EXPECT_TRUE(approximately(tr.localRotation(), tilt * Quat::euler(0, 90, 0), 0.05f));
}

// Turning about the world forward axis by 90 degrees, two passes that restart.
TEST_F(TweenTest, WorldAxisAddTurnsAboutTheWorldAxesAndRestartsEachPass) {
    Quat start = Quat::euler(30, 0, 0);
    tr.setRotation(start);
    tweens.rotate(tr, {0, 0, 90}, 1.0f, RotateMode::WorldAxisAdd).ease(Ease::Linear).loops(2);
    step(2);
    EXPECT_TRUE(approximately(tr.rotation(), Quat::euler(0, 0, 45) * start, 0.01f));
    step(3);  // 1.25: back at the first orientation and a quarter of the way again
    EXPECT_TRUE(approximately(tr.rotation(), Quat::euler(0, 0, 22.5f) * start, 0.01f));
    step(3);
    EXPECT_TRUE(approximately(tr.rotation(), Quat::euler(0, 0, 90) * start, 0.01f));
    EXPECT_FALSE(tweens.isTweening(&tr));
}

TEST_F(TweenTest, LocalRotationAddedAboutWorldAxesAccountsForTheParent) {
    SceneObject& parent = w.create("Parent");
    parent.transform().setRotation(Quat::euler(0, 90, 0));
    tr.setParent(&parent.transform(), false);
    Quat worldStart = tr.rotation();
    tweens.localRotate(tr, {0, 0, 90}, 0.5f, RotateMode::WorldAxisAdd).ease(Ease::Linear);
    step(2);
    EXPECT_TRUE(approximately(tr.rotation(), Quat::euler(0, 0, 90) * worldStart, 0.01f));
}

TEST_F(TweenTest, RotationToEulerAnglesInWorldSpace) {
    SceneObject& parent = w.create("Parent");
    parent.transform().setRotation(Quat::euler(0, 0, 40));
    tr.setParent(&parent.transform(), false);
    tweens.rotate(tr, {0, 0, -35}, 0.5f).ease(Ease::InOutQuad);
    step(2);
    EXPECT_TRUE(approximately(tr.rotation(), Quat::euler(0, 0, -35), 0.01f));
    EXPECT_TRUE(approximately(tr.localRotation(), Quat::euler(0, 0, -75), 0.01f));
}

}  // namespace
}  // namespace rim::testing
