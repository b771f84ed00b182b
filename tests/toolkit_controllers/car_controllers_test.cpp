/*
 * Drives two car controllers on a simulated car and reads the result off the wheel colliders, the
 * body and the wheel models. CarWorld builds the floor, body and wheels with the car inactive; a
 * test then calls one of the two builder methods, which adds its controller, wires in the shared
 * wheels and switches the car on. From there the tests feed axis values, step fixed ticks and
 * compare torque, brake and steering. Axis input and commands reach the wheels as ticks run, so
 * stepping comes between a change and the check of its effect.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/testing/test_world.h"
#include "toolkit/controllers/car_controllers.h"

namespace quorvel {
namespace {

// A car body on four wheel colliders with wheel models, on a floor; one tick per frame.
struct CarWorld {
    // Must stay the first member: members are initialised in declaration order, and input and
    // physics are both built from its runtime.
    rim::testing::TestWorld w;
    rim::Input& input = rim::installInput(w.runtime());
    rim::PhysicsWorld& physics = rim::installPhysics(w.runtime());
    rim::SceneObject* root = nullptr;
    rim::Rigidbody* body = nullptr;
    rim::WheelCollider* cols[4] = {};  // front left, front right, rear left, rear right
    rim::Transform* models[4] = {};

    CarWorld() {
        rim::SceneObject& floor = w.create("Floor", {0, -0.5f, 0});
        // One unit thick and centred at y -0.5, so the top face lies at y 0.
        floor.addComponent<rim::BoxCollider>()->size = {200, 1, 200};
        root = &w.create("Car", {0, 0.6f, 0});
        root->setActive(false);
        body = root->addComponent<rim::Rigidbody>();
        body->mass = 1200;
        auto* hull = root->addComponent<rim::BoxCollider>();
        hull->size = {1.8f, 0.6f, 4.0f};
        hull->center = {0, 0.2f, 0};
        // Offsets from the car: 0.6 - 0.2 puts the wheel centres at y 0.4, and with a radius of
        // 0.4 they start just touching the floor.
        const rim::Vec3 corners[4] = {
            {-0.8f, -0.2f, 1.3f}, {0.8f, -0.2f, 1.3f}, {-0.8f, -0.2f, -1.3f}, {0.8f, -0.2f, -1.3f}};
        for (int i = 0; i < 4; ++i) {
            cols[i] = w.create("Wheel", corners[i], root).addComponent<rim::WheelCollider>();
            cols[i]->radius = 0.4f;
            models[i] = &w.create("Model", corners[i], root).transform();
        }
    }
    void ticks(int n) { w.step(n, 0.02f); }
    // Injects the raw axis value; the controllers see it ease in, so tick a few frames before
    // checking a full deflection.
    void steer(float h) { input.injector().joystickAxis(rim::InputAxis::Horizontal, h); }
    void throttle(float v) { input.injector().joystickAxis(rim::InputAxis::Vertical, v); }

    // Use one builder per CarWorld, since both wire the same four wheels. steerAngl keeps its
    // default, which the steering test relies on.
    G_AddCarWheelController& wheelController() {
        auto* c = root->addComponent<G_AddCarWheelController>();
        c->motorForce.setConstant(300);
        c->breakForce.setConstant(900);
        c->wheelCol_Front_Left = cols[0];
        c->wheelCol_Front_Right = cols[1];
        c->wheelCol_Back_Left = cols[2];
        c->wheelCol_Back_Right = cols[3];
        c->wheel_Front_Left = models[0];
        c->wheel_Front_Right = models[1];
        c->wheel_Back_Left = models[2];
        c->wheel_Back_Right = models[3];
        // Last, so the controller does not run with a wheel unset.
        root->setActive(true);
        return *c;
    }
    G_PlayerCarController& playerController() {
        auto* c = root->addComponent<G_PlayerCarController>();
        c->motorForce = 1500;
        c->maxSteerAngle = 30;
        c->maxVelocity = 4;
        c->rigidbody = body;
        c->frontLeftWheelCollider = cols[0];
        c->frontRightWheelCollider = cols[1];
        c->rareLeftWheelCollider = cols[2];
        c->rareRightWheelCollider = cols[3];
        c->frontLeftWheelTransform = models[0];
        c->frontRightWheelTransform = models[1];
        c->rareLeftWheelTransform = models[2];
        c->rareRightWheelTransform = models[3];
        root->setActive(true);
        return *c;
    }
};

TEST(CarWheelController, DrivesStraightOnItsTorqueAndSteersByTheAxis) {
    CarWorld g;
    auto& c = g.wheelController();
    c.OnTriggerActivateMove(true);
    EXPECT_TRUE(g.w.log().contains("True"));
    g.ticks(60);
    for (auto* w : g.cols) {
        EXPECT_EQ(w->motorTorque, 300);
        EXPECT_EQ(w->brakeTorque, 0);
    }
    EXPECT_EQ(g.cols[0]->steerAngle, 0);
    EXPECT_GT(g.root->transform().position().z, 0.5f);
    EXPECT_NEAR(g.root->transform().position().x, 0, 0.05f);

    g.steer(-1);
    g.ticks(30);
    EXPECT_FLOAT_EQ(g.cols[0]->steerAngle, -25);
    EXPECT_FLOAT_EQ(g.cols[1]->steerAngle, -25);
    EXPECT_EQ(g.cols[2]->steerAngle, 0);
    EXPECT_FLOAT_EQ(c.h, -1);
    rim::Vec3 p;
    rim::Quat q;
    g.cols[1]->getWorldPose(p, q);
    EXPECT_LT(rim::Vec3::distance(g.models[1]->position(), p), 0.05f);
}

TEST(CarWheelController, SwitchedOffItBrakesFromTheNextTick) {
    CarWorld g;
    auto& c = g.wheelController();
    c.OnTriggerActivateMove(true);
    g.ticks(60);
    c.OnTriggerActivateMove(false);
    EXPECT_TRUE(g.w.log().contains("False"));
    EXPECT_EQ(g.cols[0]->motorTorque, 300);  // until the next tick
    g.ticks(1);
    for (auto* w : g.cols) {
        EXPECT_EQ(w->motorTorque, 0);
        EXPECT_EQ(w->brakeTorque, 900);
    }
}

TEST(PlayerCarController, AboveItsCapItStillSteersAndMovesItsWheels) {
    CarWorld g;
    auto& c = g.playerController();
    g.throttle(1);
    g.ticks(10);
    EXPECT_FLOAT_EQ(g.cols[0]->motorTorque, 1500);
    EXPECT_EQ(g.cols[2]->motorTorque, 0);  // the rear wheels are never driven
    // Throttle is released on purpose: a torque still worked out from the axis would fall towards
    // 0, so 1500 later on shows that the drive step was skipped above the cap.
    g.throttle(0);
    g.steer(1);
    for (int i = 0; i < 20; ++i) {       // the axes ease in over a few frames
        // Set again before each tick, so that slowing down in the physics step does not bring the
        // car back under the cap.
        g.body->setVelocity({0, 0, 8});  // well above the cap of 4
        g.ticks(1);
    }
    EXPECT_GT(c.currentVelocity, 4);
    EXPECT_FLOAT_EQ(g.cols[0]->motorTorque, 1500);  // kept from the last tick below the cap
    EXPECT_FLOAT_EQ(c.currentSteerAngle, 30);
    EXPECT_FLOAT_EQ(g.cols[1]->steerAngle, 30);
    rim::Vec3 p;
    rim::Quat q;
    g.cols[3]->getWorldPose(p, q);
    EXPECT_LT(rim::Vec3::distance(g.models[3]->position(), p), 0.05f);
}

}  // namespace
}  // namespace quorvel
