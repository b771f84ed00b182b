/*
 * Builds a Bullet sphere from the collider's radius and scale, and uses that same scaled radius
 * for volume and nearest points.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"

namespace rim {

RIM_REGISTER(SphereCollider, Collider, "SphereCollider") {
    t.field("center", &SphereCollider::center);
    t.field("radius", &SphereCollider::radius);
}

namespace {
// Accepts a negative radius by its size and never goes below kMinExtent, so a zero radius or scale
// still gives a usable shape.
float scaled(float radius, Vec3 scale) {
    return std::max(std::fabs(radius) * maxComponent(scale), kMinExtent);
}
}  // namespace

float SphereCollider::scaledRadius() const {
    return scaled(radius, absScale(transform().lossyScale()));
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(Vec3 scale) const {
    return std::make_unique<btSphereShape>(scaled(radius, scale));
}

float SphereCollider::shapeVolume(Vec3 scale) const {
    float r = scaled(radius, scale);
    return 4.0f / 3.0f * mathf::kPi * r * r * r;
}

Vec3 SphereCollider::closestPointLocal(Vec3 p, Vec3 scale) const {
    float r = scaled(radius, scale);
    float d = p.length();
    // Points inside are returned as they are, which also avoids dividing by zero at the centre.
    // With r = 0.5, the point (2, 0, 0) becomes (0.5, 0, 0).
    return d <= r ? p : p * (r / d);
}

}  // namespace rim
