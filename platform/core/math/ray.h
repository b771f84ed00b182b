/*
 * Provides rays and a plane they can be tested against, with directions and normals normalised on
 * construction so that distances along them are true lengths.
 */
#pragma once

#include "platform/core/math/vec.h"

namespace rim {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  // kept normalised by the constructor

    Ray() = default;
    Ray(Vec3 o, Vec3 d) : origin(o), direction(d.normalized()) {}
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
    Vec2 origin;
    Vec2 direction{1, 0};
    Ray2D() = default;
    Ray2D(Vec2 o, Vec2 d) : origin(o), direction(d.normalized()) {}
    Vec2 getPoint(float distance) const { return origin + direction * distance; }
};

// Infinite plane n·p + d = 0.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    // normal is declared before distance, so it is already normalised when distance is computed
    // from it.
    Plane(Vec3 n, Vec3 point) : normal(n.normalized()), distance(-Vec3::dot(normal, point)) {}
    float signedDistance(Vec3 p) const { return Vec3::dot(normal, p) + distance; }
    // Distance along the ray to the plane; false when parallel or behind.
    bool raycast(const Ray& ray, float& enter) const {
        float vdot = Vec3::dot(ray.direction, normal);
        // A ray from (0, 5, 0) pointing down at the plane y = 0 gives vdot = -1, ndot = -5 and
        // enter = 5.
        float ndot = -Vec3::dot(ray.origin, normal) - distance;
        if (vdot > -1e-6f && vdot < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }
};

}  // namespace rim
