#pragma once

// An agent's Detour-side state. For this folder's .cpp files.

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

namespace rim {

struct NavAgentState {
    static constexpr int kMaxPath = 256;
    static constexpr int kMaxCorners = 32;

    NavAgentState() { corridor.init(kMaxPath); }

    dtPathCorridor corridor;
    dtQueryFilter filter;
    float cornerVerts[kMaxCorners * 3] = {};
    unsigned char cornerFlags[kMaxCorners] = {};
    dtPolyRef cornerPolys[kMaxCorners] = {};
    int cornerCount = 0;
    dtPolyRef path[kMaxPath] = {};
};

}  // namespace rim
