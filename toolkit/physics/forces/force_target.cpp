/*
 * Pushes one target's rigid body along an axis of that target, in a 3D and a 2D form that follow
 * the same path. Enabling the component finds the body. A trigger then passes the switch, the
 * speed limit, the mode and the direction in turn, adds the force by the chosen call, and
 * schedules the follow-up events. Other triggers stop the body, fire the events without a push or,
 * in 2D, draw a new direction.
 */
#include "toolkit/physics/forces/force_target.h"

#include <string>

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

namespace {

// Registers what the 3D and 2D components have in common; T must declare every member under these
// names, though the types behind them may differ.
template <class T>
void describeForceTarget(rim::TypeBuilder<T>& t) {
    t.field("target", &T::target);
    t.field("selectForceType", &T::selectForceType);
    t.field("selectForceMode", &T::selectForceMode);
    t.field("selectForceDirection", &T::selectForceDirection);
    t.field("forceSmooth", &T::forceSmooth);
    t.field("maxVelocity", &T::maxVelocity);
    t.field("targetPosition", &T::targetPosition);
    t.field("delayTime", &T::delayTime);
    t.field("targetEvents", &T::targetEvents);
    t.hidden("rigidBody", &T::rigidBody);
    t.hidden("isEnableAddingForce", &T::isEnableAddingForce);
    t.op("OnTriggerAddingForce", &T::OnTriggerAddingForce);
    t.op("OnTriggerEnableAddingForce", &T::OnTriggerEnableAddingForce);
    t.op("OnTriggerDisableAddingForce", &T::OnTriggerDisableAddingForce);
    t.op("OnTriggerSetVelocityToZero", &T::OnTriggerSetVelocityToZero);
    t.op("OnTriggerEvents", &T::OnTriggerEvents);
    t.op("TriggerEvents", &T::TriggerEvents);
}

// The body of the target, looked up on every enable; a missing one keeps the last found.
template <class Body, class T>
void lookUpBody(T& c) {
    // Works on the target's object, not on the one that carries this component, so the two can be
    // different objects.
    rim::SceneObject& o = *c.target;
    if (Body* body = o.template getComponent<Body>())
        c.rigidBody = body;
    else
        rim::Log::error("Rigidbody missing on: " + o.name());
}

}  // namespace

RIM_REGISTER(G_AddForceTarget, rim::Component, "Quorvel.Physicses.G_AddForceTarget") {
    describeForceTarget(t);
}

RIM_REGISTER(G_AddForceTarget_2D, rim::Component, "Quorvel.Physicses.G_AddForceTarget_2D") {
    describeForceTarget(t);
    // Registered outside the shared template because the 3D component has no such method.
    t.op("OnTriggerChangeForceDirection", &G_AddForceTarget_2D::OnTriggerChangeForceDirection);
}

// ---- G_AddForceTarget ----

void G_AddForceTarget::onEnable() {
    lookUpBody<rim::Rigidbody>(*this);
}

void G_AddForceTarget::OnTriggerAddingForce() {
    if (!isEnableAddingForce) return;
    rim::Rigidbody& body = *rigidBody;
    // The limit is tested before the push and does not clamp the result: with a limit of 5, a body
    // at speed 4.9 still gets the full push and may end up faster than 5.
    if (body.velocity().length() > maxVelocity.Value()) return;  // equal speed still pushes
    std::optional<rim::ForceMode> mode = engineMode(selectForceMode);
    if (!mode) return;
    // Read afresh on every call, so turning the target also turns the next push.
    std::optional<rim::Vec3> axis = pushAxis(target->transform(), selectForceDirection);
    if (!axis) return;
    // Strength is scaled by the tick length: 500 at a tick of 0.02 gives a vector of length 10
    // along a unit axis.
    const rim::Vec3 v = *axis * forceSmooth.Value() * time().deltaTime();
    switch (selectForceType) {
        case ForceType::AddForce:
            body.addForce(v, *mode);
            break;
        case ForceType::AddRelativeForce:
            body.addRelativeForce(v, *mode);
            break;
        case ForceType::AddForceAtPosition:
            // Always a continuous force: the mode only has to be chosen.
            body.addForceAtPosition(v, targetPosition.Value(), rim::ForceMode::Force);
            break;
        default:
            break;
    }
    // Reached even when the force type is Nothing and no force was added. The early returns above
    // skip it, so a disabled switch, a body over the limit, or an unset mode or direction
    // schedules no events.
    OnTriggerEvents();
}

void G_AddForceTarget::OnTriggerSetVelocityToZero() {
    // Does not consult isEnableAddingForce, so the body can be stopped while pushing is switched
    // off.
    rigidBody->setVelocity({});
}

void G_AddForceTarget::OnTriggerEvents() {
    // The string has to match the name TriggerEvents is registered under in describeForceTarget;
    // rename both together.
    scheduleUnlessPending(*this, "TriggerEvents", delayTime);
}

void G_AddForceTarget::TriggerEvents() {
    targetEvents.invoke();
}

// ---- G_AddForceTarget_2D ----

void G_AddForceTarget_2D::onEnable() {
    lookUpBody<rim::Rigidbody2D>(*this);
}

void G_AddForceTarget_2D::OnTriggerAddingForce() {
    if (!isEnableAddingForce) return;
    rim::Rigidbody2D& body = *rigidBody;
    if (body.velocity().length() > maxVelocity.Value()) return;
    std::optional<rim::ForceMode2D> mode = engineMode(selectForceMode);
    if (!mode) return;
    // Selects the 2D overload through the type of selectForceDirection, so the axis arrives
    // already cut to x and y.
    std::optional<rim::Vec2> axis = pushAxis(target->transform(), selectForceDirection);
    if (!axis) return;
    const rim::Vec2 v = *axis * forceSmooth.Value() * time().deltaTime();
    switch (selectForceType) {
        case ForceType::AddForce:
            body.addForce(v, *mode);
            break;
        case ForceType::AddRelativeForce:
            body.addRelativeForce(v, *mode);
            break;
        case ForceType::AddForceAtPosition:
            // The z of targetPosition is dropped, and the force is continuous whatever mode was
            // chosen, as in the 3D form.
            body.addForceAtPosition(v, targetPosition.Value().xy(), rim::ForceMode2D::Force);
            break;
        default:
            break;
    }
    OnTriggerEvents();
}

void G_AddForceTarget_2D::OnTriggerSetVelocityToZero() {
    rigidBody->setVelocity({});
}

void G_AddForceTarget_2D::OnTriggerEvents() {
    scheduleUnlessPending(*this, "TriggerEvents", delayTime);
}

void G_AddForceTarget_2D::TriggerEvents() {
    targetEvents.invoke();
}

void G_AddForceTarget_2D::OnTriggerChangeForceDirection() {
    // 1 to 3 only: the draw never picks Right.
    const int n = runtime().random().range(1, 4);
    rim::Log::info(sceneObject().name() + ": " + std::to_string(n));
    // The order is the table's own and not the enum's: a draw of 2 gives Left and 3 gives Down.
    // The table needs one entry for each number the draw can return, since n - 1 indexes it
    // directly.
    static constexpr ForceDirectionType kDrawn[] = {
        ForceDirectionType::Up, ForceDirectionType::Left, ForceDirectionType::Down};
    selectForceDirection = kDrawn[n - 1];
}

}  // namespace quorvel
