/*
 * Declares a box collider that detects edits by comparison: shapeChanged() holds center and size
 * against the copies that markShapeBuilt() took, so the fields can be written directly, without
 * setters.
 */
#pragma once

#include "platform/physics/collider.h"

namespace rim {

class BoxCollider : public Collider {
    RIM_OBJECT(BoxCollider)
public:
    Vec3 center;
    Vec3 size{1, 1, 1};

    Vec3 shapeCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;
    float shapeVolume(Vec3 scale) const override;
    Vec3 closestPointLocal(Vec3 p, Vec3 scale) const override;
    bool shapeChanged() const override { return !(builtCenter_ == center && builtSize_ == size); }
    void markShapeBuilt() override {
        builtCenter_ = center;
        builtSize_ = size;
    }

private:
    // Start equal to the defaults of center and size.
    Vec3 builtCenter_;
    Vec3 builtSize_{1, 1, 1};
};

}  // namespace rim
