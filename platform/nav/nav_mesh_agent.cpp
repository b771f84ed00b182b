/*
 * Moves an agent over a Detour mesh. Placing ties it to a polygon and resets the corridor there,
 * planning fills the corridor with a polygon path, and the corners derived from it give the
 * direction and the distance left. Each frame prepare() sets the desired velocity and advance()
 * then moves along the corridor and writes the transform. Polygon references hold for one bake
 * only, so catchUp() has to run before the corridor is used.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>

#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_agent_state.h"
#include "platform/nav/nav_mesh_world.h"

namespace rim {

namespace {

// How far from the mesh an agent may stand to be put on it, and a destination may lie.
Vec3 placeReach(const NavMeshAgent& a) {
    // These are half extents: the default radius 0.5 and height 2 search 1 sideways and 2 up and
    // down. The floor of 1 keeps a very small agent from missing the mesh beside it.
    float side = std::max(2.0f * a.radius, 1.0f);
    return {side, std::max(a.height, 1.0f), side};
}
constexpr float kDestinationReach[3] = {5.0f, 5.0f, 5.0f};
// A path ending farther than this (on the ground) from its destination does not reach it.
constexpr float kReachTolerance = 0.1f;

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}
Vec3 vec(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

RIM_ENUM_NAMES(NavMeshPathStatus, "NavMeshPathStatus",
               ({{"PathComplete", 0}, {"PathPartial", 1}, {"PathInvalid", 2}}));

RIM_REGISTER(NavMeshAgent, Component, "NavMeshAgent") {
    t.field("baseOffset", &NavMeshAgent::baseOffset);
    t.field("speed", &NavMeshAgent::speed);
    t.field("angularSpeed", &NavMeshAgent::angularSpeed);
    t.field("acceleration", &NavMeshAgent::acceleration);
    t.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    t.field("autoBraking", &NavMeshAgent::autoBraking);
    t.field("radius", &NavMeshAgent::radius);
    t.field("height", &NavMeshAgent::height);
    t.field("avoidancePriority", &NavMeshAgent::avoidancePriority);
    t.field("areaMask", &NavMeshAgent::areaMask);
    t.hidden("isStopped", &NavMeshAgent::isStopped);
}

NavMeshAgent::NavMeshAgent() : nav_(std::make_unique<NavAgentState>()) {
    // Room for the agent's position, a full list of corners and the path's end, so
    // refreshCorners() does not reallocate.
    corners_.reserve(NavAgentState::kMaxCorners + 2);
}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::onEnable() {
    auto* w = runtime().service<NavMeshWorld>();
    if (!w) return;
    w->addAgent(*this);
    // While a scene loads the mesh is baked once the scene is in; the agent finds it then.
    if (!w->needsBuild_) catchUp();
}

void NavMeshAgent::onDisable() {
    if (world_) world_->removeAgent(*this);
}

// Detour filters by polygon flags, not by area, so the world translates the mask. Without a world
// the include flags are 0 and no polygon passes. filterMask_ lets catchUp() see a later change of
// areaMask.
void NavMeshAgent::updateFilter() {
    filterMask_ = areaMask;
    nav_->filter.setIncludeFlags(world_ ? world_->flagsFor(areaMask) : 0);
    nav_->filter.setExcludeFlags(0);
}

bool NavMeshAgent::place(Vec3 at) {
    // Cleared first, so that each early return below leaves the agent off the mesh.
    placed_ = false;
    dtNavMeshQuery* q = world_ ? world_->query() : nullptr;
    if (!q) return false;
    updateFilter();
    Vec3 reach = placeReach(*this);
    dtPolyRef ref = 0;
    float nearest[3];
    // The query can succeed without finding a polygon; ref is then still 0.
    if (dtStatusFailed(q->findNearestPoly(&at.x, &reach.x, &nav_->filter, &ref, nearest)) || !ref)
        return false;
    nav_->corridor.reset(ref, nearest);
    position_ = vec(nearest);
    meshBuild_ = world_->buildCount();
    placed_ = true;
    poseDirty_ = true;
    return true;
}

// Leaves the placement and the velocity alone, so an agent that loses its path brakes at its
// acceleration in advance() instead of stopping dead.
void NavMeshAgent::dropPath() {
    hasPath_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    corners_.clear();
    remaining_ = 0;
    nav_->cornerCount = 0;
    endInSight_ = false;
}

// Needs a placed agent, since the search starts at the corridor's first polygon and world_ is not
// checked. On false the old path state is still there, and the callers clear it with dropPath().
bool NavMeshAgent::plan() {
    dtNavMeshQuery* q = world_->query();
    dtQueryFilter& filter = nav_->filter;
    dtPathCorridor& corridor = nav_->corridor;
    dtPolyRef endRef = 0;
    float end[3];
    if (dtStatusFailed(
            q->findNearestPoly(&destination_.x, kDestinationReach, &filter, &endRef, end)) ||
        !endRef)
        return false;
    int n = 0;
    dtStatus status = q->findPath(corridor.getFirstPoly(), endRef, corridor.getPos(), end, &filter,
                                  nav_->path, &n, NavAgentState::kMaxPath);
    if (dtStatusFailed(status) || n == 0) return false;
    // Short of the destination: the path ends at the reachable point nearest to it.
    if (nav_->path[n - 1] != endRef) q->closestPointOnPoly(nav_->path[n - 1], end, end, nullptr);
    // A complete path must reach the destination's polygon and end within 0.1 of the destination
    // on the ground. A target 0.3 outside the mesh's edge still gets a path, but a partial one.
    bool partial = (status & DT_PARTIAL_RESULT) != 0 || nav_->path[n - 1] != endRef ||
                   flat(vec(end) - destination_).length() > kReachTolerance;
    corridor.setCorridor(end, nav_->path, n);
    hasPath_ = true;
    pathStatus_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    refreshCorners();
    return true;
}

void NavMeshAgent::catchUp() {
    if (!world_) return;
    Transform& t = transform();
    bool moved = t.version() != seenVersion_;
    bool rebuilt = placed_ && meshBuild_ != world_->buildCount();
    if (!placed_ || moved || rebuilt) {
        // An unmoved object keeps the agent's own point after a new bake; otherwise the transform
        // decides. With baseOffset 1, an object at y = 3 searches around y = 2.
        Vec3 at = (placed_ && !moved) ? position_ : t.position() - Vec3(0, baseOffset, 0);
        seenVersion_ = t.version();
        bool hadPath = hasPath_;
        // place() resets the corridor to a single polygon, so an existing path has to be planned
        // again to the same destination.
        if (!place(at) || (hadPath && !plan())) dropPath();
    }
    // If place() just ran, it has already updated the filter, and this does not plan a second
    // time.
    if (placed_ && areaMask != filterMask_) {
        updateFilter();
        if (hasPath_ && !plan()) dropPath();
    }
}

bool NavMeshAgent::setDestination(Vec3 target) {
    catchUp();
    if (!placed_) {
        Log::error(
            "\"SetDestination\" can only be called on an active agent that has been placed on a "
            "NavMesh.");
        return false;
    }
    // Skipped only while a path exists; after resetPath() or a failed plan the same target is
    // planned again.
    if (hasPath_ && target == destination_) return true;
    destination_ = target;
    if (plan()) return true;
    dropPath();
    return false;
}

bool NavMeshAgent::warp(Vec3 position) {
    if (!world_ || !place(position)) return false;
    dropPath();
    velocity_ = desiredVelocity_ = steerVelocity_ = {};
    if (updatePosition) {
        transform().setPosition(position_ + Vec3(0, baseOffset, 0));
        poseDirty_ = false;
    }
    // Taken even when the transform was not written, or catchUp() could read an earlier outside
    // move as new and undo the warp.
    seenVersion_ = transform().version();
    return true;
}

void NavMeshAgent::resetPath() {
    dropPath();
    // Shrinks the corridor to the polygon underfoot, which movePosition() still needs while the
    // agent brakes.
    if (placed_) nav_->corridor.reset(nav_->corridor.getFirstPoly(), &position_.x);
}

void NavMeshAgent::refreshCorners() {
    NavAgentState& s = *nav_;
    s.cornerCount = s.corridor.findCorners(s.cornerVerts, s.cornerFlags, s.cornerPolys,
                                           NavAgentState::kMaxCorners, world_->query(), &s.filter);
    corners_.clear();
    corners_.push_back(position_);
    remaining_ = 0;
    Vec3 previous = position_;
    for (int i = 0; i < s.cornerCount; ++i) {
        Vec3 c = vec(&s.cornerVerts[i * 3]);
        remaining_ += Vec3::distance(previous, c);
        corners_.push_back(c);
        previous = c;
    }
    // At the end already, or more turns than listed: count the rest as a straight line.
    if (s.cornerCount == 0 || !(s.cornerFlags[s.cornerCount - 1] & DT_STRAIGHTPATH_END)) {
        Vec3 end = vec(s.corridor.getTarget());
        remaining_ += Vec3::distance(previous, end);
        corners_.push_back(end);
    }
}

void NavMeshAgent::prepare() {
    catchUp();
    desiredVelocity_ = {};
    endInSight_ = false;
    if (!placed_ || !hasPath_) return;
    refreshCorners();
    // The desired velocity stays zero here, which makes advance() brake while the path is kept.
    if (isStopped || nav_->cornerCount == 0 || remaining_ <= stoppingDistance) return;
    Vec3 to = flat(vec(nav_->cornerVerts) - position_);
    float length = to.length();
    if (length < 1e-6f) return;
    // The return above keeps the root's argument positive. With acceleration 8 and 1 unit left the
    // cap is sqrt(16) = 4, so the default speed of 3.5 is first reduced about 0.77 before the
    // stopping point.
    float top = std::max(speed, 0.0f);
    // Brake so as to come to rest at the stopping distance.
    if (autoBraking)
        top = std::min(
            top, std::sqrt(2.0f * std::max(acceleration, 0.0f) * (remaining_ - stoppingDistance)));
    desiredVelocity_ = to / length * top;
    endInSight_ = (nav_->cornerFlags[0] & DT_STRAIGHTPATH_END) != 0;
}

void NavMeshAgent::advance(float dt) {
    if (!placed_) return;
    // With acceleration 8 and dt 0.02 the velocity changes by at most 0.16 a frame, so reaching
    // 3.5 from rest takes 22 frames.
    velocity_ =
        Vec3::moveTowards(flat(velocity_), flat(steerVelocity_), std::max(acceleration, 0.0f) * dt);
    if (velocity_.sqrLength() > 0.0f) {
        Vec3 step = velocity_ * dt;
        if (endInSight_) {
            // Land on the end rather than step past it.
            Vec3 toEnd = flat(vec(nav_->cornerVerts) - position_);
            if (step.length() >= toEnd.length()) step = toEnd;
        }
        Vec3 next = position_ + step;
        // Detour keeps the move on the mesh and slides it along borders, so the result can differ
        // from next. The velocity is taken from the distance really covered, and an agent pressed
        // against a border loses its speed.
        nav_->corridor.movePosition(&next.x, world_->query(), &nav_->filter);
        Vec3 now = vec(nav_->corridor.getPos());
        velocity_ = flat(now - position_) / dt;
        if (now != position_) poseDirty_ = true;
        position_ = now;
    }
    Transform& t = transform();
    if (updatePosition && poseDirty_) t.setPosition(position_ + Vec3(0, baseOffset, 0));
    poseDirty_ = false;
    Vec3 heading = flat(velocity_);
    // Near standstill the heading means nothing, and a zero vector has no direction to look in.
    if (updateRotation && heading.sqrLength() > 1e-6f) {
        Quat want = Quat::lookRotation(heading.normalized());
        Quat now = t.rotation();
        if (!(now == want)) t.setRotation(Quat::rotateTowards(now, want, angularSpeed * dt));
    }
    // Covers the writes above, so that catchUp() does not mistake them for a move from outside and
    // place the agent again.
    seenVersion_ = t.version();
}

}  // namespace rim
