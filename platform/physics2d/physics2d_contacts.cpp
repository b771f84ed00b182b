// Contact reports: which shape pairs began, kept and stopped touching in a step, and their
// delivery to the components of both parties.

#include <algorithm>

#include "platform/core/guard.h"
#include "platform/core/scene_object.h"
#include "platform/physics2d/box2d_math.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"

namespace rim {

using b2::fromB2;

namespace {

Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Orders pairs by `lo`, then by `hi`: (1,5) comes before (2,3), which comes before (2,4). The sort
// and the merge in collectContacts must both use this order.
bool before(uint64_t lo1, uint64_t hi1, uint64_t lo2, uint64_t hi2) {
    return lo1 != lo2 ? lo1 < lo2 : hi1 < hi2;
}

// `moment` is the numeric value of a Moment and picks the column, so its enumerators must run
// Enter, Stay, Exit from zero.
const char* momentName(bool trigger, int moment) {
    static const char* const names[2][3] = {
        {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
        {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}};
    return names[trigger ? 1 : 0][moment];
}

}  // namespace

// Turns two sorted pair lists into events: a pair found only in the last step gives Exit, only in
// this step Enter, in both Stay. With (1,2) and (1,3) before and (1,3) and (2,4) now, the result
// is Exit (1,2), Stay (1,3), Enter (2,4).
void Physics2DWorld::collectContacts() {
    scratch_.clear();
    for (b2Contact* ct = world_->GetContactList(); ct; ct = ct->GetNext()) {
        // Box2D lists a contact once the bounding boxes overlap, so real touching has to be asked
        // for.
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        Collider2D* ca = colliderOf(ct->GetFixtureA());
        Collider2D* cb = colliderOf(ct->GetFixtureB());
        if (!ca || !cb) continue;
        // Putting the lower serial first gives a pair the same key whichever fixture Box2D calls
        // A; otherwise one lasting contact could look like an Exit and an Enter.
        if (cb->serial_ < ca->serial_) std::swap(ca, cb);
        Pair p;
        p.lo = ca->serial_;
        p.hi = cb->serial_;
        p.a = ca;
        p.b = cb;
        p.trigger = ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor();
        p.contact = ct;
        scratch_.push_back(p);
    }
    std::sort(scratch_.begin(), scratch_.end(),
              [](const Pair& x, const Pair& y) { return before(x.lo, x.hi, y.lo, y.hi); });

    // Walk the last step's pairs and this step's together, both sorted.
    events_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < scratch_.size()) {
        if (j == scratch_.size() || (i < pairs_.size() && before(pairs_[i].lo, pairs_[i].hi,
                                                                 scratch_[j].lo, scratch_[j].hi))) {
            events_.push_back(makeEvent(Moment::Exit, pairs_[i++]));
        } else if (i == pairs_.size() ||
                   before(scratch_[j].lo, scratch_[j].hi, pairs_[i].lo, pairs_[i].hi)) {
            events_.push_back(makeEvent(Moment::Enter, scratch_[j++]));
        } else {
            // A shape that turned into a trigger (or back) ends one kind of contact and
            // begins the other.
            if (pairs_[i].trigger != scratch_[j].trigger) {
                events_.push_back(makeEvent(Moment::Exit, pairs_[i]));
                events_.push_back(makeEvent(Moment::Enter, scratch_[j]));
            } else {
                events_.push_back(makeEvent(Moment::Stay, scratch_[j]));
            }
            ++i;
            ++j;
        }
    }
    // This step's pairs become the reference for the next one, and the old list's storage is
    // reused as scratch.
    pairs_.swap(scratch_);
    // Box2D owns the contacts and may free them before the pair is looked at again. The events
    // have already copied their points, and a later Exit built from the pair needs none.
    for (Pair& p : pairs_) p.contact = nullptr;
}

// Copies what a report needs out of the pair, so that delivery no longer depends on Box2D's
// contact. It reads both colliders, so it must run while they are still attached to their bodies.
Physics2DWorld::Event Physics2DWorld::makeEvent(Moment moment, const Pair& p) const {
    Event e;
    e.moment = moment;
    e.trigger = p.trigger;
    e.a = p.a;
    e.b = p.b;
    e.serialA = p.lo;
    e.serialB = p.hi;
    // At the first touch the velocities before the step tell how hard the impact was.
    auto velocityOf = [&](const Collider2D& c) {
        const Rigidbody2D* rb = c.attached_;
        if (!rb) return Vec2{};
        // beforeStep stored this value; by now the solver has already changed the body's own
        // velocity.
        if (moment == Moment::Enter) return rb->preStepVelocity_;
        return rb->body_ ? fromB2(rb->body_->GetLinearVelocity()) : rb->velocity_;
    };
    e.velocityA = velocityOf(*p.a);
    e.velocityB = velocityOf(*p.b);
    if (moment != Moment::Exit && !p.trigger && p.contact) {
        b2WorldManifold wm;
        p.contact->GetWorldManifold(&wm);
        int n = std::min(p.contact->GetManifold()->pointCount, 2);
        Vec2 normal = fromB2(wm.normal);  // Box2D's points from its fixture A to B
        // Pairs are ordered by serial, so fixture A may be `p.b`. After this the normal runs from
        // `e.a` to `e.b`.
        if (colliderOf(p.contact->GetFixtureA()) != p.a) normal = -normal;
        for (int k = 0; k < n; ++k) e.points[k] = {fromB2(wm.points[k]), normal, wm.separations[k]};
        e.pointCount = n;
    }
    return e;
}

// Reports to `a` first, then to `b`. Handlers can disable or re-enable colliders, and a re-enabled
// one gets a new serial, so an event counts only while both still carry the serials it recorded.
// The test is repeated because the first party's handlers have run in between.
void Physics2DWorld::deliver(const Event& e) {
    auto present = [&](const Collider2D* c, uint64_t serial) {
        return c->world_ == this && c->serial_ == serial;
    };
    if (!present(e.a, e.serialA) || !present(e.b, e.serialB)) return;
    deliverTo(*e.a, *e.b, e, true, true);
    if (!present(e.a, e.serialA) || !present(e.b, e.serialB)) return;
    deliverTo(*e.b, *e.a, e, false, true);
}

// Calls the handlers on the receiver's object and, if its body sits on another object, on that one
// too. `requireOther` is false when removeCollider reports an Exit, since the other party has
// already left the world by then.
void Physics2DWorld::deliverTo(Collider2D& receiver, Collider2D& other, const Event& e,
                               bool receiverIsA, bool requireOther) {
    uint64_t receiverSerial = receiverIsA ? e.serialA : e.serialB;
    uint64_t otherSerial = receiverIsA ? e.serialB : e.serialA;
    SceneObject* targets[2] = {&receiver.sceneObject(), nullptr};
    if (Rigidbody2D* rb = receiver.attached_; rb && &rb->sceneObject() != targets[0])
        targets[1] = &rb->sceneObject();

    Collision2D collision;
    if (!e.trigger) {
        collision.collider = &other;
        collision.otherCollider = &receiver;
        collision.rigidbody = other.attached_;
        collision.otherRigidbody = receiver.attached_;
        Vec2 own = receiverIsA ? e.velocityA : e.velocityB;
        Vec2 theirs = receiverIsA ? e.velocityB : e.velocityA;
        // A receiver moving at (2,0) into a resting shape sees (-2,0).
        collision.relativeVelocity = theirs - own;
        collision.contactCount = e.pointCount;
        for (int k = 0; k < e.pointCount; ++k) {
            collision.contacts[k] = e.points[k];
            // Towards the receiver, away from the other party.
            if (receiverIsA) collision.contacts[k].normal = -e.points[k].normal;
        }
    }
    const int moment = static_cast<int>(e.moment);
    const char* name = momentName(e.trigger, moment);

    for (SceneObject* o : targets) {
        if (!o) continue;
        const auto& comps = o->components();
        // Handlers may add components, so the loop goes by index and reads the size anew each
        // round.
        for (size_t i = 0; i < comps.size(); ++i) {
            // Deactivating this object ends only its own round; the body's object still gets its
            // turn. A collider that has left the world ends the delivery for both.
            if (!o->activeInHierarchy()) break;
            if (receiver.world_ != this || receiver.serial_ != receiverSerial) return;
            if (requireOther && (other.world_ != this || other.serial_ != otherSerial)) return;
            Component* c = comps[i].get();
            if (!c->isAlive()) continue;
            guardedCall(c, name, [&] {
                if (e.trigger) {
                    if (e.moment == Moment::Enter)
                        c->onTriggerEnter2D(other);
                    else if (e.moment == Moment::Stay)
                        c->onTriggerStay2D(other);
                    else
                        c->onTriggerExit2D(other);
                } else {
                    if (e.moment == Moment::Enter)
                        c->onCollisionEnter2D(collision);
                    else if (e.moment == Moment::Stay)
                        c->onCollisionStay2D(collision);
                    else
                        c->onCollisionExit2D(collision);
                }
            });
        }
    }
}

}  // namespace rim
