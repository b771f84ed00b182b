#pragma once

// Exact ray and swept-sphere tests against single Bullet shapes. Bullet's own iterative
// casts lose their precision on large shapes (a long track's ground box), which would
// let wheels and queries fall through; these are closed-form. Internal to this folder.

#include <btBulletCollisionCommon.h>

namespace rim::detail {

struct ShapeHit {
    btScalar distance = 0;  // along the unit direction
    btVector3 normal;       // outward, in the frame of the call
};

// A ray from `origin` along the unit `direction`, up to `maxDistance`, thickened into a
// sphere of `radius` (0 for a thin ray), against `shape` placed at `pose`. Misses shapes
// the ray (or sphere) starts inside. Hulls are thickened by their face planes, which is
// exact on faces and slightly early at edges.
bool castShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
               const btVector3& direction, btScalar maxDistance, btScalar radius, ShapeHit& hit);

}  // namespace rim::detail
