// The agents' frame: each works out where it wants to go, then steers around the agents it
// must give way to, then moves. Avoidance reads the poses all agents had before anyone
// moved, so the order of agents does not change the result.

#include <algorithm>
#include <cmath>

#include <DetourObstacleAvoidance.h>

#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_world.h"

namespace rim {

namespace {

constexpr int kMaxNeighbours = 6;

dtObstacleAvoidanceParams avoidanceParams() {
    dtObstacleAvoidanceParams p;
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    return p;
}

}  // namespace

void NavMeshWorld::moveAgents(float dt) {
    if (agents_.empty()) return;
    ensureBuilt();
    for (NavMeshAgent* a : agents_) a->prepare();
    if (!(dt > 0.0f)) return;
    for (NavMeshAgent* a : agents_) a->steerVelocity_ = avoid(*a);
    for (NavMeshAgent* a : agents_) a->advance(dt);
}

Vec3 NavMeshWorld::avoid(const NavMeshAgent& a) {
    Vec3 desired = a.desiredVelocity_;
    float wanted = desired.length();
    if (!a.placed_ || wanted <= 0.0f) return desired;

    struct Near {
        float d2;
        const NavMeshAgent* agent;
    };
    Near near[kMaxNeighbours];
    int count = 0;
    float range = a.radius * 12.0f;
    for (const NavMeshAgent* b : agents_) {
        // Less important agents (higher numbers) give way; this one does not.
        if (b == &a || !b->placed_ || b->avoidancePriority > a.avoidancePriority) continue;
        if (std::fabs(b->position_.y - a.position_.y) > (a.height + b->height) * 0.5f) continue;
        float dx = b->position_.x - a.position_.x, dz = b->position_.z - a.position_.z;
        float d2 = dx * dx + dz * dz;
        float reach = range + b->radius;
        if (d2 > reach * reach) continue;
        // Keep the nearest few, earlier registered first among equals.
        int at = count;
        while (at > 0 && near[at - 1].d2 > d2) --at;
        if (at >= kMaxNeighbours) continue;
        int last = std::min(count, kMaxNeighbours - 1);
        for (int i = last; i > at; --i) near[i] = near[i - 1];
        near[at] = {d2, b};
        count = std::min(count + 1, kMaxNeighbours);
    }
    if (count == 0) return desired;

    static const dtObstacleAvoidanceParams params = avoidanceParams();
    avoidance_->reset();
    for (int i = 0; i < count; ++i) {
        const NavMeshAgent& b = *near[i].agent;
        avoidance_->addCircle(&b.position_.x, b.radius, &b.velocity_.x, &b.desiredVelocity_.x);
    }
    float result[3];
    avoidance_->sampleVelocityAdaptive(&a.position_.x, a.radius, wanted, &a.velocity_.x, &desired.x,
                                       result, &params);
    return {result[0], 0, result[2]};
}

}  // namespace rim
