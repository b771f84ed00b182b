/*
 * Declares a sphere collider that remembers the centre and radius its shape was last built with,
 * so a later edit can be noticed.
 */
#pragma once

#include "platform/physics/collider.h"

namespace rim {

// A sphere; its radius scales with the largest axis of the transform's scale.
class SphereCollider : public Collider {
    RIM_OBJECT(SphereCollider)
public:
    Vec3 center;
    float radius = 0.5f;

    float scaledRadius() const;

    Vec3 shapeCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;
    float shapeVolume(Vec3 scale) const override;
    Vec3 closestPointLocal(Vec3 p, Vec3 scale) const override;
    // Compares by exact value and ignores scale. It stays true until markShapeBuilt() is called,
    // which therefore belongs after the shape has been rebuilt.
    bool shapeChanged() const override {
        return !(builtCenter_ == center && builtRadius_ == radius);
    }
    void markShapeBuilt() override {
        builtCenter_ = center;
        builtRadius_ = radius;
    }

private:
    Vec3 builtCenter_;
    float builtRadius_ = 0.5f;
};

}  // namespace rim
