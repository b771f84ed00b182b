// Ray casts, sphere casts and sphere overlaps against the colliders of the world.

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_cast.h"

namespace rim {

using detail::Actor;
using detail::ActorKind;

namespace {

// Which Bullet objects a query looks at: layers (coarsely, per object), triggers, and
// one object it ignores (a wheel's own body).
struct QueryFilter {
    uint32_t mask = 0;
    bool triggers = true;
    const Actor* ignore = nullptr;

    bool accepts(const btBroadphaseProxy* proxy) const {
        const Actor* a =
            detail::actorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!a || a == ignore || !a->hasShape()) return false;
        if (a->kind == ActorKind::Trigger && !triggers) return false;
        // Coarse: a body with colliders on layers 0 and 3 has bits 0b1001 and passes mask 0b1000
        // as a whole; its colliders on layer 0 are turned away later, one by one.
        return (a->layerBits & mask) != 0;
    }
    // The collider hit, when its own layer is in the mask.
    Collider* collider(const btCollisionObject* o, int childIndex) const {
        const Actor* a = detail::actorOf(o);
        Collider* c = a ? a->colliderAt(childIndex) : nullptr;
        return c && layers::inMask(static_cast<int>(mask), c->sceneObject().layer()) ? c : nullptr;
    }
};

// Walks the broadphase along a ray (or a sphere swept along it) and tests each collider
// it meets with the exact shape casts.
struct CastQuery : btBroadphaseRayCallback {
    QueryFilter filter;
    btVector3 from, direction;
    btScalar length = 0, radius = 0;
    // Null keeps the nearest hit in best; otherwise every hit is appended here and best stays
    // unused.
    std::vector<RaycastHit>* all = nullptr;
    RaycastHit best;
    bool found = false;

    CastQuery(Vec3 origin, Vec3 unit, float reach, float sphere) {
        from = toBt(origin);
        direction = toBt(unit);
        length = reach;
        radius = sphere;
        for (int i = 0; i < 3; ++i) {
            // Bullet's box test multiplies by the inverse, so a zero component gets a huge value
            // in place of a division by zero.
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }

    // The boxes are widened by the radius, so that a swept sphere meets objects its centre line
    // misses; radius 0 leaves a plain ray.
    void run(btBroadphaseInterface& broadphase) {
        btVector3 extent(radius, radius, radius);
        broadphase.rayTest(from, from + direction * length, *this, -extent, extent);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!filter.accepts(proxy)) return true;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Actor& a = *detail::actorOf(o);
        if (a.kind == ActorKind::Body && !a.direct) {
            const btCompoundShape& compound = *a.compound;
            // Child i of the compound is children[i], as rebuildBody() adds them in that order.
            // The compound's count is the bound because children may already hold a collider whose
            // rebuild is still pending in a batch.
            for (int i = 0; i < compound.getNumChildShapes(); ++i)
                test(a.children[i], *compound.getChildShape(i),
                     o->getWorldTransform() * compound.getChildTransform(i));
        } else {
            test(a.colliderAt(0), *o->getCollisionShape(), o->getWorldTransform());
        }
        return true;
    }

    void test(Collider* c, const btCollisionShape& shape, const btTransform& pose) {
        if (!layers::inMask(static_cast<int>(filter.mask), c->sceneObject().layer())) return;
        detail::ShapeHit h;
        // When one hit is wanted, the reach shrinks to the best so far: after a hit at 12 on a
        // cast of 100, later shapes are tested up to 12. Collecting all hits needs the full
        // length.
        btScalar reach = found && !all ? best.distance : length;
        if (!detail::castShape(shape, pose, from, direction, reach, radius, h)) return;
        RaycastHit hit;
        // For a sphere this is how far its centre travels. Radius 0.5 cast down from height 10
        // onto a floor at 0 gives distance 9.5, a centre at 0.5, and the point 0.5 below it, at 0.
        hit.distance = static_cast<float>(h.distance);
        hit.normal = fromBt(h.normal.normalized());
        // Where the ray meets the surface; for a sphere, where it touches.
        hit.point = fromBt(from + direction * h.distance) - hit.normal * radius;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        if (all) {
            all->push_back(hit);
        } else if (!found || hit.distance < best.distance) {
            best = hit;
            found = true;
        }
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* query = nullptr;
    std::vector<Collider*>* out = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points that are near but apart; a positive distance means no
        // overlap.
        if (cp.getDistance() > 0) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        // rebuildShape() stores the collider on its shape, which also tells the children of a
        // compound apart.
        auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (!c || !layers::inMask(static_cast<int>(filter.mask), c->sceneObject().layer()))
            return 0;
        // A shape can yield several points, but its collider is listed once.
        if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};

// Refuses a zero direction and a negative or NaN distance, the latter through the negated test; an
// infinite distance becomes kQueryRange.
bool prepare(Vec3 direction, float maxDistance, Vec3& unit, float& length) {
    unit = direction.normalized();
    if (unit.sqrLength() == 0.0f || !(maxDistance >= 0.0f)) return false;
    length = std::min(maxDistance, kQueryRange);
    return true;
}

}  // namespace

bool PhysicsWorld::Impl::hitTriggers(QueryTriggerInteraction q) const {
    if (q == QueryTriggerInteraction::UseGlobal) return self.queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

// Casts between two points. On a miss *hit is left as it was, and hit may be null when the yes or
// no is enough.
bool PhysicsWorld::Impl::rayClosest(Vec3 from, Vec3 to, int mask, bool triggers,
                                    const Actor* ignore, RaycastHit* hit) {
    float length = (to - from).length();
    if (!(length > 0.0f)) return false;
    CastQuery q(from, (to - from) / length, length, 0);
    q.filter = {static_cast<uint32_t>(mask), triggers, ignore};
    q.run(broadphase);
    if (q.found && hit) *hit = q.best;
    return q.found;
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction q) {
    Vec3 unit;
    float length;
    if (!prepare(direction, maxDistance, unit, length)) return false;
    // A maxDistance of 0 passes prepare() but gives equal end points, which rayClosest() turns
    // down; the casts below test for it themselves.
    return impl_->rayClosest(origin, origin + unit * length, layerMask, impl_->hitTriggers(q),
                             nullptr, hit);
}

void PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& hits,
                              float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // Cleared before the checks, so a refused query leaves no stale hits.
    hits.clear();
    Vec3 unit;
    float length;
    if (!prepare(direction, maxDistance, unit, length) || length <= 0.0f) return;
    CastQuery cast(origin, unit, length, 0);
    cast.filter = {static_cast<uint32_t>(layerMask), impl_->hitTriggers(q), nullptr};
    cast.all = &hits;
    cast.run(impl_->broadphase);
    // Objects are met in broadphase order, not by distance; equal distances keep the order they
    // were met in.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
}

bool PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction q) {
    Vec3 unit;
    float length;
    if (!prepare(direction, maxDistance, unit, length) || length <= 0.0f) return false;
    CastQuery cast(origin, unit, length, std::max(radius, 0.0f));
    cast.filter = {static_cast<uint32_t>(layerMask), impl_->hitTriggers(q), nullptr};
    cast.run(impl_->broadphase);
    if (cast.found && hit) *hit = cast.best;
    return cast.found;
}

void PhysicsWorld::overlapSphere(Vec3 center, float radius, std::vector<Collider*>& colliders,
                                 int layerMask, QueryTriggerInteraction q) {
    colliders.clear();
    if (!(radius >= 0.0f)) return;
    // A radius of 0 is allowed and raised to kMinExtent, so the probe keeps some size.
    btSphereShape sphere(std::max(radius, kMinExtent));
    // The probe lives on the stack and is not added to the world; contactTest() runs it against
    // the world's objects during this call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBt(center, Quat::identity()));
    OverlapCallback cb;
    cb.filter = {static_cast<uint32_t>(layerMask), impl_->hitTriggers(q), nullptr};
    cb.query = &probe;
    cb.out = &colliders;
    impl_->world.contactTest(&probe, cb);
}

}  // namespace rim
