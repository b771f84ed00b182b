#pragma once

// Bakes a navigation mesh from boxes with Recast. For this folder's .cpp files.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_settings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace rim {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
};

struct NavSource {
    Vec3 corners[8];
    NavGeometryMode mode = NavGeometryMode::Walkable;
    int area = 0;
};

struct BuiltNavMesh {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    int polygons = 0;
    // The polygon flag bit of each area: Detour filters by 16 flag bits, so the areas in
    // use share them out in ascending order.
    std::array<uint16_t, 32> areaFlags{};
};

// Builds the mesh; false when the sources give no walkable polygon (errors are logged).
bool buildNavMesh(const std::vector<NavSource>& sources, const NavMeshBuildSettings& settings,
                  BuiltNavMesh& out);

}  // namespace rim
