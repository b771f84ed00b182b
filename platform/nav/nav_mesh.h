#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/nav/nav_mesh_settings.h"

namespace rim {

class NavMeshWorld;

// The navigation mesh of the runtime being stepped (Runtime::current()). Every query finds
// nothing when navigation is not installed or the scene has nothing walkable.
namespace NavMesh {

inline constexpr int32_t kAllAreas = -1;

NavMeshWorld* world();
std::optional<NavMeshHit> samplePosition(Vec3 source, float maxDistance,
                                         int32_t areaMask = kAllAreas);
bool calculatePath(Vec3 from, Vec3 to, int32_t areaMask, std::vector<Vec3>& corners);

}  // namespace NavMesh
}  // namespace rim
