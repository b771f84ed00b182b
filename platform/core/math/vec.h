/*
 * Small float vectors for points, directions and sizes, with geometry helpers that return new
 * values instead of changing their arguments. Clamping, smoothing and the radian-to-degree factor
 * come from the scalar helpers in mathf, so interpolation and angles follow the same conventions
 * there and here. Near-zero lengths are caught before a division in the normalizing, projecting
 * and angle code, which then gives a zero result rather than NaN. State that spans calls, such as
 * a smoothing velocity, belongs to the caller.
 */
#pragma once

#include <cmath>

#include "platform/core/math/mathf.h"

namespace rim {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact, component by component: a NaN component makes a vector unequal even to itself. Use
    // approximately for computed values.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrLength() const { return x * x + y * y; }
    // A vector of length 1e-5 or less becomes exactly zero instead of a noisy direction.
    // Quat::angleAxis and Quat::lookRotation rely on this when they test the result against a
    // squared length of 0.
    Vec2 normalized() const {
        float l = length();
        return l > 1e-5f ? *this / l : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) {
        t = mathf::clamp01(t);
        return a + (b - a) * t;
    }
    static Vec2 moveTowards(Vec2 current, Vec2 target, float maxDelta) {
        Vec2 d = target - current;
        float l = d.length();
        // Returning target itself ends the motion exactly, without overshoot. The zero test
        // matters for a negative maxDelta, where the first test fails and the step below would
        // divide by 0. From (0, 0) to (3, 4) with maxDelta 2, the length is 5 and the result (1.2,
        // 1.6).
        if (l <= maxDelta || l == 0.0f) return target;
        return current + d / l * maxDelta;
    }
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts silently wherever a Vec3 is expected, landing on the z = 0
    // plane.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;
    // Index 0 is x and 1 is y; every other value selects z, with no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr Vec2 xy() const { return {x, y}; }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-5f ? *this / l : Vec3{};
    }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the operands negates the result. With these axes right x up =
    // forward and up x forward = right, the order Quat::lookRotation uses to build its right
    // vector.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) {
        t = mathf::clamp01(t);
        return a + (b - a) * t;
    }
    static constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float l = d.length();
        if (l <= maxDelta || l == 0.0f) return target;
        return current + d / l * maxDelta;
    }
    // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0). A near-zero onNormal yields zero, so projectOnPlane
    // then returns v unchanged.
    static Vec3 project(Vec3 v, Vec3 onNormal) {
        float s = dot(onNormal, onNormal);
        return s < 1e-12f ? Vec3{} : onNormal * (dot(v, onNormal) / s);
    }
    static Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal) { return v - project(v, planeNormal); }
    // Needs a unit normal, as nothing here divides by its length. With normal (0, 1, 0), dir (1,
    // -1, 0) has dot -1 and becomes (1, 1, 0).
    static Vec3 reflect(Vec3 dir, Vec3 normal) { return dir - normal * (2.0f * dot(dir, normal)); }
    // Unsigned angle in degrees between two directions.
    static float angle(Vec3 a, Vec3 b) {
        float d = std::sqrt(a.sqrLength() * b.sqrLength());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
        // return NaN; the clamp prevents that.
        return std::acos(mathf::clamp(dot(a, b) / d, -1.0f, 1.0f)) * mathf::kRad2Deg;
    }
    // Only the sign depends on axis, not the size of the angle: right to up about forward is 90,
    // up to right is -90. A zero dot product, as for parallel inputs, keeps the angle positive.
    static float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
        float a = angle(from, to);
        return dot(axis, cross(from, to)) < 0.0f ? -a : a;
    }
    static Vec3 clampMagnitude(Vec3 v, float maxLength) {
        float l = v.length();
        return l > maxLength && l > 0.0f ? v * (maxLength / l) : v;
    }
    // Works per component, so the result may equal neither input; over a set of points, min and
    // max build the corners of a bounding box. fmin and fmax pick the number when the other
    // operand is NaN.
    static Vec3 min(Vec3 a, Vec3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vec3 max(Vec3 a, Vec3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    // Each axis is its own spring, with no speed limit. Pass the same velocity back on the next
    // call, because it carries the motion between frames.
    static Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
        return {mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
                mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
                mathf::smoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
    }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    constexpr Vec4 operator+(Vec4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vec4 operator-(Vec4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vec4&) const = default;
    // Drops w without dividing by it.
    constexpr Vec3 xyz() const { return {x, y, z}; }
    static constexpr float dot(Vec4 a, Vec4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Vec4 lerp(Vec4 a, Vec4 b, float t) { return a + (b - a) * mathf::clamp01(t); }
};

// Compares squared distances to avoid a root. The tolerance bounds the whole distance, not each
// component: two components each off by 1e-4 give 2e-8 against 1e-8 and fail.
inline bool approximately(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    return (a - b).sqrLength() <= tolerance * tolerance;
}
inline bool approximately(Vec2 a, Vec2 b, float tolerance = 1e-4f) {
    return (a - b).sqrLength() <= tolerance * tolerance;
}

}  // namespace rim
