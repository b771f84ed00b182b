/*
 * Checks how finger movement turns into steering and how the chase camera behaves, without running
 * physics. Each test gets a fresh world with a car and a level already awake, injects pointer
 * events or moves objects by hand, steps frames, and reads the result from the game manager, the
 * vehicle input or the camera. Pointer events take effect only in the next stepped frame, so each
 * expectation follows a frame.
 */
#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/run/camera_smooth_follow.h"
#include "game/run/player_controller.h"
#include "game/run/swipe_detector.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/vehicle/vehicle_input_controller.h"
#include "run_world.h"

namespace game::testing {
namespace {

// The world is built without physics, so world.physics is null and the car stays wherever a test
// puts it.
class SteeringTest : public ::testing::Test {
protected:
    // The car is assembled before the level, so it wakes first. The minimum speed is set only
    // after wake() and is the 0.7 that later shows up as throttle.
    SteeringTest() {
        car = makeTestCar(world, {0, 1, 0});
        world.makeLevel();
        world.wake();
        world.gm->MinimumCarSpeed(0.7f);
    }
    rim::InputInjector& fingers() { return world.input.injector(); }
    float stored() const { return world.gm->userSwipeValue(); }
    void frame() { world.w.step(1); }

    RunWorld world;
    TestCar car;
};

// The value is the horizontal movement since the last frame times 50 / 200, so 508 to 490 gives
// -18 x 0.25 = -4.5, and the vertical change adds nothing. The release also moves 20 px, yet
// yields 0 instead of -5.
TEST_F(SteeringTest, PerFrameDragBecomesTheSteeringValue) {
    world.swipe->IsEnableSwipeControl(true);
    fingers().pointerDown({500, 300});
    frame();
    EXPECT_EQ(stored(), 0.0f) << "the first frame of a touch yields 0";
    fingers().pointerMove({508, 300});
    frame();
    EXPECT_FLOAT_EQ(stored(), 2.0f) << "8 px x 50 / 200";
    EXPECT_FLOAT_EQ(world.vehicleInput->steeringInput, 2.0f);
    EXPECT_FLOAT_EQ(world.vehicleInput->throttleInput, 0.7f);
    frame();
    EXPECT_EQ(stored(), 0.0f) << "a finger held still steers nothing";
    fingers().pointerMove({490, 310});
    frame();
    EXPECT_FLOAT_EQ(stored(), -4.5f);
    fingers().pointerUp({470, 310});
    frame();
    EXPECT_EQ(stored(), 0.0f) << "releasing resets the value in that frame";
}

TEST_F(SteeringTest, WithSteeringOffTheSwipeIsReadButThePackageGetsZero) {
    // Both inputs start at a non-zero value, so the zeros expected below prove that they are
    // written each frame and not merely left alone. The swipe itself still reads 20 x 0.25 = 5.
    world.vehicleInput->throttleInput = 0.5f;
    world.vehicleInput->steeringInput = 0.5f;
    fingers().pointerDown({500, 300});
    frame();
    fingers().pointerMove({520, 300});
    frame();
    EXPECT_FLOAT_EQ(stored(), 5.0f);
    EXPECT_EQ(world.vehicleInput->throttleInput, 0.0f);
    EXPECT_EQ(world.vehicleInput->steeringInput, 0.0f);
}

// The 40 px drag would otherwise store 10, and steering is switched on, so the zero can only come
// from LevelComplete.
TEST_F(SteeringTest, PastTheFinishAnySwipeYieldsZero) {
    world.swipe->IsEnableSwipeControl(true);
    car.player->LevelComplete = true;
    fingers().pointerDown({500, 300});
    frame();
    fingers().pointerMove({540, 300});
    frame();
    EXPECT_EQ(stored(), 0.0f);
    EXPECT_EQ(world.vehicleInput->steeringInput, 0.0f);
}

// The second detector wakes in a batch of its own, after the first has claimed Instance. The
// failure actions must then switch off the first one.
TEST_F(SteeringTest, TheFirstSwipeDetectorWokenSteers) {
    rim::SceneObject& second = world.object("SecondSwipe");
    SwipeDetector* other = second.addComponent<SwipeDetector>();
    world.wake();
    EXPECT_EQ(SwipeDetector::Instance.get(), world.swipe);
    EXPECT_NE(SwipeDetector::Instance.get(), other);
    world.gm->Execute_LevelStartEvents();
    world.gm->Execute_LevelFailedActions();
    EXPECT_FALSE(world.swipe->isEnableSwipeControl);
}

TEST_F(SteeringTest, CameraWakesWithSixtyFramesTheCarAsTargetAndItsEffectOff) {
    EXPECT_EQ(world.rt.time().targetFrameRate(), 60);
    EXPECT_EQ(world.follow->target.get(), &car.root->transform());
    EXPECT_EQ(world.follow->mainCam.get(), world.camera);
    EXPECT_EQ(CameraSmoothFollow::Instance.get(), world.follow);
}

TEST_F(SteeringTest, FinishZoomRunsOncePerLevel) {
    world.camera->setFieldOfView(60);
    world.follow->EnableCameraZoom();
    world.w.stepSeconds(0.5f);
    float halfway = world.camera->fieldOfView();
    EXPECT_GT(halfway, 60.0f);
    EXPECT_LT(halfway, 105.0f);
    // With the 0.5 s before it this makes 1.1 s, enough for the zoom to reach 105. The second
    // attempt below gets the same time, so a repeated zoom would show.
    world.w.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(world.camera->fieldOfView(), 105.0f);

    world.camera->setFieldOfView(60);
    world.follow->EnableCameraZoom();
    world.w.stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(world.camera->fieldOfView(), 60.0f) << "a second zoom does nothing";
}

TEST_F(SteeringTest, AtCompletionTheCameraNarrowsStopsFollowingAndCircles) {
    world.camera->setFieldOfView(105);
    world.follow->distance = 6;
    world.follow->height = 3;
    world.follow->heightDamping = 2;
    world.w.stepSeconds(0.5f);
    world.follow->OnTrigger_FinishCamAngle();
    EXPECT_FALSE(world.follow->isEnableFollow);
    EXPECT_TRUE(world.follow->isRotateAround);

    rim::Transform& cam = world.camera->transform();
    rim::Vec3 carPos = car.root->transform().position();
    // Drops the height and measures from the car, so the angle and radius checks see only the
    // circling and not a change in camera height.
    auto flat = [&](rim::Vec3 p) { return rim::Vec3{p.x - carPos.x, 0, p.z - carPos.z}; };
    rim::Vec3 before = flat(cam.position());
    float yawBefore = cam.eulerAngles().y;
    world.w.step(60, 1.0f / 60.0f);
    rim::Vec3 after = flat(cam.position());
    EXPECT_NEAR(rim::Vec3::angle(before, after), 10.0f, 0.2f) << "10 degrees per second";
    EXPECT_NEAR(before.length(), after.length(), 1e-3f) << "about the car";
    EXPECT_NEAR(rim::mathf::deltaAngle(yawBefore, cam.eulerAngles().y), 10.0f, 0.2f);
    EXPECT_GT(world.camera->fieldOfView(), 70.0f);
    // One second has passed already, so the narrowing from 105 to 70 gets 5.1 s in all.
    world.w.stepSeconds(4.1f);
    EXPECT_FLOAT_EQ(world.camera->fieldOfView(), 70.0f);
}

// With the car at (2, 1, 40) the camera belongs at z 40 - 6 = 34 and height 1 + 3 = 4. It starts
// at height 5, so after one frame it is still above 4, while x and z are reached at once.
TEST_F(SteeringTest, FollowTrailsAtDistanceAndDampsTheHeight) {
    world.follow->distance = 6;
    world.follow->height = 3;
    world.follow->heightDamping = 1;
    world.follow->rotationDamping = 10;
    rim::Transform& cam = world.camera->transform();
    rim::Quat placed = cam.rotation();
    car.root->transform().setPosition({2, 1, 40});
    world.w.step(1);
    rim::Vec3 p = cam.position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 34.0f, 1e-4f);
    EXPECT_GT(p.y, 4.0f) << "the height approaches from where the camera was";
    world.w.stepSeconds(10.0f);
    EXPECT_NEAR(cam.position().y, 4.0f, 1e-2f);
    EXPECT_TRUE(rim::approximately(cam.rotation(), placed)) << "the follow never turns it";
}

// Only the first wheel collider is scaled, which is enough to switch the effect: on at 4.85, off
// at 4.8. A direct call lasts until the next frame, when the wheel size decides again.
TEST_F(SteeringTest, SpeedEffectShowsExactlyAtTheLargestWheels) {
    world.w.step(1);
    EXPECT_FALSE(world.speedEffect->activeSelf());
    car.colliders[0]->setLocalScale({4.85f, 4.85f, 4.85f});
    world.w.step(1);
    EXPECT_TRUE(world.speedEffect->activeSelf());
    world.follow->OnTrigger_SpeedVFX(false);
    EXPECT_FALSE(world.speedEffect->activeSelf());
    world.w.step(1);
    EXPECT_TRUE(world.speedEffect->activeSelf()) << "the frame tick overrides it";
    car.colliders[0]->setLocalScale({4.8f, 4.8f, 4.8f});
    world.w.step(1);
    EXPECT_FALSE(world.speedEffect->activeSelf());
}

}  // namespace
}  // namespace game::testing
