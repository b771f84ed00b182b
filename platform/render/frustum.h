#pragma once

#include "platform/core/math.h"
#include "platform/core/math/bounds.h"

namespace rim {

// The six planes of a view-projection matrix, for telling what a camera cannot see.
// Conservative: a box it keeps may still fall just outside the view, a box it drops never
// shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool sees(const Bounds& world) const;

private:
    Vec4 planes_[6];
};

// The world box around a local box carried by `m`, from the box's centre and the absolute
// matrix (cheaper than eight corners; the same box).
Bounds worldBounds(const Bounds& local, const Mat4& m);

}  // namespace rim
