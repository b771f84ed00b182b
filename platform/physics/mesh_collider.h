#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace rim {

// A convex hull around a set of points in the object's local space. Without points it
// is the unit cube. Only convex shapes are supported: `convex` is kept for scene files
// and is treated as set.
class MeshCollider : public Collider {
    RIM_OBJECT(MeshCollider)
public:
    bool convex = true;
    std::vector<Vec3> vertices;

    void setVertices(std::vector<Vec3> points) { vertices = std::move(points); }

    Vec3 shapeCenter() const override { return {}; }
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;
    float shapeVolume(Vec3 scale) const override;
    Vec3 closestPointLocal(Vec3 p, Vec3 scale) const override;
    bool shapeChanged() const override { return builtVertices_ != vertices; }
    void markShapeBuilt() override { builtVertices_ = vertices; }

private:
    // The points in use: the designer's, or the unit cube's corners.
    std::vector<Vec3> hullPoints() const;
    std::vector<Vec3> builtVertices_;
};

}  // namespace rim
