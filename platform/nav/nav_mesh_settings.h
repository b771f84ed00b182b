#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace rim {

// How the navigation mesh is baked: the agent it is made for and the voxel grid. The mesh
// keeps `agentRadius` away from walls and edges, so agents of that radius fit everywhere.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxSlope = 45.0f;   // degrees
    float stepHeight = 0.4f;  // the highest ledge walked up or down
    float cellSize = 1.0f / 6.0f;
    float cellHeight = 0.1f;
    float minRegionArea = 2.0f;  // islands smaller than this (square units) are dropped
};

// What a built mesh answers about a point.
struct NavMeshHit {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    float distance = 0;
    int32_t mask = 0;  // the bit of the area the point lies in
};

}  // namespace rim
