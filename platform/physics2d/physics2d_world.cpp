/*
 * Runs the 2D simulation in a Box2D world and keeps it in line with the scene. In each fixed step,
 * changed transforms and settings go into Box2D, velocities are adjusted for move targets and
 * frozen axes, Box2D steps, poses are written back to the transforms, and contact events are
 * collected and delivered. Changes are found by comparing transform versions and the last applied
 * values kept in the components, so each write to a transform must also record the version it
 * leaves behind. Box2D's bodies and fixtures are created and destroyed here, and the components'
 * raw pointers to them are cleared along with them.
 */
#include "platform/physics2d/physics2d_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics2d/box2d_math.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace rim {

using b2::fromB2;
using b2::toB2;

namespace {

constexpr float kFriction = 0.4f;
// Lower limit for half extents and radii, so that a zero size or scale does not give Box2D a
// degenerate shape.
constexpr float kMinExtent = 1e-4f;
// Lower limit for a dynamic body's mass, so that zero or negative values still leave something to
// divide by.
constexpr float kMinMass = 1e-4f;
// Shapes on a child of their body's object are rebuilt only when their pose relative to
// the body really changed, not for rounding noise from the body's own motion.
constexpr float kPoseTolerance = 1e-5f;

b2BodyType toB2Type(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// The tolerance is absolute up to magnitude 1 and relative above it: 1000 and 1000.005 match
// (limit 0.01), 0 and 0.005 do not (limit 0.00001).
bool nearly(float a, float b) {
    return std::fabs(a - b) <=
           kPoseTolerance * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
bool nearly(Vec2 a, Vec2 b) {
    return nearly(a.x, b.x) && nearly(a.y, b.y);
}

// SetTransform does not wake anything, so a body asleep on top of one that was moved away would
// stay hanging in the air. The contact list still holds the neighbours from before the move.
void wakeTouching(b2Body* body) {
    body->SetAwake(true);
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

}  // namespace

// Puts the layer matrix in place of Box2D's own category and mask filter.
class Physics2DWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(const Physics2DWorld& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return w_.fixturesCollide(a, b); }

private:
    const Physics2DWorld& w_;
};

// Members are initialised in declaration order, so `gravity_` has to be declared before `world_`.
// Box2D keeps only a pointer to the filter, which is why the filter is a member and lives on
// beside the world.
Physics2DWorld::Physics2DWorld()
    : world_(std::make_unique<b2World>(toB2(gravity_))), filter_(std::make_unique<Filter>(*this)) {
    world_->SetContactFilter(filter_.get());
    bodies_.reserve(64);
    colliders_.reserve(128);
    pairs_.reserve(128);
    scratch_.reserve(128);
    events_.reserve(128);
}

Physics2DWorld::~Physics2DWorld() {
    // Components that outlive the world forget it; the world frees the Box2D side.
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
    }
    for (Rigidbody2D* rb : bodies_) {
        // Saved in the component, so that a body added to a world again starts with the velocity
        // it had; addBody reads both values.
        rb->velocity_ = fromB2(rb->body_->GetLinearVelocity());
        rb->angularVelocity_ = rb->body_->GetAngularVelocity() * mathf::kRad2Deg;
        rb->world_ = nullptr;
        rb->body_ = nullptr;
    }
}

void Physics2DWorld::setGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity(toB2(g));
    // A sleeping body is not integrated and would ignore the new gravity until something touched
    // it.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics2DWorld::setAllowSleeping(bool allow) {
    world_->SetAllowSleeping(allow);
}

// ---- layer matrix -------------------------------------------------------------------------

void Physics2DWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::error("ignoreLayerCollision: layers must be 0..31, got " + std::to_string(layerA) +
                   " and " + std::to_string(layerB));
        return;
    }
    // Both rows are changed to keep the matrix symmetric: ignoring layers 3 and 5 sets bit 5 in
    // row 3 and bit 3 in row 5.
    uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (ignore) {
        ignoreMatrix_[layerA] |= bitB;
        ignoreMatrix_[layerB] |= bitA;
    } else {
        ignoreMatrix_[layerA] &= ~bitB;
        ignoreMatrix_[layerB] &= ~bitA;
    }
    // Box2D keeps its earlier verdict on existing contacts until their fixtures are flagged for
    // filtering again.
    refilterAll();
}

bool Physics2DWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    // Layers outside the matrix count as not ignored, so they collide.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (ignoreMatrix_[layerA] >> layerB) & 1u;
}

bool Physics2DWorld::layersCollide(int layerA, int layerB) const {
    return !getIgnoreLayerCollision(layerA, layerB);
}

// Reads the layer stored in the collider, not the object's current one; syncCollider must
// therefore update `layer_` before it asks for a refilter. A fixture without a collider collides
// with everything.
bool Physics2DWorld::fixturesCollide(b2Fixture* a, b2Fixture* b) const {
    auto* ca = reinterpret_cast<const Collider2D*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<const Collider2D*>(b->GetUserData().pointer);
    if (!ca || !cb) return true;
    return layersCollide(ca->layer_, cb->layer_);
}

void Physics2DWorld::refilterAll() {
    for (Collider2D* c : colliders_)
        if (c->fixture_) c->fixture_->Refilter();
}

// ---- bodies -------------------------------------------------------------------------------

void Physics2DWorld::addBody(Rigidbody2D& rb) {
    // A body that is already in a world is left as it is.
    if (rb.body_) return;
    Transform& t = rb.transform();
    Vec3 p = t.position();
    b2BodyDef def;
    def.type = toB2Type(rb.bodyType);
    def.position.Set(p.x, p.y);
    def.angle = b2::planeAngle(t.rotation());
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * mathf::kDeg2Rad;
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDrag;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.freezeRotation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.world_ = this;
    // The values Box2D has just been given; applySettings compares the fields with these copies to
    // find later changes.
    rb.appliedType_ = rb.bodyType;
    rb.appliedLinearDrag_ = rb.linearDrag;
    rb.appliedAngularDrag_ = rb.angularDrag;
    rb.appliedGravityScale_ = rb.gravityScale;
    rb.appliedFixedRotation_ = def.fixedRotation;
    // Marks the current pose as known in both directions, so that the next syncBody does not push
    // it in again and afterStep does not write it back unless it changes.
    rb.seenVersion_ = t.version();
    rb.writtenPosition_ = {p.x, p.y};
    rb.writtenAngle_ = def.angle;
    rb.hasMoveTarget_ = rb.hasMoveRotation_ = false;
    bodies_.push_back(&rb);
    // Needs `body_` and `world_` set, because carrierOf accepts only bodies that are in this
    // world.
    reattachAll();
    // buildFixture already does this for each shape it attaches; the call here covers a body that
    // received none.
    applyMass(rb);
}

void Physics2DWorld::removeBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    b2Body* body = rb.body_;
    rb.velocity_ = fromB2(body->GetLinearVelocity());
    rb.angularVelocity_ = body->GetAngularVelocity() * mathf::kRad2Deg;
    // Cleared before the shapes look for a new carrier, so that carrierOf passes this body over
    // and buildFixture does not recompute its mass.
    rb.body_ = nullptr;
    std::erase(bodies_, &rb);
    // The shapes it carried go to another body or stand on their own.
    for (Collider2D* c : colliders_)
        if (c->attached_ == &rb) buildFixture(*c, carrierOf(*c));
    // Must come after the shapes have moved away: DestroyBody frees the fixtures still on the
    // body, which would leave their colliders with dangling pointers.
    world_->DestroyBody(body);
    rb.world_ = nullptr;
    rb.hasMoveTarget_ = rb.hasMoveRotation_ = false;
}

// Scales the mass and inertia Box2D derives from the shapes to the component's mass. A 2 by 1 box
// has mass 2 at unit density; for a mass of 6 its inertia is multiplied by 3. Box2D recomputes its
// own mass data whenever a fixture, the body type or the fixed rotation changes, so this has to
// run again after each of those.
void Physics2DWorld::applyMass(Rigidbody2D& rb) {
    // Recorded even for bodies that are not dynamic, otherwise applySettings would find the mass
    // changed on every step.
    rb.appliedMass_ = rb.mass;
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Shapes give the mass distribution at unit density; the body's mass scales it.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float m = std::max(rb.mass, kMinMass);
    if (md.mass > 0.0f) {
        md.I *= m / md.mass;
        md.mass = m;
    } else {
        md.mass = m;
        md.center.SetZero();
        // Inertia of a unit square about its centre, m(1 + 1) / 12, so that a body without shapes
        // can still be turned by torque.
        md.I = m / 6.0f;
    }
    b->SetMassData(&md);
}

// Hands over only the fields that differ from the applied copies, which lets unchanged bodies stay
// asleep. Changes of type and gravity scale wake the body, since a sleeping one would not show
// them.
void Physics2DWorld::applySettings(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    bool massDirty = rb.mass != rb.appliedMass_;
    if (rb.bodyType != rb.appliedType_) {
        b->SetType(toB2Type(rb.bodyType));
        rb.appliedType_ = rb.bodyType;
        b->SetAwake(true);
        massDirty = true;
    }
    bool fixed = rb.freezeRotation();
    if (fixed != rb.appliedFixedRotation_) {
        b->SetFixedRotation(fixed);
        rb.appliedFixedRotation_ = fixed;
        // SetFixedRotation makes Box2D fall back to the unit-density mass, just as SetType does
        // above.
        massDirty = true;
    }
    if (massDirty) applyMass(rb);
    if (rb.linearDrag != rb.appliedLinearDrag_) {
        b->SetLinearDamping(rb.linearDrag);
        rb.appliedLinearDrag_ = rb.linearDrag;
    }
    if (rb.angularDrag != rb.appliedAngularDrag_) {
        b->SetAngularDamping(rb.angularDrag);
        rb.appliedAngularDrag_ = rb.angularDrag;
    }
    if (rb.gravityScale != rb.appliedGravityScale_) {
        b->SetGravityScale(rb.gravityScale);
        rb.appliedGravityScale_ = rb.gravityScale;
        b->SetAwake(true);
    }
}

void Physics2DWorld::syncBody(Rigidbody2D& rb) {
    applySettings(rb);
    Transform& t = rb.transform();
    // afterStep stored the version left by its own write-back, so a different one means that
    // something else moved the transform.
    if (t.version() == rb.seenVersion_) return;
    // Moved by code: the body follows its transform.
    Vec3 p = t.position();
    float angle = b2::planeAngle(t.rotation());
    rb.body_->SetTransform({p.x, p.y}, angle);
    wakeTouching(rb.body_);
    rb.seenVersion_ = t.version();
    rb.writtenPosition_ = {p.x, p.y};
    rb.writtenAngle_ = angle;
}

// ---- shapes -------------------------------------------------------------------------------

void Physics2DWorld::addCollider(Collider2D& c) {
    if (c.world_) return;
    c.world_ = this;
    // A collider gets a fresh serial each time it is registered. Queued events rely on this to
    // tell a re-enabled collider from the one they were made for.
    c.serial_ = nextSerial_++;
    colliders_.push_back(&c);
    buildFixture(c, carrierOf(c));
}

void Physics2DWorld::removeCollider(Collider2D& c) {
    if (c.world_ != this) return;
    std::erase(colliders_, &c);
    // Contacts it was part of end now; the other party hears of it unless its scene is
    // going away anyway.
    std::vector<Event> ended;
    // Built while `attached_` is still set, because makeEvent takes the velocities from the
    // bodies.
    for (const Pair& p : pairs_)
        if (p.a == &c || p.b == &c) ended.push_back(makeEvent(Moment::Exit, p));
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == &c || p.b == &c; });

    Rigidbody2D* carrier = c.attached_;
    // The fixture goes before its static body, since DestroyBody would free it as well.
    destroyFixture(c);
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    c.attached_ = nullptr;
    c.world_ = nullptr;
    // Losing a fixture made Box2D recompute the mass from the remaining shapes.
    if (carrier && carrier->body_) applyMass(*carrier);

    bool quiet = std::find(unloading_.begin(), unloading_.end(), c.sceneObject().scene()) !=
                 unloading_.end();
    // Handlers run last, when the collider is fully out of the world. Each may remove further
    // colliders, so the other party is checked again before its turn. The removed collider itself
    // gets no report.
    for (const Event& e : ended) {
        if (quiet) break;
        Collider2D& other = e.a == &c ? *e.b : *e.a;
        if (other.world_ == this && other.serial_ == (e.a == &c ? e.serialB : e.serialA))
            deliverTo(other, c, e, e.a != &c, false);
    }
}

// The search starts at the collider's own object and goes up, so the nearest body wins. Bodies
// that are not in this world are passed over and an ancestor further up may carry the shape.
Rigidbody2D* Physics2DWorld::carrierOf(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& comp : t->sceneObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
                rb && rb->body_ && rb->world_ == this)
                return rb;
    return nullptr;
}

// Computes the shape in the frame of the body that holds it. Sizes use the absolute scale: size
// (2,1) under scale (3,-1) gives half extents (3,0.5), and radius 0.5 under scale (2,3) gives 1.5.
// For a shape on a child object it also refreshes the cached relative pose, so it is not a pure
// query.
Collider2D::Built Physics2DWorld::placementOf(Collider2D& c, Rigidbody2D* carrier, bool moved) {
    const Transform& t = c.transform();
    Vec3 ls = t.lossyScale();
    ColliderShape2D s = c.shape();
    Collider2D::Built b;
    b.kind = s.kind;
    b.trigger = c.isTrigger;
    b.halfExtents = {std::max(std::fabs(s.size.x * ls.x) * 0.5f, kMinExtent),
                     std::max(std::fabs(s.size.y * ls.y) * 0.5f, kMinExtent)};
    b.radius =
        std::max(std::fabs(s.radius) * std::max(std::fabs(ls.x), std::fabs(ls.y)), kMinExtent);
    // Here the body has the position and rotation of the collider's own transform, which leaves
    // only the scaled offset.
    if (!carrier || &carrier->sceneObject() == &c.sceneObject()) {
        b.center = {c.offset.x * ls.x, c.offset.y * ls.y};
        b.angle = 0;
        return b;
    }
    // Takes the world offset from the body and turns it back by the body's angle. With the body at
    // (1,0) turned by 90 degrees, a shape centred at (1,2) lies at (2,0) in the body's frame.
    // Without a move the cached pose is kept, so the body's own motion does not shift the shape.
    if (moved || carrier != c.attached_) {
        const Transform& bt = carrier->transform();
        Vec3 world = t.transformPoint(Vec3(c.offset, 0));
        Vec3 origin = bt.position();
        float bodyAngle = b2::planeAngle(bt.rotation());
        c.relativeCenter_ = b2::rotate(Vec2{world.x - origin.x, world.y - origin.y}, -bodyAngle);
        c.relativeAngle_ = b2::planeAngle(t.rotation()) - bodyAngle;
    }
    b.center = c.relativeCenter_;
    b.angle = c.relativeAngle_;
    return b;
}

// The layer is left out on purpose: a new layer needs only a refilter, not a new fixture.
bool Physics2DWorld::sameShape(const Collider2D::Built& a, const Collider2D::Built& b) {
    return a.kind == b.kind && a.trigger == b.trigger && nearly(a.halfExtents, b.halfExtents) &&
           nearly(a.radius, b.radius) && nearly(a.center, b.center) && nearly(a.angle, b.angle);
}

// Replaces the collider's fixture and moves it to `carrier`, or to a static body of its own when
// that is null. It serves for first creation, changed shapes and changed carriers alike.
void Physics2DWorld::buildFixture(Collider2D& c, Rigidbody2D* carrier) {
    Collider2D::Built built = placementOf(c, carrier, true);
    Rigidbody2D* previous = c.attached_;
    destroyFixture(c);
    // The former carrier has lost a shape, so its mass data must be scaled again.
    if (previous && previous != carrier && previous->body_) applyMass(*previous);
    c.attached_ = carrier;

    Transform& t = c.transform();
    b2Body* body;
    if (carrier) {
        // The static body is empty by now, because destroyFixture has already run.
        if (c.ownBody_) world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
        body = carrier->body_;
    } else {
        Vec3 p = t.position();
        float angle = b2::planeAngle(t.rotation());
        if (!c.ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(p.x, p.y);
            def.angle = angle;
            c.ownBody_ = world_->CreateBody(&def);
        } else {
            c.ownBody_->SetTransform({p.x, p.y}, angle);
        }
        body = c.ownBody_;
    }

    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fd;
    if (built.kind == ColliderShape2D::Kind::Circle) {
        circle.m_p = toB2(built.center);
        circle.m_radius = built.radius;
        fd.shape = &circle;
    } else {
        box.SetAsBox(built.halfExtents.x, built.halfExtents.y, toB2(built.center), built.angle);
        fd.shape = &box;
    }
    // applyMass expects unit density and scales the result to the body's mass.
    fd.density = 1.0f;
    fd.friction = kFriction;
    fd.isSensor = built.trigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.layer_ = c.sceneObject().layer();
    c.fixture_ = body->CreateFixture(&fd);
    c.built_ = built;
    c.seenVersion_ = t.version();
    if (carrier) applyMass(*carrier);
    body->SetAwake(true);
}

// Leaves the body in place and its mass unscaled; callers deal with both.
void Physics2DWorld::destroyFixture(Collider2D& c) {
    if (!c.fixture_) return;
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
}

// Rebuilds only the shapes whose nearest body has changed or that have no fixture.
void Physics2DWorld::reattachAll() {
    for (Collider2D* c : colliders_) {
        Rigidbody2D* carrier = carrierOf(*c);
        if (carrier != c->attached_ || !c->fixture_) buildFixture(*c, carrier);
    }
}

void Physics2DWorld::syncCollider(Collider2D& c) {
    Transform& t = c.transform();
    uint64_t version = t.version();
    // Its own body's write-back is not a move of the shape on the body.
    bool carriedHere = c.attached_ && &c.attached_->sceneObject() == &c.sceneObject();
    // When the shape shares an object with its body, a version the body already knows comes from
    // the write-back or from syncBody, and the shape moved along with the body. A changed scale is
    // still noticed, because placementOf reads the scale on each call.
    bool moved =
        version != c.seenVersion_ && !(carriedHere && version == c.attached_->seenVersion_);
    // Reparenting shows as a move; a new ancestor may carry the shape now.
    Rigidbody2D* carrier = moved ? carrierOf(c) : c.attached_;
    Collider2D::Built want = placementOf(c, carrier, moved);
    if (carrier != c.attached_ || !c.fixture_ || !sameShape(want, c.built_)) {
        buildFixture(c, carrier);
        return;
    }
    // A static shape that was only moved keeps its fixture; shifting its body is enough, and
    // whatever rested on it must wake.
    if (moved && c.ownBody_) {
        Vec3 p = t.position();
        c.ownBody_->SetTransform({p.x, p.y}, b2::planeAngle(t.rotation()));
        wakeTouching(c.ownBody_);
    }
    int layer = c.sceneObject().layer();
    if (layer != c.layer_) {
        c.layer_ = layer;
        c.fixture_->Refilter();
    }
    c.seenVersion_ = version;
}

// Bodies go first: syncBody updates their `seenVersion_`, which syncCollider compares against.
void Physics2DWorld::syncTransforms() {
    for (Rigidbody2D* rb : bodies_) syncBody(*rb);
    for (Collider2D* c : colliders_) syncCollider(*c);
}

// ---- stepping -----------------------------------------------------------------------------

void Physics2DWorld::beforeStep(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        // Taken before move targets and frozen axes alter the velocity; Enter events report this
        // value.
        rb->preStepVelocity_ = fromB2(b->GetLinearVelocity());
        if (b->GetType() == b2_staticBody) {
            // Static bodies do not move in a step, so a pending move is dropped instead of waiting
            // for a later change of type.
            rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
            continue;
        }
        if ((rb->hasMoveTarget_ || rb->hasMoveRotation_) && dt > 0.0f) {
            // A requested move becomes the velocity that covers the distance in this one step, so
            // the body meets contacts on its way: 0.5 units at dt 0.02 needs a velocity of 25.
            // afterStep puts the stored velocities back.
            rb->velocityBeforeMove_ = fromB2(b->GetLinearVelocity());
            rb->angularVelocityBeforeMove_ = b->GetAngularVelocity();
            if (rb->hasMoveTarget_)
                b->SetLinearVelocity(toB2((rb->moveTarget_ - fromB2(b->GetPosition())) / dt));
            if (rb->hasMoveRotation_)
                b->SetAngularVelocity((rb->moveRotation_ * mathf::kDeg2Rad - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        bool fx = hasConstraint(rb->constraints, RigidbodyConstraints2D::FreezePositionX);
        bool fy = hasConstraint(rb->constraints, RigidbodyConstraints2D::FreezePositionY);
        // Zeroing the velocity stops the known motion, but gravity and contacts still act during
        // the step. The position is kept so that afterStep can undo what they cause.
        if (fx || fy) {
            b2Vec2 v = b->GetLinearVelocity();
            if (fx) v.x = 0;
            if (fy) v.y = 0;
            b->SetLinearVelocity(v);
            rb->frozenPosition_ = fromB2(b->GetPosition());
        }
    }
}

void Physics2DWorld::afterStep() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody) continue;
        if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
            if (rb->hasMoveTarget_) b->SetLinearVelocity(toB2(rb->velocityBeforeMove_));
            if (rb->hasMoveRotation_) b->SetAngularVelocity(rb->angularVelocityBeforeMove_);
            rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
        }
        bool fx = hasConstraint(rb->constraints, RigidbodyConstraints2D::FreezePositionX);
        bool fy = hasConstraint(rb->constraints, RigidbodyConstraints2D::FreezePositionY);
        if (fx || fy) {
            b2Vec2 p = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            if (fx) p.x = rb->frozenPosition_.x, v.x = 0;
            if (fy) p.y = rb->frozenPosition_.y, v.y = 0;
            // Exact comparison: a body that did not drift along a frozen axis is spared the
            // SetTransform call.
            if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        Vec2 p = fromB2(b->GetPosition());
        float angle = b->GetAngle();
        Transform& t = rb->transform();
        // Writing only real changes keeps a resting body from raising its transform's version at
        // each step.
        if (p != rb->writtenPosition_) {
            // The simulation knows only x and y, so the object's depth is carried over.
            float z = t.position().z;
            t.setPosition({p.x, p.y, z});
            rb->writtenPosition_ = p;
        }
        if (angle != rb->writtenAngle_) {
            t.setRotation(Quat::euler(0, 0, angle * mathf::kRad2Deg));
            rb->writtenAngle_ = angle;
        }
        // Marks the write-back as the body's own, so the next syncBody does not treat it as a move
        // by code.
        rb->seenVersion_ = t.version();
    }
}

// Events are delivered only after Box2D has finished stepping, because it does not allow bodies or
// fixtures to be created or destroyed during Step. Handlers are therefore free to enable and
// disable components.
void Physics2DWorld::onFixedStep(Runtime& rt, float dt) {
    unloading_.clear();
    syncTransforms();
    beforeStep(dt);
    world_->Step(dt, velocityIterations, positionIterations);
    afterStep();
    collectContacts();
    for (size_t i = 0; i < events_.size(); ++i) deliver(events_[i]);
}

void Physics2DWorld::onSceneLoaded(Runtime& rt, Scene& scene) {
    unloading_.clear();
}

void Physics2DWorld::onSceneUnloading(Runtime& rt, Scene& scene) {
    // Colliders of this scene removed from now on send no Exit events; removeCollider looks the
    // scene up here. The list is emptied at the next step or scene load.
    unloading_.push_back(&scene);
}

// Returns the world already installed, if there is one. For a new world it adds the components
// that are already enabled, since a collider's onEnable does nothing when no world is found.
Physics2DWorld& installPhysics2D(Runtime& rt) {
    if (auto* w = rt.service<Physics2DWorld>()) return *w;
    Physics2DWorld& w = rt.addModule(std::make_shared<Physics2DWorld>());
    // Bodies first, so that the shapes find their carriers.
    rt.forEachObject([&](SceneObject& o) {
        for (Rigidbody2D* rb : o.getComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) w.addBody(*rb);
    });
    rt.forEachObject([&](SceneObject& o) {
        for (Collider2D* c : o.getComponents<Collider2D>())
            if (c->isActiveAndEnabled()) w.addCollider(*c);
    });
    return w;
}

}  // namespace rim
