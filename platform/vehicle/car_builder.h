#pragma once

#include "platform/core/math.h"

namespace rim {

class Rigidbody;
class Scene;
class SceneObject;
class VehicleController;
class WheelCollider;

// The shape of a plain four-wheeled car, for scenes built in code (tests, benchmarks,
// tools). Scene files assemble cars from the same components.
struct CarSpec {
    Vec3 position;
    Quat rotation;
    float mass = 1200.0f;
    Vec3 bodySize{1.8f, 0.6f, 4.0f};
    float wheelRadius = 0.4f;
    float track = 1.6f;        // distance between left and right wheels
    float wheelBase = 2.6f;    // distance between front and rear axles
    float axleHeight = -0.2f;  // wheel centres below the body's origin
    // Body-local. Low, so that tyre grip cannot tip the car over in a turn.
    Vec3 centerOfMass{0, -0.3f, 0};
    int layer = 0;
};

struct BuiltCar {
    SceneObject* root = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* wheels[4] = {};  // front left, front right, rear left, rear right
    VehicleController* controller = nullptr;
};

// A car body with a box collider, four wheel colliders on child objects and a vehicle
// controller wired to them; it reads the scene's vehicle input controller.
BuiltCar buildCar(Scene& scene, const CarSpec& carSpec = {});

}  // namespace rim
