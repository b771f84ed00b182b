/*
 * Drives a navigation agent towards a target position, draws an agent's path as a line, and moves
 * an object to a random point on the navigation mesh. The controller sends the destination again
 * every frame until the agent is within its stopping distance, then sets the agent's isStopped
 * flag, which ends the pursuit until OnTriggerStartMoveAgent() clears it. Its other triggers push
 * single settings to the agent when called. The path and spawn blocks work on their own and share
 * no state with the controller.
 */
#include "toolkit/ai/navmesh_blocks.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"

namespace quorvel {

using Controller = G_AddNavmeshAgentController;

RIM_ENUM_NAMES(Controller::conditionType, "conditionType",
               ({{"Nothing", 0}, {"NoCondition", 1}, {"UseCondition", 2}}));
RIM_ENUM_NAMES(Controller::destinationType, "destinationType",
               ({{"Nothing", 0}, {"SetDestination", 1}}));
RIM_ENUM_NAMES(G_AddAgentRandomSpawn::EventType, "EventType",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnTrigger", 2}}));

RIM_REGISTER(G_AddNavmeshAgentController, rim::Component,
             "Quorvel.AI.Navmesh.G_AddNavmeshAgentController") {
    t.field("agent", &Controller::agent);
    t.field("rigidBody", &Controller::rigidBody);
    t.field("selectCondition", &Controller::selectCondition);
    t.field("responseCondition", &Controller::responseCondition);
    t.field("selectDestinationType", &Controller::selectDestinationType);
    t.field("targetMovePosition", &Controller::targetMovePosition);
    t.field("speed", &Controller::speed);
    t.field("angularSpeed", &Controller::angularSpeed);
    t.field("acceleration", &Controller::acceleration);
    t.field("stoppingDistance", &Controller::stoppingDistance);
    t.field("radius", &Controller::radius);
    t.field("height", &Controller::height);
    t.field("priority", &Controller::priority);
    t.field("startMoveEvents", &Controller::startMoveEvents);
    t.field("stopMoveEvents", &Controller::stopMoveEvents);
    t.hidden("distance", &Controller::distance);
    t.hidden("targetPosition", &Controller::targetPosition);
    t.op("OnTriggerStartMoveAgent", &Controller::OnTriggerStartMoveAgent);
    t.op("OnTriggerStopMoveAgent", &Controller::OnTriggerStopMoveAgent);
    t.op("OnTriggerSetDestination", &Controller::OnTriggerSetDestination);
    t.op("OnTriggerSetEnableAgent", &Controller::OnTriggerSetEnableAgent);
    t.op("OnTriggerSetDisableAgent", &Controller::OnTriggerSetDisableAgent);
    t.op("OnTriggerSetAgentSpeed", &Controller::OnTriggerSetAgentSpeed);
    t.op("OnTriggerSetAgentAngularSpeed", &Controller::OnTriggerSetAgentAngularSpeed);
    t.op("OnTriggerSetAgentAcceleration", &Controller::OnTriggerSetAgentAcceleration);
    t.op("OnTriggerSetAgentStopingDistance", &Controller::OnTriggerSetAgentStopingDistance);
    t.op("OnTriggerSetAgentAvoidanceRadious", &Controller::OnTriggerSetAgentAvoidanceRadious);
    t.op("OnTriggerSetAgentAvoidanceHeight", &Controller::OnTriggerSetAgentAvoidanceHeight);
    t.op("OnTriggerSetAgentAvoidancePriority", &Controller::OnTriggerSetAgentAvoidancePriority);
}
RIM_REGISTER(G_AddNavmeshAgentPath, rim::Component, "Quorvel.AI.Navmesh.G_AddNavmeshAgentPath") {
    t.field("targetAgent", &G_AddNavmeshAgentPath::targetAgent);
    t.field("lineRenderer", &G_AddNavmeshAgentPath::lineRenderer);
}
RIM_REGISTER(G_AddAgentRandomSpawn, rim::Component, "Quorvel.AI.Navmesh.G_AddAgentRandomSpawn") {
    t.field("selectEvent", &G_AddAgentRandomSpawn::selectEvent);
    t.field("radius", &G_AddAgentRandomSpawn::radius);
    t.op("OnTriggerSpawnAtRandomPos", &G_AddAgentRandomSpawn::OnTriggerSpawnAtRandomPos);
    t.op("TriggerStartAtRandomPosition", &G_AddAgentRandomSpawn::TriggerStartAtRandomPosition);
}

// ---- G_AddNavmeshAgentController ----

void Controller::halt() {
    // Unlike OnTriggerStopMoveAgent(), this needs no path and raises no events.
    agent->isStopped = true;
    if (rim::Rigidbody* b = rigidBody.get()) b->setVelocity({});
}

void Controller::update() {
    rim::NavMeshAgent* a = agent.get();
    if (!a || !a->enabled() || selectDestinationType == destinationType::Nothing) return;
    // The distance is measured from this object's transform, not from the agent's, so the block
    // belongs on the object that moves.
    const rim::Vec3 here = transform().position();
    switch (selectCondition) {
        case conditionType::NoCondition: {
            // Also true after an arrival: a target that moves away later is not followed until the
            // agent is started again.
            if (a->isStopped) return;
            const rim::Vec3 t = targetMovePosition.Value();
            // Strictly farther than the stopping distance: with 2, a distance of 2.5 keeps going
            // and exactly 2 halts. Setting the destination on each frame lets the agent follow a
            // moving target.
            if (rim::Vec3::distance(here, t) > a->stoppingDistance)
                a->setDestination(t);
            else
                halt();  // quietly: no ActionList here
            return;
        }
        case conditionType::UseCondition: {
            // While the condition is false nothing is sent, but the agent is not stopped either;
            // it keeps the destination it last had.
            if (!responseCondition.Value() || a->isStopped) return;
            targetPosition = targetMovePosition.Value();
            // Kept in fields, which only this mode updates; NoCondition leaves both as they were.
            distance = rim::Vec3::distance(here, targetPosition);
            if (distance > a->stoppingDistance)
                a->setDestination(targetPosition);
            else
                OnTriggerStopMoveAgent();
            return;
        }
        default:
            return;
    }
}

void Controller::OnTriggerStartMoveAgent() {
    rim::NavMeshAgent* a = agent.get();
    if (!a) return;
    // Cleared before the events, so a listener that stops the agent has the last word. No
    // destination is set here; update() does that on its next run.
    a->isStopped = false;
    startMoveEvents.invoke();
}

void Controller::OnTriggerStopMoveAgent() {
    rim::NavMeshAgent* a = agent.get();
    // Without a path there is nothing to stop: the flag stays clear and no events are raised. When
    // update() calls this on arrival, the flag set below keeps it from calling again on the next
    // frame.
    if (!a || !a->hasPath()) return;
    a->isStopped = true;
    stopMoveEvents.invoke();
    // Done after the listeners, so a velocity they give the body is cleared too.
    if (rim::Rigidbody* b = rigidBody.get()) b->setVelocity({});
}

void Controller::OnTriggerSetDestination() {
    // Sent once, whatever the selected condition, destination type or stop flag.
    agent->setDestination(targetMovePosition.Value());
}

void Controller::OnTriggerSetTargetMovePosition(rim::Vec3 position) {
    targetMovePosition.SetValue(position);
}

void Controller::OnTriggerSetEnableAgent() {
    agent->setEnabled(true);
}
void Controller::OnTriggerSetDisableAgent() {
    agent->setEnabled(false);
}

// Gate shared by the agent setters below: NoCondition lets them through, UseCondition asks the
// condition at the moment of the call, and Nothing refuses. A refused call is dropped, not kept
// for later.
bool Controller::setterAllowed() const {
    if (!agent) return false;
    return selectCondition == conditionType::NoCondition ||
           (selectCondition == conditionType::UseCondition && responseCondition.Value());
}

void Controller::OnTriggerSetAgentSpeed() {
    // Copies the value now; a later change of the reference reaches the agent only through another
    // call. The setters below work the same way.
    if (setterAllowed()) agent->speed = speed.Value();
}
void Controller::OnTriggerSetAgentAngularSpeed() {
    if (setterAllowed()) agent->angularSpeed = angularSpeed.Value();
}
void Controller::OnTriggerSetAgentAcceleration() {
    if (setterAllowed()) agent->acceleration = acceleration.Value();
}
void Controller::OnTriggerSetAgentStopingDistance() {
    // update() compares with the agent's own stoppingDistance, so this block's value has no effect
    // on arrival until it is copied here.
    if (setterAllowed()) agent->stoppingDistance = stoppingDistance.Value();
}
void Controller::OnTriggerSetAgentAvoidanceRadious() {
    if (setterAllowed()) agent->radius = radius.Value();
}
void Controller::OnTriggerSetAgentAvoidanceHeight() {
    if (setterAllowed()) agent->height = height.Value();
}
void Controller::OnTriggerSetAgentAvoidancePriority() {
    if (setterAllowed()) agent->avoidancePriority = priority.Value();
}

// ---- G_AddNavmeshAgentPath ----

void G_AddNavmeshAgentPath::update() {
    rim::NavMeshAgent* a = targetAgent.get();
    rim::LineRenderer* line = lineRenderer.get();
    if (!a || !line) return;
    // Hidden rather than left showing the corners of a path the agent no longer has.
    if (!a->hasPath()) {
        line->setEnabled(false);
        return;
    }
    // The new corners go in before the line is shown, so it does not reappear with old ones.
    line->setPositions(a->pathCorners());
    line->setEnabled(true);
}

// ---- G_AddAgentRandomSpawn ----

void G_AddAgentRandomSpawn::onEnable() {
    // selectEvent lets just one of the two entry points act; with Nothing, neither does.
    // TriggerStartAtRandomPosition() itself does not look at it.
    if (selectEvent == EventType::OnEnable) TriggerStartAtRandomPosition();
}

void G_AddAgentRandomSpawn::OnTriggerSpawnAtRandomPos() {
    if (selectEvent == EventType::OnTrigger) TriggerStartAtRandomPosition();
}

void G_AddAgentRandomSpawn::TriggerStartAtRandomPosition() {
    const float r = radius.Value();
    // The offset is taken in a sphere, so it can also go up or down: with a radius of 10, p lies
    // within 10 units of the object in any direction and may be off the ground.
    const rim::Vec3 p = transform().position() + runtime().random().insideUnitSphere() * r;
    auto* nav = runtime().service<rim::NavMeshWorld>();
    if (!nav) rim::throwMissingReference("NavMeshWorld (no navigation installed)");
    // The object is placed at the sampled position, not at p itself. If the sample finds nothing
    // the object stays where it is, and no second point is tried.
    if (auto hit = nav->samplePosition(p, r, 1)) transform().setPosition(hit->position);
}

}  // namespace quorvel
