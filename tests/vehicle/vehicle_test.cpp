/*
 * Drives a built car over a flat track in a physics world and checks its speed, heading, wheel
 * torques and steering. Tests write throttle and steering to the input component, advance a number
 * of fixed ticks, then read the car's body, wheels and controller. The fixture lets the car settle
 * first, so each test starts from rest on the ground. The keyboard tests put a fake axis source
 * into the runtime's services and check when it overrides written values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/testing/test_world.h"
#include "platform/vehicle/car_builder.h"
#include "platform/vehicle/vehicle_axis_source.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_controller.h"

namespace rim::testing {
namespace {

// Seconds per physics tick, so 50 ticks make one second of simulated time.
constexpr float kTick = 0.02f;

// Stands in for a keyboard: tests set axis values by name, and a name without a value reads as 0,
// like an untouched key.
class FakeAxes : public VehicleAxisSource {
public:
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, float, std::less<>> values;
    float axis(std::string_view name) const override {
        auto it = values.find(name);
        return it == values.end() ? 0.0f : it->second;
    }
};

class VehicleTest : public ::testing::Test {
protected:
    VehicleTest() {
        installPhysics(w.runtime());
        // The box is 1 unit tall and centred at -0.5, which puts the driving surface at y = 0.
        SceneObject& ground = w.create("Track", {0, -0.5f, 0});
        ground.addComponent<BoxCollider>()->size = {400, 1, 400};
        input = &w.make<VehicleInputController>("VehicleInput");
        CarSpec carSpec;
        carSpec.position = {0, 1, 0};
        car = buildCar(w.scene(), carSpec);
        // The car starts above the track, so it gets one second to drop onto its wheels before a
        // test measures anything.
        ticks(50);  // settle
    }
    void ticks(int n) { w.step(n, kTick); }
    Vec3 position() const { return car.root->transform().position(); }
    // Heading in degrees: 0 looks along +z, and positive values turn towards +x. It wraps at 180,
    // so comparing two headings only works for turns that stay clear of that point.
    float yaw() const {
        Vec3 f = car.root->transform().forward();
        return std::atan2(f.x, f.z) * mathf::kRad2Deg;
    }
    float speed() const { return car.controller->forwardSpeed(); }

    TestWorld w;
    VehicleInputController* input = nullptr;
    BuiltCar car;
};

TEST_F(VehicleTest, DrivesStraightAndStableAtThrottleSevenTenths) {
    input->throttleInput = 0.7f;
    float last = 0;
    for (int second = 0; second < 8; ++second) {
        ticks(50);
        // Speed must still be rising in each of the eight seconds, so the run has to end before
        // the car levels off.
        EXPECT_GT(speed(), last) << "at " << second + 1 << " s";
        last = speed();
        EXPECT_NEAR(position().x, 0.0f, 0.02f);
        EXPECT_NEAR(yaw(), 0.0f, 0.1f);
        EXPECT_GT(car.root->transform().up().y, 0.999f);  // no pitch or roll to speak of
    }
    EXPECT_GT(position().z, 30.0f);
    EXPECT_LE(speed(), car.controller->topSpeed);
}

TEST_F(VehicleTest, RespondsToSteeringBothWays) {
    input->throttleInput = 0.7f;
    ticks(100);
    input->steeringInput = 0.5f;
    ticks(100);
    float right = yaw();
    EXPECT_GT(right, 20.0f);
    EXPECT_GT(position().x, 1.0f);
    input->steeringInput = -0.5f;
    ticks(150);
    // Measured from the heading reached in the right turn, since the car need not come back past
    // straight ahead.
    EXPECT_LT(yaw(), right - 20.0f);
    EXPECT_GT(car.root->transform().up().y, 0.97f);
}

TEST_F(VehicleTest, SteeringBeyondFullLockIsClamped) {
    input->steeringInput = 2.5f;  // swipe values are not clamped by the game
    ticks(1);
    // Wheels 0 and 1 are the front pair and 2 and 3 the rear. An input of 2.5 counts as 1, giving
    // exactly the maximum angle, while smaller inputs scale it in proportion.
    EXPECT_EQ(car.wheels[0]->steerAngle, car.controller->maxSteerAngle);
    EXPECT_EQ(car.wheels[1]->steerAngle, car.controller->maxSteerAngle);
    EXPECT_EQ(car.wheels[2]->steerAngle, 0.0f);
    input->steeringInput = -0.3f;
    ticks(1);
    EXPECT_FLOAT_EQ(car.wheels[0]->steerAngle, -0.3f * car.controller->maxSteerAngle);
}

TEST_F(VehicleTest, ReadsTheInputsEveryPhysicsTick) {
    input->throttleInput = 1;
    // A single tick is enough for a new input to reach the wheels, and the next must clear the
    // torque again.
    ticks(1);
    EXPECT_GT(car.wheels[0]->motorTorque, 0.0f);
    input->throttleInput = 0;
    ticks(1);
    for (WheelCollider* wc : car.wheels) EXPECT_EQ(wc->motorTorque, 0.0f);
}

TEST_F(VehicleTest, HoldsItsTopSpeed) {
    car.controller->topSpeed = 8;
    input->throttleInput = 1;
    ticks(500);
    EXPECT_NEAR(speed(), 8.0f, 0.5f);
}

TEST_F(VehicleTest, OpposingThrottleBrakesThenReverses) {
    input->throttleInput = 1;
    ticks(150);
    ASSERT_GT(speed(), 5.0f);
    // While the car still rolls forwards, a negative throttle brakes and the motor gives nothing.
    // Once the car moves backwards the same input counts as drive, so the brakes must be off
    // again.
    input->throttleInput = -1;
    ticks(1);
    EXPECT_GT(car.wheels[0]->brakeTorque, 0.0f);
    EXPECT_EQ(car.wheels[0]->motorTorque, 0.0f);
    ticks(300);
    EXPECT_LT(speed(), -1.0f);  // stopped, then backing up
    EXPECT_EQ(car.wheels[0]->brakeTorque, 0.0f);
}

TEST_F(VehicleTest, DriveTypeChoosesTheDrivenWheels) {
    car.controller->drive = VehicleDrive::FrontWheels;
    input->throttleInput = 1;
    ticks(1);
    EXPECT_GT(car.wheels[0]->motorTorque, 0.0f);
    EXPECT_EQ(car.wheels[2]->motorTorque, 0.0f);
    // The engine torque is shared by the two driven wheels, so each front wheel gets half at full
    // throttle.
    EXPECT_FLOAT_EQ(car.wheels[0]->motorTorque, car.controller->engineTorque / 2);
    // Switching the drive while running must also clear the torque left on the front wheels.
    car.controller->drive = VehicleDrive::RearWheels;
    ticks(1);
    EXPECT_EQ(car.wheels[0]->motorTorque, 0.0f);
    EXPECT_GT(car.wheels[3]->motorTorque, 0.0f);
}

TEST_F(VehicleTest, LessGripWidensTheTurn) {
    // Puts the car back at the same place, heading and speed before each run, so that grip is the
    // only setting that differs. The height is kept, which leaves the wheels resting on the track.
    // The result is the heading after 1.2 seconds at full lock.
    auto turn = [&](float grip) {
        car.body->setPosition({0, position().y, 0});
        car.body->setRotation(Quat::identity());
        car.body->setVelocity({0, 0, 15});
        car.body->setAngularVelocity({});
        car.controller->grip = grip;
        input->throttleInput = 0.5f;
        input->steeringInput = 1;
        ticks(60);
        return yaw();
    };
    float firm = turn(1.0f);
    float loose = turn(0.15f);
    EXPECT_GT(firm, loose + 10.0f);
}

TEST_F(VehicleTest, DownforcePressesTheCarOntoItsWheels) {
    car.body->setVelocity({0, 0, 20});
    car.controller->downforce = 5;
    ticks(5);
    float load = 0;
    for (WheelCollider* wc : car.wheels) {
        WheelHit hit;
        // Each wheel must touch the ground, or the summed load would leave out part of the car.
        ASSERT_TRUE(wc->getGroundHit(hit));
        load += hit.force;
    }
    // The load has to exceed the car's weight by at least 0.5 * 5 * 20 * 20 = 1000. Five ticks are
    // short enough for the speed to stay near 20.
    EXPECT_GT(load, car.body->mass * 9.81f + 0.5f * 5 * 20 * 20);
}

TEST_F(VehicleTest, VisibleWheelsFollowTheWheelColliders) {
    SceneObject& model = w.create("WheelModel");
    car.controller->frontLeftModel = &model.transform();
    input->throttleInput = 1;
    input->steeringInput = 0.5f;
    ticks(20);
    Vec3 p;
    Quat q;
    car.wheels[0]->getWorldPose(p, q);
    EXPECT_LT(Vec3::distance(model.transform().position(), p), 0.5f);  // one tick behind
}

TEST_F(VehicleTest, FindsTheScenesInputController) {
    // The fixture never assigns this reference, so the controller must have found the component
    // itself.
    EXPECT_EQ(car.controller->input.get(), input);
}

// Does without the fixture, which creates the input before the car. Here the controller runs ten
// ticks with none in the scene and must keep looking until one appears.
TEST(VehicleInputLookup, FindsAnInputEnabledAfterTheCar) {
    TestWorld w;
    installPhysics(w.runtime());
    w.create("Track", {0, -0.5f, 0}).addComponent<BoxCollider>()->size = {100, 1, 100};
    CarSpec carSpec;
    carSpec.position = {0, 1, 0};
    BuiltCar car = buildCar(w.scene(), carSpec);
    w.step(10, kTick);
    w.make<VehicleInputController>("LateInput").throttleInput = 1;
    w.step(100, kTick);
    EXPECT_NE(car.controller->input.get(), nullptr);
    EXPECT_GT(car.root->transform().position().z, 1.0f);
}

class KeyboardTest : public VehicleTest {
protected:
    KeyboardTest() {
        axes = std::make_shared<FakeAxes>();
        // Runtime and test share ownership, so the test can still change axis values after handing
        // the source over.
        w.runtime().services().set<VehicleAxisSource>(axes);
        axes->values["Vertical"] = 0.8f;
        axes->values["Horizontal"] = -0.4f;
    }
    std::shared_ptr<FakeAxes> axes;
};

TEST_F(KeyboardTest, OffByDefaultSoWrittenValuesStand) {
    input->throttleInput = 0.7f;
    input->steeringInput = 0.1f;
    // Three frames with the source in place must leave both values untouched while keyboard
    // reading is off.
    w.step(3, 1.0f / 60);
    EXPECT_EQ(input->throttleInput, 0.7f);
    EXPECT_EQ(input->steeringInput, 0.1f);
}

TEST_F(KeyboardTest, WhenOnTheAxesDriveTheInputs) {
    input->readKeyboard = true;
    w.step(1, 1.0f / 60);
    EXPECT_EQ(input->throttleInput, 0.8f);
    EXPECT_EQ(input->steeringInput, -0.4f);
    // The inputs must fall back to 0 rather than hold their last values once the source is gone,
    // even though the test still keeps it alive.
    w.runtime().services().remove<VehicleAxisSource>();
    w.step(1, 1.0f / 60);
    EXPECT_EQ(input->throttleInput, 0.0f);  // no keyboard: nothing pressed
}

}  // namespace
}  // namespace rim::testing
