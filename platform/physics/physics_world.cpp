/*
 * Sets up and drives the Bullet simulation: it decides which objects may meet and how their
 * materials combine, keeps the registered bodies, colliders and wheels, and runs the step. The
 * layer matrix is the central shared state: the broadphase filter reads it for whole actors, and a
 * second callback reads it again for the children of compounds. Changing it therefore also means
 * filtering existing pairs anew. Components take part only once registered, and bodies are best
 * registered before the colliders that join them.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace rim {

namespace {

// The shape's user pointer leads back to its collider. A shape without one, or a collider without
// a material, gets the default, so combineMaterials has two materials to work with.
const PhysicMaterial& materialOf(const btCollisionObjectWrapper* w) {
    if (auto* c = static_cast<const Collider*>(w->getCollisionShape()->getUserPointer()))
        if (const PhysicMaterial* m = c->material.get()) return *m;
    return PhysicMaterial::defaultMaterial();
}

// Friction and bounciness of a new contact point, from both colliders' materials.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const PhysicMaterial& m0 = materialOf(w0);
    const PhysicMaterial& m1 = materialOf(w1);
    cp.m_combinedFriction = PhysicMaterial::combine(m0.dynamicFriction, m0.frictionCombine,
                                                    m1.dynamicFriction, m1.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterial::combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return true;
}

// The layer matrix between the child colliders of compound bodies.
bool childPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
    auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
    // With no collider behind a shape, or no world behind the first collider, there is no matrix
    // to ask, so the pair is let through.
    if (!c0 || !c1 || !c0->physicsSlot().world) return true;
    return layers::inMask(c0->physicsSlot().world->collisionMask(c0->sceneObject().layer()),
                          c1->sceneObject().layer());
}

bool validLayer(int layer) {
    return layer >= 0 && layer < 32;
}

}  // namespace

namespace detail {

// Tells whether some layer in a collides with some layer in b. With a = 5 (layers 0 and 2) and b =
// 8 (layer 3), it looks for bit 3 in rows 0 and 2. Only the rows of a are read, so the matrix must
// be symmetric. An empty set on either side gives false.
bool layerBitsCollide(const uint32_t* matrix, uint32_t a, uint32_t b) {
    for (int layer = 0; a != 0; ++layer, a >>= 1)
        if ((a & 1u) && (matrix[layer] & b)) return true;
    return false;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const Actor* a = actorOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Actor* b = actorOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a && b && allowed(*a, *b);
}

namespace {
bool moves(const Actor& a) {
    return a.body && !a.body->physicsSlot().isKinematic;
}
}  // namespace

bool PairFilter::allowed(const Actor& a, const Actor& b) const {
    if (!a.hasShape() || !b.hasShape()) return false;
    if (!a.body && !b.body) return false;  // static against static never meets
    if (a.body && a.body == b.body) return false;
    if (!layerBitsCollide(matrix_, a.layerBits, b.layerBits)) return false;
    // Triggers pass before the motion test, so a kinematic body is enough to set one off.
    if (a.kind == ActorKind::Trigger || b.kind == ActorKind::Trigger) return true;
    return moves(a) || moves(b);  // kinematic and static solids do not collide
}

}  // namespace detail

// ---- world ------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : self(owner) {
    std::fill(std::begin(layerMatrix), std::end(layerMatrix), 0xFFFFFFFFu);
    // The filter replaces Bullet's own group and mask test for new pairs.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Static colliders are updated when they move, not every step.
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_useContinuous = true;
    // These three hooks are global to Bullet, not per world, so the functions keep no world state;
    // childPairAllowed finds its world through the collider. Bullet calls the first one only when
    // one of the objects carries the custom material callback flag.
    gContactAddedCallback = &combineMaterials;
    gCompoundChildShapePairCallback = &childPairAllowed;
    gCompoundCompoundChildShapePairCallback = &childPairAllowed;
    records.reserve(256);
    pairs.reserve(64);
    previousPairs.reserve(64);
}

PhysicsWorld::Impl::~Impl() {
    // Objects leave the Bullet world before anything is freed, because Bullet keeps raw pointers
    // to them. The actors then go before the colliders' shapes, which their objects may still
    // point to.
    for (Rigidbody* rb : bodies) {
        BodySlot& s = rb->physicsSlot();
        if (s.actor && s.actor->inWorld) world.removeRigidBody(s.actor->rigid());
    }
    for (Collider* c : colliders) {
        ColliderSlot& s = c->physicsSlot();
        if (s.ownActor && s.ownActor->inWorld)
            world.removeCollisionObject(s.ownActor->object.get());
    }
    for (Rigidbody* rb : bodies) {
        BodySlot& s = rb->physicsSlot();
        s.actor.reset();
        s.world = nullptr;
    }
    for (Collider* c : colliders) {
        ColliderSlot& s = c->physicsSlot();
        s.ownActor.reset();
        s.actor = nullptr;
        s.shape.reset();
        s.world = nullptr;
    }
    for (WheelCollider* w : wheels) w->physicsSlot().world = nullptr;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::onFixedStep(Runtime&, float dt) {
    step(dt);
}

void PhysicsWorld::step(float dt) {
    // Written this way round so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    Impl& m = *impl_;
    m.stepSize = dt;
    // Bodies go before colliders, since a child's place is computed from its body's transform and
    // centre of mass. Wheels follow both, so that they work on current poses.
    m.syncBodies();
    m.syncColliders();
    m.simulateWheels(dt);
    // Exactly one Bullet step per tick, of the tick's length: the same inputs give the
    // same results.
    m.world.stepSimulation(dt, 0, dt);
    // Locked axes are restored before the poses are written, and contacts are delivered last, when
    // the transforms already hold the new poses.
    m.holdConstraints();
    m.writeBack();
    m.gatherContacts();
    m.deliverContacts();
}

void PhysicsWorld::syncTransforms() {
    impl_->syncBodies();
    impl_->syncColliders();
}

Vec3 PhysicsWorld::gravity() const {
    return fromBt(impl_->world.getGravity());
}

void PhysicsWorld::setGravity(Vec3 g) {
    impl_->world.setGravity(toBt(g));
    for (Rigidbody* rb : impl_->bodies)
        if (rb->physicsSlot().actor) rb->physicsSlot().actor->rigid()->activate(true);
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::error("ignoreLayerCollision: layers must be 0 to 31, got " + std::to_string(a) +
                   " and " + std::to_string(b));
        return;
    }
    Impl& m = *impl_;
    // Row a is enough to notice a change, since both rows are written together and the matrix
    // stays symmetric.
    uint32_t before = m.layerMatrix[a];
    if (ignore) {
        m.layerMatrix[a] &= ~(1u << b);
        m.layerMatrix[b] &= ~(1u << a);
    } else {
        m.layerMatrix[a] |= 1u << b;
        m.layerMatrix[b] |= 1u << a;
    }
    if (before == m.layerMatrix[a]) return;
    // Pairs already found were filtered with the old matrix.
    uint32_t touched = (1u << a) | (1u << b);
    // Colliders that are part of a body's actor are covered by this loop; the next one takes those
    // with an actor of their own.
    for (Rigidbody* rb : m.bodies)
        if (rb->physicsSlot().actor && (rb->physicsSlot().actor->layerBits & touched))
            m.refilter(*rb->physicsSlot().actor);
    for (Collider* c : m.colliders)
        if (c->physicsSlot().ownActor && (c->physicsSlot().ownActor->layerBits & touched))
            m.refilter(*c->physicsSlot().ownActor);
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const {
    // An invalid layer counts as not ignored here, while collisionMask gives it an empty mask.
    if (!validLayer(a) || !validLayer(b)) return false;
    return (impl_->layerMatrix[a] & (1u << b)) == 0;
}

int PhysicsWorld::collisionMask(int layer) const {
    return validLayer(layer) ? static_cast<int>(impl_->layerMatrix[layer]) : 0;
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}
size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size() + impl_->wheels.size();
}
size_t PhysicsWorld::contactPairCount() const {
    return impl_->previousPairs.size();
}

// ---- registration -----------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    ColliderSlot& s = c.physicsSlot();
    // A collider belongs to one world at a time, so a repeated call does nothing.
    if (s.world) return;
    s.world = this;
    // A collider that is removed and added again gets a new, higher serial. Contact pairs are
    // ordered by these numbers.
    s.serial = impl_->nextSerial++;
    // Wheels are not placed as Bullet objects here; they only join the list for the wheel pass.
    if (c.isWheel()) {
        impl_->wheels.push_back(static_cast<WheelCollider*>(&c));
        return;
    }
    impl_->colliders.push_back(&c);
    impl_->place(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    ColliderSlot& s = c.physicsSlot();
    if (s.world != this) return;
    Impl& m = *impl_;
    if (c.isWheel()) {
        eraseValue(m.wheels, static_cast<const WheelCollider*>(&c));
    } else {
        // Taking the collider out comes first, while its shape and actor still exist; the slot is
        // cleared afterwards.
        m.unplace(c);
        eraseValue(m.colliders, &c);
    }
    s.shape.reset();
    s.ownActor.reset();
    s.actor = nullptr;
    s.world = nullptr;
}

void PhysicsWorld::addBody(Rigidbody& b) {
    if (b.physicsSlot().world) return;
    impl_->createBody(b);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    if (b.physicsSlot().world != this) return;
    impl_->destroyBody(b);
}

void PhysicsWorld::refreshBody(Rigidbody& b) {
    // A body that is not registered here is left alone. syncBodies applies the settings before
    // each step as well, so this call only makes them take effect sooner.
    if (b.physicsSlot().world == this) impl_->applySettings(b);
}

PhysicsWorld& installPhysics(Runtime& rt) {
    if (PhysicsWorld* existing = rt.service<PhysicsWorld>()) return *existing;
    PhysicsWorld& world = rt.addModule(std::make_shared<PhysicsWorld>());
    // Components enabled before the world existed: bodies first, so that colliders
    // join them directly.
    rt.forEachObject([&](SceneObject& o) {
        // Inactive objects and disabled components are passed over, as they register when they are
        // enabled.
        if (!o.activeInHierarchy()) return;
        for (Rigidbody* rb : o.getComponents<Rigidbody>())
            if (rb->enabled()) world.addBody(*rb);
    });
    rt.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (Collider* c : o.getComponents<Collider>())
            if (c->enabled()) world.addCollider(*c);
    });
    return world;
}

}  // namespace rim
