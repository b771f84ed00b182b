#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/nav_mesh_settings.h"

class dtObstacleAvoidanceQuery;

namespace rim {

class NavMeshAgent;
class Scene;

// The navigation mesh of a runtime and the agents walking it. The mesh is baked from the
// NavGeometry boxes of the loaded scenes when a scene loads, on rebuild(), and on the first
// query when none was built yet. Agents move after the frame ticks, by scaled time.
class NavMeshWorld : public RuntimeModule {
public:
    explicit NavMeshWorld(Runtime& rt);
    ~NavMeshWorld() override;
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    NavMeshBuildSettings settings;

    // Bakes the mesh from the geometry now; false when there is nothing walkable.
    bool rebuild();
    bool hasMesh();
    int polygonCount();
    // Counts bakes, so holders of mesh references notice a new mesh.
    uint64_t buildCount() const { return builds_; }

    // The nearest point of the mesh within `maxDistance` of `source`, on the areas whose
    // bits are set in `areaMask`.
    std::optional<NavMeshHit> samplePosition(Vec3 source, float maxDistance, int32_t areaMask);
    // The corners of the shortest path; false when either end is off the mesh. A path
    // that cannot reach `to` ends at the reachable point nearest to it.
    bool calculatePath(Vec3 from, Vec3 to, int32_t areaMask, std::vector<Vec3>& corners);

    void onAfterUpdate(Runtime& rt) override;
    void onSceneLoaded(Runtime& rt, Scene& scene) override;
    void onSceneUnloading(Runtime& rt, Scene& scene) override;

    // Called by agents as they are enabled and disabled.
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    size_t agentCount() const { return agents_.size(); }

    // For agents: the mesh query (null without a mesh) and the polygon flags of a mask.
    dtNavMeshQuery* query();
    uint16_t flagsFor(int32_t areaMask) const;

private:
    void ensureBuilt();
    void moveAgents(float dt);
    // The agent's velocity after steering around the agents it must avoid.
    Vec3 avoid(const NavMeshAgent& agent);

    Runtime& runtime_;
    BuiltNavMesh built_;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query_;
    std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)> avoidance_;
    bool needsBuild_ = true;
    bool unloadedForLoad_ = false;
    uint64_t buildsAtUnload_ = 0;
    uint64_t builds_ = 0;
    std::vector<NavMeshAgent*> agents_;

    friend class NavMeshAgent;
};

// Adds navigation to the runtime (or returns what it has) and registers the agents already
// enabled.
NavMeshWorld& installNavigation(Runtime& rt);

}  // namespace rim
