// Point and ray queries against the shapes of the 2D simulation.

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics2d/box2d_math.h"
#include "platform/physics2d/physics2d_world.h"

namespace rim {

using b2::fromB2;
using b2::toB2;

namespace {

// Lets a lambda serve as Box2D's box query callback. Returning true asks for the next fixture,
// false would end the query.
template <class F>
class QueryFn final : public b2QueryCallback {
public:
    explicit QueryFn(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

private:
    F f_;
};

// The same for rays. The returned number steers Box2D: -1 ignores the fixture, and a fraction
// shortens the ray to that point.
template <class F>
class RayFn final : public b2RayCastCallback {
public:
    explicit RayFn(F f) : f_(std::move(f)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        return f_(fixture, point, normal, fraction);
    }

private:
    F f_;
};

// The unsigned cast makes the shift well defined for negative masks such as kAllLayers2D. Mask 5
// (binary 101) accepts layers 0 and 2. `layer` must lie in 0..31.
bool inMask(int layer, int32_t mask) {
    return (static_cast<uint32_t>(mask) >> layer) & 1u;
}

// Half the side of the box used to gather candidates around a point; TestPoint then decides
// exactly.
constexpr float kPointSlack = 1e-4f;
// The default ray distance is infinite, and Box2D needs a finite end point.
constexpr float kLongestRay = 1e6f;

}  // namespace

// Among overlapping shapes the one registered first wins, so the answer does not depend on the
// order in which Box2D visits them.
Collider2D* Physics2DWorld::overlapPoint(Vec2 point, int32_t layerMask) const {
    Collider2D* best = nullptr;
    b2Vec2 p = toB2(point);
    QueryFn query([&](b2Fixture* f) {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (!c || (!queriesHitTriggers && f->IsSensor())) return true;
        if (!inMask(c->sceneObject().layer(), layerMask) || !f->TestPoint(p)) return true;
        if (!best || c->serial_ < best->serial_) best = c;
        return true;
    });
    b2AABB box;
    box.lowerBound = {p.x - kPointSlack, p.y - kPointSlack};
    box.upperBound = {p.x + kPointSlack, p.y + kPointSlack};
    world_->QueryAABB(&query, box);
    return best;
}

size_t Physics2DWorld::overlapPointAll(Vec2 point, std::vector<Collider2D*>& out,
                                       int32_t layerMask) const {
    out.clear();
    b2Vec2 p = toB2(point);
    QueryFn query([&](b2Fixture* f) {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (!c || (!queriesHitTriggers && f->IsSensor())) return true;
        if (inMask(c->sceneObject().layer(), layerMask) && f->TestPoint(p)) out.push_back(c);
        return true;
    });
    b2AABB box;
    box.lowerBound = {p.x - kPointSlack, p.y - kPointSlack};
    box.upperBound = {p.x + kPointSlack, p.y + kPointSlack};
    world_->QueryAABB(&query, box);
    // Box2D's visiting order is arbitrary; sorting by serial gives callers a stable one.
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
    return out.size();
}

RaycastHit2D Physics2DWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                     int32_t layerMask) const {
    RaycastHit2D hit;
    Vec2 dir = direction.normalized();
    // A shape that holds the origin is hit at once; so is any shape for a zero-length ray.
    if (Collider2D* inside = overlapPoint(origin, layerMask)) {
        hit.collider = inside;
        hit.rigidbody = inside->attachedRigidbody();
        hit.point = origin;
        // The ray has no entry point here, so the normal faces back along it, and distance and
        // fraction stay 0.
        hit.normal = -dir;
        return hit;
    }
    // Written as a negation so that a NaN distance is turned away too.
    if (!(distance > 0.0f) || dir == Vec2{}) return hit;

    float length = std::min(distance, kLongestRay);
    b2Vec2 p1 = toB2(origin);
    b2Vec2 p2 = toB2(origin + dir * length);
    // Above the 0..1 range Box2D reports, so the first accepted hit always replaces it.
    float bestFraction = 2.0f;
    RayFn ray([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (!c || (!queriesHitTriggers && f->IsSensor())) return -1.0f;
        if (!inMask(c->sceneObject().layer(), layerMask)) return -1.0f;
        // At equal fractions the lower serial wins, as in overlapPoint.
        if (fraction < bestFraction ||
            (fraction == bestFraction && hit.collider && c->serial_ < hit.collider->serial_)) {
            bestFraction = fraction;
            hit.collider = c;
            hit.point = fromB2(point);
            hit.normal = fromB2(normal);
            hit.fraction = fraction;
            hit.distance = fraction * length;
        }
        // Cuts the ray at this hit, so shapes farther away are no longer reported. Fractions still
        // refer to the whole ray: 0.3 on a length of 10 is a distance of 3.
        return fraction;
    });
    world_->RayCast(&ray, p1, p2);
    if (hit.collider) hit.rigidbody = hit.collider->attachedRigidbody();
    return hit;
}

}  // namespace rim
