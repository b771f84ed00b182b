/*
 * Extracts six clipping planes from a view-projection matrix and tests world-space boxes against
 * them, with a helper that carries local boxes into world space first.
 */
#include "platform/render/frustum.h"

#include <cmath>

namespace rim {

Frustum::Frustum(const Mat4& vp) {
    // Rows of the matrix (stored by column): each plane is the last row plus or minus one.
    auto row = [&](int r) { return Vec4{vp.m[0][r], vp.m[1][r], vp.m[2][r], vp.m[3][r]}; };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](Vec4 a, Vec4 b, float s) {
        return Vec4{a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s};
    };
    // A visible point has clip x, y and z between -w and w, so each sum or difference is at least
    // 0 inside. The planes stay unnormalised because sees() needs only a sign.
    planes_[0] = add(r3, r0, 1);
    planes_[1] = add(r3, r0, -1);
    planes_[2] = add(r3, r1, 1);
    planes_[3] = add(r3, r1, -1);
    planes_[4] = add(r3, r2, 1);
    planes_[5] = add(r3, r2, -1);
}

bool Frustum::sees(const Bounds& b) const {
    for (const Vec4& p : planes_) {
        // The box corner furthest along the plane's normal.
        float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y +
                      std::fabs(p.z) * b.extents.z;
        float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
        // Even the furthest corner is outside. For plane x >= 0, centre -3 with extent 2 gives -1
        // and is dropped; extent 4 gives 1 and is kept.
        if (d + reach < 0) return false;
    }
    return true;
}

Bounds worldBounds(const Bounds& local, const Mat4& m) {
    Bounds out;
    out.center = m.multiplyPoint3x4(local.center);
    const Vec3 e = local.extents;
    // Absolute values stop rotated axes cancelling: a quarter turn about z makes extents (2, 1, 1)
    // into (1, 2, 1).
    out.extents = {
        std::fabs(m.m[0][0]) * e.x + std::fabs(m.m[1][0]) * e.y + std::fabs(m.m[2][0]) * e.z,
        std::fabs(m.m[0][1]) * e.x + std::fabs(m.m[1][1]) * e.y + std::fabs(m.m[2][1]) * e.z,
        std::fabs(m.m[0][2]) * e.x + std::fabs(m.m[1][2]) * e.y + std::fabs(m.m[2][2]) * e.z};
    return out;
}

}  // namespace rim
