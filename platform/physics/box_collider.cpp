/*
 * Turns a box's size and the object's scale into a Bullet shape, a volume and a nearest point. All
 * three start from halfExtents(), so they agree on the same box, including its minimum thickness.
 */
#include "platform/physics/box_collider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/bullet_convert.h"

namespace rim {

RIM_REGISTER(BoxCollider, Collider, "BoxCollider") {
    t.field("center", &BoxCollider::center);
    t.field("size", &BoxCollider::size);
}

namespace {
// Size 2 at scale -3 gives a half extent of 3; a zero size is raised to kMinExtent.
Vec3 halfExtents(Vec3 size, Vec3 scale) {
    Vec3 h = absScale(Vec3::scale(size, scale)) * 0.5f;
    return Vec3::max(h, Vec3{kMinExtent, kMinExtent, kMinExtent});
}
}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::createShape(Vec3 scale) const {
    Vec3 h = halfExtents(size, scale);
    // Half extents 0.1, 1, 1 bring the margin down from 0.04 to 0.025.
    auto box = std::make_unique<btBoxShape>(toBt(h));
    // The margin lies inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(kDefaultMargin, 0.25f * std::min(h.x, std::min(h.y, h.z))));
    return box;
}

float BoxCollider::shapeVolume(Vec3 scale) const {
    Vec3 h = halfExtents(size, scale);
    return 8.0f * h.x * h.y * h.z;
}

Vec3 BoxCollider::closestPointLocal(Vec3 p, Vec3 scale) const {
    Vec3 h = halfExtents(size, scale);
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

}  // namespace rim
