/*
 * Gives static access to the physics world of the current runtime. Each call looks the world up
 * again through requireWorld() and forwards to it, so nothing is cached when the current runtime
 * changes. Without a world the calls log an error and return a neutral result: no hit, an empty
 * list or default gravity. Physics::world() is the quiet lookup, for callers that can do without
 * one.
 */
#include "platform/physics/physics.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics_world.h"

namespace rim {

namespace {
// Marks a runtime whose missing physics world has been reported.
struct MissingWorldReported {};

// Reports a missing world once per runtime, using a marker stored among that runtime's services.
// With no current runtime there is nowhere to keep the marker, so each call logs.
PhysicsWorld* requireWorld() {
    PhysicsWorld* w = Physics::world();
    if (w) return w;
    Runtime* rt = Runtime::current();
    if (rt && rt->services().get<MissingWorldReported>()) return nullptr;
    if (rt) rt->services().set(std::make_shared<MissingWorldReported>());
    Log::error("Physics: no physics world in this runtime; call rim::installPhysics first");
    return nullptr;
}
}  // namespace

PhysicsWorld* Physics::world() {
    Runtime* rt = Runtime::current();
    return rt ? rt->service<PhysicsWorld>() : nullptr;
}

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    PhysicsWorld* w = requireWorld();
    // The null stands for the hit record: this overload only tells whether something was struck.
    return w && w->raycast(origin, direction, nullptr, maxDistance, layerMask, q);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    PhysicsWorld* w = requireWorld();
    // Without a world the call stops at w and hit keeps its earlier contents, so read it only
    // after true.
    return w && w->raycast(origin, direction, &hit, maxDistance, layerMask, q);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    // The list stays empty without a world.
    if (PhysicsWorld* w = requireWorld())
        w->raycastAll(origin, direction, hits, maxDistance, layerMask, q);
    return hits;
}

bool Physics::sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    PhysicsWorld* w = requireWorld();
    return w && w->sphereCast(origin, radius, direction, &hit, maxDistance, layerMask, q);
}

bool Physics::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction q) {
    return sphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    std::vector<Collider*> found;
    overlapSphere(position, radius, found, layerMask, q);
    return found;
}

int Physics::overlapSphere(Vec3 position, float radius, std::vector<Collider*>& results,
                           int layerMask, QueryTriggerInteraction q) {
    // Cleared before the world is looked up, so a reused vector shows no colliders from an earlier
    // call even when there is no world.
    results.clear();
    if (PhysicsWorld* w = requireWorld()) w->overlapSphere(position, radius, results, layerMask, q);
    return static_cast<int>(results.size());
}

void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = requireWorld()) w->ignoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::getIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* w = requireWorld();
    // False without a world, the same answer as for layers that do collide.
    return w && w->getIgnoreLayerCollision(layer1, layer2);
}

Vec3 Physics::gravity() {
    PhysicsWorld* w = requireWorld();
    // Callers that compute with gravity get a usable vector even without a world; setGravity() has
    // no effect on this fallback.
    return w ? w->gravity() : Vec3{0, -9.81f, 0};
}

void Physics::setGravity(Vec3 g) {
    if (PhysicsWorld* w = requireWorld()) w->setGravity(g);
}

void Physics::syncTransforms() {
    if (PhysicsWorld* w = requireWorld()) w->syncTransforms();
}

}  // namespace rim
