/*
 * Turns the toolkit's stored choices of direction and force mode into what the physics engine
 * takes: a vector built from a transform's axes, or an engine mode. The name tables give the
 * numbered options their text for reflection. The converters hold no state and return an empty
 * optional for Nothing, so a caller can test the result before it touches a body.
 */
#include "toolkit/physics/forces/force_axes.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_ENUM_NAMES(ForceDirection, "ForceDirectionType",
               ({{"Nothing", 0},
                 {"Up", 1},
                 {"Down", 2},
                 {"Left", 3},
                 {"Right", 4},
                 {"Forward", 5},
                 {"Backward", 6}}));
// Shares its registered name with the 3D list and keeps the same numbers for Up to Right, so 3
// means Left in both.
RIM_ENUM_NAMES(ForceDirection2D, "ForceDirectionType",
               ({{"Nothing", 0}, {"Up", 1}, {"Down", 2}, {"Left", 3}, {"Right", 4}}));
RIM_ENUM_NAMES(
    ApplyForceMode3D, "ApplyForceMode",
    ({{"Nothing", 0}, {"Force", 1}, {"Impulse", 2}, {"VelocityChange", 3}, {"Acceleration", 4}}));
RIM_ENUM_NAMES(ApplyForceMode2D, "ApplyForceMode",
               ({{"Nothing", 0}, {"Force", 1}, {"Impulse", 2}}));
RIM_ENUM_NAMES(
    ForceCall, "ForceType",
    ({{"Nothing", 0}, {"AddForce", 1}, {"AddRelativeForce", 2}, {"AddForceAtPosition", 3}}));

std::optional<rim::Vec3> pushAxis(const rim::Transform& t, ForceDirection d) {
    switch (d) {
        case ForceDirection::Up:
            return t.up();
        case ForceDirection::Down:
            return -t.up();
        case ForceDirection::Left:
            return -t.right();
        case ForceDirection::Right:
            return t.right();
        case ForceDirection::Forward:
            return t.forward();
        case ForceDirection::Backward:
            return -t.forward();
        default:
            return std::nullopt;
    }
}

// Drops z without rescaling, so an axis tilted out of the plane gives a shorter vector and a
// weaker push: an up axis of (0, 0.6, 0.8) yields (0, 0.6).
std::optional<rim::Vec2> pushAxis(const rim::Transform& t, ForceDirection2D d) {
    switch (d) {
        case ForceDirection2D::Up:
            return t.up().xy();
        case ForceDirection2D::Down:
            return (-t.up()).xy();
        case ForceDirection2D::Left:
            return (-t.right()).xy();
        case ForceDirection2D::Right:
            return t.right().xy();
        default:
            return std::nullopt;
    }
}

std::optional<rim::ForceMode> engineMode(ApplyForceMode3D m) {
    switch (m) {
        case ApplyForceMode3D::Force:
            return rim::ForceMode::Force;
        case ApplyForceMode3D::Impulse:
            return rim::ForceMode::Impulse;
        case ApplyForceMode3D::VelocityChange:
            return rim::ForceMode::VelocityChange;
        case ApplyForceMode3D::Acceleration:
            return rim::ForceMode::Acceleration;
        // Catches Nothing and also a number without a case, which a cast can put into the enum.
        default:
            return std::nullopt;
    }
}

std::optional<rim::ForceMode2D> engineMode(ApplyForceMode2D m) {
    switch (m) {
        case ApplyForceMode2D::Force:
            return rim::ForceMode2D::Force;
        case ApplyForceMode2D::Impulse:
            return rim::ForceMode2D::Impulse;
        default:
            return std::nullopt;
    }
}

}  // namespace quorvel
