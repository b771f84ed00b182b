/*
 * Models a capsule as a core segment along one axis with a radius around it. scaledDimensions()
 * derives both from the fields and the scale, and the shape, volume and nearest point are all
 * computed from its results.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/bullet_convert.h"

namespace rim {

RIM_REGISTER(CapsuleCollider, Collider, "CapsuleCollider") {
    t.field("center", &CapsuleCollider::center);
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
    t.field("direction", &CapsuleCollider::direction);
}

// Expects an absolute scale. Radius 0.5 and height 2 along y at scale (1, 2, 3) give r = 1.5, half
// height 2 and halfSegment 0.5. A height below two radii leaves a segment of 0, a sphere.
void CapsuleCollider::scaledDimensions(Vec3 scale, float& r, float& halfSegment, int& axis) const {
    axis = std::clamp(direction, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    r = std::max(std::fabs(radius) * across, kMinExtent);
    float half = std::fabs(height) * scale[axis] * 0.5f;
    halfSegment = std::max(half - r, 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(Vec3 scale) const {
    float r, h;
    int axis;
    scaledDimensions(scale, r, h, axis);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, 2.0f * h);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, 2.0f * h);
    return std::make_unique<btCapsuleShape>(r, 2.0f * h);
}

float CapsuleCollider::shapeVolume(Vec3 scale) const {
    float r, h;
    int axis;
    scaledDimensions(scale, r, h, axis);
    // Cylinder of length 2h plus the two caps, which together make one sphere.
    return mathf::kPi * r * r * (2.0f * h + 4.0f / 3.0f * r);
}

Vec3 CapsuleCollider::closestPointLocal(Vec3 p, Vec3 scale) const {
    float r, h;
    int axis;
    scaledDimensions(scale, r, h, axis);
    Vec3 core;
    core[axis] = std::clamp(p[axis], -h, h);
    Vec3 d = p - core;
    float l = d.length();
    // r is at least kMinExtent, so a point on the core returns here before l = 0 could divide.
    return l <= r ? p : core + d * (r / l);
}

}  // namespace rim
