#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rim {

class NavMeshWorld;
struct NavAgentState;

enum class NavMeshPathStatus : int32_t { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// Walks its object over the navigation mesh towards a destination: it speeds up by
// `acceleration` up to `speed`, brakes to halt `stoppingDistance` short of the end, turns
// its object towards where it goes at `angularSpeed`, and steers around other agents of
// the same or more important (lower) `avoidancePriority`.
class NavMeshAgent : public Component {
    RIM_OBJECT(NavMeshAgent)
public:
    float baseOffset = 0;  // the object's height above the point on the mesh
    float speed = 3.5f;
    float angularSpeed = 120;  // degrees per second
    float acceleration = 8;
    float stoppingDistance = 0;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2;
    int avoidancePriority = 50;  // 0 most important .. 99 least
    int32_t areaMask = -1;       // the areas it may walk, by bit
    // While set the agent brakes to a halt and keeps its path.
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Plans a path from where the agent stands; false when the agent is not on the mesh or
    // no point of the mesh lies near the destination. Setting the same destination again is
    // free.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    // Puts the agent at the mesh point nearest to `position`, without a path.
    bool warp(Vec3 position);
    void resetPath();

    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }  // paths are planned at once
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    // Along the path from the agent to its end; 0 without a path.
    float remainingDistance() const { return hasPath_ ? remaining_ : 0.0f; }
    // The agent's position first, then each turn, then the path's end.
    const std::vector<Vec3>& pathCorners() const { return corners_; }
    Vec3 velocity() const { return velocity_; }
    Vec3 desiredVelocity() const { return desiredVelocity_; }
    bool isOnNavMesh() const { return placed_; }
    // The agent's point on the mesh (the object sits baseOffset above it).
    Vec3 nextPosition() const { return position_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavMeshWorld;

    // Puts the agent on the mesh near `at`; false when no polygon is near.
    bool place(Vec3 at);
    bool plan();
    void updateFilter();
    void dropPath();
    // Notices a new mesh, a changed area mask, or a transform moved by code.
    void catchUp();
    void refreshCorners();
    // The frame's move, in three passes over all agents: what each wants, then avoidance
    // (in NavMeshWorld), then the move itself.
    void prepare();
    void advance(float dt);

    NavMeshWorld* world_ = nullptr;
    std::unique_ptr<NavAgentState> nav_;
    bool placed_ = false;
    bool hasPath_ = false;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
    Vec3 destination_;
    Vec3 position_;
    Vec3 velocity_;
    Vec3 desiredVelocity_;
    Vec3 steerVelocity_;  // after avoidance, before acceleration
    float remaining_ = 0;
    bool endInSight_ = false;  // the next corner is the path's end
    bool poseDirty_ = false;   // the transform needs the agent's new pose
    std::vector<Vec3> corners_;
    uint64_t meshBuild_ = 0;  // the bake its mesh references belong to
    uint64_t seenVersion_ = 0;
    int32_t filterMask_ = 0;
};

}  // namespace rim
