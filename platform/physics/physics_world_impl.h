#pragma once

// The Bullet side of the physics world. Internal to this folder.

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/object.h"
#include "platform/physics/physics_actor.h"
#include "platform/physics/physics_world.h"

namespace rim {

class SceneObject;
class WheelCollider;

namespace detail {

// Broadphase pairing: layer matrix, and which kinds of actors meet at all.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const uint32_t* matrix) : matrix_(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    bool allowed(const Actor& a, const Actor& b) const;

private:
    const uint32_t* matrix_;
};

bool layerBitsCollide(const uint32_t* matrix, uint32_t a, uint32_t b);

// One touching point of a collider pair, as found after a step.
struct ContactRecord {
    uint32_t lo = 0, hi = 0;  // serials of the two colliders, lo < hi
    uint32_t order = 0;       // position in the dispatcher's walk
    Collider* a = nullptr;    // the collider with serial lo
    Collider* b = nullptr;
    bool trigger = false;
    Vec3 point;
    Vec3 normalOnA;  // from b towards a
    float separation = 0;
    float impulse = 0;
};

struct PairState {
    uint32_t lo = 0, hi = 0;
    Ref<Collider> a, b;
    bool trigger = false;
    uint32_t first = 0, count = 0;  // its records
};

// Per-wheel values between the ray pass and the force pass of a step.
struct WheelScratch {
    WheelCollider* wheel = nullptr;
    Rigidbody* body = nullptr;
    bool grounded = false;
};

}  // namespace detail

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& self;
    uint32_t layerMatrix[32];
    detail::PairFilter filter{layerMatrix};
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<Collider*> colliders;  // registered solid and trigger colliders, in order
    std::vector<WheelCollider*> wheels;
    std::vector<Rigidbody*> bodies;
    uint32_t nextSerial = 1;
    float stepSize = 0.02f;
    int batch = 0;
    std::vector<Rigidbody*> pendingRebuild;

    std::vector<detail::ContactRecord> records;
    std::vector<detail::PairState> pairs, previousPairs;
    std::vector<detail::WheelScratch> wheelScratch;

    // ---- structure (physics_structure.cpp) ----
    Rigidbody* findBody(const Collider& c) const;
    void place(Collider& c);
    void unplace(Collider& c);
    void rebuildShape(Collider& c);
    void createBody(Rigidbody& rb);
    void destroyBody(Rigidbody& rb);
    void rebuildBody(Rigidbody& rb);
    // Rebuilds asked for between these two run once, at the end.
    void beginBatch() { ++batch; }
    void endBatch();
    void requestRebuild(Rigidbody& rb);
    // Re-places the colliders under `root` whose body is no longer the one they are on.
    void reattachUnder(SceneObject& root);
    void applySettings(Rigidbody& rb);
    void addObject(detail::Actor& a);
    void removeObject(detail::Actor& a);
    void wakeTouching(const btCollisionObject* o);
    void refilter(detail::Actor& a);
    void updateLayerBits(detail::Actor& a);

    // ---- per step (physics_sync.cpp) ----
    void syncBodies();
    void syncColliders();
    void holdConstraints();
    void writeBack();

    // ---- wheels (wheel_simulation.cpp) ----
    void simulateWheels(float dt);

    // ---- contacts (physics_contacts.cpp) ----
    void gatherContacts();
    void deliverContacts();

    // ---- queries (physics_queries.cpp) ----
    bool rayClosest(Vec3 from, Vec3 to, int mask, bool triggers, const detail::Actor* ignore,
                    RaycastHit* hit);
    bool hitTriggers(QueryTriggerInteraction q) const;
};

// Removes one value from a list, keeping the order of the rest.
template <class T>
void eraseValue(std::vector<T*>& list, const T* value) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == value) {
            list.erase(it);
            return;
        }
}

// Body pose helpers shared by the structure and sync code.
btTransform colliderWorldPose(const Collider& c);
btTransform bodyObjectPose(const Rigidbody& rb);

}  // namespace rim
