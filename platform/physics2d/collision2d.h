#pragma once

#include <array>

#include "platform/physics2d/physics2d_types.h"

namespace rim {

class SceneObject;
class Transform;

// A collision contact as seen by one of its two parties. `collider` is the other party
// (the one collided with), `otherCollider` the receiver's own collider.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other party's body, if it has one
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, if it has one
    // Velocity of the other party relative to the receiver; at the first contact this is
    // the velocity just before impact.
    Vec2 relativeVelocity;
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;  // 0 for an ending contact

    // The other party's scene object and transform.
    SceneObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace rim
