#pragma once

#include <optional>

#include "platform/core/transform.h"
#include "platform/physics/physics_types.h"
#include "platform/physics2d/physics2d_types.h"

namespace quorvel {

// The toolkit's numbering of push directions and force modes. Each force class declares
// its own copy as a nested name; 0 switches the feature off.
enum class ForceDirection {
    Nothing = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Forward = 5,
    Backward = 6
};
enum class ForceDirection2D { Nothing = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
enum class ApplyForceMode3D {
    Nothing = 0,
    Force = 1,
    Impulse = 2,
    VelocityChange = 3,
    Acceleration = 4
};
enum class ApplyForceMode2D { Nothing = 0, Force = 1, Impulse = 2 };
enum class ForceCall { Nothing = 0, AddForce = 1, AddRelativeForce = 2, AddForceAtPosition = 3 };

// An axis of the object in world space; none for Nothing or a value out of range.
std::optional<rim::Vec3> pushAxis(const rim::Transform& t, ForceDirection d);
// The same for the four plane directions, cut to x and y.
std::optional<rim::Vec2> pushAxis(const rim::Transform& t, ForceDirection2D d);

// The engine's mode for a toolkit mode; none for Nothing or a value out of range.
std::optional<rim::ForceMode> engineMode(ApplyForceMode3D m);
std::optional<rim::ForceMode2D> engineMode(ApplyForceMode2D m);

}  // namespace quorvel
