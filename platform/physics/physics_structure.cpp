// Which Bullet object each collider and body stands in, and keeping those objects in
// step with the components' settings.

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"

namespace rim {

using detail::Actor;
using detail::ActorKind;

namespace {

// Bullet treats mass 0 as immovable, so a dynamic body gets at least this.
constexpr float kMinMass = 1e-7f;
constexpr float kSleepLinear = 0.15f;
constexpr float kSleepAngular = 0.15f;

// Bullet damps by (1 - d)^dt per step; the drag setting means v / (1 + drag * dt).
float bulletDamping(float drag, float dt) {
    if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. Drag 1 at dt 0.02 gives 1.02^-50, about 0.37,
    // so d is about 0.63, and 0.37^0.02 is about 0.98, the wanted 1 / 1.02.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btVector3 axisFactors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return btVector3(hasConstraint(c, x) ? 0 : 1, hasConstraint(c, y) ? 0 : 1,
                     hasConstraint(c, z) ? 0 : 1);
}

// Reads the shape set on the object, so a new shape must be set first. A body without colliders
// gets 0.1 * mass per axis, 0.2 for mass 2, since Bullet takes zero inertia as an axis that cannot
// turn.
btVector3 bodyInertia(const Actor& a, float mass) {
    btVector3 inertia(0, 0, 0);
    if (a.children.empty())
        inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
    else
        a.object->getCollisionShape()->calculateLocalInertia(mass, inertia);
    return inertia;
}

// Checks x, y and z of the rotation but not w, so q and -q both count as no turn. The position
// limit is squared: 1e-12 means 1e-6 units.
bool isIdentity(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return t.getOrigin().length2() < 1e-12f &&
           btFabs(q.x()) + btFabs(q.y()) + btFabs(q.z()) < 1e-6f;
}

}  // namespace

btTransform colliderWorldPose(const Collider& c) {
    const Transform& t = c.transform();
    return toBt(t.transformPoint(c.shapeCenter()), t.rotation());
}

btTransform bodyObjectPose(const Rigidbody& rb) {
    const Transform& t = rb.transform();
    return toBt(t.position(), t.rotation());
}

// Finds the nearest body on the collider's own object or above it. Bodies not in this world are
// passed over, which destroyBody() relies on to send colliders further up.
Rigidbody* PhysicsWorld::Impl::findBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody* rb = t->sceneObject().getComponent<Rigidbody>())
            if (rb->physicsSlot().world == &self) return rb;
    return nullptr;
}

// place() calls this while the collider stands in no actor, so no object in the world uses the
// shape being replaced. The user pointer is what overlap queries read to find the collider.
void PhysicsWorld::Impl::rebuildShape(Collider& c) {
    ColliderSlot& s = c.physicsSlot();
    Vec3 scale = absScale(c.transform().lossyScale());
    s.shape = c.createShape(scale);
    s.shape->setUserPointer(&c);
    s.builtScale = scale;
    c.markShapeBuilt();
}

void PhysicsWorld::Impl::updateLayerBits(Actor& a) {
    if (a.kind != ActorKind::Body) {
        a.layerBits = 1u << a.collider->sceneObject().layer();
        return;
    }
    a.layerBits = 0;
    for (Collider* c : a.children) a.layerBits |= 1u << c->sceneObject().layer();
}

void PhysicsWorld::Impl::addObject(Actor& a) {
    if (a.inWorld) return;
    if (a.kind == ActorKind::Body)
        world.addRigidBody(a.rigid());
    else
        world.addCollisionObject(a.object.get());
    a.inWorld = true;
}

void PhysicsWorld::Impl::removeObject(Actor& a) {
    if (!a.inWorld) return;
    // Before the removal, which drops the manifolds that tell who touches the object.
    wakeTouching(a.object.get());
    if (a.kind == ActorKind::Body)
        world.removeRigidBody(a.rigid());
    else
        world.removeCollisionObject(a.object.get());
    a.inWorld = false;
}

void PhysicsWorld::Impl::wakeTouching(const btCollisionObject* o) {
    // Bodies resting on something that goes away must not stay asleep in the air.
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* other = nullptr;
        if (m->getBody0() == o) other = m->getBody1();
        if (m->getBody1() == o) other = m->getBody0();
        if (other) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void PhysicsWorld::Impl::refilter(Actor& a) {
    // Re-entering the broadphase runs every pair through the filter again.
    if (!a.inWorld) return;
    removeObject(a);
    addObject(a);
}

// ---- colliders --------------------------------------------------------------------------

void PhysicsWorld::Impl::place(Collider& c) {
    ColliderSlot& s = c.physicsSlot();
    if (s.actor) return;
    const Transform& t = c.transform();
    if (!s.shape || absScale(t.lossyScale()) != s.builtScale || c.shapeChanged()) rebuildShape(c);
    s.builtTrigger = c.isTrigger;
    s.seenVersion = t.version();
    s.seenLayer = c.sceneObject().layer();
    Rigidbody* rb = findBody(c);
    if (rb && !c.isTrigger) {
        Actor& a = *rb->physicsSlot().actor;
        // A solid collider under a body has no object of its own: it joins the body's children,
        // and rebuildBody() gives it its childIndex. Inside a batch that happens later, but
        // s.actor is set now, so it already counts as placed.
        a.children.push_back(&c);
        s.actor = &a;
        requestRebuild(*rb);
        return;
    }
    auto actor = std::make_unique<Actor>();
    actor->kind = c.isTrigger ? ActorKind::Trigger : ActorKind::Static;
    actor->collider = &c;
    // Null for a static collider, since a solid one with a body has returned above; a trigger
    // keeps its own object and notes the body it rides on.
    actor->body = rb;
    actor->object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *actor->object;
    o.setCollisionShape(s.shape.get());
    btTransform pose = colliderWorldPose(c);
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    int flags =
        btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Triggers stay awake so that sleeping bodies are still seen inside them.
    o.setActivationState(c.isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    o.setUserPointer(actor.get());
    updateLayerBits(*actor);
    s.actor = actor.get();
    s.ownActor = std::move(actor);
    addObject(*s.actor);
}

void PhysicsWorld::Impl::unplace(Collider& c) {
    ColliderSlot& s = c.physicsSlot();
    Actor* a = s.actor;
    if (!a) return;
    s.actor = nullptr;
    s.childIndex = -1;
    if (a->kind == ActorKind::Body) {
        eraseValue(a->children, &c);
        // At once: the compound must not keep a shape its collider may free.
        rebuildBody(*a->body);
        return;
    }
    removeObject(*a);
    s.ownActor.reset();
}

void PhysicsWorld::Impl::reattachUnder(SceneObject& root) {
    for (Collider* c : root.getComponentsInChildren<Collider>(true)) {
        if (c->physicsSlot().world != &self || c->isWheel()) continue;
        Actor* a = c->physicsSlot().actor;
        Rigidbody* have = a ? a->body : nullptr;
        // The owner is unchanged; a static collider matches when both are null. A collider without
        // an actor goes on to place(), and unplace() does nothing for it.
        if (a && findBody(*c) == have) continue;
        unplace(*c);
        place(*c);
    }
}

// ---- bodies -----------------------------------------------------------------------------

void PhysicsWorld::Impl::requestRebuild(Rigidbody& rb) {
    // Outside a batch the rebuild is immediate; inside, the body is queued once, so five colliders
    // joining it cost one rebuild.
    if (batch == 0) {
        rebuildBody(rb);
        return;
    }
    if (std::find(pendingRebuild.begin(), pendingRebuild.end(), &rb) == pendingRebuild.end())
        pendingRebuild.push_back(&rb);
}

void PhysicsWorld::Impl::endBatch() {
    // Batches nest, and the outermost one does the work. By then batch is 0, so a rebuild
    // requested from here on runs at once.
    if (--batch > 0) return;
    for (size_t i = 0; i < pendingRebuild.size(); ++i)
        if (pendingRebuild[i]->physicsSlot().world == &self) rebuildBody(*pendingRebuild[i]);
    pendingRebuild.clear();
}

void PhysicsWorld::Impl::createBody(Rigidbody& rb) {
    BodySlot& s = rb.physicsSlot();
    // Must be set before reattachUnder(), because findBody() accepts only bodies of this world.
    s.world = &self;
    bodies.push_back(&rb);
    auto actor = std::make_unique<Actor>();
    actor->kind = ActorKind::Body;
    actor->body = &rb;
    s.actor = std::move(actor);
    beginBatch();
    requestRebuild(rb);
    reattachUnder(rb.sceneObject());
    endBatch();
}

void PhysicsWorld::Impl::destroyBody(Rigidbody& rb) {
    BodySlot& s = rb.physicsSlot();
    Actor& a = *s.actor;
    if (btRigidBody* body = a.rigid()) {
        // Kept in the slot, where rebuildBody() picks them up if the body is created again.
        s.velocity = fromBt(body->getLinearVelocity());
        s.angularVelocity = fromBt(body->getAngularVelocity());
    }
    removeObject(a);
    // Released by hand, as unplace() would rebuild the compound once for each collider.
    for (Collider* c : a.children) {
        c->physicsSlot().actor = nullptr;
        c->physicsSlot().childIndex = -1;
    }
    a.children.clear();
    eraseValue(bodies, &rb);
    s.world = nullptr;  // from here on findBody passes over it
    beginBatch();
    // Its colliders become static or join a body further up; its triggers stop riding it.
    for (Collider* c : rb.sceneObject().getComponentsInChildren<Collider>(true)) {
        ColliderSlot& cs = c->physicsSlot();
        if (cs.world != &self || c->isWheel()) continue;
        // Goes on with the colliders just released and with triggers riding this body; those of
        // other bodies and static ones stay.
        if (cs.actor && cs.actor->body != &rb) continue;
        unplace(*c);
        place(*c);
    }
    endBatch();
    s.actor.reset();
}

// Builds the compound, mass and pose anew from the current children and carries the velocities
// over. The object leaves the world meanwhile and returns at the end; the btRigidBody itself is
// kept once made.
void PhysicsWorld::Impl::rebuildBody(Rigidbody& rb) {
    BodySlot& s = rb.physicsSlot();
    Actor& a = *s.actor;
    btRigidBody* body = a.rigid();
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (body) {
        linear = body->getLinearVelocity();
        angular = body->getAngularVelocity();
        removeObject(a);
    }

    // Child poses relative to the body's object, then the centre of mass among them.
    const Transform& t = rb.transform();
    Vec3 origin = t.position();
    Quat rotation = t.rotation();
    Quat inverse = Quat::inverse(rotation);
    Vec3 weighted;
    float volume = 0;
    for (Collider* c : a.children) {
        Vec3 centre = inverse * (c->transform().transformPoint(c->shapeCenter()) - origin);
        float v = c->shapeVolume(c->physicsSlot().builtScale);
        // Weighted by volume: volumes 1 at x 0 and 3 at x 4 give a centre at x 12 / 4 = 3. With no
        // volume the body's origin is used.
        weighted += centre * v;
        volume += v;
    }
    Vec3 com =
        rb.automaticCenterOfMass ? (volume > 0 ? weighted / volume : Vec3{}) : rb.centerOfMass;

    auto compound = std::make_unique<btCompoundShape>();
    for (size_t i = 0; i < a.children.size(); ++i) {
        Collider* c = a.children[i];
        const Transform& ct = c->transform();
        Vec3 centre = inverse * (ct.transformPoint(c->shapeCenter()) - origin);
        Quat local = inverse * ct.rotation();
        // Bullet puts a body's origin at its centre of mass, so children move by -com: with the
        // centre at x 3, those at 0 and 4 land at -3 and 1.
        compound->addChildShape(toBt(centre - com, local), c->physicsSlot().shape.get());
        c->physicsSlot().childIndex = static_cast<int>(i);
        c->physicsSlot().actor = &a;
        c->physicsSlot().seenVersion = ct.version();
    }
    if (!a.empty) a.empty = std::make_unique<btEmptyShape>();
    a.direct = a.children.size() == 1 && isIdentity(compound->getChildTransform(0));
    btCollisionShape* shape = a.children.empty() ? static_cast<btCollisionShape*>(a.empty.get())
                              : a.direct         ? compound->getChildShape(0)
                                                 : compound.get();

    bool kinematic = rb.isKinematic;
    float mass = kinematic ? 0.0f : std::max(rb.mass, kMinMass);
    // The previous compound lives on until the body has its new shape, then goes at old.reset().
    std::unique_ptr<btCompoundShape> old = std::move(a.compound);
    a.compound = std::move(compound);
    if (!body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape);
        a.object = std::make_unique<btRigidBody>(info);
        body = a.rigid();
        body->setUserPointer(&a);
        body->setSleepingThresholds(kSleepLinear, kSleepAngular);
        linear = toBt(s.velocity);
        angular = toBt(s.angularVelocity);
    } else {
        body->setCollisionShape(shape);
    }
    body->setMassProps(mass, kinematic ? btVector3(0, 0, 0) : bodyInertia(a, mass));
    old.reset();

    // After setMassProps(), which marks a body of mass 0 as static; a kinematic body must carry
    // the kinematic flag instead.
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    // Forced, because setActivationState() does not leave DISABLE_DEACTIVATION, and a body that
    // stops being kinematic has to become able to sleep again.
    if (kinematic)
        body->forceActivationState(DISABLE_DEACTIVATION);
    else
        body->forceActivationState(ACTIVE_TAG);
    body->setDeactivationTime(0);

    btTransform pose(toBt(rotation), toBt(origin + rotation * com));
    body->setCenterOfMassTransform(pose);
    // Bullet derives a kinematic body's velocity from the change between this pose and the next,
    // so a stale one would look like a jump.
    body->setInterpolationWorldTransform(pose);
    body->setLinearVelocity(kinematic ? btVector3(0, 0, 0) : linear);
    body->setAngularVelocity(kinematic ? btVector3(0, 0, 0) : angular);
    body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body->setInterpolationAngularVelocity(btVector3(0, 0, 0));

    // Recorded before applySettings(), which would otherwise find a difference in them and call
    // rebuildBody() again without end.
    s.isKinematic = kinematic;
    s.automaticCenterOfMass = rb.automaticCenterOfMass;
    s.centerOfMass = rb.centerOfMass;
    s.comOffset = com;
    s.mass = rb.mass;
    s.seenVersion = t.version();
    // Everything else is given again below.
    s.drag = s.angularDrag = -1;
    // Set to the opposite, so the comparison in applySettings() is sure to differ.
    s.useGravity = !rb.useGravity;
    s.constraints = static_cast<RigidbodyConstraints>(-1);
    s.collisionDetectionMode = static_cast<CollisionDetectionMode>(-1);
    applySettings(rb);

    updateLayerBits(a);
    if (a.children.empty()) a.layerBits = 1u << rb.sceneObject().layer();
    addObject(a);
}

// Compares the component with the values last given to Bullet, kept in the slot, and passes on
// what differs. Kinematic state and centre of mass affect mass, shape and pose, so they go through
// rebuildBody(), which calls back here.
void PhysicsWorld::Impl::applySettings(Rigidbody& rb) {
    BodySlot& s = rb.physicsSlot();
    Actor& a = *s.actor;
    btRigidBody* body = a.rigid();
    if (!body || rb.isKinematic != s.isKinematic ||
        rb.automaticCenterOfMass != s.automaticCenterOfMass ||
        (!rb.automaticCenterOfMass && !(rb.centerOfMass == s.centerOfMass))) {
        rebuildBody(rb);
        return;
    }
    if (rb.mass != s.mass) {
        s.mass = rb.mass;
        if (!s.isKinematic) {
            float mass = std::max(rb.mass, kMinMass);
            body->setMassProps(mass, bodyInertia(a, mass));
            // setMassProps() changes the local inertia; this carries it to the world-space tensor.
            // rebuildBody() gets the same from setCenterOfMassTransform().
            body->updateInertiaTensor();
        }
    }
    // The coefficient depends on the step length, so a new stepSize alone also brings it up to
    // date.
    if (rb.drag != s.drag || rb.angularDrag != s.angularDrag || s.dampingStep != stepSize) {
        s.drag = rb.drag;
        s.angularDrag = rb.angularDrag;
        s.dampingStep = stepSize;
        body->setDamping(bulletDamping(rb.drag, stepSize), bulletDamping(rb.angularDrag, stepSize));
    }
    if (rb.useGravity != s.useGravity) {
        s.useGravity = rb.useGravity;
        int flags = body->getFlags();
        if (rb.useGravity) {
            body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(world.getGravity());
        } else {
            // Without the flag, addRigidBody() would give the body the world's gravity again at
            // its next entry.
            body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0, 0, 0));
        }
        body->activate(true);
    }
    if (rb.constraints != s.constraints) {
        s.constraints = rb.constraints;
        using RC = RigidbodyConstraints;
        body->setLinearFactor(axisFactors(rb.constraints, RC::FreezePositionX, RC::FreezePositionY,
                                          RC::FreezePositionZ));
        body->setAngularFactor(axisFactors(rb.constraints, RC::FreezeRotationX, RC::FreezeRotationY,
                                           RC::FreezeRotationZ));
        body->activate(true);
    }
    if (rb.collisionDetectionMode != s.collisionDetectionMode) {
        s.collisionDetectionMode = rb.collisionDetectionMode;
        // Bullet sweeps only bodies with a single convex shape (see Actor::direct).
        if (rb.collisionDetectionMode == CollisionDetectionMode::Continuous &&
            !a.children.empty()) {
            btVector3 lo, hi;
            body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 size = hi - lo;
            // The floor keeps a flat shape from giving threshold 0, which turns sweeping off. For
            // sides of 1, 0.2 and 2 the smallest is 0.2, so sweeping starts above 0.1 units per
            // step, with a sphere of radius 0.08.
            float smallest = std::max<float>(std::min({size.x(), size.y(), size.z()}), kMinExtent);
            body->setCcdMotionThreshold(0.5f * smallest);
            body->setCcdSweptSphereRadius(0.4f * smallest);
        } else {
            body->setCcdMotionThreshold(0);
        }
    }
}

}  // namespace rim
