#pragma once

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class LineRenderer;
class NavMeshAgent;
class Rigidbody;
}  // namespace rim

namespace quorvel {

// Steers a navigation agent toward a shared position every frame tick and stops it within
// its stopping distance, optionally only while a shared condition holds.
class G_AddNavmeshAgentController : public rim::Component {
    RIM_OBJECT(G_AddNavmeshAgentController)
public:
    enum class conditionType { Nothing = 0, NoCondition = 1, UseCondition = 2 };
    enum class destinationType { Nothing = 0, SetDestination = 1 };

    rim::Ref<rim::NavMeshAgent> agent;
    rim::Ref<rim::Rigidbody> rigidBody;
    conditionType selectCondition = conditionType::Nothing;
    Reference_Boolean responseCondition;
    destinationType selectDestinationType = destinationType::Nothing;
    Reference_Vector3 targetMovePosition;
    Reference_Float speed;
    Reference_Float angularSpeed;
    Reference_Float acceleration;
    Reference_Float stoppingDistance;
    Reference_Float radius;
    Reference_Float height;
    Reference_Integer priority;
    rim::ActionList startMoveEvents;
    rim::ActionList stopMoveEvents;
    float distance = 0;
    rim::Vec3 targetPosition;

    void onEnable() override { OnTriggerStopMoveAgent(); }
    void update() override;

    void OnTriggerStartMoveAgent();
    void OnTriggerStopMoveAgent();
    void OnTriggerSetDestination();
    void OnTriggerSetTargetMovePosition(rim::Vec3 position);
    float GetDistance() const { return distance; }
    void OnTriggerSetEnableAgent();
    void OnTriggerSetDisableAgent();
    void OnTriggerSetAgentSpeed();
    void OnTriggerSetAgentAngularSpeed();
    void OnTriggerSetAgentAcceleration();
    void OnTriggerSetAgentStopingDistance();
    void OnTriggerSetAgentAvoidanceRadious();
    void OnTriggerSetAgentAvoidanceHeight();
    void OnTriggerSetAgentAvoidancePriority();

private:
    // Setters act only with an agent and while the condition mode lets them.
    bool setterAllowed() const;
    void halt();
};

// Draws an agent's current path through a line renderer; the line is off without a path.
class G_AddNavmeshAgentPath : public rim::Component {
    RIM_OBJECT(G_AddNavmeshAgentPath)
public:
    rim::Ref<rim::NavMeshAgent> targetAgent;
    rim::Ref<rim::LineRenderer> lineRenderer;

    void update() override;
};

// Moves its object to a random walkable point within `radius` of where it stands.
class G_AddAgentRandomSpawn : public rim::Component {
    RIM_OBJECT(G_AddAgentRandomSpawn)
public:
    enum class EventType { Nothing = 0, OnEnable = 1, OnTrigger = 2 };

    EventType selectEvent = EventType::Nothing;
    Reference_Float radius;

    void onEnable() override;
    void OnTriggerSpawnAtRandomPos();
    void TriggerStartAtRandomPosition();
};

}  // namespace quorvel
