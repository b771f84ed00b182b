/*
 * Steers a physics car round a list of waypoints, and supplies the blocks that hand it a path and
 * draw that path. Enabling the engine gathers the waypoints; each physics tick then sets wheel
 * torques, picks a steering target and eases the front wheels towards it. The steps talk through
 * currentNode, targetSteerAngle and isAvoiding, so their order matters: the sensors run after the
 * waypoint steering in order to override it. The engine and the path visual gather their waypoints
 * with the same function and so agree on their order.
 */
#include "toolkit/ai/ai_car_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/line_renderer.h"

namespace quorvel {

using Engine = G_Add_AiCar_Engine;

RIM_REGISTER(G_Add_AiCar_Engine, rim::Component, "Quorvel.AI.Car.G_Add_AiCar_Engine") {
    t.field("target", &Engine::target);
    t.field("visualPath", &Engine::visualPath);
    t.field("maxSteerAngle", &Engine::maxSteerAngle);
    t.field("turningSmooth", &Engine::turningSmooth);
    t.field("maxMotorTorque", &Engine::maxMotorTorque);
    t.field("maxBreakTorque", &Engine::maxBreakTorque);
    t.field("maxSpeed", &Engine::maxSpeed);
    t.field("currentSpeed", &Engine::currentSpeed);
    t.field("nextNodeGap", &Engine::nextNodeGap);
    t.field("centerOfMass", &Engine::centerOfMass);
    t.field("sensorLength", &Engine::sensorLength);
    t.field("sensorDetectableLayers", &Engine::sensorDetectableLayers);
    t.field("sensor_Front_Center", &Engine::sensor_Front_Center);
    t.field("sensor_Front_Right", &Engine::sensor_Front_Right);
    t.field("sensor_Front_Left", &Engine::sensor_Front_Left);
    t.field("sensor_Front_Angle_Right", &Engine::sensor_Front_Angle_Right);
    t.field("sensor_Front_Angle_Left", &Engine::sensor_Front_Angle_Left);
    t.field("wheelCol_Front_Right", &Engine::wheelCol_Front_Right);
    t.field("wheelCol_Front_Left", &Engine::wheelCol_Front_Left);
    t.field("wheelCol_Back_Right", &Engine::wheelCol_Back_Right);
    t.field("wheelCol_Back_Left", &Engine::wheelCol_Back_Left);
    t.field("wheel_Front_Right", &Engine::wheel_Front_Right);
    t.field("wheel_Front_Left", &Engine::wheel_Front_Left);
    t.field("wheel_Back_Right", &Engine::wheel_Back_Right);
    t.field("wheel_Back_Left", &Engine::wheel_Back_Left);
    t.field("isEnableMove", &Engine::isEnableMove);
    t.hidden("nodes", &Engine::nodes);
    t.hidden("currentNode", &Engine::currentNode);
    t.hidden("targetSteerAngle", &Engine::targetSteerAngle);
    t.hidden("isAvoiding", &Engine::isAvoiding);
    t.hidden("rigidbody", &Engine::rigidbody);
    t.op("OnTriggerActivateMove", &Engine::OnTriggerActivateMove);
    t.op("OnTriggerSetVisualPath", &Engine::OnTriggerSetVisualPath);
    t.op("ApplyDrivingCar", &Engine::ApplyDrivingCar);
    t.op("ApplyBreakingCar", &Engine::ApplyBreakingCar);
    t.op("ApplySteer", &Engine::ApplySteer);
    t.op("CheckWaypointDistance", &Engine::CheckWaypointDistance);
    t.op("ApplyBlockDetectorSensors", &Engine::ApplyBlockDetectorSensors);
    t.op("LearpToSteerAngle", &Engine::LearpToSteerAngle);
}
RIM_REGISTER(G_Add_AiCar_RegisterAsPath, rim::Component,
             "Quorvel.AI.Car.G_Add_AiCar_RegisterAsPath") {
    t.field("isAutoRegister", &G_Add_AiCar_RegisterAsPath::isAutoRegister);
    t.hidden("carEngine", &G_Add_AiCar_RegisterAsPath::carEngine);
}
RIM_REGISTER(G_Add_AiCar_PathNodesVisual, rim::Component,
             "Quorvel.AI.Car.G_Add_AiCar_PathNodesVisual") {
    t.field("lineColor", &G_Add_AiCar_PathNodesVisual::lineColor);
    t.field("nodeRadius", &G_Add_AiCar_PathNodesVisual::nodeRadius);
    t.field("isClosePath", &G_Add_AiCar_PathNodesVisual::isClosePath);
    t.field("isDrawGizmos", &G_Add_AiCar_PathNodesVisual::isDrawGizmos);
    t.hidden("nodes", &G_Add_AiCar_PathNodesVisual::nodes);
}

// Appends to `out` without clearing it, so callers that rebuild a list clear it first. Whether
// `root` itself is active is not asked.
void collectActiveDescendants(const rim::Transform& root,
                              std::vector<rim::Ref<rim::Transform>>& out) {
    for (rim::Transform* child : root.children()) {
        if (!child->sceneObject().activeSelf()) continue;
        out.emplace_back(child);
        collectActiveDescendants(*child, out);
    }
}

// ---- G_Add_AiCar_Engine ----

void Engine::onEnable() {
    // The body is used at once, so target has to be set and carry a Rigidbody before the engine is
    // enabled.
    rigidbody = target->getComponent<rim::Rigidbody>();
    rigidbody->setCenterOfMass(centerOfMass);
    currentSpeed.SetValue(0);
    // Lets holdStill() report an empty path once more after each enable.
    emptyPathReported_ = false;
    if (!visualPath) {
        rim::Log::info("Car visual path not found");
        return;
    }
    // currentNode is not reset here: the car goes on with the same index, and waypoint() returns
    // it to 0 if the new list is too short.
    nodes.clear();
    collectActiveDescendants(*visualPath, nodes);
}

void Engine::fixedUpdate() {
    if (nodes.empty()) {
        holdStill();
        return;
    }
    // ApplySteer() still sees the isAvoiding of the previous tick, because the sensors run later.
    // When an obstacle disappears, the avoiding angle therefore stays for that tick and the
    // waypoint takes over on the next. CheckWaypointDistance() comes after ApplySteer(), so a
    // newly reached waypoint changes the steering from the next tick on.
    ApplyDrivingCar();
    ApplyBreakingCar();
    ApplySteer();
    CheckWaypointDistance();
    ApplyBlockDetectorSensors();
    LearpToSteerAngle();
    UpdateWheelPosition(*wheelCol_Front_Left, *wheel_Front_Left);
    UpdateWheelPosition(*wheelCol_Back_Left, *wheel_Back_Left);
    UpdateWheelPosition(*wheelCol_Front_Right, *wheel_Front_Right);
    UpdateWheelPosition(*wheelCol_Back_Right, *wheel_Back_Right);
}

// Without a waypoint there is nowhere to steer: the car brakes where it is, and says so
// once per enable.
void Engine::holdStill() {
    if (!emptyPathReported_) {
        emptyPathReported_ = true;
        rim::Log::error("G_Add_AiCar_Engine on " + sceneObject().name() +
                        ": the path has no active waypoints; the car holds still");
    }
    // At least 1000, so that a small or zero maxBreakTorque still holds the car: 300 gives 1000,
    // while 2500 stays 2500.
    const float hold = std::max(maxBreakTorque.Value(), 1000.0f);
    for (rim::WheelCollider* w : {wheelCol_Front_Left.require(), wheelCol_Front_Right.require(),
                                  wheelCol_Back_Left.require(), wheelCol_Back_Right.require()}) {
        w->motorTorque = 0;
        w->brakeTorque = hold;
    }
    // The front wheels ease back to straight at the usual rate; they do not snap.
    targetSteerAngle = 0;
    LearpToSteerAngle();
}

void Engine::OnTriggerActivateMove(bool isActive) {
    isEnableMove = isActive;
    if (!isActive) return;
    currentSpeed.SetValue(0);
    // Replaces the body's whole velocity, including any sideways or falling part, with 10 units a
    // second along the target's forward axis. The body reference comes from onEnable(), which has
    // to run first.
    rigidbody->setVelocity(target->transform().forward() * 10.0f);
}

void Engine::OnTriggerSetVisualPath(rim::Transform* path) {
    // The first path wins; a later one is ignored while visualPath is set. The waypoints are not
    // gathered here but in onEnable(), so a path given to an engine already enabled counts from
    // its next enable.
    if (!visualPath) visualPath = path;
}

void Engine::ApplyDrivingCar() {
    const float torque = maxMotorTorque.Value();
    // The torque is logged when it changes rather than on every tick: fifty lines a
    // second per car would bury the log and cost a string each.
    if (!torqueLogged_ || torque != loggedTorque_) {
        // The flag gets the first torque logged even when it is 0, which equals the initial
        // loggedTorque_.
        torqueLogged_ = true;
        loggedTorque_ = torque;
        rim::Log::info("maxMotorTorque: " + rim::formatGeneral(torque));
    }
    wheelCol_Back_Left->motorTorque = torque;
    wheelCol_Back_Right->motorTorque = torque;
    wheelCol_Front_Left->motorTorque = torque;
    wheelCol_Front_Right->motorTorque = torque;
}

// Only the back wheels get the brake torque while driving; holdStill() brakes all four.
void Engine::ApplyBreakingCar() {
    const float torque = maxBreakTorque.Value();
    wheelCol_Back_Left->brakeTorque = torque;
    wheelCol_Back_Right->brakeTorque = torque;
}

// The steps read the current waypoint through here so that currentNode is put back in range before
// it is used as an index.
rim::Transform* Engine::waypoint() {
    if (nodes.empty()) return nullptr;
    // A rebuilt, shorter list starts again from its first waypoint.
    if (currentNode < 0 || currentNode >= static_cast<int>(nodes.size())) currentNode = 0;
    return nodes[static_cast<size_t>(currentNode)].require();
}

void Engine::ApplySteer() {
    const rim::Transform* node = waypoint();
    if (!node) return;
    // In the car's own space x is the sideways offset. With maxSteerAngle 30, a waypoint at (3, 0,
    // 4) has length 5 and gives 3 / 5 * 30 = 18 degrees; one at (-3, 0, 4) gives -18.
    const rim::Vec3 r = target->transform().inverseTransformPoint(node->position());
    const float length = r.length();
    // A waypoint exactly at the car gives no direction: steer straight.
    const float angle = length > 0 ? (r.x / length) * maxSteerAngle : 0.0f;
    if (!isAvoiding) targetSteerAngle = angle;
}

void Engine::CheckWaypointDistance() {
    const rim::Transform* node = waypoint();
    if (!node) return;
    const float d = rim::Vec3::distance(target->transform().position(), node->position());
    // Strictly less, so a gap of 0 never advances. After the last waypoint the index returns to 0
    // and the car drives a circuit.
    if (d < nextNodeGap)
        currentNode = currentNode + 1 >= static_cast<int>(nodes.size()) ? 0 : currentNode + 1;
}

bool Engine::sense(const rim::Ref<rim::Transform>& sensor, rim::RaycastHit& hit) {
    const rim::Transform& s = *sensor;
    // Counts every ray cast, whether or not it hits.
    ++sensorCasts_;
    if (!rim::Physics::raycast(s.position(), s.forward(), hit, sensorLength,
                               sensorDetectableLayers))
        return false;
    // Set on a hit only and never cleared here, so one hit among several sensors is enough to mark
    // the whole pass as avoiding.
    isAvoiding = true;
    return true;
}

void Engine::ApplyBlockDetectorSensors() {
    rim::RaycastHit hit;
    // Both are per-pass results that sense() builds up, so they start afresh before the first ray.
    isAvoiding = false;
    sensorCasts_ = 0;
    float w = 0;
    // An angled sensor is only asked when the straight one on its side saw nothing.
    if (sense(sensor_Front_Right, hit))
        w = -1;
    else if (sense(sensor_Front_Angle_Right, hit))
        w = -0.5f;
    // Added to the right side's share, so that the two sides weigh against each other. Straight
    // right and angled left give -1 + 0.5 = -0.5, which at maxSteerAngle 30 is a target of -15
    // degrees. Straight hits on both sides cancel to 0.
    if (sense(sensor_Front_Left, hit))
        w += 1;
    else if (sense(sensor_Front_Angle_Left, hit))
        w += 0.5f;
    // The centre ray is cast only when the sides saw nothing or cancelled out, so a pass costs
    // three to five rays. If the sides cancel and the centre is clear, isAvoiding is still true
    // and the target becomes straight ahead.
    if (w == 0 && sense(sensor_Front_Center, hit)) w = hit.normal.x < 0 ? -1.0f : 1.0f;
    if (isAvoiding) targetSteerAngle = w * maxSteerAngle;
}

void Engine::LearpToSteerAngle() {
    // The share of the remaining angle covered in one tick. With turningSmooth 5 and a tick of
    // 0.02 s it is 0.1: from 0 towards 30 the wheels go to 3, then 5.7. The clamp to 1 keeps a
    // large product from overshooting the target.
    const float t = std::clamp(turningSmooth * time().fixedDeltaTime(), 0.0f, 1.0f);
    for (rim::WheelCollider* w : {wheelCol_Front_Left.require(), wheelCol_Front_Right.require()})
        w->steerAngle = w->steerAngle + (targetSteerAngle - w->steerAngle) * t;
}

void Engine::UpdateWheelPosition(rim::WheelCollider& wheel, rim::Transform& model) {
    wheel.applyWorldPose(model);
}

// ---- G_Add_AiCar_RegisterAsPath ----

void G_Add_AiCar_RegisterAsPath::onEnable() {
    if (!isAutoRegister) return;
    Engine* e = runtime().findObjectOfType<Engine>();
    // Assigned before the null test, so carEngine is emptied when no engine is found.
    carEngine = e;
    if (e) e->OnTriggerSetVisualPath(&transform());
}

// ---- G_Add_AiCar_PathNodesVisual ----

void G_Add_AiCar_PathNodesVisual::onEnable() {
    nodes.clear();
    // Gathered once per enable: moved waypoints are followed, but children added later appear only
    // after the next enable.
    collectActiveDescendants(transform(), nodes);
}

void G_Add_AiCar_PathNodesVisual::lateUpdate() {
    rim::LineRenderer* line = sceneObject().getComponent<rim::LineRenderer>();
    if (!isDrawGizmos) {
        if (line) line->setEnabled(false);
        return;
    }
    if (!line) {
        line = sceneObject().addComponent<rim::LineRenderer>();
        line->startWidth = line->endWidth = nodeRadius * 0.5f;
    }
    // A member and not a local, so that its storage is reused from frame to frame.
    points_.clear();
    // A waypoint whose reference no longer resolves is skipped, and the line joins its neighbours.
    for (const auto& n : nodes)
        if (const rim::Transform* t = n.get()) points_.push_back(t->position());
    line->loop = isClosePath;
    line->startColor = line->endColor = lineColor;
    line->setPositions(points_);
    line->setEnabled(true);
}

}  // namespace quorvel
