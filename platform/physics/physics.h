/*
 * Offers static calls for casting rays and spheres, finding colliders near a point and changing
 * world-wide physics settings. The class keeps no state of its own: world() is the handle to the
 * world that the class comment describes. The casts answer with a bool, and those that take a hit
 * record report the details through it, while the list forms return or fill a vector. Casts start
 * from the default raycast layers and overlaps from all layers, so the same arguments can see
 * different colliders.
 */
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/physics/physics_types.h"

namespace rim {

class Collider;
class PhysicsWorld;

// Queries and settings of the physics world of the runtime being stepped
// (Runtime::current()). Without an installed world, queries find nothing and an error
// is logged once.
class Physics {
public:
    static constexpr int AllLayers = layers::kAll;
    static constexpr int DefaultRaycastLayers = layers::kDefaultRaycast;
    // A mask, unlike layers::kIgnoreRaycast, which is a bit index: pass it where a layerMask is
    // expected, not as the layer of ignoreLayerCollision().
    static constexpr int IgnoreRaycastLayer = 1 << layers::kIgnoreRaycast;

    static PhysicsWorld* world();

    // The distance comes before the mask, and an int converts to float: raycast(o, d, 4) casts 4
    // units on the default layers and does not select a layer.
    static bool raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Nearest first.
    static std::vector<RaycastHit> raycastAll(
        Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool sphereCast(const Ray& ray, float radius, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> overlapSphere(
        Vec3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // The same into a list the caller keeps, for per-frame use; returns the count.
    static int overlapSphere(Vec3 position, float radius, std::vector<Collider*>& results,
                             int layerMask = AllLayers,
                             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool getIgnoreLayerCollision(int layer1, int layer2);
    static Vec3 gravity();
    static void setGravity(Vec3 g);
    static void syncTransforms();
};

}  // namespace rim
