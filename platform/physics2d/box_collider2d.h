#pragma once

#include "platform/physics2d/collider2d.h"

namespace rim {

// An axis-aligned box in the transform's frame, `size` before scaling.
class BoxCollider2D final : public Collider2D {
    RIM_OBJECT(BoxCollider2D)
public:
    Vec2 size{1, 1};

    ColliderShape2D shape() const override {
        ColliderShape2D s;
        s.kind = ColliderShape2D::Kind::Box;
        s.size = size;
        return s;
    }
};

}  // namespace rim
