#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;
class b2Fixture;

namespace rim {

class Physics2DWorld;
class Rigidbody2D;

// The shape a collider asks for, in its own transform's frame before scaling.
struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 size{1, 1};
    float radius = 0.5f;
};

// A shape of the 2D simulation in the x-y plane. It belongs to the nearest simulated
// Rigidbody2D on its object or an ancestor; without one it is a static shape at its
// transform. A trigger reports overlaps instead of colliding.
class Collider2D : public Component {
    RIM_OBJECT(Collider2D)
public:
    bool isTrigger = false;
    Vec2 offset;  // in the transform's local frame, scaled with it

    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // Whether the world point lies inside the shape as the simulation holds it.
    bool overlapPoint(Vec2 point) const;
    bool isSimulated() const { return fixture_ != nullptr; }

    virtual ColliderShape2D shape() const = 0;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2DWorld;

    // What the fixture was built from, to notice changes.
    struct Built {
        ColliderShape2D::Kind kind = ColliderShape2D::Kind::Box;
        Vec2 halfExtents;
        float radius = 0;
        Vec2 center;
        float angle = 0;
        bool trigger = false;
        bool operator==(const Built&) const = default;
    };

    Physics2DWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body while no Rigidbody2D carries the shape
    Rigidbody2D* attached_ = nullptr;
    uint64_t serial_ = 0;  // registration order, for stable query and report order
    uint64_t seenVersion_ = 0;
    int layer_ = 0;
    Built built_;
    // Pose relative to the carrying body, for shapes on a child of the body's object.
    Vec2 relativeCenter_;
    float relativeAngle_ = 0;
};

}  // namespace rim
