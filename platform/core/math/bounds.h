/*
 * Stores a box as centre and half-size and derives its corners on demand; growing it goes through
 * the corners and back.
 */
#pragma once

#include "platform/core/math/vec.h"

namespace rim {

// Axis-aligned box by centre and half-size.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    constexpr Bounds() = default;
    // Takes the full size: size 4 around centre 1 gives extents 2 and spans -1 to 3.
    constexpr Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
    static constexpr Bounds fromMinMax(Vec3 min, Vec3 max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    constexpr Vec3 size() const { return extents * 2.0f; }
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    void encapsulate(Vec3 p) { *this = fromMinMax(Vec3::min(min(), p), Vec3::max(max(), p)); }
    // Two opposite corners suffice, since the box is axis-aligned.
    void encapsulate(const Bounds& b) {
        encapsulate(b.min());
        encapsulate(b.max());
    }
    constexpr bool contains(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // Boxes meet only if their ranges meet on all three axes. Touching counts: 0 to 1 and 1 to 2
    // intersect.
    constexpr bool intersects(const Bounds& o) const {
        Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
               a1.z >= b0.z;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace rim
