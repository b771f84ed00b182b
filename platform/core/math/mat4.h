/*
 * Declares the 4x4 transform matrix and its builders, starting from identity and storing its
 * sixteen floats column by column.
 */
#pragma once

#include "platform/core/math/quat.h"
#include "platform/core/math/vec.h"

namespace rim {

// Column-major 4x4 matrix (m[column][row]), as OpenGL expects.
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 identity() { return {}; }
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    static Mat4 perspective(float fovYDegrees, float aspect, float near, float far);
    static Mat4 orthographic(float halfHeight, float aspect, float near, float far);
    static Mat4 lookAt(Vec3 eye, Vec3 target, Vec3 up);

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    Vec3 multiplyPoint(Vec3 p) const;  // with perspective divide
    Vec3 multiplyPoint3x4(Vec3 p) const;
    Vec3 multiplyVector(Vec3 v) const;
    Mat4 inverse() const;
    Mat4 transposed() const;
    // The fourth column holds the offset, hence m[3][row] rather than m[row][3].
    Vec3 translation() const { return {m[3][0], m[3][1], m[3][2]}; }
    // Points into this matrix, which must therefore outlive the pointer.
    const float* data() const { return &m[0][0]; }
};

}  // namespace rim
