#include <gtest/gtest.h>

#include "tests/toolkit_cameras/camera_rig.h"
#include "toolkit/cameras/camera_controller/follow_cameras.h"

namespace quorvel {
namespace {

using rim::Vec3;
using testing::expectNear;

TEST(CameraSmoothFollow, TrailsThePlayerAtDistanceAndEasesItsHeight) {
    rim::testing::TestWorld w;
    rim::SceneObject& player = w.create("car", {0, 0, 10});
    player.setTag("Player");
    auto& f = testing::makeWith<G_AddCameraSmoothFollow>(w, "follow", [](auto&) {});
    // On its own object: the chase moves the block's object.
    EXPECT_EQ(f.target.get(), &player.transform());
    EXPECT_EQ(G_AddCameraSmoothFollow::Instance.get(), &f);
    f.isEnableFollow.setConstant(true);
    f.distance.setConstant(6);
    f.height.setConstant(3);
    f.heightDamping.setConstant(30);  // factor 0.5 at 60 frames a second
    f.rotationDamping.setConstant(60);
    w.step(1);
    Vec3 p = f.transform().position();
    EXPECT_NEAR(p.y, 1.5f, 1e-3f);
    EXPECT_NEAR(p.z, 4, 1e-3f);
    w.step(1);
    EXPECT_NEAR(f.transform().position().y, 2.25f, 1e-3f);
    // The orientation is left alone.
    EXPECT_LT(rim::Quat::angle(f.transform().rotation(), rim::Quat::identity()), 1e-3f);

    // Switched off: stays.
    f.isEnableFollow.setConstant(false);
    player.transform().setPosition({0, 0, 50});
    w.step(5);
    EXPECT_NEAR(f.transform().position().z, 4, 1e-3f);
}

TEST(CameraSmoothFollow, InstanceIsTheToolkitsOwnAndClearsWhenDestroyed) {
    rim::testing::TestWorld w;
    auto& f = w.make<G_AddCameraSmoothFollow>("follow");
    EXPECT_EQ(G_AddCameraSmoothFollow::Instance.get(), &f);
    EXPECT_FALSE(f.target);  // no player in this scene
    w.runtime().destroy(&f.sceneObject());
    w.step(1);
    EXPECT_EQ(G_AddCameraSmoothFollow::Instance.get(), nullptr);
    // The game's chase camera is another type under another name.
    const rim::TypeInfo* t = rim::TypeRegistry::instance().find("G_AddCameraSmoothFollow");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->fullName, "Quorvel.CameraController.G_AddCameraSmoothFollow");
}

TEST(CameraSmoothFollow2D, EasesInXYAndHoldsWhileTheConditionIsFalse) {
    rim::testing::TestWorld w;
    rim::SceneObject& ball = w.create("ball", {4, 0, 30});
    auto& f = w.make<G_AddCameraSmoothFollow_2D>("cam");
    f.transform().setPosition({0, 0, -10});
    f.target = &ball;
    f.condition.setConstant(false);
    w.stepSeconds(1.0f, 0.02f);  // one physics tick a frame
    expectNear(f.transform().position(), {0, 0, -10});
    expectNear(f.targetPos, {0, 0, -10});  // taken at start

    f.condition.setConstant(true);
    f.offset.setConstant({0, 1, 0});
    w.step(1, 0.02f);  // one physics tick
    // d = (4, 0), speed 20, eased to 0.4 along x, then a quarter of the way to it + offset.
    EXPECT_FLOAT_EQ(f.interpVelocity, 20);
    expectNear(f.targetPos, {0.4f, 0, -10});
    expectNear(f.transform().position(), {0.1f, 0.25f, -10});
    // Each tick closes a fortieth of the gap and adds a quarter of the offset, so the camera
    // settles 10 units above the ball's height.
    w.stepSeconds(10, 0.02f);
    expectNear(f.transform().position(), {4, 10, -10}, 0.05f);
}

TEST(CameraAccurateFollow, MovesAtItsSpeedAndNeverWithDampingZero) {
    rim::testing::TestWorld w;
    rim::SceneObject& player = w.create("Player car", {10, 0, 0});
    player.setTag("Player");
    auto& still = testing::makeWith<G_AddCameraAccurateFollow>(w, "still", [](auto& c) {
        c.offset = {0, 2, -4};
    });
    auto& f = testing::makeWith<G_AddCameraAccurateFollow>(w, "moving", [](auto& c) {
        c.distanceDamping = 6;
        c.offset = {0, 0, 0};
    });
    EXPECT_TRUE(f.isEnableFollow.Value());  // switched on when enabled
    w.step(1);
    EXPECT_EQ(f.target.get(), &player.transform());
    EXPECT_TRUE(w.log().contains("Player car"));
    w.stepSeconds(1);
    EXPECT_NEAR(f.transform().position().x, 6, 0.15f);
    w.stepSeconds(2);
    expectNear(f.transform().position(), {10, 0, 0});
    expectNear(still.transform().position(), {0, 0, 0});

    rim::SceneObject& other = w.create("other", {10, 10, 10});
    rim::invokeOperation(f, "OnTriggerChangeTarget", rim::ObjectArg{&other.transform()});
    EXPECT_TRUE(f.isEnableCamZoom);
    expectNear(f.offset, {-2, -2, -1});
    w.stepSeconds(5);
    expectNear(f.transform().position(), {8, 8, 9});
}

TEST(CameraFollowInRange, TracksOnlyTheAxesInsideTheBox) {
    rim::testing::TestWorld w;
    rim::Camera& cam = testing::makeMainCamera(w, {0, 0, -10});
    rim::SceneObject& ball = w.create("ball", {50, 2, 3});  // outside on x only
    ball.setTag("Ball");
    auto& f = testing::makeWith<G_AddCameraFollowInRange>(w, "range", [](auto& c) {
        c.moveSmooth.setConstant(0.1f);
        c.targetTag.setConstant("Ball");
        c.offset.setConstant({1, 1, -10});
        c.minRange.setConstant({-10, -10, -10});
        c.maxRange.setConstant({10, 10, 10});
    });
    EXPECT_EQ(f.mainCamera.get(), &cam);
    w.stepSeconds(2);
    // Never inside on x: 0 plus the offset.
    expectNear(cam.transform().position(), {1, 3, -7}, 0.01f);

    ball.transform().setPosition({5, 2, 3});
    w.stepSeconds(2);
    ball.transform().setPosition({20, 10, 4});  // y = 10 is on the edge: not inside
    w.stepSeconds(2);
    expectNear(cam.transform().position(), {6, 3, -6}, 0.01f);
    EXPECT_FLOAT_EQ(f.posX, 5);
    EXPECT_FLOAT_EQ(f.posY, 2);
    EXPECT_FLOAT_EQ(f.posZ, 4);
}

TEST(CameraFollowInRange, FindsALateTargetByTagOnALaterTick) {
    rim::testing::TestWorld w;
    rim::Camera& cam = testing::makeMainCamera(w);
    auto& f = testing::makeWith<G_AddCameraFollowInRange>(w, "range", [](auto& c) {
        c.targetTag.setConstant("Ball");
        c.maxRange.setConstant({10, 10, 10});
    });
    w.step(3);
    rim::SceneObject& ball = w.create("ball", {3, 3, 3});
    ball.setTag("Ball");
    w.step(1);  // looks it up, moves nothing
    EXPECT_EQ(f.target.get(), &ball);
    expectNear(cam.transform().position(), {0, 0, 0});
    w.stepSeconds(1);
    expectNear(cam.transform().position(), {3, 3, 3}, 0.01f);
}

}  // namespace
}  // namespace quorvel
