#pragma once

#include "platform/physics/collider.h"

namespace rim {

// A capsule along one local axis (direction 0 = x, 1 = y, 2 = z); height counts the
// two caps. Radius scales with the larger of the other two axes' scales.
class CapsuleCollider : public Collider {
    RIM_OBJECT(CapsuleCollider)
public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Vec3 shapeCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;
    float shapeVolume(Vec3 scale) const override;
    Vec3 closestPointLocal(Vec3 p, Vec3 scale) const override;
    bool shapeChanged() const override {
        return !(builtCenter_ == center && builtRadius_ == radius && builtHeight_ == height &&
                 builtDirection_ == direction);
    }
    void markShapeBuilt() override {
        builtCenter_ = center;
        builtRadius_ = radius;
        builtHeight_ = height;
        builtDirection_ = direction;
    }

    // Scaled radius and half length of the core segment for a given scale.
    void scaledDimensions(Vec3 scale, float& r, float& halfSegment, int& axis) const;

private:
    Vec3 builtCenter_;
    float builtRadius_ = 0.5f;
    float builtHeight_ = 2.0f;
    int builtDirection_ = 1;
};

}  // namespace rim
