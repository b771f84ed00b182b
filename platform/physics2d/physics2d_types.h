#pragma once

#include <cstdint>

#include "platform/core/flag_enum.h"
#include "platform/core/math.h"

namespace rim {

class Collider2D;
class Rigidbody2D;

// Every layer selected.
inline constexpr int32_t kAllLayers2D = -1;

// How a 2D body moves: by the simulation, by its transform or its velocity, or not at all.
enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

// Force: continuous, applied over the next physics step. Impulse: an instant change of
// momentum.
enum class ForceMode2D : int32_t { Force = 0, Impulse = 1 };

// Bit flags; combinations are allowed.
enum class RigidbodyConstraints2D : int32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Every bit of `flag`, as for the 3D constraints: FreezePosition asks for both axes.
constexpr bool hasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return hasFlags(set, flag);
}

// One point of a contact manifold. The normal points from the other collider towards the
// collider receiving the report.
struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0;
};

// What a 2D ray or point query hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace rim
