// Contact moments: after each step the touching collider pairs are compared with those
// of the step before; new pairs enter, kept pairs stay, lost pairs exit. Each moment goes
// to the components of both colliders' objects and of their bodies' objects.

#include <algorithm>
#include <tuple>

#include "platform/core/guard.h"
#include "platform/core/scene_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"

namespace rim {

using detail::ContactRecord;
using detail::PairState;

namespace {

// Points further apart than this are kept by Bullet but are not touching.
constexpr float kTouching = 0.01f;

enum class Moment { Enter, Stay, Exit };

const char* triggerMoment(Moment m) {
    return m == Moment::Enter  ? "OnTriggerEnter"
           : m == Moment::Stay ? "OnTriggerStay"
                               : "OnTriggerExit";
}
const char* collisionMoment(Moment m) {
    return m == Moment::Enter  ? "OnCollisionEnter"
           : m == Moment::Stay ? "OnCollisionStay"
                               : "OnCollisionExit";
}

// The order of the pair lists. It has to match the leading fields of the sort in gatherContacts(),
// because the merge in deliverContacts() walks both lists by it. With trigger in the key, a pair
// that turns from solid to trigger exits as a collision and enters as a trigger.
auto key(const PairState& p) {
    return std::make_tuple(p.lo, p.hi, p.trigger);
}

bool live(const Ref<Collider>& ref, uint32_t serial) {
    Collider* c = ref.get();
    // The pointer alone is not enough: a collider whose serial has changed since the pair was
    // recorded no longer counts as that pair's.
    return c && c->isRegistered() && c->physicsSlot().serial == serial;
}

// Calls `call` on every component of `o`, for as long as the object and both colliders
// stay alive and active (a handler may destroy or deactivate them).
template <class F>
void sendTo(SceneObject& o, const char* moment, const Collider& self, const Collider& other,
            F&& call) {
    const auto& list = o.components();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!o.isAlive() || !o.activeInHierarchy() || !self.isAlive() || !other.isAlive()) return;
        Component* c = list[i].get();
        if (!c->isAlive()) continue;
        guardedCall(c, moment, [&] { call(*c); });
    }
}

// To the collider's own object, then to its body's object when that is another one.
template <class F>
void deliverSide(Collider& self, Collider& other, const char* moment, F&& call) {
    // Looked up before the first handler runs, so a handler that moves the collider to another
    // body does not redirect the second half. The Ref is read again afterwards because the body
    // may be gone.
    Ref<Rigidbody> body = self.attachedRigidbody();
    SceneObject& own = self.sceneObject();
    sendTo(own, moment, self, other, call);
    if (Rigidbody* rb = body.get())
        if (&rb->sceneObject() != &own) sendTo(rb->sceneObject(), moment, self, other, call);
}

// Before the step that found the contact, so that an impact reports its speed.
Vec3 velocityOf(const Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->physicsSlot().stepVelocity : Vec3{};
}

// Describes the contact from self's side, so it runs once per side with selfIsA flipped. A
// collider falling at (0, -5, 0) onto one without a body sees relativeVelocity (0, 5, 0), and the
// other side sees (0, -5, 0). With count 0, as on exit, impulse and contacts stay empty but the
// colliders and velocity are still filled.
void fillCollision(Collision& out, Collider& self, Collider& other, bool selfIsA,
                   const ContactRecord* records, uint32_t count) {
    out.collider = &other;
    out.rigidbody = other.attachedRigidbody();
    out.relativeVelocity = velocityOf(other) - velocityOf(self);
    out.impulse = Vec3{};
    out.contactCount = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const ContactRecord& r = records[i];
        // normalOnA points towards a, so after the flip the normal points towards self and the
        // summed impulse is the push self received.
        Vec3 normal = selfIsA ? r.normalOnA : -r.normalOnA;
        out.impulse += normal * r.impulse;
        if (out.contactCount < Collision::kMaxContacts)
            out.contacts[out.contactCount++] = {r.point, normal, r.separation, &self, &other};
    }
}

}  // namespace

// Turns Bullet's manifolds into records, one per touching point, sorted so that a pair's points
// lie together; each entry of pairs then names its run of records by first and count.
void PhysicsWorld::Impl::gatherContacts() {
    records.clear();
    uint32_t order = 0;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const detail::Actor* a0 = detail::actorOf(m->getBody0());
        const detail::Actor* a1 = detail::actorOf(m->getBody1());
        if (!a0 || !a1) continue;
        bool trigger =
            a0->kind == detail::ActorKind::Trigger || a1->kind == detail::ActorKind::Trigger;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kTouching) continue;
            Collider* c0 = a0->colliderAt(p.m_index0);
            Collider* c1 = a1->colliderAt(p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            ContactRecord r;
            uint32_t s0 = c0->physicsSlot().serial, s1 = c1->physicsSlot().serial;
            // Ordering by serial gives a pair the same key whichever way round Bullet holds it.
            // Serials 7 and 3 become lo 3 and hi 7, with a taken from body 1 and the normal
            // negated.
            bool swap = s1 < s0;
            r.lo = swap ? s1 : s0;
            r.hi = swap ? s0 : s1;
            r.a = swap ? c1 : c0;
            r.b = swap ? c0 : c1;
            // Breaks ties, since std::sort is not stable: points of a pair stay in the order they
            // were gathered.
            r.order = order++;
            r.trigger = trigger;
            r.point = fromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            Vec3 normal = fromBt(p.m_normalWorldOnB);  // from body 1 towards body 0
            r.normalOnA = swap ? -normal : normal;
            r.separation = p.getDistance();
            r.impulse = p.getAppliedImpulse();
            records.push_back(r);
        }
    }
    std::sort(records.begin(), records.end(), [](const ContactRecord& x, const ContactRecord& y) {
        return std::tie(x.lo, x.hi, x.trigger, x.order) < std::tie(y.lo, y.hi, y.trigger, y.order);
    });
    pairs.clear();
    for (uint32_t i = 0; i < records.size(); ++i) {
        const ContactRecord& r = records[i];
        // Sorted input means a record can only continue the last entry; records 0 to 2 of one pair
        // give first 0 and count 3.
        if (!pairs.empty() && pairs.back().lo == r.lo && pairs.back().hi == r.hi &&
            pairs.back().trigger == r.trigger) {
            ++pairs.back().count;
            continue;
        }
        PairState p;
        p.lo = r.lo;
        p.hi = r.hi;
        p.a = r.a;
        p.b = r.b;
        p.trigger = r.trigger;
        p.first = i;
        p.count = 1;
        pairs.push_back(p);
    }
}

// Merges two lists sorted by key(). With pairs 1-2 and 3-4 before, and 3-4 and 5-6 now, 1-2 exits,
// 3-4 stays and 5-6 enters.
void PhysicsWorld::Impl::deliverContacts() {
    Collision collision;
    auto deliver = [&](const PairState& p, Moment moment) {
        if (!live(p.a, p.lo) || !live(p.b, p.hi)) return;  // gone: no more moments
        Collider& a = *p.a.get();
        Collider& b = *p.b.get();
        if (p.trigger) {
            const char* name = triggerMoment(moment);
            auto call = [moment](Collider* other) {
                return [other, moment](Component& c) {
                    if (moment == Moment::Enter) c.onTriggerEnter(*other);
                    if (moment == Moment::Stay) c.onTriggerStay(*other);
                    if (moment == Moment::Exit) c.onTriggerExit(*other);
                };
            };
            deliverSide(a, b, name, call(&b));
            // The first side's handlers may have destroyed either collider, and a and b are plain
            // references, so both are checked again.
            if (live(p.a, p.lo) && live(p.b, p.hi)) deliverSide(b, a, name, call(&a));
            return;
        }
        const char* name = collisionMoment(moment);
        // An exiting pair comes from the step before, and its first indexes records that
        // gatherContacts() has since replaced.
        const ContactRecord* recs = moment == Moment::Exit ? nullptr : &records[p.first];
        uint32_t count = moment == Moment::Exit ? 0 : p.count;
        auto call = [&, moment](Component& c) {
            if (moment == Moment::Enter) c.onCollisionEnter(collision);
            if (moment == Moment::Stay) c.onCollisionStay(collision);
            if (moment == Moment::Exit) c.onCollisionExit(collision);
        };
        fillCollision(collision, a, b, true, recs, count);
        deliverSide(a, b, name, call);
        if (!live(p.a, p.lo) || !live(p.b, p.hi)) return;
        fillCollision(collision, b, a, false, recs, count);
        deliverSide(b, a, name, call);
    };

    size_t i = 0, j = 0;
    while (i < previousPairs.size() || j < pairs.size()) {
        if (j == pairs.size() ||
            (i < previousPairs.size() && key(previousPairs[i]) < key(pairs[j]))) {
            deliver(previousPairs[i++], Moment::Exit);
        } else if (i == previousPairs.size() || key(pairs[j]) < key(previousPairs[i])) {
            deliver(pairs[j++], Moment::Enter);
        } else {
            // The new entry is delivered, not the old one, because its first and count fit the
            // current records.
            deliver(pairs[j++], Moment::Stay);
            ++i;
        }
    }
    // This step's pairs become the ones to compare with; the old list is cleared by the next
    // gatherContacts().
    previousPairs.swap(pairs);
}

}  // namespace rim
