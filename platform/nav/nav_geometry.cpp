/*
 * Registers the navigation box's fields for reflection and turns its local centre and size into
 * world-space corners.
 */
#include "platform/nav/nav_geometry.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"

namespace rim {

RIM_ENUM_NAMES(NavGeometryMode, "NavGeometryMode",
               ({{"Walkable", 0}, {"NotWalkable", 1}, {"Obstacle", 2}}));

RIM_REGISTER(NavGeometry, Component, "NavGeometry") {
    t.field("mode", &NavGeometry::mode);
    t.field("area", &NavGeometry::area);
    t.field("center", &NavGeometry::center);
    t.field("size", &NavGeometry::size);
}

void NavGeometry::worldCorners(Vec3 (&out)[8]) const {
    const Mat4& m = transform().localToWorldMatrix();
    Vec3 half = size * 0.5f;
    // Each bit of i picks a side on one axis: i = 5 (binary 101) gives +x, -y, +z. kFaces in
    // nav_mesh_builder.cpp depends on this order.
    for (int i = 0; i < 8; ++i) {
        Vec3 local{center.x + ((i & 1) ? half.x : -half.x), center.y + ((i & 2) ? half.y : -half.y),
                   center.z + ((i & 4) ? half.z : -half.z)};
        out[i] = m.multiplyPoint3x4(local);
    }
}

}  // namespace rim
