#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rim {

// What a piece of scene geometry means to the navigation mesh.
enum class NavGeometryMode : int32_t {
    Walkable = 0,     // solid; its upward faces can be walked on (if not too steep)
    NotWalkable = 1,  // solid; agents walk around it but never on it
    Obstacle = 2,     // not solid; carves the mesh away over its footprint and height
};

// Marks a box of the scene for the navigation mesh: a `size` box around `center`, both in
// the object's local frame, so by default the unit cube scaled by the transform. The mesh
// is built from these when a scene loads (and on NavMeshWorld::rebuild).
class NavGeometry : public Component {
    RIM_OBJECT(NavGeometry)
public:
    NavGeometryMode mode = NavGeometryMode::Walkable;
    int area = 0;  // 0..31, the navigation area of walkable faces (area masks select by bit)
    Vec3 center;
    Vec3 size{1, 1, 1};

    // The box's corners in world space, in the order of the bits x, y, z (bit set: +).
    void worldCorners(Vec3 (&out)[8]) const;
};

}  // namespace rim
