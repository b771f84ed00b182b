#pragma once

// One Bullet collision object and the colliders it stands for. Internal to this folder.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace rim {
class Collider;
class Rigidbody;
}  // namespace rim

namespace rim::detail {

enum class ActorKind : uint8_t {
    Static,   // one collider without a body
    Trigger,  // one trigger collider, moving with its transform (and its body, if any)
    Body,     // a rigid body: every solid collider under it, as one compound shape
};

struct Actor {
    ActorKind kind = ActorKind::Static;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    std::unique_ptr<btCompoundShape> compound;  // bodies with colliders
    std::unique_ptr<btEmptyShape> empty;        // bodies without colliders
    Collider* collider = nullptr;               // Static and Trigger
    std::vector<Collider*> children;            // Body, by compound child index
    Rigidbody* body = nullptr;                  // Body: its owner; Trigger: the body it rides on
    uint32_t layerBits = 0;                     // layers of the colliders it stands for
    bool inWorld = false;
    // A body of one collider sitting on its centre of mass uses that collider's shape
    // itself: cheaper, and Bullet sweeps only such bodies for continuous detection.
    bool direct = false;

    btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
    // The collider a contact or query hit on child `index` belongs to.
    Collider* colliderAt(int index) const {
        if (kind != ActorKind::Body) return collider;
        if (index >= 0 && index < static_cast<int>(children.size())) return children[index];
        return children.size() == 1 ? children[0] : nullptr;
    }
    bool hasShape() const { return kind != ActorKind::Body || !children.empty(); }
};

inline Actor* actorOf(const btCollisionObject* o) {
    return o ? static_cast<Actor*>(o->getUserPointer()) : nullptr;
}

}  // namespace rim::detail
