/*
 * Forwards navigation queries to the current runtime's NavMeshWorld, looked up anew on each call,
 * with an empty answer when there is none.
 */
#include "platform/nav/nav_mesh.h"

#include "platform/core/runtime.h"
#include "platform/nav/nav_mesh_world.h"

namespace rim::NavMesh {

NavMeshWorld* world() {
    Runtime* rt = Runtime::current();
    return rt ? rt->service<NavMeshWorld>() : nullptr;
}

std::optional<NavMeshHit> samplePosition(Vec3 source, float maxDistance, int32_t areaMask) {
    NavMeshWorld* w = world();
    return w ? w->samplePosition(source, maxDistance, areaMask) : std::nullopt;
}

bool calculatePath(Vec3 from, Vec3 to, int32_t areaMask, std::vector<Vec3>& corners) {
    NavMeshWorld* w = world();
    if (!w) {
        // The caller may reuse its vector, so corners of an earlier path must not survive.
        corners.clear();
        return false;
    }
    return w->calculatePath(from, to, areaMask, corners);
}

}  // namespace rim::NavMesh
