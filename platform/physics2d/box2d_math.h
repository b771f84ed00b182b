#pragma once

// Conversions between our types and Box2D's; for this folder's .cpp files only.

#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/math.h"

namespace rim::b2 {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// The counter-clockwise angle (radians) of a rotation seen in the x-y plane.
inline float planeAngle(Quat q) {
    Vec3 r = q * Vec3::right();
    return std::atan2(r.y, r.x);
}

inline Vec2 rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace rim::b2
