#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/physics/physics_types.h"

namespace rim {

class Collider;
class Rigidbody;
class Runtime;

// The 3D physics of a runtime, on Bullet. Each physics tick it takes up what moved or
// changed in the scenes, runs the wheels, steps the simulation once by the fixed step,
// writes the bodies' poses to their transforms and delivers the contact moments.
// Install it once per runtime with installPhysics().
class PhysicsWorld : public RuntimeModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void onFixedStep(Runtime& rt, float dt) override;
    // One step of `dt` seconds (what a physics tick runs).
    void step(float dt);
    // Brings the simulation up to date with transforms moved since the last step, so that
    // queries see them (steps do this themselves).
    void syncTransforms();

    Vec3 gravity() const;
    void setGravity(Vec3 g);
    // The layer collision matrix: whether colliders on layers a and b ignore each other.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;
    // The layers that collide with `layer`, as a mask.
    int collisionMask(int layer) const;
    // Whether queries report trigger colliders when they are not told.
    bool queriesHitTriggers = true;

    // Queries; `direction` need not be normalised. Distances are capped to kQueryRange.
    bool raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance = kInfinity,
                 int layerMask = layers::kDefaultRaycast,
                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first, one per collider.
    void raycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& hits,
                    float maxDistance = kInfinity, int layerMask = layers::kDefaultRaycast,
                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray. Colliders the sphere overlaps at its start are not
    // reported. The hit point is where the sphere touches the surface.
    bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit,
                    float maxDistance = kInfinity, int layerMask = layers::kDefaultRaycast,
                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the sphere, in the broadphase's order.
    void overlapSphere(Vec3 center, float radius, std::vector<Collider*>& colliders,
                       int layerMask = layers::kAll,
                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    size_t bodyCount() const;
    size_t colliderCount() const;
    size_t contactPairCount() const;

    // Registration, called by the components as they are enabled and disabled.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    // Brings a body's Bullet side up to date with its settings.
    void refreshBody(Rigidbody& b);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// Adds the physics world to a runtime (once; a second call returns the first world) and
// takes up the colliders and bodies already enabled in its scenes.
PhysicsWorld& installPhysics(Runtime& rt);

}  // namespace rim
