/*
 * Assembles a drivable car in a scene from one CarSpec: a root object with body and hull, four
 * child objects with wheel colliders, and a controller that refers to them. The returned pointers
 * give direct access to the parts.
 */
#include "platform/vehicle/car_builder.h"

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/vehicle_controller.h"

namespace rim {

BuiltCar buildCar(Scene& scene, const CarSpec& carSpec) {
    BuiltCar car;
    SceneObject& root = scene.createObject("Car");
    root.setLayer(carSpec.layer);
    root.transform().setPositionAndRotation(carSpec.position, carSpec.rotation);
    car.root = &root;
    car.body = root.addComponent<Rigidbody>();
    car.body->mass = carSpec.mass;
    car.body->setCenterOfMass(carSpec.centerOfMass);
    BoxCollider& hull = *root.addComponent<BoxCollider>();
    hull.size = carSpec.bodySize;
    // With the default height of 0.6 the centre is 0.3 - 0.1 = 0.2, so the hull reaches from -0.1
    // to 0.5 around the root's origin.
    hull.center = {0, carSpec.bodySize.y * 0.5f - 0.1f, 0};

    const char* names[4] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"};
    float x = carSpec.track * 0.5f, z = carSpec.wheelBase * 0.5f;
    // The order must match the names above and the indices wired to the controller below. The
    // default track and wheel base give x 0.8 and z 1.3.
    const Vec3 corners[4] = {{-x, carSpec.axleHeight, z},
                             {x, carSpec.axleHeight, z},
                             {-x, carSpec.axleHeight, -z},
                             {x, carSpec.axleHeight, -z}};
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = scene.createObject(names[i]);
        o.setLayer(carSpec.layer);
        o.transform().setParent(&root.transform(), false);
        // Set after parenting, so the corner is relative to the car.
        o.transform().setLocalPosition(corners[i]);
        car.wheels[i] = o.addComponent<WheelCollider>();
        car.wheels[i]->radius = carSpec.wheelRadius;
    }
    VehicleController& c = *root.addComponent<VehicleController>();
    c.frontLeftWheel = car.wheels[0];
    c.frontRightWheel = car.wheels[1];
    c.rearLeftWheel = car.wheels[2];
    c.rearRightWheel = car.wheels[3];
    car.controller = &c;
    return car;
}

}  // namespace rim
