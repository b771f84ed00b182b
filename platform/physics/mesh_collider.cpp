/*
 * Builds a convex hull from the scaled points, but estimates volume and nearest point from their
 * bounding box. hullPoints() supplies the points to all three, and its cube fallback means they
 * never work on an empty list.
 */
#include "platform/physics/mesh_collider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/bullet_convert.h"

namespace rim {

RIM_REGISTER(MeshCollider, Collider, "MeshCollider") {
    t.field("convex", &MeshCollider::convex);
    t.field("vertices", &MeshCollider::vertices);
}

std::vector<Vec3> MeshCollider::hullPoints() const {
    if (!vertices.empty()) return vertices;
    std::vector<Vec3> cube;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        cube.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    return cube;
}

std::unique_ptr<btCollisionShape> MeshCollider::createShape(Vec3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounding box update for each point; recalcLocalAabb() then does it
    // once.
    for (Vec3 p : hullPoints()) hull->addPoint(toBt(Vec3::scale(p, scale)), false);
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();  // face planes, for exact ray casts
    // The hull's margin lies outside its points; keep it thin.
    hull->setMargin(kHullMargin);
    return hull;
}

namespace {
// Needs at least one point, as it starts from front().
void bounds(const std::vector<Vec3>& points, Vec3 scale, Vec3& lo, Vec3& hi) {
    lo = hi = Vec3::scale(points.front(), scale);
    for (Vec3 p : points) {
        Vec3 s = Vec3::scale(p, scale);
        lo = Vec3::min(lo, s);
        hi = Vec3::max(hi, s);
    }
}
}  // namespace

float MeshCollider::shapeVolume(Vec3 scale) const {
    Vec3 lo, hi;
    bounds(hullPoints(), scale, lo, hi);
    Vec3 d = hi - lo;
    // A flat set of points has no volume; the floor keeps the result above zero.
    return std::max(d.x * d.y * d.z, kMinExtent * kMinExtent * kMinExtent);
}

Vec3 MeshCollider::closestPointLocal(Vec3 p, Vec3 scale) const {
    // The hull's bounding box: close enough for explosion fall-off.
    Vec3 lo, hi;
    bounds(hullPoints(), scale, lo, hi);
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

}  // namespace rim
