#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/flag_enum.h"
#include "platform/core/math.h"

namespace rim {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// How a force or torque call changes a body. The numbers are the ones scene files and
// designers know from the common engines.
enum class ForceMode : int {
    Force = 0,           // mass-dependent, continuous over the step
    Impulse = 1,         // mass-dependent, instant
    VelocityChange = 2,  // mass-independent, instant
    Acceleration = 5,    // mass-independent, continuous over the step
};

// Per-axis locks of a body, in world axes. Combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return hasFlags(set, flag);
}

enum class CollisionDetectionMode : int { Discrete = 0, Continuous = 1 };

// Whether a query reports trigger volumes: the world's default, never, or always.
enum class QueryTriggerInteraction : int { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Layer masks: bit n selects layer n.
namespace layers {
inline constexpr int kAll = -1;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kDefaultRaycast = ~(1 << kIgnoreRaycast);
constexpr bool inMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) >> layer & 1u) != 0;
}
}  // namespace layers

// Distances meaning "no limit" are capped to this many units, which keeps the float
// precision of hit points usable on level-sized tracks.
inline constexpr float kQueryRange = 5000.0f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  // points from the other party towards this one
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision moment tells a component about the other party. The pointers are
// valid for the duration of the call.
struct Collision {
    static constexpr int kMaxContacts = 8;

    Collider* collider = nullptr;    // the other party's collider
    Rigidbody* rigidbody = nullptr;  // the body that collider belongs to, if any
    Vec3 relativeVelocity;           // the other's velocity minus this one's, before the hit
    Vec3 impulse;                    // total impulse the solver applied to this party
    int contactCount = 0;
    ContactPoint contacts[kMaxContacts];

    // The other party: its body's object when it has a body, else its collider's.
    SceneObject& gameObject() const;
    Transform& transform() const;
    const ContactPoint& getContact(int index) const;  // IndexError when out of range
};

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform() const;  // the body's transform when there is one, else the collider's
};

}  // namespace rim
