/*
 * Drives a four-wheeled rig over a flat floor and checks both what its wheel colliders report and
 * how they move the body. SetUp makes the floor, then the car, and lets it settle, so each test
 * starts from rest. The tests then write wheel fields, advance the world with ticks and read the
 * result, taking +z as forward and +x as right.
 */
#include <cmath>

#include "tests/physics/physics_fixture.h"

namespace rim::testing {
namespace {

class WheelsTest : public PhysicsTest {
protected:
    void SetUp() override {
        floor(200);
        car = carRig({0, 1, 0});
        ticks(100);  // settle on the springs
    }
    void motor(float torque) {
        for (WheelCollider* wc : car.wheels) wc->motorTorque = torque;
    }
    // Only wheels 0 and 1 are turned; the others stay in line with the body, which is why later
    // checks use wheel 2 as the unsteered one.
    void steer(float degrees) {
        car.wheels[0]->steerAngle = degrees;
        car.wheels[1]->steerAngle = degrees;
    }
    // Heading in degrees from +z towards +x, so a forward of (1, 0, 0) gives 90. It wraps at 180,
    // so two readings can be subtracted only while the car keeps clear of that edge.
    float yaw() const {
        Vec3 f = car.root->transform().forward();
        return std::atan2(f.x, f.z) * mathf::kRad2Deg;
    }
    CarRig car;
};

TEST_F(WheelsTest, CarRestsLevelOnItsSprings) {
    Vec3 p = car.root->transform().position();
    for (WheelCollider* wc : car.wheels) {
        EXPECT_TRUE(wc->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(wc->getGroundHit(hit));
        EXPECT_EQ(hit.collider->sceneObject().name(), "Floor");
        // Each wheel carries a quarter of the weight: 1200 * 9.81 / 4 = 2943, with about 2 percent
        // of slack.
        EXPECT_NEAR(hit.force, 1200 * 9.81f / 4, 60.0f);
        Vec3 hub;
        Quat q;
        wc->getWorldPose(hub, q);
        EXPECT_NEAR(hub.y, CarRig::kRadius, 0.01f);  // the tyre stands on the floor
    }
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_LT(car.body->velocity().length(), 0.02f);
    EXPECT_GT(car.root->transform().up().y, 0.9999f);
}

TEST_F(WheelsTest, MotorTorqueDrivesTheCarForwardInAStraightLine) {
    motor(300);
    ticks(150);
    Vec3 p = car.root->transform().position();
    EXPECT_GT(p.z, 5.0f);
    EXPECT_NEAR(p.x, 0.0f, 0.01f);
    EXPECT_NEAR(yaw(), 0.0f, 0.1f);
    EXPECT_GT(car.body->velocity().z, 4.0f);
    // Rolling wheels turn at the speed of the ground under them.
    float expectedRpm = car.body->velocity().z / CarRig::kRadius * 60 / (2 * mathf::kPi);
    EXPECT_NEAR(car.wheels[2]->rpm(), expectedRpm, expectedRpm * 0.05f);
}

TEST_F(WheelsTest, SteeringTheFrontWheelsTurnsTheCar) {
    motor(300);
    ticks(50);
    steer(20);
    ticks(100);
    EXPECT_GT(yaw(), 15.0f);  // turned right
    EXPECT_GT(car.root->transform().position().x, 1.0f);
    steer(-20);
    float before = yaw();
    ticks(100);
    EXPECT_LT(yaw(), before - 15.0f);                // and back left
    EXPECT_GT(car.root->transform().up().y, 0.95f);  // on its wheels throughout
}

TEST_F(WheelsTest, BrakesStopTheCar) {
    motor(400);
    ticks(100);
    EXPECT_GT(car.body->velocity().z, 3.0f);
    // The drive is cut first, so that the brakes do not have to work against the motor.
    motor(0);
    for (WheelCollider* wc : car.wheels) wc->brakeTorque = 3000;
    ticks(150);
    EXPECT_LT(car.body->velocity().length(), 0.05f);
}

TEST_F(WheelsTest, BiggerWheelsRaiseTheRide) {
    float low = car.root->transform().position().y;
    for (WheelCollider* wc : car.wheels) wc->transform().setLocalScale({2, 2, 2});
    ticks(100);
    float high = car.root->transform().position().y;
    EXPECT_NEAR(high - low, CarRig::kRadius, 0.03f);  // the radius doubled
    EXPECT_NEAR(car.wheels[0]->scaledRadius(), 2 * CarRig::kRadius, 1e-5f);
    for (WheelCollider* wc : car.wheels) wc->transform().setLocalScale({1, 1, 1});
    ticks(100);
    EXPECT_NEAR(car.root->transform().position().y, low, 0.01f);
}

TEST_F(WheelsTest, LiftedWheelsLoseTheGroundAndHangAtFullDrop) {
    // Moves the body out of the springs' reach; the wheels notice at the next tick.
    car.body->setPosition({0, 5, 0});
    ticks(1);
    for (WheelCollider* wc : car.wheels) {
        WheelHit hit;
        EXPECT_FALSE(wc->isGrounded());
        EXPECT_FALSE(wc->getGroundHit(hit));
        EXPECT_EQ(wc->travel(), wc->suspensionDistance);
    }
}

TEST_F(WheelsTest, WorldPoseCarriesTheSteerAngle) {
    steer(30);
    Vec3 hub;
    Quat q;
    // No tick comes between steer and this call: the pose has to reflect the new angle straight
    // away.
    car.wheels[0]->getWorldPose(hub, q);
    Vec3 f = q * Vec3::forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * mathf::kRad2Deg, 30.0f, 0.5f);
    car.wheels[2]->getWorldPose(hub, q);
    f = q * Vec3::forward();
    EXPECT_NEAR(f.x, 0.0f, 1e-3f);
}

TEST_F(WheelsTest, WheelOnAnIgnoredLayerFindsNoGround) {
    car.wheels[0]->sceneObject().setLayer(8);
    // The scene's first object must be the floor, which holds as long as SetUp makes it before the
    // car.
    w.scene().objects().front()->setLayer(9);
    physics.ignoreLayerCollision(8, 9);
    ticks(1);
    EXPECT_FALSE(car.wheels[0]->isGrounded());
    EXPECT_TRUE(car.wheels[1]->isGrounded());
}

}  // namespace
}  // namespace rim::testing
