/*
 * Bakes the enabled NavGeometry boxes of active objects into one Detour mesh, answers point and
 * path queries on it, and keeps the list of agents that walk it. Baking is lazy: an unloading
 * scene only sets needsBuild_, and the next query or the end of the load runs rebuild().
 * samplePosition() and calculatePath() reach Detour through query(), which bakes first if needed
 * and gives null without a mesh. Agents and world point at each other without owning, so both
 * sides are updated together.
 */
#include "platform/nav/nav_mesh_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/nav/nav_agent_state.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_agent.h"

namespace rim {

namespace {

// Size of the query's node pool. A path search that runs out of nodes still succeeds, but with a
// partial path.
constexpr int kMaxNodes = 2048;
constexpr int kAvoidedAgents = 6;  // as many as steering considers
constexpr int kMaxPath = NavAgentState::kMaxPath;

void freeAvoidance(dtObstacleAvoidanceQuery* q) {
    dtFreeObstacleAvoidanceQuery(q);
}

}  // namespace

NavMeshWorld::NavMeshWorld(Runtime& rt)
    : runtime_(rt), avoidance_(dtAllocObstacleAvoidanceQuery(), &freeAvoidance) {
    // Room for circles only: with 0 segments, walls are not obstacles for avoidance.
    avoidance_->init(kAvoidedAgents, 0);
    agents_.reserve(32);
}

// Agents may outlive the world, so their back pointers are cleared here; removeAgent() would edit
// agents_ during the loop.
NavMeshWorld::~NavMeshWorld() {
    for (NavMeshAgent* a : agents_) {
        a->world_ = nullptr;
        a->placed_ = false;
        a->hasPath_ = false;
    }
}

// ---- the mesh ---------------------------------------------------------------------------

bool NavMeshWorld::rebuild() {
    // Cleared before the bake, so a scene with nothing walkable is not baked again on each query;
    // the next scene unload sets it again.
    needsBuild_ = false;
    std::vector<NavSource> sources;
    runtime_.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (NavGeometry* g : o.getComponents<NavGeometry>()) {
            if (!g->enabled()) continue;
            NavSource s;
            g->worldCorners(s.corners);
            s.mode = g->mode;
            s.area = g->area;
            if (g->area < 0 || g->area > 31) {
                s.area = std::clamp(g->area, 0, 31);
                Log::warning("NavGeometry on '" + o.name() + "': area " + std::to_string(g->area) +
                             " is outside 0..31; baked as area " + std::to_string(s.area));
            }
            sources.push_back(s);
        }
    });
    // The query holds a raw pointer to the mesh in built_, so it has to go before that mesh is
    // replaced.
    query_.reset();
    buildNavMesh(sources, settings, built_);
    // Failed bakes count as well: the number says that a bake ran, not that it gave a mesh.
    ++builds_;
    if (built_.mesh) {
        query_.reset(dtAllocNavMeshQuery());
        if (dtStatusFailed(query_->init(built_.mesh.get(), kMaxNodes))) query_.reset();
    }
    return query_ != nullptr;
}

void NavMeshWorld::ensureBuilt() {
    if (needsBuild_) rebuild();
}

bool NavMeshWorld::hasMesh() {
    ensureBuilt();
    return query_ != nullptr;
}

int NavMeshWorld::polygonCount() {
    ensureBuilt();
    return query_ ? built_.polygons : 0;
}

dtNavMeshQuery* NavMeshWorld::query() {
    ensureBuilt();
    return query_.get();
}

// Does not bake, so call query() first or the flags may belong to an outdated mesh. If areas 0 and
// 2 hold flags 1 and 2, mask 5 gives 3; an area whose flag is 0 adds nothing.
uint16_t NavMeshWorld::flagsFor(int32_t areaMask) const {
    uint16_t flags = 0;
    for (int a = 0; a < 32; ++a)
        if ((static_cast<uint32_t>(areaMask) >> a) & 1u) flags |= built_.areaFlags[a];
    return flags;
}

std::optional<NavMeshHit> NavMeshWorld::samplePosition(Vec3 source, float maxDistance,
                                                       int32_t areaMask) {
    dtNavMeshQuery* q = query();
    // Written as a negation so that NaN is refused along with negative distances.
    if (!q || !(maxDistance >= 0.0f)) return std::nullopt;
    dtQueryFilter filter;
    filter.setIncludeFlags(flagsFor(areaMask));
    filter.setExcludeFlags(0);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(q->findNearestPoly(&source.x, extents, &filter, &ref, nearest)) || !ref)
        return std::nullopt;
    Vec3 p{nearest[0], nearest[1], nearest[2]};
    float d = Vec3::distance(p, source);
    // Detour searches a box, whose corners lie beyond maxDistance: with 2, a point offset by 1.5
    // on each axis is inside the box but about 2.6 away.
    if (d > maxDistance) return std::nullopt;
    NavMeshHit hit;
    hit.position = p;
    hit.distance = d;
    unsigned char area = 0;
    built_.mesh->getPolyArea(ref, &area);
    hit.mask = static_cast<int32_t>(1u << area);
    return hit;
}

bool NavMeshWorld::calculatePath(Vec3 from, Vec3 to, int32_t areaMask, std::vector<Vec3>& corners) {
    corners.clear();
    dtNavMeshQuery* q = query();
    if (!q) return false;
    dtQueryFilter filter;
    filter.setIncludeFlags(flagsFor(areaMask));
    // Half sizes of the search box: each end may lie up to 2 units sideways and 4 units up or down
    // from its polygon.
    const float extents[3] = {2, 4, 2};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    q->findNearestPoly(&from.x, extents, &filter, &startRef, start);
    q->findNearestPoly(&to.x, extents, &filter, &endRef, end);
    if (!startRef || !endRef) return false;
    dtPolyRef path[kMaxPath];
    int n = 0;
    dtStatus status = q->findPath(startRef, endRef, start, end, &filter, path, &n, kMaxPath);
    if (dtStatusFailed(status) || n == 0) return false;
    // The path stopped short of the goal, because it is unreachable or needs more than kMaxPath
    // polygons. The end moves onto the last polygon reached, so the corners stay within the path.
    if (path[n - 1] != endRef) q->closestPointOnPoly(path[n - 1], end, end, nullptr);
    float verts[NavAgentState::kMaxCorners * 3];
    int count = 0;
    q->findStraightPath(start, end, path, n, verts, nullptr, nullptr, &count,
                        NavAgentState::kMaxCorners);
    for (int i = 0; i < count; ++i)
        corners.push_back({verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]});
    return count > 0;
}

// Example: the unload stored 3 builds and a query during the load made it 4 and cleared
// needsBuild_, so nothing is baked again. A scene loaded without an unload before it is always
// baked.
void NavMeshWorld::onSceneLoaded(Runtime& rt, Scene& scene) {
    // A query made while the new scene woke up (after the old one went) baked its geometry
    // already; otherwise bake now.
    bool bakedDuringLoad = unloadedForLoad_ && !needsBuild_ && builds_ > buildsAtUnload_;
    unloadedForLoad_ = false;
    if (!bakedDuringLoad) rebuild();
}

void NavMeshWorld::onSceneUnloading(Runtime& rt, Scene& scene) {
    needsBuild_ = true;
    unloadedForLoad_ = true;
    buildsAtUnload_ = builds_;
}

// ---- agents -----------------------------------------------------------------------------

void NavMeshWorld::addAgent(NavMeshAgent& agent) {
    // Also ignores an agent that is registered already, so repeated calls leave no duplicates.
    if (agent.world_) return;
    agent.world_ = this;
    agents_.push_back(&agent);
}

void NavMeshWorld::removeAgent(NavMeshAgent& agent) {
    if (agent.world_ != this) return;
    std::erase(agents_, &agent);
    agent.world_ = nullptr;
    agent.placed_ = false;
    agent.hasPath_ = false;
    agent.corners_.clear();
    agent.velocity_ = agent.desiredVelocity_ = {};
}

void NavMeshWorld::onAfterUpdate(Runtime& rt) {
    moveAgents(rt.time().deltaTime());
}

// Agents enabled before the world existed had nothing to register with, so they are collected here
// once.
NavMeshWorld& installNavigation(Runtime& rt) {
    if (auto* w = rt.service<NavMeshWorld>()) return *w;
    NavMeshWorld& w = rt.addModule(std::make_shared<NavMeshWorld>(rt));
    rt.forEachObject([&](SceneObject& o) {
        for (NavMeshAgent* a : o.getComponents<NavMeshAgent>())
            if (a->isActiveAndEnabled()) w.addAgent(*a);
    });
    return w;
}

}  // namespace rim
