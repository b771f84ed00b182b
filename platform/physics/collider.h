#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class btCollisionShape;

namespace rim {

class PhysicMaterial;
class PhysicsWorld;
class Rigidbody;

namespace detail {
struct Actor;
}

// Bookkeeping the physics world keeps on each collider while it is registered.
struct ColliderSlot {
    PhysicsWorld* world = nullptr;
    detail::Actor* actor = nullptr;  // the Bullet object the shape is part of
    int childIndex = -1;             // index in a body's compound shape
    uint32_t serial = 0;             // registration order in the world, for stable ordering
    uint64_t seenVersion = 0;        // transform version the Bullet side matches
    int seenLayer = 0;
    bool builtTrigger = false;
    Vec3 builtScale{1, 1, 1};
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<detail::Actor> ownActor;  // the actor of a static or trigger collider
};

// A collision shape on a scene object. Without a body above it in the hierarchy it is
// static; under a body it becomes part of that body's shape. Trigger colliders report
// overlaps instead of colliding. Centre and size are in the object's local space and
// scale with its transform.
class Collider : public Component {
    RIM_OBJECT(Collider)
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Ref<PhysicMaterial> material;  // empty: the default material

    // The body this collider moves with, if any.
    Rigidbody* attachedRigidbody() const;
    // The point of this collider nearest to `position` (the position itself when inside).
    Vec3 closestPoint(Vec3 position) const;

    void onEnable() override;
    void onDisable() override;

    // ---- for the physics world ----------------------------------------------------
    virtual bool isWheel() const { return false; }
    // The shape's centre in the object's local space, before scaling.
    virtual Vec3 shapeCenter() const = 0;
    // A new Bullet shape for the given (absolute) scale, centred on the origin.
    virtual std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const = 0;
    virtual float shapeVolume(Vec3 scale) const = 0;
    // Nearest point of the shape (centred, scaled, unrotated) to `p` in the same frame.
    virtual Vec3 closestPointLocal(Vec3 p, Vec3 scale) const = 0;
    // True when the shape's own settings differ from those it was last built with.
    virtual bool shapeChanged() const = 0;
    virtual void markShapeBuilt() = 0;

    ColliderSlot& physicsSlot() { return slot_; }
    const ColliderSlot& physicsSlot() const { return slot_; }
    bool isRegistered() const { return slot_.world != nullptr; }

private:
    ColliderSlot slot_;
};

// Absolute lossy scale of a transform, the one shapes are sized with.
Vec3 absScale(Vec3 s);
float maxComponent(Vec3 v);

}  // namespace rim
