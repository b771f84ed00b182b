#pragma once

#include "platform/physics2d/collider2d.h"

namespace rim {

// A circle; its radius scales with the larger of the transform's x and y scale.
class CircleCollider2D final : public Collider2D {
    RIM_OBJECT(CircleCollider2D)
public:
    float radius = 0.5f;

    ColliderShape2D shape() const override {
        ColliderShape2D s;
        s.kind = ColliderShape2D::Kind::Circle;
        s.radius = radius;
        return s;
    }
};

}  // namespace rim
